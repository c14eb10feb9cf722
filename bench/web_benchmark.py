#!/usr/bin/python3
"""Size and speed of the web edition in Debian's headless Chromium, the site served as a
configured host serves it (bench/web_static_server.py: precompressed copies, revalidation):
- a first visit, in a fresh browser, on screens of one and of two pixels a CSS pixel: what the
  host sends to the page and its service worker, and how many requests;
- the page's start against its own static copy (the same site with the page's scripts removed),
  loaded in turn (each first in every other round), ROUNDS of each after one that warms the
  browser up, on a phone's screen and the
  window's: the static copy is shown at its first contentful paint; the page is usable at its
  'bagquote-usable' mark (fields wired) and ready at its 'bagquote-ready' mark (the engine and
  its book there), each counted from its first contentful paint on if it came before it. Both
  load from the HTTP cache, past the page's service worker (which the static copy lacks);
- a real click on "点我报价" to the report dialog open and to its first frame: the first after
  the page is ready, then the median of 20;
- one press with its report and price breaks inside the page;
and the machine's load average before and after, which the timings follow.

    bench/web_benchmark.py SITE_DIR [ROUNDS]
"""

import os
import pathlib
import re
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import web_static_server

SITE_DIR = pathlib.Path(sys.argv[1]).resolve()
ROUNDS = int(sys.argv[2]) if len(sys.argv) > 2 else 10
FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
         "--disable-background-networking", "--disable-component-update", "--no-first-run",
         "--disable-sync"]
# Lighthouse's phone (412 x 823 at 2.625) and a window's screen.
SCREENS = {"phone, 412 px": (412, 823, 2.625, True), "window, 1200 px": (1200, 900, 1, False)}

FIRST_PAINT = ("const paint = performance.getEntriesByName('first-contentful-paint')[0];"
               "return paint ? paint.startTime : null;")
PAGE_MARKS = ("return ['first-contentful-paint', 'bagquote-usable', 'bagquote-ready'].map("
              "(name) => (performance.getEntriesByName(name)[0] || {}).startTime ?? null)")


def start_chromium(profile, screen=None):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in FLAGS + ["--window-size=1200,900", f"--user-data-dir={profile}"]:
        options.add_argument(flag)
    driver = webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
    if screen:
        width, height, density, mobile = screen
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": density, "mobile": mobile})
    return driver


def static_copy(work):
    """The site with every script of its page removed, compressed as the build compresses."""
    copy = pathlib.Path(work) / "static"
    shutil.copytree(SITE_DIR, copy)
    page = copy / "index.html"
    page.write_text(re.sub(r"<script\b[^>]*>.*?</script>\n?", "",
                           page.read_text(encoding="utf-8"), flags=re.S), encoding="utf-8")
    subprocess.run(["gzip", "-9", "-n", "-k", "-f", str(page)], check=True)
    subprocess.run(["brotli", "-q", "11", "-k", "-f", str(page)], check=True)
    return copy


def wait_ready(driver):
    WebDriverWait(driver, 20).until(
        lambda d: d.execute_script("return document.documentElement.dataset.ready"))


def first_visit(work, density):
    """What the host sends on a first visit, the worker's fetches included: (bytes, requests,
    files fetched more than once)."""
    server, url = web_static_server.serve(SITE_DIR)
    driver = start_chromium(pathlib.Path(work) / f"first-visit-{density}",
                            (1200, 900, density, False))
    try:
        driver.set_script_timeout(20)
        driver.get(url + "index.html")
        wait_ready(driver)
        driver.execute_async_script("const done = arguments[arguments.length - 1];"
                                    "navigator.serviceWorker.ready.then(() => done(true));")
        while True:  # until the host has been quiet for a second
            count = len(server.served)
            time.sleep(1)
            if len(server.served) == count:
                break
    finally:
        driver.quit()
        server.shutdown()
    paths = [path for path, status, _ in server.served if status == 200]
    again = sorted({path for path in paths if paths.count(path) > 1})
    return sum(length for _, _, length in server.served), len(server.served), again


