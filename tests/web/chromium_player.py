#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Plays the web build in Chromium as a player would, by real input events:
by mouse (Input.dispatchMouseEvent: presses, moves and releases at the
design's coordinates), by finger (dispatchTouchEvent) and by keys alone
(dispatchKeyEvent), and compares each screen with the desktop window's
reference in tests/ui/screens. It checks that the page is titled «Зэнни», that the score
reads with the browser language's separator, that nothing was fetched from
outside the folder, that the quiz stored nothing (cookies, local and
session storage, IndexedDB, Cache Storage), that a screen reader finds the
controls as the toolkit mirrors them (the start button, the boxes), and that
the page opened from disk says it must come from a web server.

Usage: chromium_player.py FOLDER PLAN SCREENS
  FOLDER   the web build (scripts/build-web)
  PLAN     the moves, as web_plan prints them
  SCREENS  the references (tests/ui/screens)
ZENNI_WEB_SCREENS=DIR keeps what the browser showed."""
import os
import struct
import sys
import time
import zlib

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402

folder, plan_file, references = sys.argv[1:4]
keep = os.environ.get("ZENNI_WEB_SCREENS")
passes, failures = [], []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (passes if condition else failures).append(what)


def pixels(png):
    """The RGB pixels of an 8-bit, non-interlaced PNG: (width, height, rows)."""
    assert png[:8] == b"\x89PNG\r\n\x1a\n"
    at, data, header = 8, b"", None
    while at < len(png):
        length, kind = struct.unpack(">I4s", png[at:at + 8])
        chunk = png[at + 8:at + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", chunk)
        elif kind == b"IDAT":
            data += chunk
        at += 12 + length
    width, height, depth, colour, _, _, interlace = header
    assert depth == 8 and interlace == 0 and colour in (2, 6), header
    channels = 3 if colour == 2 else 4
    raw = zlib.decompress(data)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        if kind == 2:
            line = bytearray((a + b) & 255 for a, b in zip(line, previous))
        elif kind:
            for i in range(stride):
                left = line[i - channels] if i >= channels else 0
                up = previous[i]
                corner = previous[i - channels] if i >= channels else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                else:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else
                                          up if pb <= pc else corner)) & 255
        previous = line
        rows.append(bytes(line) if channels == 3 else
                    bytes(b for i in range(0, stride, 4) for b in line[i:i + 3]))
    return width, height, rows


def differing(a, b):
    """How many pixels of `a` and `b` differ at all, and by more than one step
    of one colour: the toolkit's blending of text's edges rounds one way with
    the processor's vector instructions, which the desktop build uses, and may
    round the other way in its portable form, which WebAssembly gets."""
    wa, ha, ra = a
    wb, hb, rb = b
    if (wa, ha) != (wb, hb):
        return wa * ha, wa * ha
    count = beyond = 0
    for row_a, row_b in zip(ra, rb):
        if row_a != row_b:
            for i in range(0, len(row_a), 3):
                if row_a[i:i + 3] != row_b[i:i + 3]:
                    count += 1
                    beyond += any(abs(p - q) > 1 for p, q in zip(row_a[i:i + 3], row_b[i:i + 3]))
    return count, beyond


# A whole play by keys, as the keyboard test of the window makes one: every
# question right, one wrong drop (a title by its number, a year by its letter
# or by the arrows), the statements by Tab and Space. Each key with the screen
# it must then show, where a reference has it (the references of the board's
# drops are of the mouse's drops, and the keys leave a box with the focus).
KEYS = [("space", "question1"), ("в", "question2"), ("б", None), ("в", "board"),
        ("1", None), ("в", None), ("1", None), ("ArrowUp", None), ("ArrowDown", None),
        ("ArrowDown", None), ("Enter", None), ("4", None), ("г", None),
        ("5", None), ("д", None), ("2", None), ("space", "statements"), ("Tab", None),
        ("space", None), ("Tab", None), ("space", None),
        ("space", "result")]
# Every answer right, by keys: each title by its number onto its year by its
# letter. The score then has a fraction, written with the language's separator.
PERFECT_KEYS = [("space", "question1"), ("в", "question2"), ("б", None), ("в", "board"),
                ("1", None), ("а", None), ("2", None), ("б", None), ("3", None), ("в", None),
                ("4", None), ("г", None), ("5", None), ("д", "statements"), ("Tab", None),
                ("space", None), ("Tab", None), ("space", None), ("space", None)]
KEY_CODES = {"space": (" ", "Space", 32), "Tab": ("Tab", "Tab", 9), "Enter": ("Enter", "Enter", 13),
             "ArrowUp": ("ArrowUp", "ArrowUp", 38), "ArrowDown": ("ArrowDown", "ArrowDown", 40)}


browser.loopback_up()
server = browser.Server(folder)
chromium = browser.Chromium(language="ru-RU")
try:
    def load(what):
        """The page anew, and where its window lies."""
        started = time.monotonic()
        chromium.page("Page.navigate", url=server.url)
        check(chromium.wait_for("document.readyState === 'complete'"), what + ": the page loads")
        box = None
        while box is None and time.monotonic() - started < 60:
            box = chromium.evaluate(
                "(() => { const r = document.getElementById('window').getBoundingClientRect();"
                " return r.width ? [r.x, r.y, r.width, r.height] : null })()")
            time.sleep(0.05)
        check(box is not None and box[2:] == [860, 357],
              what + ": the window's box is 860 × 357: %s" % box)
        return box[0], box[1]

    def screen(name, play):
        """Waits for the window to show the reference, or a generous bound."""
        with open(os.path.join(references, name + ".png"), "rb") as f:
            reference = pixels(f.read())
        end = time.monotonic() + 30
        while True:
            png = chromium.screenshot(x0, y0, 860, 357)
            count, beyond = differing(pixels(png), reference)
            if beyond == 0 or time.monotonic() > end:
                break
            time.sleep(0.2)
        if keep:
            with open(os.path.join(keep, "%s-%s-web.png" % (play, name)), "wb") as f:
                f.write(png)
        check(beyond == 0, "%s, %s: %d pixels differ from the desktop window's, %d by more "
              "than one step of a colour" % (play, name, count, beyond))

    def by_mouse(path):
        """The left button pressed at the first point, moved through the others,
        released at the last, at a player's pace."""
        (x, y), rest = path[0], path[1:]
        chromium.mouse("mouseMoved", x0 + x, y0 + y)
        chromium.mouse("mousePressed", x0 + x, y0 + y, buttons=1, button="left", clicks=1)
        for (x, y) in rest:
            time.sleep(0.05)
            chromium.mouse("mouseMoved", x0 + x, y0 + y, buttons=1, button="left")
        chromium.mouse("mouseReleased", x0 + x, y0 + y, buttons=0, button="left", clicks=1)
        time.sleep(0.3)

    def by_finger(path):
        """A finger put down at the first point, slid through the others, lifted."""
        (x, y), rest = path[0], path[1:]
        chromium.page("Input.dispatchTouchEvent", type="touchStart",
                      touchPoints=[{"x": x0 + x, "y": y0 + y}])
        for (x, y) in rest:
            time.sleep(0.05)
            chromium.page("Input.dispatchTouchEvent", type="touchMove",
                          touchPoints=[{"x": x0 + x, "y": y0 + y}])
        chromium.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])
        time.sleep(0.3)

    def key(name):
        text, code, number = KEY_CODES.get(name, (name, "", 0))
        typed = {"text": text} if len(text) == 1 else {}
        if not number:  # a digit or a letter
            code = "Digit" + name if name.isdigit() else ""
            number = ord(name) if name.isdigit() else 0
        for kind in ("keyDown", "keyUp"):
            chromium.page("Input.dispatchKeyEvent", type=kind, key=text, code=code,
                          windowsVirtualKeyCode=number, nativeVirtualKeyCode=number,
                          **(typed if kind == "keyDown" else {}))
        time.sleep(0.3)

    def accessible():
        """The page's accessibility tree as a screen reader reads it: each node
        that is not ignored, as (role, name)."""
        chromium.page("Accessibility.enable")
        nodes = chromium.page("Accessibility.getFullAXTree")["nodes"]
        return [(n.get("role", {}).get("value"), n.get("name", {}).get("value", ""))
                for n in nodes if not n.get("ignored")]

    for play, move in (("mouse", by_mouse), ("touch", by_finger)):
        x0, y0 = load(play)
        if play == "mouse":
            check(chromium.evaluate("document.title") == "Зэнни", "the page is titled «Зэнни»")
        with open(plan_file) as plan:
            for line in plan:
                words = line.split()
                if words[0] == "screen":
                    screen(words[1], play)
                    if play == "mouse" and words[1] == "start":
                        # The page has turned the toolkit's mirror on, and
                        # pressed nothing in the quiz doing so.
                        tree = accessible()
                        check(("button", "СТАРТ") in tree, "a screen reader finds the button "
                              "«СТАРТ», with no switch to find first")
                        screen("start", play)
                    elif play == "mouse" and words[1] == "statements":
                        boxes = [node for node in accessible() if node[0] == "checkbox"]
                        check(len(boxes) == 6, "a screen reader finds six check boxes: %s" % boxes)
                elif words[0] == "click":
                    move([(int(words[1]), int(words[2]))])
                elif words[0] == "drag":
                    fx, fy, tx, ty = map(int, words[1:5])
                    move([(fx, fy), ((fx + tx) // 2, (fy + ty) // 2), (tx, ty)])

    # The keyboard alone: no click, not even to give the page the keys.
    x0, y0 = load("keyboard")
    screen("start", "keyboard")
    for name, shows in KEYS:
        key(name)
        if shows:
            screen(shows, "keyboard")

    # A perfect play under two languages: «5,2» under Russian, «5.2» under
    # American English, each the desktop window's with that separator.
    for language, reference in (("ru-RU", "result-perfect"),
                                ("en-US", "result-perfect-decimal-point")):
        chromium.set_language(language)
        x0, y0 = load("perfect, " + language)
        screen("start", "perfect, " + language)
        for name, shows in PERFECT_KEYS:
            key(name)
            if shows:
                screen(shows, "perfect, " + language)
        screen(reference, "perfect, " + language)

    # Nothing stored, nothing fetched from elsewhere.
    chromium.page("Network.enable")
    check(not chromium.page("Network.getCookies").get("cookies"), "no cookies")
    check(chromium.evaluate("localStorage.length + sessionStorage.length") == 0,
          "nothing in local or session storage")
    check(chromium.evaluate("indexedDB.databases().then(d => d.length)") == 0, "no IndexedDB")
    check(chromium.evaluate("caches.keys().then(k => k.length)") == 0, "no Cache Storage")
    outside = [r for r in server.requests if r not in os.listdir(folder)]
    check(not outside, "nothing fetched but the folder's files: %s" % sorted(set(server.requests)))

    # Opened from disk, the browser will not let the page load the program; the
    # page says what to do.
    chromium.page("Page.navigate",
                  url="file://" + os.path.abspath(os.path.join(folder, "index.html")))
    check(chromium.wait_for("document.getElementById('window').textContent"
                            ".startsWith('Эту страницу нужно открыть с веб-сервера')", 60),
          "opened from disk, the page says it must come from a web server")
finally:
    chromium.close()
    server.close()
print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
