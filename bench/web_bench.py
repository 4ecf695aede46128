#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Loads the quiz's web folder, the floor's, and the quiz as one page from
disk in turns, each from a new page with the browser's cache off (as a
player's first visit), and takes the time from the start of the navigation to
the first frame the toolkit puts on the window's canvas, by the page's own
clock, and the JavaScript heap once the page is idle (a second after that
frame, its garbage collected). Prints the medians, the median of the runs'
own ratios, what a player downloads, and each file's bytes.

Usage: web_bench.py QUIZ FLOOR PAGE RUNS"""
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
import browser  # noqa: E402

quiz, floor, page, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])

# The toolkit draws each frame into the canvas with one putImageData: the
# first call is the first frame, its time taken from the navigation's start.
# And when the program's module is instantiated, just before its main runs:
# the time before that is the download's, the compiler's and the loader's.
FIRST_FRAME = """(() => {
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const instantiate = WebAssembly[name];
    WebAssembly[name] = function (...args) {
      return instantiate.apply(this, args).then((made) => {
        window.instantiated = performance.now();
        return made;
      });
    };
  }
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
scratch = tempfile.mkdtemp()
blank = "file://" + os.path.join(scratch, "blank.html")
with open(os.path.join(scratch, "blank.html"), "w") as f:
    f.write("<!doctype html><title>blank</title>")
servers = {"zenni": browser.Server(quiz), "floor": browser.Server(floor)}
chromium = browser.Chromium(language="ru-RU")
try:
    chromium.page("Page.enable")
    chromium.page("Network.enable")
    chromium.page("Network.setCacheDisabled", cacheDisabled=True)
    chromium.page("Page.addScriptToEvaluateOnNewDocument", source=FIRST_FRAME)
    urls = {"zenni": servers["zenni"].url, "floor": servers["floor"].url,
            "one page": "file://" + os.path.abspath(page)}
    times = {name: [] for name in urls}
    instantiated = {name: [] for name in urls}
    heaps = {name: [] for name in urls}
    for run in range(runs + 1):
        order = ["zenni", "floor", "one page"] if run % 2 else ["floor", "zenni", "one page"]
        for name in order:
            # Each page is loaded as on a first visit, in a renderer of its own:
            # from a blank page of another site (one from disk before a served
            # one, and the reverse), which the browser leaves in another. A page
            # loaded in the renderer that the page before it had just left asked
            # for its script some 8 ms later, and the order of the loads then
            # favoured one program over the other.
            chromium.page("Page.navigate", url="about:blank" if name == "one page" else blank)
            time.sleep(0.3)  # the page before it gone
            chromium.page("Page.navigate", url=urls[name])
            if not chromium.wait_for("window.firstFrame !== undefined", 60):
                sys.exit("web_bench: %s drew no frame" % name)
            if run:  # the first round warms the browser and is not counted
                times[name].append(chromium.evaluate("window.firstFrame"))
                instantiated[name].append(chromium.evaluate("window.instantiated"))
                time.sleep(1)
                chromium.page("HeapProfiler.collectGarbage")
                heaps[name].append(chromium.page("Runtime.getHeapUsage")["usedSize"])
    median = {name: statistics.median(times[name]) for name in urls}
    ratios = [z / f for z, f in zip(times["zenni"], times["floor"])]
    print("navigation to first frame, median of %d: zenni %.0f ms, same-screen floor %.0f ms; "
          "median ratio %.3f" % (runs, median["zenni"], median["floor"],
                                 statistics.median(ratios)))
    print("of which before the program's main (its module instantiated), median: zenni %.1f ms, "
          "the floor %.1f ms" % (statistics.median(instantiated["zenni"]),
                                 statistics.median(instantiated["floor"])))
    page_ratios = [p / z for p, z in zip(times["one page"], times["zenni"])]
    print("the one page from disk: %.0f ms to its first frame, median ratio to the folder's "
          "%.3f" % (median["one page"], statistics.median(page_ratios)))
    print("JavaScript heap once idle, median: zenni %.1f MB, the one page %.1f MB (%.2f×), "
          "the floor %.1f MB" % (statistics.median(heaps["zenni"]) / 1e6,
                                 statistics.median(heaps["one page"]) / 1e6,
                                 statistics.median(heaps["one page"]) /
                                 statistics.median(heaps["zenni"]),
                                 statistics.median(heaps["floor"]) / 1e6))
    wasm = os.path.join(quiz, "zenni.wasm")
    print("zenni.wasm: %.2f MB raw, %.2f MB brotli; a player downloads %.2f MB "
          "(the floor: %.2f MB)" % (os.path.getsize(wasm) / 1e6, os.path.getsize(wasm + ".br") / 1e6,
                                    downloaded(quiz) / 1e6, downloaded(floor) / 1e6))
    for folder in (quiz, floor):
        print("  %s: %s" % (os.path.basename(folder.rstrip("/")), ", ".join(
            "%s %d" % (name, os.path.getsize(os.path.join(folder, name)))
            for name in sorted(os.listdir(folder))
            if os.path.isfile(os.path.join(folder, name)))))
finally:
    chromium.close()
    for server in servers.values():
        server.close()
    shutil.rmtree(scratch)
