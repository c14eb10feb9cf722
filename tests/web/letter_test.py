#!/usr/bin/python3
"""The quote letter of the report dialog in headless Chromium, worked with real keys and clicks:
"打印报价单" prints exactly the letter bagquote-cli --letter writes for the same form, date,
language and currency; the dialog shows the letter's chart beside its price breaks and the larger
order that costs less; the letter's choices are remembered (and the page works where storage is
refused) and go into the quote's address, whose unknown choices are told; a book with exchange
rates offers its currencies.

    tests/web/letter_test.py SITE_DIR BAGQUOTE_CLI [SCREENSHOT_DIR]
"""

import json
import os
import pathlib
import subprocess
import sys
import time
import unittest
import urllib.parse

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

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
        WebDriverWait(self.driver, 5).until(
            lambda d: self.script("return document.getElementById('reportDialog').open"))

    def choose(self, box_id, *keys):
        """Chooses in one of the letter's boxes from the keyboard, reached with Shift+Tab from
        the dialog's buttons."""
        order = ["okButton", "printButton", "letterCurrency", "letterLanguage"]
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
        WebDriverWait(self.driver, 5).until(lambda d: self.script("return window.printed"))
        self.assertEqual(self.script("return window.pageErrors"), [])
        printed = self.script("return window.printed")
        html = self.script("return document.getElementById('letterFrame').srcdoc")
        return printed, html, self.script("return new Date().toLocaleDateString('sv-SE')")

    def save_screenshot(self, name):
        if SCREENSHOTS:
            SCREENSHOTS.mkdir(parents=True, exist_ok=True)
            self.driver.save_screenshot(str(SCREENSHOTS / name))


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
        WebDriverWait(self.driver, 5).until(lambda d: len(self.script("return window.printed")) == 2)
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
        self.assertEqual(self.script("return document.querySelectorAll('#priceChart svg').length"), 0)


class ChoicesTest(LetterTest):
    def test_the_choices_are_remembered_and_go_into_the_address(self):
        self.open()
        self.press_quote()
        self.assertEqual((self.address()["language"], self.address()["currency"]), (["zh"], [""]))
        self.choose("letterLanguage", Keys.ARROW_DOWN)
        # The address of the quote shown takes the choice, without another step back.
        self.assertEqual(self.address()["language"], ["en"])
        self.keys(Keys.ESCAPE)
        self.open()  # a new opening, from the address without a quote
        self.assertEqual(self.chosen(), ["en", ""])
        self.press_quote()
        self.assertEqual(self.address()["language"], ["en"])
        self.assertEqual(self.print_with_keyboard()[0], [["letterFrame", "en"]])

    def test_an_address_gives_its_choices_and_one_the_page_lacks_is_told(self):
        # the address's choices, what the boxes then show, the notice
        cases = [("language=en&currency=", ["en", ""], None),
                 ("language=zh", ["zh", ""], None),
                 ("language=fr", ["zh", ""], "报价单语言 “中文”"),
                 ("language=EN&currency=USD", ["zh", ""], "报价单语言 “中文”、报价单币种 “仅人民币”"),
                 ("quantity=3000&currency=USD", ["zh", ""], "报价单币种 “仅人民币”")]
        for address, chosen, told in cases:
            with self.subTest(address=address):
                self.open("#" + address)
                self.assertEqual(self.chosen(), chosen)
                notice = self.script(SHOWN_NOTICE)
                if told is None:
                    self.assertIsNone(notice)
                else:
                    self.assertEqual(notice,
                                     f"链接中有读不出的内容，以下各项已按初始值填写：{told}。")
                self.assertEqual(self.script("return window.pageErrors"), [])

    def test_without_rates_no_currency_is_offered(self):
        self.open()
        self.press_quote()
        self.assertFalse(self.element("letterCurrency").is_displayed())
        self.assertTrue(self.element("letterLanguage").is_displayed())


class StorageRefusedTest(LetterTest):
    page_scripts = [PRINT_RECORDER, STORAGE_REFUSED]

    def test_where_storage_is_refused_the_choices_hold_for_the_opening(self):
        self.open()
        self.press_quote()
        self.choose("letterLanguage", Keys.ARROW_DOWN)
        self.assertEqual(self.print_with_keyboard()[0], [["letterFrame", "en"]])
        self.assertEqual(self.address()["language"], ["en"])
        self.open()
        self.assertEqual(self.chosen(), ["zh", ""])


class BookWithRatesTest(LetterTest):
    def setUp(self):
        super().setUp()
        self.book_file = self.site.path / "prices.json"
        self.write_book(book_with_rates(), 2)

    def write_book(self, text, seconds_later):
        """The host tells a changed file by its time, to the second: each book is dated later."""
        self.book_file.write_text(text, encoding="utf-8")
        later = time.time() + seconds_later
        os.utime(self.book_file, (later, later))

    def test_the_books_currencies_are_offered_and_printed_as_the_command_line_prints_them(self):
        self.open()
        self.retype("quantity", "3000")
        self.press_quote()
        self.assertEqual(self.script(
            "return [...document.getElementById('letterCurrency').options].map("
            "(o) => [o.value, o.textContent])"),
            [["", "仅人民币"], ["USD", "人民币 + USD"], ["EUR", "人民币 + EUR"]])
        self.choose("letterCurrency", Keys.ARROW_DOWN, Keys.ARROW_DOWN)
        self.choose("letterLanguage", Keys.ARROW_DOWN)
        self.assertEqual(self.chosen(), ["en", "EUR"])
        self.assertEqual(self.address()["currency"], ["EUR"])
        printed, html, date = self.print_with_keyboard()
        self.assertEqual(html, cli_letter("--quantity=3000", "--prices", str(self.book_file),
                                          f"--date={date}", "--language=en", "--currency=EUR"))
        self.save_screenshot("dialog-currency.png")

        # The address opened where the page has the book: the currency chosen, nothing told.
        address = urllib.parse.urlsplit(self.driver.current_url).fragment
        self.open("#" + address)
        self.assertEqual(self.chosen(), ["en", "EUR"])
        self.assertIsNone(self.script(SHOWN_NOTICE))
        # Where the book has no such rate, it is told and yuan alone is chosen.
        self.write_book(book_with_rates().replace('"EUR"', '"GBP"'), 4)
        self.open("#" + address)
        WebDriverWait(self.driver, 5).until(lambda d: self.script(SHOWN_NOTICE))
        self.assertIn("报价单币种 “仅人民币”", self.script(SHOWN_NOTICE))
        self.assertEqual(self.chosen(), ["en", ""])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
