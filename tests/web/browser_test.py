#!/usr/bin/python3
"""The web page in Debian's Chromium, headless, driven through chromium-driver with real key
presses and mouse clicks: the window's start state, layout and texts, presets, style pick,
clear, focus order and Enter, the typing filter, normalisation, the report dialog against
bagquote-cli, price breaks, the address, the phone layout and the page opened from disk (the
printed letter: letter_test.py).

    tests/web/browser_test.py SITE_DIR BAGQUOTE_CLI [SCREENSHOT_DIR]
"""

import functools
import http.server
import json
import pathlib
import re
import subprocess
import sys
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import page_session

SITE_DIR, CLI = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2]
SCREENSHOTS = pathlib.Path(sys.argv[3]) if len(sys.argv) > 3 else None
SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]

STYLES = ["普通带手提带侧面", "普通带手提不带侧面", "普通打孔带侧面", "平口袋(打孔无手提无侧面）", "折叠式钱包袋",
          "面粉袋", "围裙"]
FIELDS = ["quantity", "width", "height", "side", "gsm", "printColorsFB", "printColorsSide"]
INITIAL = {"quantity": "2000", "width": "30", "height": "40", "side": "8", "gsm": "80",
           "printColorsFB": "1", "printColorsSide": "0"}
CAPTIONS = {"quantity": "数量(个)", "width": "宽(cm)", "height": "高(cm)", "side": "侧面(cm)",
            "gsm": "克重(克/㎡)", "printColorsFB": "正反面颜色", "printColorsSide": "侧面颜色"}
STANDARD_BREAKS = "1000,2000,3000,5000,10000,20000"
# The page's element for each control of the window's form table, where it is not the same id.
PAGE_ID = {"plainFabric": "plainFabricControl", "laminated": "laminatedControl",
           "invoice": "invoiceControl", "styleList": "style"}
# Controls the page leaves out: the exit button, the hidden price and the dividers.
NOT_ON_PAGE = {"exitButton", "clothPrice", "clothPriceCaption", "dividerLeft", "dividerRight"}


def window_form_table():
    """The window's form table as the build exported it (layout/form_layout_json)."""
    exported = SITE_DIR.parent / "layout/form_layout.json"
    return json.loads(exported.read_text(encoding="utf-8"))


def window_controls():
    """The window's controls: id, client geometry, text and font."""
    return [(row["id"], (row["left"], row["top"], row["width"], row["height"]),
             row["text"].replace("\r\n", "\n"), row["font"])
            for row in window_form_table()["controls"]]


def window_focus_order():
    """The window's focus order, as the page's element ids."""
    return [{"styleList": "style"}.get(c, c) for c in window_form_table()["focusOrder"]
            if c not in NOT_ON_PAGE]


def contact_settings():
    cache = (SITE_DIR.parent / "CMakeCache.txt").read_text(encoding="utf-8")
    return dict(re.findall(r"^(BAGQUOTE_\w+):STRING=(.*)$", cache, re.M))


def cli_json(*options):
    return json.loads(subprocess.run([CLI, "--json", *options], check=True,
                                     capture_output=True).stdout)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


class PageTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        handler = functools.partial(QuietHandler, directory=str(SITE_DIR))
        cls.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        threading.Thread(target=cls.server.serve_forever, daemon=True).start()
        cls.url = f"http://127.0.0.1:{cls.server.server_address[1]}/index.html"
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        # Root in a container: no sandbox, and /dev/shm may be small.
        for argument in ["--headless=new", "--no-sandbox", "--disable-gpu",
                         "--disable-dev-shm-usage", "--window-size=1200,900", "--lang=zh-CN"]:
            options.add_argument(argument)
        cls.driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.server.shutdown()

    def setUp(self):
        self.open(self.url)

    def open(self, url):
        page_session.open_page(self.driver, url)

    def element(self, element_id):
        return self.driver.find_element(By.ID, element_id)

    def value(self, element_id):
        return self.driver.execute_script(f"return document.getElementById('{element_id}').value")

    def values(self):
        return {field: self.value(field) for field in FIELDS}

    def checked(self, element_id):
        return self.element(element_id).is_selected()

    def focused(self):
        return self.driver.execute_script("return document.activeElement.id")

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def click(self, element_id):
        ActionChains(self.driver).click(self.element(element_id)).perform()

    def focus(self, element_id):
        self.driver.execute_script(f"document.getElementById('{element_id}').focus()")

    def press(self, *keys):
        """Presses keys one after another; a (modifier, key) pair is pressed as a chord."""
        for key in keys:
            if isinstance(key, tuple):
                self.chord(*key)
            else:
                self.keys(key)

    def style_option(self, name):
        return self.driver.find_element(
            By.XPATH, f"//*[@id='styleList']/*[@role='option'][.='{name}']")

    def style_list_open(self):
        opened = self.element("styleList").is_displayed()
        self.assertEqual(self.element("style").get_attribute("aria-expanded"), str(opened).lower())
        return opened

    def pick_style(self, name):
        """Opens the style list with a mouse click and clicks the item."""
        self.click("style")
        ActionChains(self.driver).click(self.style_option(name)).perform()

    def retype(self, field, text):
        """Focuses a field from the keyboard's point of view and types over its text."""
        self.focus(field)
        self.chord(Keys.CONTROL, "a")
        self.keys(Keys.DELETE, text)

    def paste(self, field, text):
        """Copies text from a scratch box with Ctrl+C and pastes it with Ctrl+V."""
        self.driver.execute_script(
            "const box = document.createElement('textarea'); box.id = 'scratch';"
            "box.value = arguments[0]; document.body.append(box); box.select();", text)
        self.chord(Keys.CONTROL, "c")
        self.driver.execute_script("document.getElementById('scratch').remove()")
        self.focus(field)
        self.chord(Keys.CONTROL, "a")
        self.chord(Keys.CONTROL, "v")

    def close_dialog(self, key=Keys.ESCAPE):
        """Closes the report with a key; the focus goes back once the dialog has closed."""
        self.keys(key)
        page_session.wait_for(self.driver, lambda d: not self.dialog_open() and
                              self.focused() != "okButton")

    def dialog_open(self):
        return self.driver.execute_script("return document.getElementById('reportDialog').open")

    def report_text(self):
        return self.driver.execute_script(
            "return document.getElementById('reportText').textContent")

    def break_rows(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('#priceBreaks tbody tr')].map("
            "row => [...row.cells].map(cell => cell.textContent))")

    # The start state and the window's layout.

    def test_start_state_is_the_window_at_start(self):
        self.assertEqual(self.values(), INITIAL)
        self.assertEqual(self.value("clothPrice"), "12")
        self.assertEqual(self.value("style"), "普通带手提带侧面")
        self.assertEqual(self.element("style").text, "普通带手提带侧面")
        self.assertEqual([o.get_attribute("textContent") for o in self.driver.find_elements(
            By.CSS_SELECTOR, "#styleList [role=option]")], STYLES)
        self.assertFalse(self.style_list_open())
        self.assertEqual([self.checked(i) for i in ("plainFabric", "laminated", "invoice")],
                         [True, False, False])
        self.assertEqual(self.focused(), "quoteButton")
        self.assertEqual(self.element("gsm").get_attribute("maxlength"), "3")
        self.assertFalse(self.element("clothPrice").is_displayed())
        contacts = contact_settings()
        title = self.element("titleBar").text and self.driver.execute_script(
            "return document.querySelector('#titleBar span').textContent")
        self.assertEqual(title,
                         f"澄岚无纺布袋自动报价【问题咨询、下单QQ：{contacts['BAGQUOTE_INQUIRY_CHAT_NUMBER']}"
                         f"  电话：{contacts['BAGQUOTE_PHONE_NUMBER_1']}、"
                         f"{contacts['BAGQUOTE_PHONE_NUMBER_2']}】")
        # A document's title collapses runs of blanks.
        self.assertEqual(self.driver.title, " ".join(title.split(" ")).replace("  ", " "))
        links = {"homePageLink": "BAGQUOTE_HOME_PAGE_URL", "downloadLink": "BAGQUOTE_DOWNLOAD_PAGE_URL",
                 "shopLink": "BAGQUOTE_SHOP_URL", "chatLink": "BAGQUOTE_CHAT_LINK_TARGET"}
        for link, setting in links.items():
            self.assertEqual(self.element(link).get_attribute("href").rstrip("/"),
                             contacts[setting].rstrip("/"), link)
        self.assertEqual(self.element("chatLink").text, contacts["BAGQUOTE_CHAT_LINK_NUMBER"])
        self.assertEqual(self.driver.find_elements(By.XPATH, "//*[text()='退出']"), [])

    def test_every_control_lies_where_the_window_puts_it_with_its_text(self):
        rows = window_controls()
        self.assertGreater(len(rows), 30)
        for control, geometry, text, font in rows:
            if control in NOT_ON_PAGE:
                continue
            page_id = PAGE_ID.get(control, control)
            with self.subTest(control=control):
                box = self.driver.execute_script(
                    "const client = document.getElementById('client').getBoundingClientRect();"
                    "const box = document.getElementById(arguments[0]).getBoundingClientRect();"
                    "return [box.left - client.left, box.top - client.top, box.width, box.height];",
                    page_id)
                for got, wanted in zip(box, geometry):
                    self.assertAlmostEqual(got, wanted, delta=0.5)
                if text and control not in INITIAL:
                    shown = self.driver.execute_script(
                        "return document.getElementById(arguments[0]).textContent", page_id)
                    self.assertEqual(shown, text)
                if font:
                    looks = self.driver.execute_script(
                        "const style = getComputedStyle(document.getElementById(arguments[0]));"
                        "return [style.fontSize, style.fontWeight];", page_id)
                    self.assertEqual(looks, [f"{font['pixelSize']}px",
                                             "700" if font["bold"] else "400"])

    def test_fonts_and_colours_are_the_windows(self):
        # element: font size, weight, colour; the update note's red is darker than the window's
        # so that it reads at 4.5:1 on the grey

        looks = {"titleLabel": ("35px", "700", "rgb(0, 0, 0)"),
                 "versionLabel": ("12px", "400", "rgb(0, 0, 0)"),
                 "quantityCaption": ("16px", "400", "rgb(0, 0, 0)"),
                 "quantity": ("16px", "700", "rgb(0, 0, 128)"),
                 "style": ("16px", "400", "rgb(0, 0, 0)"),
                 "notes": ("16px", "400", "rgb(0, 0, 0)"),
                 "updateNote": ("16px", "700", "rgb(192, 0, 0)"),
                 "quoteButton": ("19px", "400", "rgb(0, 0, 0)"),
                 "clearButton": ("14px", "700", "rgb(0, 0, 0)"),
                 "homePageLink": ("14px", "400", "rgb(0, 0, 255)"),
                 "chatLink": ("16px", "400", "rgb(0, 0, 255)"),
                 "shopLink": ("14px", "400", "rgb(0, 0, 255)"),
                 "downloadLink": ("19px", "400", "rgb(0, 0, 255)")}
        for element_id, look in looks.items():
            self.assertEqual(tuple(self.driver.execute_script(
                "const style = getComputedStyle(document.getElementById(arguments[0]));"
                "return [style.fontSize, style.fontWeight, style.color];", element_id)), look,
                element_id)
        self.assertEqual(self.element("quantity").value_of_css_property("text-align"), "center")

    def test_controls_are_named_by_their_captions(self):
        for field, caption in CAPTIONS.items():
            self.assertEqual(self.element(field).accessible_name, caption)
            self.assertEqual(self.element(field).get_attribute("inputmode"), "decimal")
        names = {"style": "样式", "plainFabric": "普通布料", "laminated": "覆膜", "invoice": "发票",
                 "quoteButton": "点我报价", "clearButton": "清除", "shopLink": "淘宝直营店"}
        for element_id, name in names.items():
            self.assertEqual(self.element(element_id).accessible_name, name)
        for link in ("homePageLink", "downloadLink", "chatLink"):
            self.assertEqual(self.element(link).accessible_name, self.element(link).text)
        self.click("quoteButton")
        self.assertEqual(self.element("reportDialog").accessible_name, "系统为您计算的单价为：")

    # Presets, style pick and clear.

    def test_fabric_presets_follow_the_mouse_press_only(self):
        self.retype("gsm", "90")
        self.click("laminatedControl")
        self.assertEqual(self.values(), {**INITIAL, "quantity": "10000", "gsm": "80",
                                         "printColorsFB": "5", "printColorsSide": "5"})
        self.assertTrue(self.checked("laminated"))
        self.assertFalse(self.checked("plainFabric"))

        self.retype("gsm", "70")
        self.click("plainFabricControl")
        self.assertEqual(self.values(), {**INITIAL, "gsm": "70"})
        self.assertTrue(self.checked("plainFabric"))

        # Again on the selected button: the preset is written again.
        self.retype("quantity", "300")
        self.click("plainFabricControl")
        self.assertEqual(self.value("quantity"), "2000")

        # Pressed on "覆膜" and released elsewhere: the preset, but no new selection.
        ActionChains(self.driver).move_to_element(self.element("laminatedControl")) \
            .click_and_hold().move_to_element(self.element("picture")).release().perform()
        self.assertEqual(self.value("quantity"), "10000")
        self.assertTrue(self.checked("plainFabric"))

    def test_arrow_keys_select_a_fabric_without_a_preset(self):
        self.retype("quantity", "300")
        self.focus("plainFabric")
        self.keys(Keys.ARROW_RIGHT)
        self.assertTrue(self.checked("laminated"))
        self.assertEqual(self.focused(), "laminated")
        self.assertEqual(self.values(), {**INITIAL, "quantity": "300"})

    def test_style_pick_writes_the_item_value_into_both_side_fields(self):
        self.pick_style("普通带手提不带侧面")
        self.assertEqual(self.value("side"), "0")
        self.assertEqual(self.value("printColorsSide"), "0")
        self.assertEqual(self.value("style"), "普通带手提不带侧面")
        self.assertEqual(self.element("style").text, "普通带手提不带侧面")
        self.assertFalse(self.style_list_open())
        self.retype("side", "8")
        self.pick_style("普通带手提带侧面")
        self.assertEqual(self.value("side"), "0")
        self.assertEqual(self.value("style"), "普通带手提带侧面")

    def test_picking_the_selected_style_again_writes_the_item_value_again(self):
        self.retype("side", "12")
        self.retype("printColorsSide", "3")
        # Opened and closed by a click elsewhere: no pick.
        self.click("style")
        self.assertTrue(self.style_list_open())
        self.save_screenshot("style-list-open.png")
        self.click("picture")
        self.assertFalse(self.style_list_open())
        self.assertEqual((self.value("side"), self.value("printColorsSide")), ("12", "3"))

        self.pick_style("普通带手提带侧面")
        self.assertEqual((self.value("side"), self.value("printColorsSide")), ("0", "0"))
        self.assertEqual(self.value("style"), "普通带手提带侧面")
        self.assertFalse(self.style_list_open())
        self.assertEqual(self.focused(), "style")

    def test_keys_on_the_style_list(self):
        alt_down, alt_up = (Keys.ALT, Keys.ARROW_DOWN), (Keys.ALT, Keys.ARROW_UP)
        # Keys on the focused closed list: the style then, whether they picked, the focus then.
        cases = [([Keys.SPACE, Keys.ENTER], STYLES[0], True, "style"),
                 ([alt_down, Keys.ARROW_DOWN, Keys.ENTER], STYLES[1], True, "style"),
                 ([Keys.F4, Keys.END, Keys.ENTER], STYLES[6], True, "style"),
                 ([Keys.ARROW_DOWN], STYLES[1], True, "style"),
                 ([Keys.END, Keys.HOME], STYLES[0], True, "style"),
                 ([Keys.ARROW_UP], STYLES[0], False, "style"),
                 ([Keys.SPACE, Keys.ARROW_DOWN, Keys.ESCAPE], STYLES[0], False, "style"),
                 ([alt_down, Keys.ARROW_DOWN, alt_up], STYLES[0], False, "style"),
                 ([Keys.SPACE, Keys.SPACE], STYLES[0], False, "style"),
                 ([Keys.SPACE, Keys.END, Keys.TAB], STYLES[0], False, "plainFabric"),
                 ([Keys.ENTER], STYLES[0], False, "plainFabric")]
        for keys, style, picked, focused in cases:
            with self.subTest(keys=keys):
                self.open(self.url)
                self.retype("side", "12")
                self.retype("printColorsSide", "3")
                self.focus("style")
                self.press(*keys)
                self.assertEqual(self.value("style"), style)
                self.assertEqual((self.value("side"), self.value("printColorsSide")),
                                 ("0", "0") if picked else ("12", "3"))
                self.assertFalse(self.style_list_open())
                self.assertEqual(self.focused(), focused)

    def test_clear_empties_five_fields(self):
        self.click("invoiceControl")
        self.retype("printColorsSide", "3")
        self.click("clearButton")
        self.assertEqual(self.values(), {"quantity": "", "width": "", "height": "", "side": "",
                                         "gsm": "80", "printColorsFB": "", "printColorsSide": "3"})
        self.assertTrue(self.checked("invoice"))
        self.assertTrue(self.checked("plainFabric"))

    # The keyboard.

    def test_tab_and_enter_walk_the_focus_order(self):
        window_order = window_focus_order()
        self.assertEqual(window_order[0], "quoteButton")
        self.assertEqual(len(window_order), 13)
        # The page's own button below the window follows the window's last control.
        order = window_order[1:] + ["myQuotesButton"] + window_order[:1]
        walked = []
        for _ in order:
            self.keys(Keys.TAB)
            walked.append(self.focused())
        self.assertEqual(walked, order)
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.focused(), "myQuotesButton")
        self.chord(Keys.SHIFT, Keys.TAB)
        self.assertEqual(self.focused(), "invoice")
        # Passing through the side colours left "0" empty, as leaving a field does.
        self.assertEqual(self.value("printColorsSide"), "")

        self.focus("printColorsSide")
        self.keys(Keys.ENTER)
        self.assertEqual(self.focused(), "clearButton")
        self.keys(Keys.ENTER)
        self.assertEqual(self.value("quantity"), "")
        self.keys(Keys.ESCAPE)
        self.assertEqual(self.focused(), "clearButton")

    def test_typing_is_filtered_and_pasting_is_not(self):
        self.retype("width", "a1e+2.5x")
        self.assertEqual(self.value("width"), "12.5")
        self.retype("gsm", "1234")
        self.assertEqual(self.value("gsm"), "123")
        self.paste("quantity", "12abc")
        self.assertEqual(self.value("quantity"), "12abc")
        self.keys(Keys.TAB)
        self.assertEqual(self.value("quantity"), "12")

        # Composed with an input method: full-width digits are refused, ASCII ones taken.
        self.retype("height", "40")
        for composed, shown in [("２", "40"), ("5", "405")]:
            self.driver.execute_cdp_cmd("Input.imeSetComposition",
                                        {"text": composed, "selectionStart": 1, "selectionEnd": 1})
            self.driver.execute_cdp_cmd("Input.insertText", {"text": composed})
            self.assertEqual(self.value("height"), shown)

    def test_leaving_a_field_normalises_its_text(self):
        cases = [("2000.", "2000"), ("08", "8"), ("1.50", "1.5"), (".5", "0.5"), ("1.2.3", "1.2"),
                 ("12-3", "12"), ("-5", "-5"), ("0", ""), ("000", ""), ("-", ""), (".", "")]
        for typed, shown in cases:
            with self.subTest(typed=typed):
                self.retype("width", typed)
                self.assertEqual(self.value("width"), typed)
                self.keys(Keys.TAB)
                self.assertEqual(self.value("width"), shown)

    # The report dialog.

    def test_a_quote_shows_the_report_of_the_command_line_with_its_price_breaks(self):
        self.click("laminatedControl")
        self.retype("width", "35")
        self.pick_style("折叠式钱包袋")
        self.click("invoiceControl")
        self.click("quoteButton")
        self.assertTrue(self.dialog_open())
        # The style pick left "0" in both side fields.
        options = ["--quantity=10000", "--width=35", "--side=0", "--colors-fb=5",
                   "--colors-side=0", "--style=折叠式钱包袋", "--fabric=laminated", "--invoice"]
        native = cli_json(*options)
        self.assertEqual(self.report_text(), native["report"])
        self.assertEqual(self.value("clothPrice"), native["fields"]["clothPrice"])

        breaks = cli_json(*options[1:], f"--breaks={STANDARD_BREAKS}")
        self.assertEqual(self.break_rows(),
                         [[row["fields"]["quantity"], row["unitPriceText"], row["orderTotal"]]
                          for row in breaks])
        self.assertEqual(self.driver.execute_script(
            "return document.querySelector('#priceBreaks tr.entered').cells[0].textContent"),
            "10000")
        self.save_screenshot("dialog.png")

        self.close_dialog(Keys.ENTER)
        self.assertEqual(self.focused(), "quoteButton")
        self.keys(Keys.ENTER)
        self.assertTrue(self.dialog_open())
        self.assertEqual(self.focused(), "okButton")
        self.close_dialog(Keys.ESCAPE)
        self.click("quoteButton")
        self.click("okButton")
        page_session.wait_for(self.driver, lambda d: self.focused() == "quoteButton")
        self.assertFalse(self.dialog_open())

    def test_an_entered_quantity_gets_its_own_price_break(self):
        self.retype("quantity", "2500")
        self.click("quoteButton")
        breaks = cli_json("--breaks=1000,2000,2500,3000,5000,10000,20000")
        self.assertEqual(self.break_rows(),
                         [[row["fields"]["quantity"], row["unitPriceText"], row["orderTotal"]]
                          for row in breaks])
        self.assertEqual(self.report_text(), cli_json("--quantity=2500")["report"])

    def test_a_mouse_click_right_after_a_paste_quotes_the_normalised_text(self):
        self.paste("quantity", "12abc")
        self.click("quoteButton")
        self.assertEqual(self.report_text(), cli_json("--quantity=12")["report"])

    # The address.

    def test_the_address_holds_the_quoted_form_and_the_back_button_walks_the_quotes(self):
        self.retype("quantity", "3000")
        self.click("quoteButton")
        self.close_dialog()
        first = self.driver.current_url
        self.assertIn("#", first)
        self.retype("width", "50")
        self.pick_style("围裙")
        self.click("quoteButton")
        self.close_dialog()
        self.assertNotEqual(self.driver.current_url, first)

        self.driver.back()
        page_session.wait_for(self.driver, lambda d: self.value("width") == "30")
        self.assertEqual(self.value("quantity"), "3000")
        self.assertEqual(self.value("style"), "普通带手提带侧面")

        self.driver.forward()
        page_session.wait_for(self.driver, lambda d: self.value("width") == "50")
        address = self.driver.current_url
        self.open(address)
        self.assertEqual(self.value("width"), "50")
        self.assertEqual(self.value("style"), "围裙")
        self.click("quoteButton")
        self.assertEqual(self.report_text(),
                         cli_json("--quantity=3000", "--width=50", "--side=0",
                                  "--colors-side=0", "--style=围裙")["report"])

    # Layouts and ways of opening the page.

    def test_phone_layout_is_one_column_without_sideways_scrolling(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 375, "height": 667, "deviceScaleFactor": 2,
                                     "mobile": True})
        try:
            self.open(self.url)
            self.assert_no_sideways_scrolling()
            lefts = set()
            for field in FIELDS:
                box = self.element(field).rect
                self.assertGreaterEqual(box["height"], 44, field)
                lefts.add(round(box["x"]))
            self.assertEqual(len(lefts), 1, "the number fields stand in one column")
            for control in ("quoteButton", "clearButton", "style", "plainFabricControl"):
                self.assertGreaterEqual(self.element(control).rect["height"], 44, control)
            below = self.element("quoteButton").rect["y"]
            for later in ("notes", "picture", "updateNote"):
                self.assertGreater(self.element(later).rect["y"], below, later)
            self.save_screenshot("phone.png")
            self.click("style")
            for option in self.driver.find_elements(By.CSS_SELECTOR, "#styleList [role=option]"):
                self.assertGreaterEqual(option.rect["height"], 44, option.text)
            self.assert_no_sideways_scrolling()
            self.save_screenshot("phone-style-list.png")
            ActionChains(self.driver).click(self.style_option("围裙")).perform()
            self.assertEqual(self.value("style"), "围裙")
            self.click("quoteButton")
            self.assert_no_sideways_scrolling()
            self.save_screenshot("phone-dialog.png")
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def assert_no_sideways_scrolling(self):
        widths = self.driver.execute_script(
            "return [document.documentElement.scrollWidth, window.innerWidth]")
        self.assertLessEqual(widths[0], widths[1])

    def test_the_page_works_opened_from_disk(self):
        self.open((SITE_DIR / "index.html").as_uri())
        self.click("quoteButton")
        self.assertEqual(self.report_text(), cli_json()["report"])

    def test_wide_layout_screenshot(self):
        self.save_screenshot("wide.png")

    def save_screenshot(self, name):
        if SCREENSHOTS:
            SCREENSHOTS.mkdir(parents=True, exist_ok=True)
            self.driver.save_screenshot(str(SCREENSHOTS / name))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
