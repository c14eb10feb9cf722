#!/usr/bin/python3
"""The page as an app, in headless Chromium: its manifest and icons, the engine compiled from a
.wasm the host sends with the wrong type, the service worker (a first visit fetches each file
once, within its budget, and only the picture the screen shows, whose other density stands in
where it cannot be had; a reload without network quotes, a new build takes over whole at a later
opening, prices.json at the network first with the last good copy kept) and the page opened from
disk, where no worker runs.

    tests/web/app_test.py SITE_DIR BAGQUOTE_CLI
"""

import collections
import json
import os
import pathlib
import subprocess
import sys
import time
import unittest

import page_session

sys.path.insert(0, str(page_session.SOURCE_DIR / "bench"))
import web_static_server  # noqa: E402  (the production-like host of the benchmarks)

SITE_DIR, CLI = pathlib.Path(sys.argv[1]).resolve(), sys.argv[2]

QUOTE = ("document.getElementById('quoteButton').click();"
         "return document.getElementById('reportText').textContent;")
WORKER_READY = ("const done = arguments[arguments.length - 1];"
                "navigator.serviceWorker.ready.then(() => done(true));")
NEW_BUILD_WAITING = """
const done = arguments[arguments.length - 1];
navigator.serviceWorker.getRegistration().then((registration) => {
    const installed = () => registration.waiting !== null;
    if (installed()) return done(true);
    const poll = setInterval(() => {
        if (installed()) { clearInterval(poll); done(true); }
    }, 100);
});
"""
# The files the worker has cached for its build.
KEPT_FILES = """
const done = arguments[arguments.length - 1];
caches.keys().then(async (names) => {
    const files = [];
    for (const name of names.filter((name) => name !== 'bagquote-prices')) {
        for (const request of await (await caches.open(name)).keys()) {
            files.push(new URL(request.url).pathname.split('/').pop());
        }
    }
    done(files.sort());
});
"""
# All a first visit may bring over the network, the worker's files included, sent as a host
# configured as docs/web.md says sends them, on a screen of one pixel a CSS pixel.
FIRST_VISIT_BUDGET = 160 * 1024
# The page's own files as the page gets them now (through its worker, when it has one).
FETCH_TEXT = ("const done = arguments[arguments.length - 1];"
              "fetch(arguments[0], {cache: 'no-store'}).then((r) => r.ok ? r.text() : 'HTTP ' + r.status)"
              ".then(done, (error) => done('failed: ' + error));")


def cli_report():
    return json.loads(subprocess.run([CLI, "--json"], check=True, capture_output=True).stdout)[
        "report"]


