#!/usr/bin/python3
"""The quotes a visitor keeps in the browser, in headless Chromium with real clicks and keys:
"保存报价" and printing a letter save the quote shown (once a press), "我的报价" lists them newest
first across a reload, reopens one with its report and book version as saved and notes today's
price where a new book prices it otherwise, and deletes one. A browser that refuses storage
still quotes and says saving is off. The storage is not opened before its first use.

    tests/web/saved_quotes_test.py SITE_DIR BAGQUOTE_CLI [SCREENSHOT_DIR]
"""

import json
import os
import subprocess
import sys
import time
import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

import page_session
from letter_session import CLI, PRINT_RECORDER, LetterTest

BUILT_IN_VERSION = json.loads((page_session.SOURCE_DIR / "engine/prices/built_in_prices.json")
                              .read_text(encoding="utf-8"))["version"]
CAPTIONS = ("return JSON.parse(document.getElementById('registerCaptions').textContent)")
LISTED = """return [...document.querySelectorAll('#savedQuotesTable tbody tr')].map(
    (row) => [...row.cells].slice(0, 4).map((cell) => cell.textContent))"""
SHOWN = ("const element = document.getElementById(arguments[0]);"
         "return element.hidden || element.offsetHeight === 0 ? null : element.textContent;")

# Browsers that refuse the page its storage: one without IndexedDB, one whose IndexedDB throws
# (as a private window's may), one whose opening fails later with an error event.
NO_INDEXED_DB = "delete window.indexedDB; Object.defineProperty(window, 'indexedDB', {value: undefined});"
OPEN_THROWS = """IDBFactory.prototype.open = function () {
    throw new DOMException('The storage is refused', 'SecurityError');
};"""
OPEN_FAILS = """IDBFactory.prototype.open = function () {
    const request = new EventTarget();
    request.error = new DOMException('The storage is refused', 'UnknownError');
    setTimeout(() => request.onerror && request.onerror(new Event('error')));
    return request;
};"""


def cli_unit_price(*options):
    return json.loads(subprocess.run([CLI, "--json", *options], check=True,
                                     capture_output=True).stdout)["unitPriceText"]


