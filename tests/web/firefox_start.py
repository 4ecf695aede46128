#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Loads the web build in Debian 13's Firefox ESR, headless, driven over
Marionette, served as tests/web/chromium_player.py serves it: the start screen
must be the desktop window's, and after a click on «СТАРТ» (a real press and
release of the mouse, as WebDriver's actions make them), the first question.

Usage: firefox_start.py FOLDER PLAN SCREENS   (PLAN and SCREENS as for
chromium_player.py; the pointer's first click is the start button's)
ZENNI_WEB_SCREENS=DIR keeps the whole page as Firefox showed it."""
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from pixels import differing, pixels  # noqa: E402

folder, plan_file, references = sys.argv[1:4]
keep = os.environ.get("ZENNI_WEB_SCREENS")
failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)


with open(plan_file) as f:
    start_button = next(tuple(map(int, line.split()[1:3])) for line in f
                        if line.startswith("click "))

browser.loopback_up()
server = browser.Server(folder)
firefox = browser.Firefox()
try:
    firefox.call("WebDriver:Navigate", url=server.url)
    box = None
    end = time.monotonic() + 60
    while box is None and time.monotonic() < end:
        box = firefox.evaluate("const r = document.getElementById('window')"
                               ".getBoundingClientRect(); return r.width ? [r.x, r.y] : null")
        time.sleep(0.1)
    check(box is not None, "Firefox: the page lays out its window")
    x0, y0 = map(round, box)

    def screen(name):
        """Waits for the window to show the reference, or a generous bound."""
        with open(os.path.join(references, name + ".png"), "rb") as f:
            reference = pixels(f.read())
        end = time.monotonic() + 60
        while True:
            png = firefox.screenshot()
            width, height, rows = pixels(png)
            shown = (860, 357, [row[3 * x0:3 * (x0 + 860)] for row in rows[y0:y0 + 357]])
            count, beyond = differing(shown, reference)
            if beyond == 0 or time.monotonic() > end:
                break
            time.sleep(0.2)
        if keep:
            with open(os.path.join(keep, "firefox-%s.png" % name), "wb") as f:
                f.write(png)
        check(beyond == 0, "Firefox, %s: %d pixels differ from the desktop window's, %d by "
              "more than one step of a colour" % (name, count, beyond))

    screen("start")
    firefox.click(x0 + start_button[0], y0 + start_button[1])
    screen("question1")
    check(firefox.evaluate("return document.title") == "Зэнни", "Firefox: the page is titled «Зэнни»")
finally:
    firefox.close()
    server.close()
sys.exit(1 if failures else 0)
