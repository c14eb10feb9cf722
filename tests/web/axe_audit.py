#!/usr/bin/python3
"""axe-core (npm, installed into tests/web/node_modules by scripts/test-web.sh) on the page in
headless Chromium, in six states (as it loads, with the report dialog open, with the dialog of a
price book with exchange rates after its letter was printed, with the style list open, with a
saved quote reopened in "我的报价", with the
notices of a refused price book and of an address made with another book) at the window's width
and a phone's: any violation fails.

    tests/web/axe_audit.py SITE_DIR
"""

import contextlib
import json
import pathlib
import sys
import unittest

from selenium.webdriver.common.action_chains import ActionChains

import page_session

SITE_DIR = pathlib.Path(sys.argv[1]).resolve()
AXE = pathlib.Path(__file__).resolve().parent / "node_modules/axe-core/axe.min.js"

RUN_AXE = """
const done = arguments[arguments.length - 1];
axe.run(document, {resultTypes: ['violations']}).then((results) => done(results.violations.map(
    (v) => ({id: v.id, help: v.help, nodes: v.nodes.map((n) => n.target.join(' ') + ': ' +
        n.failureSummary)}))), (error) => done([{id: 'axe failed', help: String(error), nodes: []}]));
"""

# How each state is reached: the site (as built, or with a price book it refuses), the address
# opened and what is done on the page.
STATES = {
    "at load": ("built", "", lambda driver: None),
    "dialog open": ("built", "", lambda driver: driver.execute_script(
        "document.getElementById('quoteButton').click()")),
    "dialog of a book with rates, letter printed": ("book with rates", "#currency=USD",
                                                    lambda driver: print_letter(driver)),
    "style list open": ("built", "", lambda driver: ActionChains(driver).click(
        driver.find_element("id", "style")).perform()),
    "saved quote reopened": ("built", "", lambda driver: reopen_saved_quote(driver)),
    "notices shown": ("refused book", "#quantity=3000&prices=another",
                      lambda driver: both_notices_shown(driver)),
}


def print_letter(driver):
    driver.execute_script("document.getElementById('quoteButton').click();"
                          "document.getElementById('printButton').click()")
    page_session.wait_for(driver, lambda d: d.execute_script(
        "const frame = document.getElementById('letterFrame');"
        "return frame && frame.contentDocument.readyState === 'complete' &&"
        "    document.getElementById('letterCurrency').offsetHeight > 0"))


def reopen_saved_quote(driver):
    driver.execute_script("document.getElementById('quoteButton').click();"
                          "document.getElementById('saveButton').click()")
    page_session.wait_for(driver, lambda d: d.execute_script(
        "return document.getElementById('saveStatus').textContent !== ''"))
    driver.execute_script("document.getElementById('reportDialog').close();"
                          "document.getElementById('myQuotesButton').click()")
    page_session.wait_for(driver, lambda d: d.execute_script(
        "return document.querySelector('#savedQuotesTable tbody button')"))
    driver.execute_script("document.querySelector('#savedQuotesTable tbody button').click()")
    page_session.wait_for(driver, lambda d: d.execute_script(
        "return !document.getElementById('savedQuoteView').hidden"))


def both_notices_shown(driver):
    shown = driver.execute_script("return ['bookNotice', 'addressNotice'].map("
                                  "(id) => document.getElementById(id).offsetHeight > 0)")
    assert shown == [True, True], f"the notices shown: {shown}"
SCREENS = {"1280 px": lambda driver: contextlib.nullcontext(),
           "375 px": page_session.phone_screen}


class AxeAudit(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = page_session.SiteServer(SITE_DIR)
        cls.refused_book_site = page_session.SiteCopy(SITE_DIR)
        (cls.refused_book_site.path / "prices.json").write_text("{", encoding="utf-8")
        cls.rates_site = page_session.SiteCopy(SITE_DIR)
        book_file = cls.rates_site.path / "prices.json"
        book = json.loads(book_file.read_text(encoding="utf-8"))
        book["exchangeRates"] = [{"currency": "USD", "perYuan": 0.1382, "date": "2026-12-01"}]
        book_file.write_text(json.dumps(book, ensure_ascii=False), encoding="utf-8")
        cls.pages = {"built": cls.server.url + "index.html",
                     "refused book": cls.refused_book_site.page,
                     "book with rates": cls.rates_site.page}
        cls.driver = page_session.start_chromium(1280, 900)
        cls.driver.set_script_timeout(page_session.STATE_WAIT_SECONDS)
        cls.axe = AXE.read_text(encoding="utf-8")

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()
        cls.refused_book_site.close()
        cls.rates_site.close()

    def test_no_violation_in_any_state_at_either_width(self):
        for screen, emulate in SCREENS.items():
            for state, (site, address, reach) in STATES.items():
                with self.subTest(screen=screen, state=state), emulate(self.driver):
                    page_session.open_page(self.driver, self.pages[site] + address)
                    reach(self.driver)
                    self.driver.execute_script(self.axe)
                    violations = self.driver.execute_async_script(RUN_AXE)
                    self.assertEqual(violations, [], "\n".join(
                        f"{v['id']}: {v['help']}\n  " + "\n  ".join(v["nodes"])
                        for v in violations))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
