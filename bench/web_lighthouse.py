#!/usr/bin/python3
"""Lighthouse (npm, bench/web_lighthouse/node_modules) on the web edition with Debian's Chromium,
mobile settings and Lighthouse's simulated throttling, the site served as a configured host
serves it (precompressed copies, application/wasm). Prints each run's four category scores and
the performance figures, the lowest and best performance score, and the machine's load average
before and after (Lighthouse's blocking time follows the load).

    bench/web_lighthouse.py SITE_DIR [RUNS]
"""

import json
import os
import pathlib
import subprocess
import sys
import tempfile

import web_static_server

SITE_DIR = pathlib.Path(sys.argv[1]).resolve()
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 3
LIGHTHOUSE = pathlib.Path(__file__).resolve().parent / "web_lighthouse/node_modules/.bin/lighthouse"
CATEGORIES = ["performance", "accessibility", "best-practices", "seo"]
FIGURES = {"first-contentful-paint": "FCP", "largest-contentful-paint": "LCP",
           "total-blocking-time": "TBT", "speed-index": "SI", "cumulative-layout-shift": "CLS"}
FLAGS = ["--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
         "--disable-background-networking", "--disable-component-update", "--no-first-run",
         "--disable-sync"]


def run_once(url):
    with tempfile.TemporaryDirectory(prefix="bagquote-lighthouse-") as work:
        report = pathlib.Path(work) / "report.json"
        flags = " ".join(FLAGS + [f"--user-data-dir={work}/profile"])
        subprocess.run([str(LIGHTHOUSE), url, "--quiet", "--output=json",
                        f"--output-path={report}", f"--chrome-flags={flags}",
                        f"--only-categories={','.join(CATEGORIES)}"],
                       check=True, env={**os.environ, "CHROME_PATH": "/usr/bin/chromium"})
        return json.loads(report.read_text(encoding="utf-8"))


def failed_audits(result):
    """The audits that cost a category points, for the reader to act on."""
    return sorted(audit_id for audit_id, audit in result["audits"].items()
                  if audit.get("score") is not None and audit["score"] < 1 and
                  audit.get("scoreDisplayMode") in ("binary", "numeric", "metricSavings"))


def load_average():
    return "/".join(f"{load:.1f}" for load in os.getloadavg())


def main():
    server, url = web_static_server.serve(SITE_DIR)
    performance = []
    print(f"load average before: {load_average()}")
    try:
        for run in range(1, RUNS + 1):
            result = run_once(url + "index.html")
            scores = {c: result["categories"][c]["score"] for c in CATEGORIES}
            figures = ", ".join(f"{short} {result['audits'][audit]['displayValue']}"
                                for audit, short in FIGURES.items())
            performance.append(scores["performance"])
            print(f"run {run}: " + ", ".join(f"{c} {s:.2f}" for c, s in scores.items()))
            print(f"  {figures}")
            below = failed_audits(result)
            if below:
                print(f"  audits below full marks: {', '.join(below)}")
    finally:
        server.shutdown()
    print(f"load average after: {load_average()}")
    print(f"performance of {RUNS} runs in a row: lowest {min(performance):.2f}, "
          f"best {max(performance):.2f}")


if __name__ == "__main__":
    main()