class SavedQuotesTest(LetterTest):
    page_scripts = [PRINT_RECORDER]

    def captions(self):
        return self.script(CAPTIONS)

    def quote(self, quantity):
        self.retype("quantity", quantity)
        self.press_quote()
        return self.element("reportText").text

    def save_with_button(self):
        self.click("saveButton")
        self.wait_for_status(self.captions()["savedQuote"])

    def wait_for_status(self, text):
        page_session.wait_for(self.driver, lambda d: self.element("saveStatus").text == text)

    def close_dialog(self):
        """Escape, then until the focus is back on the quote button, as the dialog leaves it."""
        self.keys(Keys.ESCAPE)
        page_session.wait_for(self.driver, lambda d: self.script(
            "return !document.getElementById('reportDialog').open &&"
            "    document.activeElement.id === 'quoteButton'"))

    def show_list(self):
        self.click("myQuotesButton")
        # Read once a row or the empty list's line is shown.
        page_session.wait_for(self.driver, lambda d: self.script(
            "return document.getElementById('savedQuotesDialog').open &&"
            "    (document.querySelector('#savedQuotesTable tbody tr') !== null ||"
            "     !document.getElementById('savedQuotesEmpty').hidden)"))
        return self.script(LISTED)

    def row_button(self, row, caption):
        rows = self.driver.find_elements("css selector", "#savedQuotesTable tbody tr")
        return next(button for button in rows[row].find_elements("tag name", "button")
                    if button.text == caption)

    def reopen(self, row):
        ActionChains(self.driver).click(self.row_button(row, self.captions()["open"])).perform()
        page_session.wait_for(
            self.driver, lambda d: self.script(SHOWN, "savedQuoteReport") is not None)

    def saved_count(self):
        """How many quotes the browser's database holds, read past the page's script."""
        return self.driver.execute_async_script("""const done = arguments[arguments.length - 1];
            const request = indexedDB.open('bagquote-saved-quotes');
            request.onsuccess = () => {
                const count = request.result.transaction('quotes').objectStore('quotes').count();
                count.onsuccess = () => { request.result.close(); done(count.result); };
            };""")

    def test_saved_quotes_are_listed_newest_first_once_a_press_and_kept_across_a_reload(self):
        self.open()
        self.quote("3000")
        self.save_with_button()
        # Printing the letter of a quote already saved saves nothing more.
        self.print_with_keyboard()
        self.close_dialog()
        self.quote("5000")
        self.assertEqual(self.element("saveStatus").text, "")
        self.print_with_keyboard()
        self.wait_for_status(self.captions()["savedQuote"])
        self.close_dialog()
        self.assertEqual(self.saved_count(), 2)

        self.driver.refresh()
        page_session.wait_until_ready(self.driver)
        listed = self.show_list()
        self.assertEqual([row[2:] for row in listed],
                         [["5000", cli_unit_price("--quantity=5000")],
                          ["3000", cli_unit_price("--quantity=3000")]])
        self.assertRegex(listed[0][0], r"^\d{4}-\d\d-\d\d \d\d:\d\d$")
        self.assertTrue(all(row[1].startswith(self.value_of_style()) and "30×40×8 cm" in row[1]
                            for row in listed), listed)
        self.assertEqual(self.script("return window.pageErrors"), [])

    def value_of_style(self):
        return self.element("style").text

    def test_a_reopened_quote_is_the_report_as_saved_with_its_books_version(self):
        self.open()
        report = self.quote("4321")
        breaks = self.script("return document.getElementById('priceBreaks').innerText")
        self.save_with_button()
        self.close_dialog()
        # The form changed since: the reopened quote is still the one saved.
        self.retype("quantity", "100")
        self.show_list()
        self.reopen(0)
        self.assertEqual(self.element("savedQuoteReport").text, report)
        self.assertEqual(self.script("return document.getElementById('savedQuoteBreaks').innerText"),
                         breaks)
        self.assertEqual(self.script(SHOWN, "savedQuoteBook"),
                         f"{self.captions()['priceBook']}：{BUILT_IN_VERSION}")
        self.assertIsNone(self.script(SHOWN, "savedQuoteRepriced"))
        self.save_screenshot("saved-quote-1280.png")
        with page_session.phone_screen(self.driver, 375, 740):
            self.assertTrue(self.script(
                "return document.documentElement.scrollWidth <= innerWidth &&"
                "    document.getElementById('savedQuotesDialog').scrollWidth <="
                "    document.getElementById('savedQuotesDialog').clientWidth"))
            self.save_screenshot("saved-quote-375.png")

    def test_a_quote_a_new_book_prices_otherwise_notes_todays_price(self):
        self.open()
        report = self.quote("2500")
        self.save_with_button()
        self.close_dialog()
        book = json.loads(subprocess.run([CLI, "--print-prices"], check=True,
                                         capture_output=True).stdout)
        book["version"] = "2027-新价"
        book["fixedCharges"]["chargeB"] += 0.5
        book_file = self.site.path / "prices.json"
        book_file.write_text(json.dumps(book, ensure_ascii=False), encoding="utf-8")
        # The host tells a changed file by its time: a second later than the one before.
        later = time.time() + 2
        os.utime(book_file, (later, later))
        self.driver.refresh()
        page_session.wait_until_ready(self.driver)
        self.show_list()
        self.reopen(0)
        self.assertEqual(self.element("savedQuoteReport").text, report)
        self.assertIn(BUILT_IN_VERSION, self.script(SHOWN, "savedQuoteBook"))
        page_session.wait_for(
            self.driver, lambda d: self.script(SHOWN, "savedQuoteRepriced") is not None)
        note = self.script(SHOWN, "savedQuoteRepriced")
        self.assertIn("2027-新价", note)
        self.assertIn(cli_unit_price("--quantity=2500", f"--prices={book_file}"), note)
        self.assertNotIn(cli_unit_price("--quantity=2500"), note)

    def test_delete_removes_the_quote_for_good_and_the_focus_goes_on(self):
        self.open()
        for quantity in ["1000", "2000", "3000"]:
            self.quote(quantity)
            self.save_with_button()
            self.close_dialog()
        self.assertEqual([row[2] for row in self.show_list()], ["3000", "2000", "1000"])
        # The middle one, from the keyboard.
        self.row_button(1, self.captions()["delete"]).send_keys(Keys.ENTER)
        page_session.wait_for(self.driver, lambda d: len(self.script(LISTED)) == 2)
        self.assertEqual([row[2] for row in self.script(LISTED)], ["3000", "1000"])
        self.assertEqual(self.script("return document.activeElement.closest('tr').cells[2]"
                                     ".textContent"), "1000")
        self.keys(Keys.ESCAPE)
        self.driver.refresh()
        page_session.wait_until_ready(self.driver)
        self.assertEqual([row[2] for row in self.show_list()], ["3000", "1000"])
        # Each press once the list shows the row before it gone.
        for left in (1, 0):
            ActionChains(self.driver).click(
                self.row_button(0, self.captions()["delete"])).perform()
            page_session.wait_for(self.driver,
                                  lambda d, left=left: len(self.script(LISTED)) == left)
        self.assertEqual(self.script(SHOWN, "savedQuotesEmpty"), self.captions()["noSavedQuotes"])
        self.assertEqual(self.script("return document.activeElement.id"), "savedQuotesClose")

    def test_the_storage_is_not_opened_before_its_first_use(self):
        self.open()
        self.press_quote()
        self.close_dialog()
        self.assertEqual(self.driver.execute_async_script(
            "indexedDB.databases().then(arguments[arguments.length - 1])"), [])
        self.assertEqual(self.show_list(), [])
        self.assertEqual([database["name"] for database in self.driver.execute_async_script(
            "indexedDB.databases().then(arguments[arguments.length - 1])")],
            ["bagquote-saved-quotes"])

    def test_the_keyboard_reaches_my_quotes_after_the_windows_last_control(self):
        self.open()
        self.script("document.getElementById('quoteButton').focus()")
        ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB) \
            .key_up(Keys.SHIFT).perform()
        self.assertEqual(self.script("return document.activeElement.id"), "myQuotesButton")
        self.keys(Keys.ENTER)
        page_session.wait_for(
            self.driver,
            lambda d: self.script("return document.getElementById('savedQuotesDialog').open"))
        self.keys(Keys.ESCAPE)
        page_session.wait_for(
            self.driver,
            lambda d: self.script("return document.activeElement.id") == "myQuotesButton")
        self.keys(Keys.TAB)
        self.assertEqual(self.script("return document.activeElement.id"), "quoteButton")


