"""What the tests of the report dialog's quote letter share: a copy of the site per test, served,
with Chromium recording the page's prints instead of printing, the dialog worked from the
keyboard, and bagquote-cli's own letter to hold the printed one against.

The tests take SITE_DIR BAGQUOTE_CLI [SCREENSHOT_DIR] as their arguments.
"""

import json
import pathlib
import subprocess
import sys
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_session

SITE_DIR, CLI = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2]
SCREENSHOTS = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
FLAT_BAG = "平口袋(打孔无手提无侧面）"

# Every window.print() of the page or of a frame in it, recorded in the page instead of printing:
# which frame printed and the language of the document it printed.
PRINT_RECORDER = """
window.print = () => {
    const top = window.top;
    top.printed = top.printed || [];
    top.printed.push([window.frameElement ? window.frameElement.id : 'the page',
                      document.documentElement.lang]);
};
"""
# A browser that refuses the page its storage, as private windows and blocked cookies may.
STORAGE_REFUSED = """
Object.defineProperty(window, 'localStorage', {get() {
    throw new DOMException('The storage is refused', 'SecurityError');
}});
"""
SHOWN_NOTICE = ("const notice = document.getElementById('addressNotice');"
                "return notice.hidden || notice.offsetHeight === 0 ? null : notice.textContent;")


def cli_letter(*options):
    return subprocess.run([CLI, *options, "--letter", "-"], check=True, capture_output=True,
                          text=True).stdout


def book_with_rates():
    book = json.loads(subprocess.run([CLI, "--print-prices"], check=True,
                                     capture_output=True).stdout)
    book["version"] = "2026-汇率"
    book["exchangeRates"] = [{"currency": "USD", "perYuan": 0.1382, "date": "2026-12-01"},
                             {"currency": "EUR", "perYuan": 0.1285, "date": "2026-12-01"}]
    return json.dumps(book, ensure_ascii=False, indent=2)


class LetterTest(unittest.TestCase):
    page_scripts = [PRINT_RECORDER]

    def setUp(self):
        self.site = page_session.SiteCopy(SITE_DIR)
        self.addCleanup(self.site.close)
        self.driver = page_session.start_chromium(1280, 900)
        self.addCleanup(self.driver.quit)
        for source in self.page_scripts:
            self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": source})

    def open(self, address=""):
        page_session.open_page(self.driver, self.site.page + address)

    def element(self, element_id):
        return self.driver.find_element("id", element_id)

    def script(self, source, *arguments):
        return self.driver.execute_script(source, *arguments)

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def click(self, element_id):
        ActionChains(self.driver).click(self.element(element_id)).perform()

    def retype(self, field, text):
        self.script("document.getElementById(arguments[0]).focus()", field)
        ActionChains(self.driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
            .send_keys(Keys.DELETE, text).perform()

    def press_quote(self):
        self.click("quoteButton")
        page_session.wait_for(
            self.driver,
            lambda d: self.script("return document.getElementById('reportDialog').open"))

    def choose(self, box_id, *keys):
        """Chooses in one of the letter's boxes from the keyboard, reached with Shift+Tab from
        the dialog's buttons."""
        order = ["okButton", "printButton", "saveButton", "letterCurrency", "letterLanguage"]
        self.script("document.getElementById('okButton').focus()")
        while self.script("return document.activeElement.id") != box_id:
            before = self.script("return document.activeElement.id")
            ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB) \
                .key_up(Keys.SHIFT).perform()
            self.assertIn(before, order)
        self.keys(*keys)

    def chosen(self):
        return self.script("return [document.getElementById('letterLanguage').value,"
                           "        document.getElementById('letterCurrency').value]")

    def address(self):
        return urllib.parse.parse_qs(urllib.parse.urlsplit(self.driver.current_url).fragment,
                                     keep_blank_values=True)

    def print_with_keyboard(self):
        """Prints with Enter on the focused button, as a person at the keyboard does; answers the
        letter printed and the page's date."""
        self.script("document.getElementById('printButton').focus()")
        self.keys(Keys.ENTER)
        page_session.wait_for(self.driver, lambda d: self.script("return window.printed"))
        self.assertEqual(self.script("return window.pageErrors"), [])
        printed = self.script("return window.printed")
        html = self.script("return document.getElementById('letterFrame').srcdoc")
        return printed, html, self.script("return new Date().toLocaleDateString('sv-SE')")

    def save_screenshot(self, name):
        if SCREENSHOTS:
            SCREENSHOTS.mkdir(parents=True, exist_ok=True)
            self.driver.save_screenshot(str(SCREENSHOTS / name))
