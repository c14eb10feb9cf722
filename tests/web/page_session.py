"""What the web page's browser tests share: the site served over HTTP from a thread, and Debian's
Chromium, headless, driven through chromium-driver with a fresh profile."""

import contextlib
import functools
import http.server
import pathlib
import shutil
import subprocess
import tempfile
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.support.ui import WebDriverWait

SOURCE_DIR = pathlib.Path(__file__).resolve().parents[2]

# Root in a container: no sandbox; nothing in the background reaches the network.
CHROMIUM_FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                  "--disable-background-networking", "--disable-component-update",
                  "--no-first-run", "--disable-sync", "--lang=zh-CN"]

# Errors the page raises or leaves unhandled, collected from before its first script runs.
ERROR_COLLECTOR = """
window.pageErrors = [];
addEventListener('error', (event) => pageErrors.push(String(event.message)));
addEventListener('unhandledrejection', (event) => pageErrors.push(String(event.reason)));
"""


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".webmanifest": "application/manifest+json"}

    def log_message(self, *args):
        pass


class QuietServer(http.server.ThreadingHTTPServer):
    def handle_error(self, request, client_address):
        pass  # a browser that goes on to another page drops its requests


class SiteServer:
    """Serves a directory on 127.0.0.1 until stopped; stopped, the address refuses connections."""

    def __init__(self, directory, types=None, held=()):
        """`types`: content types by file extension where the host sends others than usual;
        `held`: file extensions whose answers wait until the test calls `release`."""
        self.released = threading.Event()
        handler_class = QuietHandler
        if types or held:
            released = self.released

            def send_head(handler):
                if pathlib.PurePath(handler.path).suffix in held:
                    released.wait()
                return QuietHandler.send_head(handler)

            handler_class = type("HeldOrTypedHandler", (QuietHandler,), {
                "extensions_map": {**QuietHandler.extensions_map, **(types or {})},
                "send_head": send_head})
        handler = functools.partial(handler_class, directory=str(directory))
        self.server = QuietServer(("127.0.0.1", 0), handler)
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def release(self):
        """Answers the held requests, and from now on every request at once."""
        self.released.set()

    def stop(self):
        if self.server is None:
            return
        self.release()
        self.server.shutdown()
        self.server.server_close()
        self.server = None


class SiteCopy:
    """A copy of the site in a folder of its own, served until stopped, that a test may change."""

    def __init__(self, site_dir, types=None, held=()):
        self.folder = tempfile.TemporaryDirectory(prefix="bagquote-site-")
        self.path = pathlib.Path(self.folder.name) / "site"
        shutil.copytree(site_dir, self.path)
        self.server = SiteServer(self.path, types, held)
        self.page = self.server.url + "index.html"

    def rebuild(self, marker):
        """A new build: the page and its style sheet changed, the worker written anew."""
        page = self.path / "index.html"
        page.write_text(page.read_text(encoding="utf-8").replace(
            "</body>", f"<!-- {marker} --></body>"), encoding="utf-8")
        with open(self.path / "bagquote.css", "a", encoding="utf-8") as style:
            style.write(f"/* {marker} */\n")
        subprocess.run(["node", str(SOURCE_DIR / "web/write_service_worker.js"),
                        str(SOURCE_DIR / "web/service_worker.js"), str(self.path)], check=True)

    def close(self):
        self.server.stop()
        self.folder.cleanup()


def start_chromium(width=1200, height=900):
    profile = tempfile.TemporaryDirectory(prefix="bagquote-chromium-")
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in CHROMIUM_FLAGS + [f"--window-size={width},{height}",
                                  f"--user-data-dir={profile.name}"]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    quit_driver = driver.quit

    def quit_and_remove_profile():
        quit_driver()
        profile.cleanup()

    driver.quit = quit_and_remove_profile
    driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": ERROR_COLLECTOR})
    return driver


# How long a test waits for a state before it gives up. A wait ends as soon as the state is
# there, so the limit costs nothing on a quick machine; it is long so that a slow one, busy with
# other suites, never fails a test that would pass.
STATE_WAIT_SECONDS = 120


def wait_for(driver, condition, timeout=STATE_WAIT_SECONDS):
    """Until `condition(driver)` holds; its value."""
    return WebDriverWait(driver, timeout).until(condition)


def wait_until_ready(driver):
    """Until the engine has arrived and every control does what it does."""
    wait_for(driver, lambda d: d.execute_script("return document.documentElement.dataset.ready"))


def open_page(driver, url):
    driver.get("about:blank")
    driver.get(url)
    wait_until_ready(driver)


@contextlib.contextmanager
def phone_screen(driver, width=375, height=667):
    driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                           {"width": width, "height": height, "deviceScaleFactor": 2,
                            "mobile": True})
    try:
        yield
    finally:
        driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})
