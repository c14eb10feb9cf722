#!/usr/bin/python3
"""The page's price book, in headless Chromium, on a copy of the site with prices.json changed:
another book quotes as bagquote-cli --prices quotes with it and its version is on the version
line (set smaller where it is long), in the quote's address and on the printed letter; a book that
cannot be used is told with the reason and the built-in one quotes; with no prices.json the
built-in one quotes without a word; an address made with another book says so.

    tests/web/price_book_test.py SITE_DIR BAGQUOTE_CLI
"""

import json
import os
import pathlib
import subprocess
import sys
import time
import unittest
import urllib.parse

import page_session

SITE_DIR, CLI = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2]
BUILT_IN_VERSION = json.loads((page_session.SOURCE_DIR / "engine/prices/built_in_prices.json")
                              .read_text(encoding="utf-8"))["version"]

SHOWN_NOTICE = ("const notice = document.getElementById(arguments[0]);"
                "return notice.hidden || notice.offsetHeight === 0 ? null : notice.textContent;")
VERSION_LINE = ("const line = document.getElementById('versionLabel');"
                "return [line.textContent, parseFloat(getComputedStyle(line).fontSize),"
                "        line.scrollWidth <= line.clientWidth];")


def cli_json(*options):
    return json.loads(subprocess.run([CLI, "--json", *options], check=True,
                                     capture_output=True).stdout)


def another_book(version, **changes):
    """The built-in book under another version, dearer by half a yuan a bag."""
    book = json.loads(subprocess.run([CLI, "--print-prices"], check=True,
                                     capture_output=True).stdout)
    book["version"] = version
    book["fixedCharges"]["chargeB"] += 0.5
    book.update(changes)
    return json.dumps(book, ensure_ascii=False, indent=2)


def cli_refusal(book_file):
    """Why bagquote-cli refuses a book, without the program's and the file's names."""
    checked = subprocess.run([CLI, "--check-prices", str(book_file)], capture_output=True,
                             text=True)
    assert checked.returncode != 0, "the command line took the book"
    return checked.stderr.strip().removeprefix(f"bagquote-cli: {book_file}: ")


