#!/usr/bin/python3
"""Layout faults seen on screenshots, held by geometry in headless Chromium: in the window's
layout each note's text ends inside its frame and above the links under it, with room between
lines; on a phone the report dialog never breaks a line inside a value nor scrolls sideways, and a tap
on "点我报价" opens it at its top, the unit price in view and "确定" focused.

    tests/web/layout_test.py SITE_DIR
"""

import pathlib
import sys
import unittest

from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput

import page_session

SITE_DIR = pathlib.Path(sys.argv[1]).resolve()

# Where the last line of an element's text ends, and the height of its lines.
TEXT_END = """
const node = [...document.getElementById(arguments[0]).childNodes]
    .filter((n) => n.nodeType === Node.TEXT_NODE && n.textContent.trim()).pop();
const text = node.textContent.trimEnd();
const range = document.createRange();
range.setStart(node, text.length - 1);
range.setEnd(node, text.length);
const box = range.getBoundingClientRect();
const lineHeight = parseFloat(getComputedStyle(node.parentElement).lineHeight);
// The character's box is the font's height, centred on its line.
return {bottom: (box.top + box.bottom + lineHeight) / 2, lineHeight};
"""
TOP = "return document.getElementById(arguments[0]).getBoundingClientRect().top"
BOTTOM = "return document.getElementById(arguments[0]).getBoundingClientRect().bottom"

# Each value of the report, as the tops of its first and last characters.
VALUE_LINES = """
const node = document.getElementById('reportText').firstChild;
const tops = [];
for (const match of node.textContent.matchAll(/[^\\s：:×]*\\d[^\\s，,。×]*/g)) {
    const range = document.createRange();
    const rects = [];
    for (const at of [match.index, match.index + match[0].length - 1]) {
        range.setStart(node, at);
        range.setEnd(node, at + 1);
        rects.push(range.getBoundingClientRect().top);
    }
    tops.push([match[0], rects[0], rects[1]]);
}
return tops;
"""

# The report's first line, the unit price, where it stands on the screen.
UNIT_PRICE_LINE = """
const node = document.getElementById('reportText').firstChild;
const text = node.textContent.split('\\r\\n')[0];
const range = document.createRange();
range.setStart(node, 0);
range.setEnd(node, text.length);
const box = range.getBoundingClientRect();
return {text, top: box.top, bottom: box.bottom, screen: innerHeight};
"""


class LayoutTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = page_session.SiteServer(SITE_DIR)
        cls.page = cls.server.url + "index.html"
        cls.driver = page_session.start_chromium(1280, 900)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    def test_notes_end_inside_their_frames_above_the_links(self):
        page_session.open_page(self.driver, self.page)
        # note: what its last line must end above
        cases = {"usageNotes": ["usageFrame"], "notes": ["chatLink", "shopLink"],
                 "updateNote": ["client"]}
        for note, below in cases.items():
            with self.subTest(note=note):
                end = self.driver.execute_script(TEXT_END, note)
                self.assertGreaterEqual(end["lineHeight"], 17, "lines nearly touch")
                for other in below:
                    limit = self.driver.execute_script(TOP if other.endswith("Link") else BOTTOM,
                                                       other)
                    self.assertLessEqual(end["bottom"], limit + 0.5, other)

    def test_the_phone_dialog_keeps_each_value_on_one_line(self):
        with page_session.phone_screen(self.driver):
            page_session.open_page(self.driver, self.page)
            self.driver.execute_script("document.getElementById('quoteButton').click()")
            values = self.driver.execute_script(VALUE_LINES)
            self.assertGreater(len(values), 8)
            for value, first, last in values:
                self.assertEqual(first, last, f"{value!r} broken across lines")

    def test_nothing_in_the_dialog_is_wider_than_the_narrowest_phone(self):
        with page_session.phone_screen(self.driver, 320, 640):
            page_session.open_page(self.driver, self.page)
            self.driver.execute_script("document.getElementById('quoteButton').click()")
            widths = self.driver.execute_script(
                "const dialog = document.getElementById('reportDialog');"
                "return [dialog.scrollWidth, dialog.clientWidth]")
            self.assertLessEqual(widths[0], widths[1], "the dialog scrolls sideways")

    def test_a_tap_on_a_phone_opens_the_dialog_at_the_unit_price(self):
        # The dialog is taller than this screen: focusing "确定" must not scroll the price away.
        with page_session.phone_screen(self.driver, 375, 740):
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                        {"enabled": True, "maxTouchPoints": 1})
            try:
                page_session.open_page(self.driver, self.page)
                button = self.driver.find_element("id", "quoteButton")
                self.driver.execute_script("arguments[0].scrollIntoView({block: 'center'})",
                                           button)
                finger = ActionBuilder(self.driver,
                                       mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
                finger.pointer_action.move_to(button).pointer_down().pointer_up()
                finger.perform()
                self.assertTrue(self.driver.execute_script(
                    "return document.getElementById('reportDialog').open"))
                self.assertEqual(self.driver.execute_script("return document.activeElement.id"),
                                 "okButton")
                line = self.driver.execute_script(UNIT_PRICE_LINE)
                self.assertIn("单  价  为：0.96 元/个", line["text"])
                self.assertGreaterEqual(line["top"], 0, "the unit price above the screen")
                self.assertLessEqual(line["bottom"], line["screen"], "the unit price below it")
            finally:
                self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                                            {"enabled": False})


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
