#!/usr/bin/python3
"""Any address opens a usable page. Quote links are passed around, cut, mangled and made by hand;
random and mutated ones are thrown at the page, on opening and on a change of the address. The
page must always become usable without an error, each field must show what the address gives
for it (as the browser reads the address) or its start value, and a start value shown in place
of an address's value, or a name that is no member of the form, must come with a notice. The
letter's choices (language, currency) are held alike: what the address gives where the page
offers it, else the first choice and a notice.

    tests/web/address_test.py SITE_DIR [OPENINGS] [CHANGES]
"""

import json
import pathlib
import random
import sys
import unittest
import urllib.parse

from selenium.webdriver.common.by import By

import page_session

SITE_DIR = pathlib.Path(sys.argv[1]).resolve()
OPENINGS = int(sys.argv[2]) if len(sys.argv) > 2 else 40
CHANGES = int(sys.argv[3]) if len(sys.argv) > 3 else 300

# The address's names: the form's members, as links made by earlier quotes hold them.
TEXT_MEMBERS = ["quantity", "width", "height", "side", "gsm", "clothPrice", "printColorsFB",
                "printColorsSide"]
MEMBERS = TEXT_MEMBERS + ["style", "plainFabric", "laminated", "invoice"]
# The member that names the price book a quote was made with, and books it may name.
BOOK_MEMBER = "prices"
BUILT_IN_VERSION = json.loads((page_session.SOURCE_DIR / "engine/prices/built_in_prices.json")
                              .read_text(encoding="utf-8"))["version"]
BOOKS = [BUILT_IN_VERSION, "2026-春季价格表", "", "\0", "&=#"]
# The letter's choices: name, what the page offers with the built-in book (the first at start),
# the notice's name for it, and values an address may give.
LETTER_CHOICES = [("language", ["zh", "en"], "报价单语言"), ("currency", [""], "报价单币种")]
LETTER_VALUES = ["zh", "en", "", "fr", "EN", "USD", "\0", "中文", "zh\n"]
STYLES = ["普通带手提带侧面", "普通带手提不带侧面", "普通打孔带侧面", "平口袋(打孔无手提无侧面）", "折叠式钱包袋",
          "面粉袋", "围裙"]
# Values a member may be given: everyday ones and texts that break framings and parsers.
VALUES = ["2000", "30", "0", "", "12.5", "-5", "１２", "abc", "\0", "\x0030", "30\0", "\0\0",
          "a\nb", "\r", "\t", "&", "=", "#", "%", "%00", "+", " ", "数量", "😀", "\ud83d",
          "1" * 300, "\u200b", "<b>x</b>", "'\"", "\\", "1", "围裙", STYLES[3] + "\0"] + STYLES
# Characters the mutations put into an address as they are, unencoded.
NOISE = "%&=#+?/;:@ \0\t\n~.-_0123456789abcXYZ%E4%B8%AD%F0%9F%ED%A0%80%C0%AF%GZ" + "数量围裙"

# (what it shows, the address): addresses that broke the page, each a text holding the NUL that
# once framed the form's texts.
FIXED_CASES = [("a NUL before a field's text", "quantity=2000&width=%0030&height=40"),
               ("a NUL in the style", "style=%00%E5%9B%B4%E8%A3%99&quantity=5"),
               ("a lone NUL in each field", "&".join(f"{m}=%00" for m in MEMBERS)),
               ("a NUL at the end of the side colours", "printColorsSide=3%00&invoice=1"),
               ("both fabrics chosen", "plainFabric=1&laminated=1"),
               ("a line break in a field", "width=3%0A0"),
               ("a name that is no member", "colour=red&quantity=7"),
               ("nothing but separators", "&&=&"),
               ("a broken escape", "quantity=%E4%B8&width=%&height=%G0"),
               ("a letter language the page lacks", "language=fr&quantity=7"),
               ("a currency the book lacks", "currency=USD&language=en")]


def form_address(generator):
    """A link as a quote makes it, with random values, some members left out or repeated."""
    pairs = [(name, generator.choice(VALUES)) for name in MEMBERS if generator.random() < 0.8]
    if generator.random() < 0.7:
        pairs.append((BOOK_MEMBER, generator.choice(BOOKS)))
    pairs += [(name, generator.choice(LETTER_VALUES)) for name, _, _ in LETTER_CHOICES
              if generator.random() < 0.5]
    if pairs and generator.random() < 0.2:
        pairs.append(generator.choice(pairs))
    generator.shuffle(pairs)
    return urllib.parse.urlencode(pairs, quote_via=urllib.parse.quote, errors="surrogatepass")


def mutated(address, generator):
    """The address with characters dropped, inserted, swapped or cut off."""
    text = list(address)
    for _ in range(generator.randint(1, 4)):
        action = generator.choice(["drop", "insert", "swap", "cut"])
        at = generator.randint(0, len(text))
        if action == "drop" and at < len(text):
            del text[at]
        elif action == "insert":
            text[at:at] = generator.choice(NOISE)
        elif action == "swap" and at + 1 < len(text):
            text[at], text[at + 1] = text[at + 1], text[at]
        elif action == "cut":
            text = text[:at]
    return "".join(text)