class AppTest(unittest.TestCase):
    def setUp(self):
        self.driver = page_session.start_chromium()
        self.driver.set_script_timeout(page_session.STATE_WAIT_SECONDS)
        self.site = page_session.SiteCopy(SITE_DIR)
        self.addCleanup(self.driver.quit)
        self.addCleanup(lambda: self.site.close())

    def installed_worker(self):
        """Opens the page, waits for its worker and opens it again, now under the worker."""
        page_session.open_page(self.driver, self.site.page)
        self.driver.execute_async_script(WORKER_READY)
        page_session.open_page(self.driver, self.site.page)
        self.assertTrue(self.driver.execute_script("return !!navigator.serviceWorker.controller"))

    def page_build(self):
        """Which build the page and its style sheet are of, failing where they differ."""
        page_new = "build two" in self.driver.page_source
        style_new = "build two" in self.fetch_text("bagquote.css")
        self.assertEqual(page_new, style_new, "a page of one build with files of another")
        return "new" if page_new else "old"

    def fetch_text(self, name):
        return self.driver.execute_async_script(FETCH_TEXT, name)

    def go_offline(self):
        self.site.server.stop()
        self.driver.execute_cdp_cmd("Network.enable", {})
        self.driver.execute_cdp_cmd("Network.emulateNetworkConditions", {
            "offline": True, "latency": 0, "downloadThroughput": -1, "uploadThroughput": -1})

    def test_the_manifest_makes_the_page_installable(self):
        page_session.open_page(self.driver, self.site.page)
        self.driver.execute_async_script(WORKER_READY)
        manifest = self.driver.execute_cdp_cmd("Page.getAppManifest", {})
        self.assertEqual(manifest["errors"], [])
        data = json.loads(manifest["data"])
        self.assertEqual((data["lang"], data["display"], data["start_url"]),
                         ("zh-CN", "standalone", "./"))
        self.assertEqual(self.driver.find_element("id", "titleLabel").text, data["name"])
        self.assertRegex(data["theme_color"], r"^#[0-9a-f]{6}$")
        purposes = {(icon["sizes"], icon.get("purpose", "any")) for icon in data["icons"]}
        self.assertLessEqual({("192x192", "any"), ("512x512", "any"), ("512x512", "maskable")},
                             purposes)
        for icon in data["icons"]:
            size = self.driver.execute_async_script(
                "const done = arguments[1]; const image = new Image();"
                "image.onload = () => done(image.naturalWidth + 'x' + image.naturalHeight);"
                "image.onerror = () => done('unreadable'); image.src = arguments[0];", icon["src"])
            self.assertEqual(size, icon["sizes"], icon["src"])
        self.assertEqual(self.driver.execute_cdp_cmd("Page.getInstallabilityErrors", {})
                         ["installabilityErrors"], [])

    def test_a_first_visit_fetches_each_file_once_and_the_picture_the_screen_shows(self):
        pictures = {1: "bag_picture.jpg", 2: "bag_picture@2x.jpg"}
        for density, picture in pictures.items():
            with self.subTest(density=density):
                server, url = web_static_server.serve(self.site.path)
                self.addCleanup(server.shutdown)
                driver = page_session.start_chromium()
                self.addCleanup(driver.quit)
                driver.set_script_timeout(page_session.STATE_WAIT_SECONDS)
                driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
                    "width": 1200, "height": 900, "deviceScaleFactor": density, "mobile": False})
                page_session.open_page(driver, url + "index.html")
                driver.execute_async_script(WORKER_READY)
                # Until the host has been quiet for a second.
                while True:
                    count = len(server.served)
                    time.sleep(1)
                    if len(server.served) == count:
                        break
                fetched = collections.Counter(path for path, status, _ in server.served
                                              if status == 200)
                self.assertEqual([path for path, times in fetched.items() if times > 1], [],
                                 server.served)
                kept = driver.execute_async_script(KEPT_FILES)
                self.assertIn(picture, kept)
                other = pictures[3 - density]
                self.assertNotIn(other, kept)
                self.assertNotIn("/" + other, fetched)
                sent = sum(length for _, _, length in server.served)
                if density == 1:
                    self.assertLessEqual(sent, FIRST_VISIT_BUDGET, server.served)

    def test_a_reload_without_network_opens_and_quotes(self):
        self.installed_worker()
        self.go_offline()
        self.driver.refresh()
        page_session.wait_until_ready(self.driver)
        self.assertEqual(self.driver.execute_script(QUOTE), cli_report())
        # Also at the app's start address, the folder.
        page_session.open_page(self.driver, self.site.server.url)
        self.assertEqual(self.driver.execute_script("return window.pageErrors"), [])

    def test_a_new_build_takes_over_whole_at_a_later_opening(self):
        self.installed_worker()
        kept = self.driver.execute_async_script(KEPT_FILES)
        self.site.rebuild("build two")
        page_session.open_page(self.driver, self.site.page)
        self.assertEqual(self.page_build(), "old", "the open page's build is kept while it is open")
        self.assertTrue(self.driver.execute_async_script(NEW_BUILD_WAITING))
        # The waiting worker takes over once no page of the old build is open.
        deadline = time.monotonic() + page_session.STATE_WAIT_SECONDS
        while time.monotonic() < deadline:
            self.driver.get("about:blank")
            page_session.open_page(self.driver, self.site.page)
            if self.page_build() == "new":
                break
        self.assertEqual(self.page_build(), "new", "the new build never took over")
        self.assertEqual(self.driver.execute_script(QUOTE), cli_report())
        caches = self.driver.execute_async_script(
            "caches.keys().then(arguments[arguments.length - 1])")
        self.assertEqual(len([name for name in caches if name != "bagquote-prices"]), 1, caches)
        self.assertEqual(self.driver.execute_async_script(KEPT_FILES), kept)

    def test_a_picture_out_of_reach_stands_in_for_the_other_density(self):
        self.installed_worker()
        # A screen of twice the density now, where the host no longer has that picture.
        (self.site.path / "bag_picture@2x.jpg").unlink()
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": 1200, "height": 900, "deviceScaleFactor": 2, "mobile": False})
        self.driver.refresh()
        page_session.wait_until_ready(self.driver)
        shown = self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "const picture = document.querySelector('#picture img');"
            "picture.decode().then(() => done([picture.currentSrc, picture.naturalWidth]),"
            "    () => done([picture.currentSrc, 0]));")
        self.assertTrue(shown[0].endswith("bag_picture@2x.jpg"), shown)
        self.assertGreater(shown[1], 0, "no picture")

    def test_prices_come_from_the_network_first_and_the_last_good_copy_offline(self):
        self.installed_worker()
        prices = self.site.path / "prices.json"
        for second, version in enumerate(('{"version": 1}', '{"version": 2}')):
            prices.write_text(version, encoding="utf-8")
            # The host tells changes by the time of the file, to the second: each write later
            # than the built book the page has already fetched.
            changed = int(time.time()) + 2 + second
            os.utime(prices, (changed, changed))
            self.assertEqual(self.fetch_text("prices.json"), version)
        self.go_offline()
        self.assertEqual(self.fetch_text("prices.json"), '{"version": 2}')

    def test_offline_the_last_good_book_quotes(self):
        book = json.loads(subprocess.run([CLI, "--print-prices"], check=True,
                                         capture_output=True).stdout)
        book["version"] = "离线也用的价格表"
        book["fixedCharges"]["chargeB"] += 0.5
        prices = self.site.path / "prices.json"
        prices.write_text(json.dumps(book, ensure_ascii=False), encoding="utf-8")
        report = json.loads(subprocess.run([CLI, "--json", "--prices", str(prices)], check=True,
                                           capture_output=True).stdout)["report"]
        self.installed_worker()
        self.go_offline()
        self.driver.refresh()
        page_session.wait_until_ready(self.driver)
        self.assertEqual(self.driver.find_element("id", "versionLabel").text, book["version"])
        self.assertEqual(self.driver.execute_script(QUOTE), report)

    def test_a_wasm_sent_with_the_wrong_type_still_loads(self):
        self.site.close()
        self.site = page_session.SiteCopy(SITE_DIR, {".wasm": "application/octet-stream"})
        page_session.open_page(self.driver, self.site.page)
        self.assertEqual(self.driver.execute_script(QUOTE), cli_report())
        self.assertEqual(self.driver.execute_script("return window.pageErrors"), [])

    def test_the_fields_take_typing_before_the_engine_and_book_and_a_press_waits_for_them(self):
        # The engine's WebAssembly late, then the price book, which the page asks for before its
        # first paint: neither may hold up the wiring, and a press waits for both.
        for late in (".wasm", ".json"):
            with self.subTest(late=late):
                self.site.close()
                self.site = page_session.SiteCopy(SITE_DIR, held={late})
                self.driver.get(self.site.page)
                page_session.wait_for(self.driver, lambda d: d.execute_script(
                    "return document.readyState === 'complete' || "
                    "performance.getEntriesByName('bagquote-usable').length > 0"))
                quantity = self.driver.find_element("id", "quantity")
                quantity.clear()
                quantity.send_keys("3000")
                self.driver.find_element("id", "quoteButton").click()
                self.assertFalse(self.driver.execute_script(
                    "return document.documentElement.dataset.ready === 'true' || "
                    "document.getElementById('reportDialog').open"), "quoted without the file")
                self.site.server.release()
                page_session.wait_until_ready(self.driver)
                page_session.wait_for(self.driver, lambda d: d.execute_script(
                    "return document.getElementById('reportDialog').open"))
                self.assertEqual(self.driver.execute_script(
                    "return document.getElementById('reportText').textContent"),
                    json.loads(subprocess.run([CLI, "--json", "--quantity=3000"], check=True,
                                              capture_output=True).stdout)["report"])
                self.assertEqual(self.driver.execute_script("return window.pageErrors"), [])

    def test_an_engine_that_cannot_be_loaded_is_told(self):
        (self.site.path / "bagquote-core.wasm").unlink()
        self.driver.get(self.site.page)
        page_session.wait_for(self.driver, lambda d: d.execute_script(
            "const notice = document.getElementById('addressNotice');"
            "return !notice.hidden && notice.offsetHeight > 0"))
        self.assertIn("未能载入", self.driver.find_element("id", "addressNotice").text)

    def test_opened_from_disk_the_page_quotes_without_a_worker(self):
        page_session.open_page(self.driver, (self.site.path / "index.html").as_uri())
        self.assertEqual(self.driver.execute_script(QUOTE), cli_report())
        self.assertEqual(self.driver.execute_script("return window.pageErrors"), [])
        self.assertFalse(self.driver.execute_script(
            "return !!(navigator.serviceWorker && navigator.serviceWorker.controller)"))


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1], verbosity=2)