class RefusedStorageTest(LetterTest):
    def test_a_browser_that_refuses_storage_still_quotes_and_says_saving_is_off(self):
        for name, refusal in [("no IndexedDB", NO_INDEXED_DB), ("open throws", OPEN_THROWS),
                              ("open fails", OPEN_FAILS)]:
            with self.subTest(refusal=name):
                # Each case in a browser of its own.
                self.driver = page_session.start_chromium(1280, 900)
                self.addCleanup(self.driver.quit)
                for source in [PRINT_RECORDER, refusal]:
                    self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                                {"source": source})
                self.open()
                off = self.script(CAPTIONS)["savingOff"]
                self.retype("quantity", "3000")
                self.press_quote()
                self.assertIn(cli_unit_price("--quantity=3000"),
                              self.element("reportText").text)
                if self.element("saveButton").is_enabled():
                    self.click("saveButton")
                page_session.wait_for(
                    self.driver, lambda d: self.script(SHOWN, "savingNotice") == off)
                self.assertFalse(self.element("saveButton").is_enabled())
                self.assertEqual(self.element("saveStatus").text, off)
                # Printing still prints.
                self.print_with_keyboard()
                self.keys(Keys.ESCAPE)
                self.assertEqual(self.show_list_of_refused(), off)
                self.assertEqual(self.script("return window.pageErrors"), [])

    def show_list_of_refused(self):
        self.click("myQuotesButton")
        page_session.wait_for(
            self.driver, lambda d: self.script(SHOWN, "savedQuotesEmpty") is not None)
        return self.script(SHOWN, "savedQuotesEmpty")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