def start_times(work, static_url, page_url, screen):
    """Per round: the static copy's first paint, and the page's usable and ready times."""
    driver = start_chromium(pathlib.Path(work) / "start", screen)
    rounds = []
    try:
        driver.execute_cdp_cmd("Network.enable", {})
        driver.execute_cdp_cmd("Network.setBypassServiceWorker", {"bypass": True})
        def static_shown():
            driver.get("about:blank")
            driver.get(static_url)
            WebDriverWait(driver, 10).until(lambda d: d.execute_script(FIRST_PAINT) is not None)
            return driver.execute_script(FIRST_PAINT)

        def page_times():
            driver.get("about:blank")
            driver.get(page_url)
            wait_ready(driver)
            WebDriverWait(driver, 10).until(lambda d: d.execute_script(FIRST_PAINT) is not None)
            paint, usable, ready = driver.execute_script(PAGE_MARKS)
            return paint, max(usable, paint), max(ready, paint)

        for round_ in range(ROUNDS + 1):
            # Each first in every other round, so that neither gains from going second.
            if round_ % 2:
                times = page_times()
                shown = static_shown()
            else:
                shown = static_shown()
                times = page_times()
            if round_ > 0:  # the first warms the browser up
                rounds.append((shown, *times))
    finally:
        driver.quit()
    return rounds


def clicks_and_press(work, page_url):
    driver = start_chromium(pathlib.Path(work) / "clicks")
    try:
        driver.get(page_url)
        wait_ready(driver)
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
        dialog_open = "return document.getElementById('reportDialog').open"
        for _ in range(21):
            ActionChains(driver).click(button).perform()
            WebDriverWait(driver, 5).until(lambda d: d.execute_script(dialog_open))
            ActionChains(driver).send_keys(Keys.ESCAPE).perform()
            WebDriverWait(driver, 5).until(lambda d: not d.execute_script(dialog_open))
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
    return clicks, press_us


def load_average():
    return "/".join(f"{load:.1f}" for load in os.getloadavg())


def main():
    print(f"Load average before: {load_average()}")
    with tempfile.TemporaryDirectory(prefix="bagquote-web-benchmark-") as work:
        print("A first visit, as the host sends it (the service worker's fetches included):")
        for density in (1, 2):
            sent, requests, again = first_visit(work, density)
            print(f"  {density} px a CSS pixel: {sent / 1024:.1f} KB in {requests} requests; "
                  f"fetched more than once: {', '.join(again) or 'none'}")

        static_server, static_url = web_static_server.serve(static_copy(work))
        page_server, page_url = web_static_server.serve(SITE_DIR)
        try:
            for name, screen in SCREENS.items():
                rounds = start_times(work, static_url + "index.html", page_url + "index.html",
                                     screen)
                shown, painted, usable, ready = (statistics.median(column)
                                                 for column in zip(*rounds))
                # Each round's ratios too: its two loads met the same load of the machine.
                usable_ratio = statistics.median(b / a for a, _, b, _ in rounds)
                ready_ratio = statistics.median(c / a for a, _, _, c in rounds)
                print(f"Start on the {name}, medians of {ROUNDS} loads of each in turn:")
                print(f"  static copy shown {shown:.1f} ms; page shown {painted:.1f} ms, usable "
                      f"{usable:.1f} ms ({usable / shown:.2f}x), ready {ready:.1f} ms "
                      f"({ready / shown:.2f}x); the rounds' own ratios: usable "
                      f"{usable_ratio:.2f}x, ready {ready_ratio:.2f}x")
                print("  rounds (static shown / page shown / usable / ready): " + ", ".join(
                    "/".join(f"{time:.0f}" for time in times) for times in rounds))
        finally:
            static_server.shutdown()
            page_server.shutdown()

        page_server, page_url = web_static_server.serve(SITE_DIR)
        try:
            clicks, press_us = clicks_and_press(work, page_url + "index.html")
        finally:
            page_server.shutdown()
    first, rest = clicks[0], clicks[1:]
    print(f"Click on 点我报价 to the dialog open / its first frame: the first after the page is "
          f"ready {first[0]:.1f} / {first[1]:.1f} ms; then median "
          f"{statistics.median(c[0] for c in rest):.2f} / "
          f"{statistics.median(c[1] for c in rest):.2f} ms ({len(rest)} clicks)")
    print(f"One press with its report and seven price breaks in the page: {press_us:.1f} µs")
    print(f"Load average after: {load_average()}")


if __name__ == "__main__":
    main()
