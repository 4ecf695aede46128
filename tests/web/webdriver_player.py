#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Plays the web build in Firefox ESR (over Marionette) or in WebKit
(WebKitGTK's MiniBrowser, over WebKitWebDriver) as a player would, by
WebDriver's actions, which the browser turns into real input events: by
mouse (presses, moves and releases at the design's coordinates), by finger
(pointers of the touch kind, in Firefox: WebKitGTK's driver sends them as
the mouse) and by keys alone, served as
tests/web/chromium_player.py serves it, and the one page from disk by keys.
Each screen must be the desktop window's (tests/ui/screens), the score must
read with the browser language's separator («5,2» under Russian), and the
quiz must store nothing.

Usage: webdriver_player.py BROWSER FOLDER PAGE PLAN SCREENS
  BROWSER  firefox or webkit
  FOLDER, PAGE, PLAN, SCREENS  as for chromium_player.py
ZENNI_WEB_SCREENS=DIR keeps what the browser showed."""
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from pixels import differing, pixels  # noqa: E402

engine, folder, single_page, plan_file, references = sys.argv[1:6]
keep = os.environ.get("ZENNI_WEB_SCREENS")
name = {"firefox": "Firefox", "webkit": "WebKit"}[engine]
passes, failures = [], []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + name + ", " + what, flush=True)
    (passes if condition else failures).append(what)


# The keys the plan names, as WebDriver's key actions name them.
KEYS = {"space": " ", "Tab": "\ue004", "Enter": "\ue007", "ArrowUp": "\ue013",
        "ArrowDown": "\ue015"}

plays, current = {}, None
with open(plan_file) as f:
    for line in f.read().splitlines():
        if line.startswith("play "):
            current = plays.setdefault(line.split()[1], [])
        elif current is not None and line.split("\t")[0] not in ("control", "focus", "heard"):
            current.append(line)

browser.loopback_up()
server = browser.Server(folder)
driver = browser.Firefox() if engine == "firefox" else browser.WebKit()
try:
    def load(play, url):
        """The page anew, and where its window lies."""
        driver.navigate(url)
        box = None
        end = time.monotonic() + 60
        while box is None and time.monotonic() < end:
            box = driver.evaluate("const r = document.getElementById('window')"
                                  ".getBoundingClientRect(); return r.width ? "
                                  "[r.x, r.y, r.width, r.height] : null")
            time.sleep(0.1)
        check(box is not None and box[2:] == [860, 357],
              "%s: the window's box is 860 × 357 on whole pixels: %s" % (play, box))
        # The kind of every pointer pressed on the page, as the page gets it.
        driver.evaluate("window.zenniPointers = []; addEventListener('pointerdown',"
                        " (e) => zenniPointers.push(e.pointerType), true); return true")
        return tuple(map(round, box[:2])) if box else (0, 0)

    def screen(play, reference_name):
        """Waits for the window to show the reference, or a generous bound."""
        with open(os.path.join(references, reference_name + ".png"), "rb") as f:
            reference = pixels(f.read())
        end = time.monotonic() + 60
        while True:
            png = driver.screenshot()
            _, _, rows = pixels(png)
            shown = (860, 357, [row[3 * x0:3 * (x0 + 860)] for row in rows[y0:y0 + 357]])
            count, beyond = differing(shown, reference)
            if beyond == 0 or time.monotonic() > end:
                break
            time.sleep(0.3)
        if keep:
            with open(os.path.join(keep, "%s-%s-%s.png" % (engine, play, reference_name)),
                      "wb") as f:
                f.write(png)
        check(beyond == 0, "%s, %s: %d pixels differ from the desktop window's, %d by more "
              "than one step of a colour" % (play, reference_name, count, beyond))

    def pointer(kind, path):
        """A press at the first point, moved through the others, released at
        the last: the mouse's left button, or a finger."""
        (x, y), rest = path[0], path[1:]
        moves = [{"type": "pointerMove", "x": x0 + x, "y": y0 + y, "duration": 0},
                 {"type": "pointerDown", "button": 0}]
        for (x, y) in rest:
            moves += [{"type": "pause", "duration": 50},
                      {"type": "pointerMove", "x": x0 + x, "y": y0 + y, "duration": 50}]
        moves += [{"type": "pause", "duration": 50}, {"type": "pointerUp", "button": 0}]
        driver.perform([{"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                         "actions": moves}])
        time.sleep(0.3)

    def key(name):
        value = KEYS.get(name, name)
        driver.perform([{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]}])
        time.sleep(0.3)

    def perform(play, lines, kind=None, url=None):
        """Plays one of the plan's plays on a page loaded anew, comparing the
        screens; by `kind` of pointer, or by keys."""
        global x0, y0
        x0, y0 = load(play, url or server.url)
        for line in lines:
            command = line.split()
            if command[0] == "screen":
                screen(play, command[1])
            elif command[0] == "click":
                pointer(kind, [(int(command[1]), int(command[2]))])
            elif command[0] == "drag":
                fx, fy, tx, ty = map(int, command[1:5])
                pointer(kind, [(fx, fy), ((fx + tx) // 2, (fy + ty) // 2), (tx, ty)])
            elif command[0] == "key":
                key(command[1])
        if kind:
            kinds = sorted(set(driver.evaluate("return window.zenniPointers")))
            check(kinds == [kind], "%s: the page got pointers of the %s kind: %s"
                  % (play, kind, kinds))

    perform("mouse", plays["pointer"], "mouse")
    check(driver.evaluate("return document.title") == "Зэнни", "the page is titled «Зэнни»")
    if engine == "webkit":
        # WebKitGTK's driver turns a touch pointer into the mouse (the page
        # gets pointers of the mouse kind), and an X server has no touch
        # screen to send it from: the mouse's play stands for the finger's.
        print("--   WebKit, touch: not played; WebKitWebDriver sends a finger as the mouse")
    else:
        perform("touch", plays["pointer"], "touch")
    perform("keyboard", plays["keys"])
    # Under the browser's Russian: «5,2».
    perform("perfect by keys", plays["perfect-keys"])
    perform("perfect by mouse", plays["perfect-pointer"], "mouse")
    requested = len(server.requests)
    perform("one page from disk", plays["perfect-keys"],
            url="file://" + os.path.abspath(single_page))
    check(len(server.requests) == requested, "the one page asks the server for nothing")

    # Nothing stored: the quiz's own page, served, looked at last.
    driver.navigate(server.url)
    check(driver.evaluate("return document.cookie") == "", "no cookies")
    check(driver.evaluate("return localStorage.length + sessionStorage.length") == 0,
          "nothing in local or session storage")
    check(driver.evaluate("return indexedDB.databases ? indexedDB.databases()"
                          ".then(d => d.length) : 0") == 0, "no IndexedDB")
    check(driver.evaluate("return self.caches ? caches.keys().then(k => k.length) : 0") == 0,
          "no Cache Storage")
    outside = [r for r in server.requests if r not in os.listdir(folder)]
    check(not outside, "nothing fetched but the folder's files: %s" % sorted(set(server.requests)))
finally:
    driver.close()
    server.close()
print("%s: %d passed, %d failed" % (name, len(passes), len(failures)))
sys.exit(1 if failures else 0)