def random_addresses(count, seed):
    generator = random.Random(seed)
    addresses = []
    for _ in range(count):
        address = form_address(generator)
        if generator.random() < 0.6:
            address = mutated(address, generator)
        addresses.append(address)
    return addresses


# What the page shows for each member, what the browser reads from the address (the first value
# of each name), the names the address holds, and the notice if one is shown.
READ_PAGE = """
const members = arguments[0];
const shown = {};
for (const name of members) {
    const control = document.getElementById(name);
    shown[name] = control.type === 'radio' || control.type === 'checkbox'
        ? (control.checked ? '1' : '0') : control.value;
}
const parameters = new URLSearchParams(location.hash.slice(1));
const given = {};
for (const name of members) given[name] = parameters.get(name);
const captions = {};
for (const name of members) {
    const labels = document.getElementById(name).labels;
    captions[name] = labels && labels.length ? labels[0].textContent : null;
}
const notice = document.getElementById('addressNotice');
const letter = {};
const letterGiven = {};
for (const name of ['language', 'currency']) {
    letter[name] = document.getElementById('letter' + name[0].toUpperCase() + name.slice(1)).value;
    letterGiven[name] = parameters.get(name);
}
return {shown, given, captions, letter, letterGiven, names: [...parameters.keys()], book: parameters.get('prices'),
        version: document.getElementById('versionLabel').textContent,
        notice: notice && !notice.hidden && notice.offsetHeight > 0 ? notice.textContent : null,
        errors: window.pageErrors, client: !document.getElementById('client').inert};
"""


class AddressTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.server = page_session.SiteServer(SITE_DIR)
        cls.page = cls.server.url + "index.html"
        cls.driver = page_session.start_chromium()
        page_session.open_page(cls.driver, cls.page)
        cls.start = cls.read()["shown"]

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.stop()

    @classmethod
    def read(cls):
        return cls.driver.execute_script(READ_PAGE, MEMBERS)

    def check_page(self, address):
        """The page as the address leaves it: usable, every member as given or at its start."""
        page = self.read()
        self.assertEqual(page["errors"], [], address)
        self.assertTrue(page["client"], address)
        replaced = []
        for name in MEMBERS:
            given, shown = page["given"][name], page["shown"][name]
            if given is None:
                self.assertEqual(shown, self.start[name], f"{name} left out of {address!r}")
            elif shown != given:
                self.assertEqual(shown, self.start[name], f"{name} of {address!r}")
                replaced.append(name)
        for name, offered, caption in LETTER_CHOICES:
            given, shown = page["letterGiven"][name], page["letter"][name]
            if given in offered:
                self.assertEqual(shown, given, f"{name} of {address!r}")
            elif given is not None:
                self.assertEqual(shown, offered[0], f"{name} of {address!r}")
                replaced.append(name)
                page["captions"][name] = caption
        known = MEMBERS + [BOOK_MEMBER] + [name for name, _, _ in LETTER_CHOICES]
        strangers = [name for name in page["names"] if name not in known]
        another_book = page["book"] is not None and page["book"] != page["version"]
        if replaced or strangers or another_book:
            self.assertIsNotNone(page["notice"], f"no notice for {address!r}")
            for name in replaced:
                if page["captions"][name]:
                    self.assertIn(page["captions"][name], page["notice"], address)
            self.assertEqual("单价可能不同" in page["notice"], another_book, address)
            self.assertEqual("不是报价单的项目" in page["notice"], bool(strangers), address)
        else:
            self.assertIsNone(page["notice"], address)
        # A press of the quote button quotes and shows the report.
        self.driver.execute_script("document.getElementById('quoteButton').click()")
        self.assertTrue(self.driver.execute_script(
            "const dialog = document.getElementById('reportDialog');"
            "const open = dialog.open && document.getElementById('reportText').textContent !== '';"
            "dialog.close(); return open;"), address)
        self.assertEqual(self.read()["errors"], [], address)

    def test_fixed_addresses_open_a_usable_page(self):
        for what, address in FIXED_CASES:
            with self.subTest(what):
                page_session.open_page(self.driver, f"{self.page}#{address}")
                self.check_page(address)

    def test_random_addresses_open_a_usable_page(self):
        for address in random_addresses(OPENINGS, seed=20):
            with self.subTest(address=address):
                page_session.open_page(self.driver, f"{self.page}#{address}")
                self.check_page(address)

    def test_random_changes_of_the_address_show_their_forms(self):
        page_session.open_page(self.driver, self.page)
        for address in random_addresses(CHANGES, seed=21):
            with self.subTest(address=address):
                self.driver.execute_script(
                    "location.hash = arguments[0];"
                    "dispatchEvent(new HashChangeEvent('hashchange'));", address)
                self.check_page(address)

    def test_the_notice_goes_with_a_readable_address(self):
        page_session.open_page(self.driver, f"{self.page}#width=3%0A0")
        self.assertTrue(self.driver.find_element(By.ID, "addressNotice").is_displayed())
        self.driver.execute_script("location.hash = 'width=44'")
        self.check_page("width=44")
        self.assertEqual(self.read()["shown"]["width"], "44")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