class PriceBookTest(unittest.TestCase):
    def setUp(self):
        self.driver = page_session.start_chromium(1280, 900)
        self.site = page_session.SiteCopy(SITE_DIR)
        self.book_file = self.site.path / "prices.json"
        self.addCleanup(self.driver.quit)
        self.addCleanup(self.site.close)

    def open_with_book(self, text, address=""):
        """Opens the page with prices.json holding `text` (None: no prices.json at all)."""
        if text is None:
            self.book_file.unlink(missing_ok=True)
        else:
            self.book_file.write_text(text, encoding="utf-8")
            # The host tells a changed file by its time, to the second: two books written within
            # one second would pass for one. Each book is dated a second after the one before,
            # in whichever test it was written.
            cls = type(self)
            cls.book_time = max(getattr(cls, "book_time", 0) + 1, int(time.time()) + 2)
            os.utime(self.book_file, (cls.book_time, cls.book_time))
        page_session.open_page(self.driver, self.site.page + address)

    def notice(self, notice_id):
        return self.driver.execute_script(SHOWN_NOTICE, notice_id)

    def press_quote(self):
        self.driver.find_element("id", "quoteButton").click()
        page_session.wait_for(self.driver, lambda d: d.execute_script(
            "return document.getElementById('reportDialog').open"))
        return self.driver.execute_script(
            "return document.getElementById('reportText').textContent")

    def test_another_book_quotes_as_the_command_line_with_it(self):
        # The second version is wider than the line at 12 px.
        for version, smaller in (("2026-春季价格表", False), ("2026-V7.12版--12月15日更新(华东)", True)):
            with self.subTest(version=version):
                self.open_with_book(another_book(version))
                text, font_size, fits = self.driver.execute_script(VERSION_LINE)
                self.assertEqual(text, version)
                self.assertTrue(fits, f"the version line cuts off {version} at {font_size} px")
                self.assertEqual(font_size < 12, smaller, font_size)
                self.assertGreaterEqual(font_size, 9)
                self.assertIsNone(self.notice("bookNotice"))

                native = cli_json("--prices", str(self.book_file))
                self.assertNotEqual(native["report"], cli_json()["report"], "the book changes nothing")
                self.assertEqual(self.press_quote(), native["report"])
                address = urllib.parse.parse_qs(
                    urllib.parse.urlsplit(self.driver.current_url).fragment)
                self.assertEqual(address["prices"], [version])

                # The letter printed is the command line's with the same book.
                self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {
                    "source": "window.print = () => { window.top.printed = true; };"})
                self.driver.find_element("id", "printButton").click()
                page_session.wait_for(
                    self.driver, lambda d: d.execute_script("return window.printed"))
                date, letter = self.driver.execute_script(
                    "return [new Date().toLocaleDateString('sv-SE'),"
                    "        document.getElementById('letterFrame').srcdoc]")
                self.assertEqual(letter, subprocess.run(
                    [CLI, "--prices", str(self.book_file), "--letter", "-", f"--date={date}"],
                    check=True, capture_output=True, text=True).stdout)
                self.assertIn(f"<td>{version}</td>", letter)
                self.assertEqual(self.driver.execute_script("return window.pageErrors"), [])

    def test_a_book_that_cannot_be_used_is_told_and_the_built_in_one_quotes(self):
        cases = {
            "not JSON": "{",
            "a negative rate": another_book("负费率", invoiceRate=-1),
            "a key too many": another_book("多一项", discount=0.1),
            "not a book": '{"version": "only a version"}',
        }
        for case, text in cases.items():
            with self.subTest(case=case):
                self.open_with_book(text)
                reason = cli_refusal(self.book_file)
                self.assertEqual(self.notice("bookNotice"),
                                 f"价格表 prices.json 无法使用：{reason}。现按程序内置价格表报价。")
                self.assertEqual(self.driver.execute_script(VERSION_LINE)[0], BUILT_IN_VERSION)
                self.assertEqual(self.press_quote(), cli_json()["report"])

    def test_on_a_phone_the_notice_is_as_wide_as_the_form(self):
        with page_session.phone_screen(self.driver):
            self.open_with_book("{", "#prices=another")
            widths = self.driver.execute_script(
                "return ['bookNotice', 'addressNotice', 'client'].map("
                "(id) => document.getElementById(id).getBoundingClientRect().width)")
        self.assertGreater(min(widths[:2]), 0.9 * widths[2], widths)

    def test_without_prices_json_the_built_in_book_quotes_without_a_word(self):
        self.open_with_book(None)
        self.assertEqual(self.driver.execute_script(VERSION_LINE)[0], BUILT_IN_VERSION)
        self.assertIsNone(self.notice("bookNotice"))
        self.assertEqual(self.press_quote(), cli_json()["report"])
        self.assertEqual(self.driver.execute_script("return window.pageErrors"), [])

    def test_an_address_made_with_another_book_says_so(self):
        other = "2026-春季价格表"
        told = f"此报价链接所用价格表为“{other}”，本页现用“{BUILT_IN_VERSION}”，单价可能不同。"
        cases = [
            ({"quantity": "3000", "prices": other}, told),
            ({"quantity": "3000", "prices": BUILT_IN_VERSION}, None),
            ({"quantity": "3000"}, None),  # an older link, made before addresses named books
        ]
        for members, notice in cases:
            with self.subTest(members=members):
                self.open_with_book(None, "#" + urllib.parse.urlencode(members))
                self.assertEqual(self.notice("addressNotice"), notice)
                self.assertEqual(self.driver.find_element("id", "quantity").get_attribute("value"),
                                 "3000")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
