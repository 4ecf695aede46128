#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Loads the quiz's web folder and the floor's in turns, each from a new page
with the browser's cache off (as a player's first visit), and takes the time
from the start of the navigation to the first frame the toolkit puts on the
window's canvas, by the page's own clock. Prints the medians, the median of
the runs' own ratios, and what a player downloads.

Usage: web_bench.py QUIZ FLOOR RUNS"""
import os
import statistics
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402

quiz, floor, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])

# The toolkit draws each frame into the canvas with one putImageData: the
# first call is the first frame, its time taken from the navigation's start.
FIRST_FRAME = """(() => {
  const put = CanvasRenderingContext2D.prototype.putImageData;
  CanvasRenderingContext2D.prototype.putImageData = function (...args) {
    if (window.firstFrame === undefined) window.firstFrame = performance.now();
    return put.apply(this, args);
  };
})()"""


def downloaded(folder):
    """What a browser that accepts brotli fetches of the folder, in bytes."""
    page = [name for name in os.listdir(folder)
            if name.endswith((".html", ".js", ".wasm")) or name.endswith(".svg")]
    total = 0
    for name in page:
        compressed = os.path.join(folder, name + ".br")
        total += os.path.getsize(compressed if os.path.exists(compressed) else
                                 os.path.join(folder, name))
    return total


browser.loopback_up()
servers = {"zenni": browser.Server(quiz), "floor": browser.Server(floor)}
chromium = browser.Chromium(language="ru-RU")
try:
    chromium.page("Page.enable")
    chromium.page("Network.enable")
    chromium.page("Network.setCacheDisabled", cacheDisabled=True)
    chromium.page("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME)
    times = {"zenni": [], "floor": []}
    for run in range(runs + 1):
        for name in (("zenni", "floor") if run % 2 else ("floor", "zenni")):
            chromium.page("Page.navigate", url="about:blank")
            chromium.page("Page.navigate", url=servers[name].url)
            if not chromium.wait_for("window.firstFrame !== undefined", 60):
                sys.exit("web_bench: %s drew no frame" % name)
            if run:  # the first round warms the browser and is not counted
                times[name].append(chromium.evaluate("window.firstFrame"))
    ratios = [z / f for z, f in zip(times["zenni"], times["floor"])]
    print("navigation to first frame, median of %d: zenni %.0f ms, same-screen floor %.0f ms; "
          "median ratio %.3f" % (runs, statistics.median(times["zenni"]),
                                 statistics.median(times["floor"]), statistics.median(ratios)))
    wasm = os.path.join(quiz, "zenni.wasm")
    print("zenni.wasm: %.2f MB raw, %.2f MB brotli; a player downloads %.2f MB "
          "(the floor: %.2f MB)" % (os.path.getsize(wasm) / 1e6, os.path.getsize(wasm + ".br") / 1e6,
                                    downloaded(quiz) / 1e6, downloaded(floor) / 1e6))
finally:
    chromium.close()
    for server in servers.values():
        server.close()
