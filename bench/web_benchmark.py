#!/usr/bin/python3
"""Size and speed of the web edition in Debian's headless Chromium:
- everything the page loads, each file compressed with gzip -9, summed;
- navigation to a form that takes typing (the page's 'bagquote-usable' mark) and to one whose
  quote button quotes (the engine arrived: 'bagquote-ready'), median of ROUNDS loads after one
  that warms the browser up;
- a real click on "点我报价" to the report dialog open and to its first frame, median of 20;
- one press with its report and price breaks inside the page.

    bench/web_benchmark.py SITE_DIR [ROUNDS]
"""

import functools
import gzip
import http.server
import pathlib
import statistics
import sys
import threading
import urllib.parse

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

SITE_DIR = pathlib.Path(sys.argv[1]).resolve()
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 10


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def gzip_size(path):
    return len(gzip.compress(path.read_bytes(), compresslevel=9))


def main():
    handler = functools.partial(QuietHandler, directory=str(SITE_DIR))
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    url = f"http://127.0.0.1:{server.server_address[1]}/index.html"

    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
                     "--window-size=1200,900"]:
        options.add_argument(argument)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    try:
        ready = lambda d: d.execute_script("return document.documentElement.dataset.ready")

        # The first load after the browser starts also fills its caches; it is not counted.
        marks = "return ['bagquote-usable', 'bagquote-ready'].map(" \
            "(name) => performance.getEntriesByName(name)[0].startTime)"
        usable, engine = [], []
        loaded = set()
        driver.get(url)
        WebDriverWait(driver, 10).until(ready)
        first_load = driver.execute_script(marks)
        for _ in range(ROUNDS):
            driver.get("about:blank")
            driver.get(url)
            WebDriverWait(driver, 10).until(ready)
            typing, quoting = driver.execute_script(marks)
            usable.append(typing)
            engine.append(quoting)
            loaded.update(driver.execute_script(
                "return [location.href, ...performance.getEntriesByType('resource')"
                ".map(entry => entry.name)]"))
        files = sorted({urllib.parse.urlparse(name).path.lstrip("/") for name in loaded})
        sizes = {name: gzip_size(SITE_DIR / name) for name in files}
        total = sum(sizes.values())
        double_density = total - sizes.get("bag_picture.jpg", 0) + gzip_size(
            SITE_DIR / "bag_picture@2x.jpg")

        driver.execute_script(
            "window.clickTimes = [];"
            "document.addEventListener('click', (event) => {"
            "  if (event.target.id !== 'quoteButton') return;"
            "  window.pendingClick = event.timeStamp;"
            "}, true);"
            "new MutationObserver(() => {"
            "  const dialog = document.getElementById('reportDialog');"
            "  if (!dialog.open || window.pendingClick === undefined) return;"
            "  const start = window.pendingClick; window.pendingClick = undefined;"
            "  const open = performance.now();"
            "  requestAnimationFrame(() => clickTimes.push([open - start, performance.now() - start]));"
            "}).observe(document.getElementById('reportDialog'), {attributes: true});")
        button = driver.find_element(By.ID, "quoteButton")
        for _ in range(20):
            ActionChains(driver).click(button).perform()
            WebDriverWait(driver, 5).until(
                lambda d: d.execute_script("return document.getElementById('reportDialog').open"))
            ActionChains(driver).send_keys(Keys.ESCAPE).perform()
            WebDriverWait(driver, 5).until(
                lambda d: not d.execute_script("return document.getElementById('reportDialog').open"))
        clicks = driver.execute_script("return clickTimes")

        press_us = driver.execute_script(
            "const form = bagquoteForm.read();"
            "const time = (call, count) => { const rounds = [];"
            "  for (let round = 0; round < 5; ++round) { const start = performance.now();"
            "    for (let i = 0; i < count; ++i) call(form);"
            "    rounds.push((performance.now() - start) * 1000 / count); }"
            "  return rounds.sort((a, b) => a - b)[2]; };"
            "return time((f) => bagquoteQuotes.pressQuote(f, localLetterDate()), 500);")
    finally:
        driver.quit()
        server.shutdown()

    print("Everything the page loads, gzip -9:")
    for name, size in sizes.items():
        print(f"  {name:24} {size / 1024:7.1f} KB")
    print(f"  {'total':24} {total / 1024:7.1f} KB (with the double-density picture: "
          f"{double_density / 1024:.1f} KB)")
    print(f"Navigation to a form that takes typing: median {statistics.median(usable):.1f} ms of "
          f"{ROUNDS} (min {min(usable):.1f}, max {max(usable):.1f}; the browser's first load: "
          f"{first_load[0]:.1f} ms)")
    print(f"Navigation to a form that quotes (the engine arrived): median "
          f"{statistics.median(engine):.1f} ms (min {min(engine):.1f}, max {max(engine):.1f}; the "
          f"browser's first load: {first_load[1]:.1f} ms)")
    print(f"Click on 点我报价 to the dialog open: median "
          f"{statistics.median(c[0] for c in clicks):.2f} ms; to its first frame: median "
          f"{statistics.median(c[1] for c in clicks):.2f} ms ({len(clicks)} clicks)")
    print(f"One press with its report and seven price breaks in the page: {press_us:.1f} µs")


if __name__ == "__main__":
    main()
