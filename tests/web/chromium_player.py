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
session storage, IndexedDB, Cache Storage), that after each move of the
mouse's play a screen reader finds in the page's accessibility tree what it
finds in the desktop window after the same move (each control with its role
and name, the focus, each notice once in a live log), and that the page opened
from disk says it must come from a web server. Then, on four phones and
tablets emulated (a touch screen, two device pixels to the page's one), that
the whole window is in view as the page opens, scaled down to fit where it
must, and a perfect play by finger to the end, each screen the desktop
window's scaled; the upright phone turned sideways midway.

Usage: chromium_player.py FOLDER PAGE PLAN SCREENS
  FOLDER   the web build (scripts/build-web)
  PAGE     the same as one page, which is played from disk
  PLAN     the plays, as web_plan prints them: the pointer's (played by mouse
           and by finger), a mixed one and a perfect one by keys, and a
           perfect one by the pointer (by finger on the small screens)
  SCREENS  the references (tests/ui/screens)
ZENNI_WEB_SCREENS=DIR keeps what the browser showed."""
import json
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import browser  # noqa: E402
from pixels import differing, pixels, resampled, unlike  # noqa: E402

folder, single_page, plan_file, references = sys.argv[1:5]
keep = os.environ.get("ZENNI_WEB_SCREENS")
passes, failures = [], []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (passes if condition else failures).append(what)


# The keys the plan names that are not typed as themselves.
KEY_CODES = {"space": (" ", "Space", 32), "Tab": ("Tab", "Tab", 9), "Enter": ("Enter", "Enter", 13),
             "ArrowUp": ("ArrowUp", "ArrowUp", 38), "ArrowDown": ("ArrowDown", "ArrowDown", 40)}


browser.loopback_up()
server = browser.Server(folder)
chromium = browser.Chromium(language="ru-RU")
try:
    def load(what, url=None):
        """The page anew, and where its window lies."""
        started = time.monotonic()
        chromium.page("Page.navigate", url=url or server.url)
        check(chromium.wait_for("document.readyState === 'complete'"), what + ": the page loads")
        box = None
        while box is None and time.monotonic() - started < 60:
            box = chromium.evaluate(
                "(() => { const r = document.getElementById('window').getBoundingClientRect();"
                " return r.width ? [r.x, r.y, r.width, r.height] : null })()")
            time.sleep(0.05)
        check(box is not None and box[2:] == [860, 357],
              what + ": the window's box is 860 × 357: %s" % box)
        # A canvas between pixels is drawn blurred.
        check(box is not None and all(v == int(v) for v in box[:2]),
              what + ": the window lies on whole pixels: %s" % box)
        # Each notice as it comes: the page keeps only the newest.
        chromium.evaluate(
            "(() => { window.zenniHeard = []; const watch = () => { const w = " + FIND_WINDOW +
            "; const news = w && w.querySelector('#zenni-news');"
            " if (!news) { setTimeout(watch, 20); return; }"
            " const take = (n) => window.zenniHeard.push(n.getAttribute('aria-label'));"
            " [...news.children].forEach(take);"
            " new MutationObserver(ms => ms.forEach(m => m.addedNodes.forEach(take)))"
            ".observe(news, { childList: true }); }; watch(); })()")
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

    # Where the window lies in the page, and at what scale it is drawn: 1 but
    # on a small screen.
    x0 = y0 = 0
    scale = 1

    def at(x, y):
        """A point of the window, at the design's coordinates, in the page."""
        return x0 + x * scale, y0 + y * scale

    def by_mouse(path):
        """The left button pressed at the first point, moved through the others,
        released at the last, at a player's pace."""
        (x, y), rest = at(*path[0]), path[1:]
        chromium.mouse("mouseMoved", x, y)
        chromium.mouse("mousePressed", x, y, buttons=1, button="left", clicks=1)
        for point in rest:
            time.sleep(0.05)
            x, y = at(*point)
            chromium.mouse("mouseMoved", x, y, buttons=1, button="left")
        chromium.mouse("mouseReleased", x, y, buttons=0, button="left", clicks=1)
        time.sleep(0.3)

    def by_finger(path):
        """A finger put down at the first point, slid through the others, lifted."""
        (x, y), rest = at(*path[0]), path[1:]
        chromium.page("Input.dispatchTouchEvent", type="touchStart",
                      touchPoints=[{"x": x, "y": y}])
        for point in rest:
            time.sleep(0.05)
            x, y = at(*point)
            chromium.page("Input.dispatchTouchEvent", type="touchMove",
                          touchPoints=[{"x": x, "y": y}])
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

    def words(text):
        return " ".join(text.replace("\\n", " ").split())

    # The page's copy of the window, found through the toolkit's shadow tree.
    FIND_WINDOW = ("(() => { const find = (n) => n.id === 'zenni-window' ? n : [n.shadowRoot,"
                   " ...n.children].filter(Boolean).map(find).find(Boolean) || null;"
                   " return find(document.getElementById('window')); })()")

    def hearing():
        """What a screen reader gets of the window from the page: from the
        accessibility tree, the controls inside the window's application, in
        order, as (role, name), and the focused one's, or the notice's that
        holds the focus; from the copies, each control's state and box, as
        (role, name, "disabled" or "-", box); and every notice told since the
        page opened, with how many."""
        chromium.page("Accessibility.enable")
        nodes = {n["nodeId"]: n for n in chromium.page("Accessibility.getFullAXTree")["nodes"]}

        def role(n):
            return n.get("role", {}).get("value")

        def name(n):
            return words(n.get("name", {}).get("value", ""))

        def below(n, roles):
            for child in n.get("childIds", []):
                c = nodes.get(child)
                if c is None:
                    continue
                if not c.get("ignored") and role(c) in roles:
                    yield c
                else:
                    yield from below(c, roles)
        page = chromium.evaluate(
            "(() => { const w = " + FIND_WINDOW + "; if (!w) return null;"
            " const copies = [...w.children].filter(c => c.id.startsWith('zenni-control-'));"
            " return { notices: window.zenniHeard || [], told: (window.zenniHeard || []).length,"
            " copies: copies.map(c => [c.getAttribute('role') || 'StaticText',"
            " c.getAttribute('aria-label') || c.textContent,"
            " c.getAttribute('aria-disabled') === 'true' ? 'disabled' : '-',"
            " [c.style.left, c.style.top, c.style.width, c.style.height]"
            ".map(v => parseInt(v)).join(' ')]) }; })()") or {
                "notices": [], "told": 0, "copies": []}
        notices = [words(t) for t in page["notices"]]
        controls, focus, outside = [], None, []
        for n in nodes.values():
            if any(p["name"] == "focused" and p["value"].get("value")
                   for p in n.get("properties", [])):
                # Other than a control or the application: a notice.
                focus = (role(n) if role(n) in ("button", "checkbox", "application", "image")
                         else "notice", name(n))
            if role(n) == "application" and not n.get("ignored"):
                controls = [(role(c), name(c)) for c in
                            below(n, ("button", "checkbox", "image", "StaticText"))]
                controls = [c for c in controls if c[1]]
        # Nothing of the toolkit's own (its switch for a screen reader) beside it.
        in_application = set()
        for n in nodes.values():
            if role(n) == "application":
                stack = list(n.get("childIds", []))
                while stack:
                    child = stack.pop()
                    in_application.add(child)
                    stack.extend(nodes.get(child, {}).get("childIds", []))
        outside = [(role(n), name(n)) for n in nodes.values()
                   if role(n) in ("button", "checkbox") and n["nodeId"] not in in_application]
        # (In the accessibility tree's role names; a label with no caption has
        # nothing to read, as in the plan.)
        states = [({"img": "image"}.get(r, r), words(t), d, b) for r, t, d, b in page["copies"]
                  if words(t)]
        return controls, focus, notices, page["told"], states, outside

    def expect_hearing(play, step, expected, seen):
        """Waits for the page to give a screen reader what the desktop window
        gives for the same step; `seen` is how many notices came before it."""
        # The controls' roles and names, the focus, the news, and the copies' states and boxes.
        want = ([(r, n) for r, n, _, _ in expected[0]], expected[1], expected[2], expected[0])
        end = time.monotonic() + 15
        while True:
            controls, focus, notices, told, states, outside = hearing()
            got = (controls, focus, notices[len(notices) - (told - seen):] if told > seen else [],
                   states)
            if got == want or time.monotonic() > end:
                break
            time.sleep(0.2)
        check(got[0] == want[0], "%s, %s: each control named with its role: %s"
              % (play, step, "as the window's" if got[0] == want[0]
                 else "%s, not %s" % (got[0], want[0])))
        check(got[3] == want[3], "%s, %s: each copy greyed and laid as its control%s"
              % (play, step, "" if got[3] == want[3] else
                 ": %s, not %s" % ([c for c in got[3] if c not in want[3]],
                                   [c for c in want[3] if c not in got[3]])))
        check(got[1] == expected[1], "%s, %s: the focus on %s%s"
              % (play, step, expected[1], "" if got[1] == expected[1] else ", not " + str(got[1])))
        check(got[2] == expected[2], "%s, %s: the news told once, in order: %s%s"
              % (play, step, expected[2], "" if got[2] == expected[2] else
                 ", not %s" % (got[2],)))
        check(not outside, "%s, %s: nothing to press outside the window's application%s"
              % (play, step, "" if not outside else ": %s" % outside))
        return told

    def perform(play, lines, move=None, listen=True, references_as=None, url=None):
        """Plays one of the plan's plays on a page loaded anew: each move, the
        screens compared, and, if `listen`, what a screen reader gets after
        each move (checked first on the start screen: with no switch to find)."""
        global x0, y0
        x0, y0 = load(play, url)
        step, expected, seen, moves = "start", ([], None, []), 0, 0
        for line in lines + ["end"]:
            fields = line.split("\t")
            if fields[0] == "control":
                expected[0].append((fields[1], words(fields[2]), fields[3], fields[4]))
                continue
            if fields[0] == "focus":
                expected = (expected[0], (fields[1], words(fields[2])), expected[2])
                continue
            if fields[0] == "heard":
                expected[2].append(words(fields[1]))
                continue
            if listen and expected[1] is not None:
                seen = expect_hearing(play, step, expected, seen)
            expected = ([], None, [])
            command = line.split()
            if command[0] in ("click", "drag", "key"):
                moves += 1
                step = "move %d, %s" % (moves, line)
            if command[0] == "screen":
                screen((references_as or {}).get(command[1], command[1]), play)
            elif command[0] == "click":
                move([(int(command[1]), int(command[2]))])
            elif command[0] == "drag":
                fx, fy, tx, ty = map(int, command[1:5])
                move([(fx, fy), ((fx + tx) // 2, (fy + ty) // 2), (tx, ty)])
            elif command[0] == "key":
                key(command[1])

    plays, current = {}, None
    with open(plan_file) as f:
        for line in f.read().splitlines():
            if line.startswith("play "):
                current = plays.setdefault(line.split()[1], [])
            else:
                current.append(line)

    # By mouse and by finger; the page is titled «Зэнни».
    perform("mouse", plays["pointer"], by_mouse)
    check(chromium.evaluate("document.title") == "Зэнни", "the page is titled «Зэнни»")
    perform("touch", plays["pointer"], by_finger, listen=False)
    # The keyboard alone: no click, not even to give the page the keys.
    perform("keyboard", plays["keys"])
    # A perfect play under two languages: «5,2» under Russian, «5.2» under
    # American English, each the desktop window's with that separator (whose
    # names the desktop's play, in Russian, does not give).
    perform("perfect, ru-RU", plays["perfect-keys"])
    chromium.set_language("en-US")
    perform("perfect, en-US", plays["perfect-keys"], listen=False,
            references_as={"result-perfect": "result-perfect-decimal-point"})

    # A screen reader presses a control by its copy in the page, with a click
    # on the copy (as Chromium does for its default action, and VoiceOver and
    # TalkBack for a double tap): a whole perfect play so, from «СТАРТ» through
    # the options, each title then its year, to the boxes.
    def press_copy(label):
        """Clicks the copy named `label` (or beginning so) once it is there to
        press; False if it never is."""
        found = chromium.wait_for(
            "(() => { const c = [...(" + FIND_WINDOW + ")?.children || []].find(c =>"
            " c.id.startsWith('zenni-control-') && c.getAttribute('aria-disabled') !== 'true'"
            " && (c.getAttribute('aria-label') || '').startsWith(" + json.dumps(label) + "));"
            " if (c) c.click(); return Boolean(c); })()", 15)
        time.sleep(0.2)
        return found

    chromium.set_language("ru-RU")
    x0, y0 = load("pressed by its copies")
    screen("start", "pressed by its copies")
    copies = ["СТАРТ", "в)Санкт", "б)Надежда", "в)Париж"]
    for title, year in (("1)", "а)"), ("2)", "б)"), ("3)", "в)"), ("4)", "г)"), ("5)", "д)")):
        copies += [title, year]
    copies += ["Верно: Любимый жанр", "Неверно: Зэнни считала", "Верно: Рассказы"]
    pressed = [label for label in copies if press_copy(label)]
    check(pressed == copies, "every step pressed by its copy: %s" % pressed)
    screen("result-perfect", "pressed by its copies")

    # The one page, opened from disk as by a double click, plays the same.
    requested = len(server.requests)
    perform("one page from disk", plays["keys"], listen=False,
            url="file://" + os.path.abspath(single_page))
    check(len(server.requests) == requested, "the one page asks the server for nothing")
    # Where the browser gives a page from disk no worker to compile the program
    # in, the page compiles it itself.
    no_worker = chromium.page("Page.addScriptToEvaluateOnNewDocument",
                              source="delete window.Worker")["identifier"]
    perform("one page from disk, with no worker", plays["keys"], listen=False,
            url="file://" + os.path.abspath(single_page))
    chromium.page("Page.removeScriptToEvaluateOnNewDocument", identifier=no_worker)

    # On the small screens of phones and tablets, emulated as Chromium does
    # (a touch screen, two device pixels to the page's one): the whole window
    # in view as the page opens, scaled down to fit where it must, and a
    # perfect play by finger to the end, every screen the desktop window's
    # scaled; on the phone upright, turned sideways midway.
    REFERENCES = {}

    def reference(name):
        if name not in REFERENCES:
            with open(os.path.join(references, name + ".png"), "rb") as f:
                REFERENCES[name] = pixels(f.read())
        return REFERENCES[name]

    def emulate(width, height):
        upright = height > width
        chromium.page("Emulation.setDeviceMetricsOverride", width=width, height=height,
                      deviceScaleFactor=2, mobile=True, screenOrientation={
                          "type": "portraitPrimary" if upright else "landscapePrimary",
                          "angle": 0 if upright else 90})
        chromium.page("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def window_in_view(what, width, height):
        """Waits for the window's box to fit the viewport, and where it lies and
        at what scale: the window's own shape, whole, as large as fits."""
        global x0, y0, scale
        end, box = time.monotonic() + 30, None
        while time.monotonic() < end:
            box = chromium.evaluate(
                "(() => { const r = document.getElementById('window').getBoundingClientRect();"
                " return [r.x, r.y, r.width, r.height, innerWidth, innerHeight] })()")
            x, y, w, h, vw, vh = box
            fits = x >= 0 and y >= 0 and x + w <= vw and y + h <= vh
            largest = min(860, vw, vh * 860 / 357)
            if fits and w >= largest - 40 and abs(w * 357 / 860 - h) <= 1 and \
                    (vw, vh) == (width, height):
                break
            time.sleep(0.1)
        check(fits and w >= largest - 40 and abs(w * 357 / 860 - h) <= 1,
              "%s: the whole window in view, its own shape, %.0f × %.0f at (%.0f, %.0f) of "
              "%d × %d" % (what, w, h, x, y, vw, vh))
        x0, y0, scale = x, y, w / 860
        # A screen reader's box of every control is where the control is drawn.
        copies = chromium.evaluate(
            "(() => { const w = " + FIND_WINDOW + "; if (!w) return [];"
            " return [...w.children].filter(c => c.id.startsWith('zenni-control-'))"
            ".map(c => { const r = c.getBoundingClientRect();"
            " return [c.getAttribute('aria-label') || c.textContent, r.x, r.y, r.width]; }); })()")
        return copies

    def small_screen(what, name):
        """Waits for the window to show the reference, scaled to the size it
        is drawn at, as near as a screen drawn at another scale can be."""
        want = None
        end = time.monotonic() + 30
        while True:
            png = chromium.screenshot(x0, y0, 860 * scale, 357 * scale)
            shown = pixels(png)
            if want is None or want[:2] != shown[:2]:
                want = resampled(reference(name), *shown[:2])
            share = unlike(shown, want)
            if share <= 0.025 or time.monotonic() > end:
                break
            time.sleep(0.3)
        if keep:
            with open(os.path.join(keep, "%s-%s-web.png" % (what.replace(" ", "-"), name)),
                      "wb") as f:
                f.write(png)
        # The same screen drawn at the page's scale differs from the desktop's
        # scaled in the strokes of its letters, most in large ones (up to 1.7 %
        # of squares, the result's line); another screen differs in what it
        # shows (from 2.8 %: question 1 beside question 2, one line apart). So
        # the screen must be within 2.5 % of its own, and three times nearer
        # to it than to any other.
        others = min(unlike(shown, resampled(reference(other), *shown[:2]))
                     for other in ("start", "question1", "question2", "board", "statements",
                                   "result-perfect") if other != name)
        check(share <= 0.025 and share < others / 3,
              "%s, %s: the desktop window's, scaled to %d × %d device pixels: %.2f %% of "
              "squares differ (another screen: %.2f %%)"
              % (what, name, shown[0], shown[1], 100 * share, 100 * others))

    def play_small(what, size, turned=None):
        emulate(*size)
        chromium.page("Page.navigate", url=server.url)
        check(chromium.wait_for("document.readyState === 'complete'"), what + ": the page loads")
        copies = window_in_view(what, *size)
        drops = 0
        for line in plays["perfect-pointer"]:
            command = line.split()
            if command[0] == "screen":
                small_screen(what, command[1])
                if command[1] == "start":
                    copies = window_in_view(what, *size)
                    start = next((c for c in copies if c[0] == "СТАРТ"), None)
                    box = next(list(map(int, l.split("\t")[4].split())) for l in plays["perfect-pointer"]
                               if l.startswith("control\tbutton\tСТАРТ"))
                    check(start is not None and abs(start[1] - (x0 + box[0] * scale)) <= 1 and
                          abs(start[3] - box[2] * scale) <= 1,
                          "%s: the copy of «СТАРТ» lies where it is drawn: %s" % (what, start))
            elif command[0] == "click":
                by_finger([(int(command[1]), int(command[2]))])
            elif command[0] == "drag":
                fx, fy, tx, ty = map(int, command[1:5])
                by_finger([(fx, fy), ((fx + tx) // 2, (fy + ty) // 2), (tx, ty)])
                drops += 1
                if turned and drops == 2:
                    # The screen turned midway through the board.
                    emulate(*turned)
                    what, size = what + ", turned", turned
                    window_in_view(what, *size)

    for what, size, turned in (("tablet 1024×768", (1024, 768), None),
                               ("tablet 768×1024", (768, 1024), None),
                               ("phone 360×640", (360, 640), (640, 360)),
                               ("phone 640×360", (640, 360), None)):
        play_small(what, size, turned)
    chromium.page("Emulation.clearDeviceMetricsOverride")
    chromium.page("Emulation.setTouchEmulationEnabled", enabled=False)
    scale = 1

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
    # (Asked until the new page has its window: a slow machine may still be
    # showing none when first asked.)
    check(chromium.wait_for("document.getElementById('window')?.textContent"
                            ".startsWith('Эту страницу нужно открыть с веб-сервера')", 60),
          "opened from disk, the page says it must come from a web server")
finally:
    chromium.close()
    server.close()
print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
