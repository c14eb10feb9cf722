#!/usr/bin/python3
"""The report dialog's quote letter in headless Chromium, worked with real keys and clicks:
"打印报价单" prints exactly the letter bagquote-cli --letter writes for the same form, date and
language, from a frame of its own; the dialog shows the letter's chart beside its price breaks
(below them on a phone) and the larger order that costs less.

    tests/web/letter_test.py SITE_DIR BAGQUOTE_CLI [SCREENSHOT_DIR]
"""

import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_session
from letter_session import FLAT_BAG, LetterTest, cli_letter


class PrintedLetterTest(LetterTest):
    def test_the_printed_letter_is_the_command_lines_letter_for_the_same_form(self):
        # language keys: the letter's language (zh, en), then the keys that choose it
        cases = [("zh", ()), ("en", (Keys.ARROW_DOWN,))]
        for language, keys in cases:
            with self.subTest(language=language):
                self.open()
                self.click("laminatedControl")
                self.retype("width", "35")
                self.click("invoiceControl")
                self.press_quote()
                if keys:
                    self.choose("letterLanguage", *keys)
                self.assertEqual(self.chosen(), [language, ""])
                printed, html, date = self.print_with_keyboard()
                self.assertEqual(printed, [["letterFrame", "zh-CN" if language == "zh" else "en"]])
                self.assertEqual(html, cli_letter(
                    "--quantity=10000", "--width=35", "--colors-fb=5", "--colors-side=5",
                    "--fabric=laminated", "--invoice", f"--date={date}",
                    f"--language={language}"))
                # The dialog stays open for another letter; the frame is never seen.
                self.assertTrue(self.script("return document.getElementById('reportDialog').open"))
                self.assertFalse(self.element("letterFrame").is_displayed())

    def test_a_second_print_prints_the_new_choice_once(self):
        self.open()
        self.press_quote()
        self.print_with_keyboard()
        self.choose("letterLanguage", Keys.ARROW_DOWN)
        self.click("printButton")
        page_session.wait_for(self.driver, lambda d: len(self.script("return window.printed")) == 2)
        self.assertEqual(self.script("return window.printed"),
                         [["letterFrame", "zh-CN"], ["letterFrame", "en"]])
        self.assertEqual(self.script("return document.querySelectorAll('iframe').length"), 1)


class DialogLetterPartsTest(LetterTest):
    def test_the_chart_stands_beside_the_price_breaks_and_the_cheaper_order_below(self):
        self.open()
        self.click("style")
        ActionChains(self.driver).click(self.driver.find_element(
            "xpath", f"//*[@id='styleList']/*[@role='option'][.='{FLAT_BAG}']")).perform()
        self.retype("quantity", "4999")
        self.press_quote()
        self.assertEqual(self.element("cheaperOrder").text, "订购5000个，总价更低：2500.00元")
        # The table's caption and columns are the letter's.
        self.assertEqual(self.script(
            "const table = document.getElementById('priceBreaks');"
            "return [table.caption.textContent,"
            "        ...[...table.tHead.rows[0].cells].map((cell) => cell.textContent)]"),
            ["不同数量的单价", "数量(个)", "单价(元/个)", "合计(元)"])
        chart = self.driver.find_element("css selector", "#priceChart svg")
        self.assertEqual(chart.get_attribute("aria-label"), "单价随数量的变化")
        table, drawn = self.element("priceBreaks").rect, chart.rect
        self.assertGreaterEqual(drawn["x"], table["x"] + table["width"])
        self.assertLess(drawn["y"], table["y"] + table["height"])
        self.save_screenshot("dialog-letter.png")

        with page_session.phone_screen(self.driver):
            self.open()
            self.retype("quantity", "1001")
            self.press_quote()
            self.assertFalse(self.element("cheaperOrder").is_displayed())
            table = self.element("priceBreaks").rect
            drawn = self.driver.find_element("css selector", "#priceChart svg").rect
            self.assertGreaterEqual(drawn["y"], table["y"] + table["height"])
            widths = self.script("const box = document.getElementById('reportDialog')"
                                 "    .getBoundingClientRect();"
                                 "return [document.documentElement.scrollWidth, innerWidth,"
                                 "        box.left, box.right];")
            self.assertLessEqual(widths[0], widths[1])
            self.assertGreaterEqual(widths[2], 0)
            self.assertLessEqual(widths[3], widths[1])
            for control in ("letterLanguage", "printButton", "okButton"):
                self.assertGreaterEqual(self.element(control).rect["height"], 44, control)
            self.script("document.getElementById('okButton').scrollIntoView()")
            self.save_screenshot("phone-dialog-letter.png")

    def test_a_form_without_a_price_above_zero_draws_no_chart(self):
        self.open()
        self.retype("width", "-1000")
        self.press_quote()
        self.assertFalse(self.element("priceChart").is_displayed())
        self.assertEqual(
            self.script("return document.querySelectorAll('#priceChart svg').length"), 0)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
