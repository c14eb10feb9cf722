#!/usr/bin/python3
"""The choices of the report dialog's quote letter in headless Chromium: its language and a
currency of the price book, chosen from the keyboard, remembered by the browser (and held for the
opening where it refuses storage), in the quote's address, and told in the address notice where
an address gives one the page cannot offer; a book with exchange rates offers its currencies and
prints with them as bagquote-cli does.

    tests/web/letter_choices_test.py SITE_DIR BAGQUOTE_CLI [SCREENSHOT_DIR]
"""

import os
import sys
import time
import unittest
import urllib.parse

from selenium.webdriver.common.keys import Keys

import page_session
from letter_session import (PRINT_RECORDER, SHOWN_NOTICE, STORAGE_REFUSED, LetterTest,
                            book_with_rates, cli_letter)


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
        self.press_quote()
        # The browser's storage is read at the first quote, not at the opening.
        self.assertEqual(self.chosen(), ["en", ""])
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
        page_session.wait_for(self.driver, lambda d: self.script(SHOWN_NOTICE))
        self.assertIn("报价单币种 “仅人民币”", self.script(SHOWN_NOTICE))
        self.assertEqual(self.chosen(), ["en", ""])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
