#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Plays the whole quiz by keyboard under Orca, as a blind player would, and
checks that Orca says each question with its options, each verdict, the title
picked up, the year marked, the statements' question and the result line, and
that a braille display shows each of them too.

Orca runs unchanged; what it says is what reaches its speech server, whose
voice writes each message to the speech log as it is given one, then a line
"@@" (run-orca-test.sh sets it up; the same with every Orca version). What it
shows in braille is what BRLTTY sends a virtual display, through BrlAPI as to a
real one (BrailleDisplay). Run by
run-orca-test.sh, inside an X server, a D-Bus session and a PID namespace of its own.

Usage: orca_player.py PROGRAM
With ZENNI_ORCA_PAGE=BROWSER (chromium or firefox) PROGRAM is the quiz's one
page, opened from disk in that browser with its accessibility on, as a blind
pupil meets the browser build: the same play, but for what only a desktop
window has (the title command, flat review), and with no English role word.
"""
import datetime
import html
import json
import os
import re
import signal
import socket
import subprocess
import sys
import threading
import time

program = sys.argv[1]
page_in = os.environ.get("ZENNI_ORCA_PAGE")
# How long a step's news may take to come: a browser beside Orca on a busy
# machine of two processors takes longer than the window alone.
STEP_SECONDS = 20 if page_in else 8
home = os.environ["ZENNI_ORCA_HOME"]
real_voice = os.environ.get("ZENNI_ORCA_VOICE") == "espeak"
speech_log = os.path.join(home, "speech.log")
server_log = os.path.join(home, "log", "speech-dispatcher.log")
passes, failures = [], []


class BrailleDisplay:
    """The virtual braille display that BRLTTY drives (run-orca-test.sh starts
    it): the lines it was sent, as BRLTTY sends a display its cells and, beside
    them, the text they stand for, with the time each came."""

    def __init__(self, path, cells):
        self.cells = cells
        self.lines = []  # (time, text)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        end = time.monotonic() + 30
        while True:
            try:
                self.socket.connect(path)
                break
            except OSError:
                if time.monotonic() > end:
                    raise
                time.sleep(0.1)
        self.socket.sendall(b"cells %d\n" % cells)
        threading.Thread(target=self._read, daemon=True).start()

    # One command line: a word, then a string in double quotes, in which a
    # backslash escapes the next character (a new line may stand in it as is).
    LINE = re.compile(rb'(\w+) "((?:[^"\\]|\\.)*)"\r?\n', re.S)

    def _read(self):
        pending = b""
        while chunk := self.socket.recv(65536):
            pending += chunk
            while match := self.LINE.search(pending):
                if match.group(1) == b"Visual":
                    self.lines.append((time.monotonic(), self._string(match.group(2))))
                pending = pending[match.end():]

    @staticmethod
    def _string(quoted):
        """The text of a string of the display's protocol (\\\\, \\" and \\Xxx)."""
        text = quoted.decode("utf-8", errors="replace")
        return re.sub(r"\\(X[0-9A-Fa-f]{2}|.)",
                      lambda m: chr(int(m.group(1)[1:], 16)) if len(m.group(1)) == 3
                      else m.group(1), text, flags=re.S)

    def shown_after(self, since, texts, seconds=None):
        """Waits until the line shown at `since`, or one shown after, holds
        every text in `texts`, in that order; returns it, or None. (A line
        drawn again as it was, as where-am-I does, is not sent again.)"""
        wanted = [spoken(t) for t in texts]
        end = time.monotonic() + (seconds or STEP_SECONDS)
        while time.monotonic() < end:
            lines = list(self.lines)
            showing = max((i for i, (at, _) in enumerate(lines) if at < since), default=0)
            for _, line in lines[showing:]:
                if holds_in_order(spoken(line), wanted):
                    return spoken(line)
            time.sleep(0.05)
        return None

    def line_at(self, moment):
        """The line the display showed at `moment`."""
        shown = [line for at, line in list(self.lines) if at <= moment]
        return spoken(shown[-1]) if shown else ""


def browser_command(browser, page):
    """The browser opening `page` from disk, with a profile of its own, its
    accessibility on as a screen reader turns it on, nothing fetched."""
    profile = os.path.join(home, "browser")
    os.makedirs(profile, exist_ok=True)
    url = "file://" + os.path.abspath(page)
    if browser == "chromium":
        # Root is refused the sandbox.
        sandbox = ["--no-sandbox"] if os.geteuid() == 0 else []
        return ["chromium", *sandbox, "--user-data-dir=" + profile,
                "--force-renderer-accessibility", "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-gpu", "--ozone-platform=x11", "--lang=ru",
                "--window-size=1200,700", url]
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        for name, value in (("browser.shell.checkDefaultBrowser", "false"),
                            ("datareporting.policy.dataSubmissionEnabled", "false"),
                            ("toolkit.telemetry.reportingpolicy.firstRun", "false"),
                            ("browser.startup.homepage_override.mstone", '"ignore"'),
                            ("app.update.enabled", "false"),
                            ("network.proxy.type", "0"),
                            ("intl.accept_languages", '"ru"')):
            prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), value))
    return ["firefox-esr", "--no-remote", "--new-instance", "--profile", profile, url]


def played_by_actions():
    """A perfect play of the page opened anew, by the accessible default action
    of each control's copy alone (AT-SPI's doAction, which a screen reader
    calls to press, and VoiceOver and TalkBack send for a double tap), found by
    its role and name in the browser's tree; Orca says the result."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi

    def find(node, roles, label, depth=0):
        if node is None or depth > 40:
            return None
        try:
            if node.get_role() in roles and node.get_name().startswith(label) \
                    and node.get_state_set().contains(Atspi.StateType.ENABLED):
                return node
            for i in range(node.get_child_count()):
                found = find(node.get_child_at_index(i), roles, label, depth + 1)
                if found:
                    return found
        except Exception:  # a node that went as it was read
            return None
        return None

    def press(label):
        roles = (Atspi.Role.PUSH_BUTTON, Atspi.Role.CHECK_BOX, Atspi.Role.TOGGLE_BUTTON)
        end = time.monotonic() + 20
        while time.monotonic() < end:
            desktop = Atspi.get_desktop(0)
            for i in range(desktop.get_child_count()):
                app = desktop.get_child_at_index(i)
                # With no main loop here, what the tree told of its changes
                # is not taken in: read it afresh.
                app.clear_cache()
                node = find(app, roles, label)
                if node:
                    node.get_action_iface().do_action(0)
                    time.sleep(0.5)
                    return True
            time.sleep(0.3)
        return False

    # The page anew (Ctrl+R is the browser's; F5 is the quiz's).
    subprocess.run(["xdotool", "key", "--clearmodifiers", "ctrl+r"], check=True, timeout=30)
    time.sleep(5)
    start = len(utterances())
    labels = ["СТАРТ", "в)Санкт", "б)Надежда", "в)Париж"]
    for title, year in (("1)", "а)"), ("2)", "б)"), ("3)", "в)"), ("4)", "г)"), ("5)", "д)")):
        labels += [title, year]
    labels += ["Верно: Любимый жанр", "Неверно: Зэнни считала", "Верно: Рассказы"]
    pressed = [label for label in labels if press(label)]
    check(pressed == labels, "a perfect play by the copies' default actions alone: %s" % pressed)
    result_heard = heard_after(start, ["Правильно!", "ПРЕВОСХОДНО!", "5 и две десятых баллов"], 15)
    check(result_heard, "and the result is heard" +
          ("" if result_heard else ": heard instead %s" % utterances()[start:][-4:]))


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (passes if condition else failures).append(what)


class Message:
    """One message the screen reader gave the speech server, and what became
    of it: "ended" (spoken to its end), "cut" (stopped while spoken), "dropped"
    (cancelled before a word of it), or None while it waits or is spoken."""

    def __init__(self, text, queued):
        self.text, self.queued = text, queued
        self.began = None  # when its first sound went out
        self.fate = None


EVENT = re.compile(r"^\[\w+ \w+ +\d+ (\d+):(\d+):(\d+) \d+ : (\d+)\] speechd: +"
                   r"(Queueing message \|(.*?)\| with priority|Incoming text: \|(.*?)\|$"
                   r"|INDEX MARK: __spd_(begin|end|stopped)$|Command caught: \"cancel\")", re.M | re.S)


def plain(message):
    """A message's words, without the speech markup that Orca may wrap them in."""
    return html.unescape(re.sub(r"<[^>]*>", "", message))


def server_messages():
    """Every message in the speech server's log, oldest first, with its fate."""
    try:
        with open(server_log, encoding="utf-8", errors="replace") as log:
            text = log.read()
    except FileNotFoundError:
        return []
    day = datetime.date.today()
    messages, speaking = [], None
    for match in EVENT.finditer(text):
        hours, minutes, seconds, micro = (int(g) for g in match.groups()[:4])
        at = datetime.datetime(day.year, day.month, day.day, hours, minutes, seconds,
                               micro).timestamp()
        queued, incoming, mark = match.group(6), match.group(7), match.group(8)
        if queued is not None:
            messages.append(Message(plain(queued), at))
        elif incoming is not None:
            said = plain(incoming)
            waiting = [m for m in messages if m.began is None and m.fate is None]
            # The server takes messages in turn, cancelling some on the way.
            for earlier in waiting:
                if spoken(earlier.text) == spoken(said):
                    speaking = earlier
                    break
            else:
                speaking = waiting[0] if waiting else None
            for earlier in waiting:
                if earlier is speaking:
                    break
                earlier.fate = "dropped"
        elif incoming is None and mark is None:  # a cancel: what waits goes
            for earlier in messages:
                if earlier.began is None and earlier.fate is None:
                    earlier.fate = "dropped"
        elif speaking and mark == "begin":
            speaking.began = at
        elif speaking and mark in ("end", "stopped"):
            speaking.fate = "ended" if mark == "end" else "cut"
            speaking = None
    return messages


def silent():
    """True when the voice has nothing left to say."""
    messages = server_messages()
    return bool(messages) and all(m.fate for m in messages[:-1]) and messages[-1].fate


def utterances():
    """The messages spoken so far, each one whole: those ended by a line "@@"."""
    if real_voice:
        return [m.text for m in server_messages()]
    try:
        # The last message may be half written, even within a character.
        with open(speech_log, encoding="utf-8", errors="replace") as log:
            return log.read().split("\n@@\n")[:-1]
    except FileNotFoundError:
        return []


def spoken(text):
    """Whitespace folded, as a listener hears it."""
    return " ".join(text.split())


def holds_in_order(said, texts):
    """True when `said` holds every text in `texts`, in that order."""
    at = 0
    for text in texts:
        at = said.find(text, at)
        if at < 0:
            return False
        at += len(text)
    return True


def heard_after(start, texts, seconds=None):
    """Waits until one utterance said after the first `start` ones holds every
    text in `texts`, in that order."""
    wanted = [spoken(t) for t in texts]
    end = time.monotonic() + (seconds or STEP_SECONDS)
    while time.monotonic() < end:
        for said in utterances()[start:]:
            if holds_in_order(spoken(said), wanted):
                return True
        time.sleep(0.05)
    return False


steps = []  # (keys, when pressed, index of the first message after them)


def step(keys, texts, what, where=None):
    """Presses `keys` and checks that Orca then says `texts`, all in one
    utterance; on a display narrower than a notice, that the line it keeps once
    a flash has gone holds `where`. Returns where the utterances after the keys
    begin."""
    start = len(utterances())
    steps.append((keys, time.time(), start))
    since = time.monotonic()
    for key in keys.split():
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=30)
        time.sleep(0.15)
    check(heard_after(start, texts), what)
    if texts:
        # Before the step's news, nothing but the key's echo: the key's name,
        # a state it changed, "уведомление".
        first = next((said for said in map(spoken, utterances()[start:])
                      if spoken(texts[0]) in said or len(said.split()) > 2), "")
        check(spoken(texts[0]) in first, "and that comes first: " + first[:60])
        # The braille display shows the same news, whole, on one line: the
        # notice, or the control the focus moved to.
        if display.cells >= WHOLE_NOTICE:
            shown = display.shown_after(since, texts)
            check(shown is not None, "and the braille display shows it: " + (shown or "")[:60])
    if display.cells < WHOLE_NOTICE:
        settle(keys, since, where)
    if real_voice:
        # A listening pace: the next key once the voice has stopped.
        wait_until(silent, 60)
        time.sleep(0.3)
    return start


WHOLE_NOTICE = 400  # cells: a whole notice on one line, which a real display pans across
FLASH_SECONDS = 5  # how long Orca flashes a message, unless told otherwise
settled_lines = []  # (keys, the first line after them, the line kept)


def settle(keys, since, where):
    """Waits until a flash shown after the keys has gone; checks that the line
    the display then keeps begins where the player is."""
    flashed = next(((at, line) for at, line in list(display.lines) if at >= since),
                   (since, display.line_at(since)))
    time.sleep(max(0.0, flashed[0] + FLASH_SECONDS + 1 - time.monotonic()))
    kept = display.line_at(time.monotonic())
    settled_lines.append((keys, spoken(flashed[1]), kept))
    if where is not None:
        check(holds_in_order(kept, [spoken(t) for t in where]),
              "the line kept after %s shows where the player is: %s" % (keys, kept))


def wait_until(predicate, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return False


QUESTION_1 = ["Вопрос первый: где и когда родилась Зэнни?",
              "а)Париж , 1868", "б)Москва , 1876", "в)Санкт – Петербурге , 1872"]
QUESTION_2 = ["Вопрос второй: настоящее имя Зэнни -",
              "а)Елена Корвельская", "б)Надежда Корвельская", "в)Мария Корвельская"]
QUESTION_3 = ["Вопрос третий: куда в 1920 году отъехала Зэнни?",
              "а)Киев", "б)Константинополь", "в)Париж"]
BOARD = ["Соотнесите дату написания и название произведения",
         '1)"Воспоминания"', '2)"Тихая заводь"', '3)"Рысь"', '4)"Всё о любви"',
         '5)"Земная радуга"', "в)1923", "д)1952", "а)1931", "г)1946", "б)1921"]
STATEMENTS = ["Верны ли утверждения?", "Любимый жанр Зэнни - миниатюра",
              "Зэнни считала себя юмористкой",
              "Рассказы Зэнни были настолько популярны, что даже существовали духи и "
              "конфеты с её именем."]

display = BrailleDisplay(os.path.join(home, "braille.sock"),
                          int(os.environ.get("ZENNI_ORCA_CELLS", WHOLE_NOTICE)))
orca = subprocess.Popen(["/usr/bin/orca", "--user-prefs", os.path.join(home, "orca")]
                        + (["--debug-file", os.environ["ZENNI_ORCA_DEBUG"]]
                           if os.environ.get("ZENNI_ORCA_DEBUG") else []),
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
quiz = None
try:
    # Orca greets the desktop as it starts; on a busy machine its greeting may
    # come late, or be lost while its speech server is still starting, so that
    # it counts only as a sign that Orca is ready. That it is running is what
    # must hold; what it says of the quiz is checked from here on.
    if not wait_until(lambda: utterances() or server_messages(), 120):
        print("Orca gave no greeting as it started")
    check(orca.poll() is None, "Orca is running")
    # The quiz finds Orca already running, as it would on a desktop; Qt turns its
    # accessibility on when the screen reader asks for it.
    # (Firefox turns its accessibility on for the desktop's flag, as GNOME sets it.)
    quiz = subprocess.Popen(browser_command(page_in, program) if page_in else [program],
                            env=dict(os.environ, GNOME_ACCESSIBILITY="1"),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    start = len(utterances())
    # With no window manager on this X server, give the window the input focus as
    # a window manager would when it opens.
    # (xdotool's search by process cannot chain another command: the id comes back.)
    shown_window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                   str(quiz.pid)], check=True, timeout=60,
                                  capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", shown_window], check=True, timeout=30)
    if page_in:
        # (A browser takes a while to open the page.) Orca 48 names the
        # application as it opens; Orca 43 says the text it holds in place of
        # its name, or, with Chromium, while the page still loads, nothing.
        # What counts is that the keys reach the quiz, as the play shows.
        print("the application announced as the page opened: %s" % heard_after(
            start, ["приложение"], 60))
    else:
        check(heard_after(start, ["Викторина о жизни и творчестве Зэнни"], 15),
              "the window is named")
    opens = 60 if page_in else 15
    check(heard_after(start, ["СТАРТ"], opens), "the start button holds the focus")
    if page_in:
        print("heard as the page opened: %s" % " | ".join(
            spoken(u) for u in utterances()[start:]))
    if real_voice:
        wait_until(silent, 60)

    step("space", QUESTION_1 + ["Клавиша F5 читает экран ещё раз"],
         "the first question is read with its options, then the key that reads it again",
         where=["Вопрос первый: где и когда родилась"])
    step("3", ["Правильно!"] + QUESTION_2, "a right answer, then the second question",
         where=["Вопрос второй: настоящее имя"])
    if not page_in:  # in a browser the title is the browser's
        # Orca's title command (Orca+KP_Enter): the window's name is its own once
        # the first question, which the window's name began with, is answered.
        said = step("Insert+KP_Enter", ["Викторина о жизни и творчестве Зэнни"],
                    "the window's title", where=["Вопрос второй: настоящее имя"])
        check(not any("Вопрос" in u for u in utterances()[said:]), "is the window's own again")
    step("1", ["Неправильно!"] + QUESTION_3, "a wrong answer, then the third question",
         where=["Вопрос третий: куда в 1920"])
    # Where-am-I (KP_Enter) reads the current screen again.
    step("KP_Enter", QUESTION_3[:2], "where-am-I", where=["Вопрос третий: куда в 1920"])
    step("3", ["Правильно!"] + BOARD, "the board is read: heading, titles, years",
         where=["Соотнесите дату написания"])

    step("2", ['Взято: 2)"Тихая заводь"', "Год: в)1923"], "a title picked up, a year marked",
         where=['Взято: 2)"Тихая заводь". Год: в)1923'])
    step("Escape", ['Положено: 2)"Тихая заводь"', 'Осталось: 1)"Воспоминания"'],
         "and put down again, the titles still open told", where=['Положено: 2)"Тихая заводь"'])
    step("1", ['Взято: 1)"Воспоминания"', "Год: в)1923"], "another title picked up",
         where=['Взято: 1)"Воспоминания". Год: в)1923'])
    # A wrong drop: the line joins the year to its own title, and the title
    # dropped is still open, first of those left.
    step("Return", ["Неверно!", '3)"Рысь" – в)1923', 'Осталось: 1)"Воспоминания"'],
         "a wrong drop: its verdict, the pair the line joins, the title still open",
         where=['Неверно! 3)"Рысь" – в)1923. Осталось: 1)'])
    step("1", ["Год: д)1952"], "the mark starts on the first year still open",
         where=['Взято: 1)"Воспоминания". Год: д)1952'])
    step("Down", ["Год: а)1931"], "the mark moves down",
         where=['Год: а)1931, для 1)"Воспоминания"'])
    step("Return", ["Верно!"], "a right drop", where=['Верно! 1)"Воспоминания" – а)1931'])
    step("4", ['Взято: 4)"Всё о любви"', "Год: д)1952"], "a title picked up",
         where=['Взято: 4)"Всё о любви". Год: д)1952'])
    step("Down", ["Год: г)1946"], "the mark skips the greyed years",
         where=['Год: г)1946, для 4)"Всё о любви"'])
    step("Return", ["Верно!"], "a second right drop in a row is said again",
         where=['Верно! 4)"Всё о любви" – г)1946'])
    step("5", ["Взято: 5)\"Земная радуга\"", "Год: д)1952"], "a third title picked up",
         where=['Взято: 5)"Земная радуга". Год: д)1952'])
    step("Return", ["Верно!"], "and dropped", where=['Верно! 5)"Земная радуга" – д)1952'])
    step("2", ["Год: б)1921"], "the last year open", where=['Взято: 2)"Тихая заводь". Год: б)1921'])
    step("Return", ["Верно!"] + STATEMENTS + ['2)"Тихая заводь" – б)1921'],
         "the last drop, then the statements' question, then the pair",
         where=["Верно! Верны ли утверждения?"])
    # Flat review (Orca's desktop layout: KP_8 reads the current line, KP_9 the
    # next one) reaches what showed since Orca first looked at the window.
    if not page_in:  # in a browser flat review reads the browser's window too
        looked = len(utterances())
        for key in ["KP_Up"] + ["KP_Page_Up"] * 4:
            step(key, [], "flat review reads a line")
        review = " ".join(spoken(u) for u in utterances()[looked:])
        check("Зэнни считала себя юмористкой" in review and "Неверно: Любимый жанр" in review,
              "flat review reaches the statements and their boxes")

    step("Tab", ["Верно: Любимый жанр Зэнни - миниатюра"], "a box names its statement",
         where=["< > Верно: Любимый жанр Зэнни"])
    # An answered box is greyed, and the focus moves to the window, which Orca
    # names at once: its name begins with the verdict, then the statement
    # judged and the box chosen. No box is named with a verdict: Tab goes on to
    # the next statement's box, named as ever.
    for verdict, statement, next_box in (
            ("Правильно!", "Любимый жанр Зэнни - миниатюра",
             "Верно: Зэнни считала себя юмористкой"),
            ("Неправильно!", "Зэнни считала себя юмористкой",
             "Верно: Рассказы Зэнни были настолько популярны")):
        said = step("space", [verdict, "Отвечено: " + statement, "Ваш ответ: Верно"],
                    "a statement answered: " + verdict,
                    where=[verdict + " Отвечено: " + statement[:16]])
        check(not any(next_box in spoken(u) for u in utterances()[said:]),
              "and the next box is not named with it")
        if verdict == "Правильно!":
            step("F5", ["Верны ли утверждения?", "Отвечено: Любимый жанр Зэнни - миниатюра",
                        "Зэнни считала себя юмористкой"], "F5 reads the statements again",
                 where=["Тест на знание биографии Зэнни. Верны ли"])
        step("Tab", [next_box], "Tab goes on to the next statement's box",
             where=["< > " + next_box[:30]])
    step("space", ["Правильно!", "Нормально", "3 и шесть десятых баллов",
                   "Отвечено: Рассказы Зэнни"],
         "the last verdict, then the grade and the score, then the statement",
         where=["Правильно! Нормально. 3 и шесть десятых"])
    if page_in:
        played_by_actions()
        # What the pupil heard from the page's load on: Russian, but for the
        # titles' and options' own words (no role word the screen reader could
        # not say in Russian, such as "embedded").
        heard = " ".join(spoken(u) for u in utterances()[start:])
        english = sorted(set(re.findall(r"\b(?:embedded|application|section|log|frame)\b",
                                        heard)))
        check(not english, "no English role word: %s" % english)
finally:
    steps_ended_at = time.time()
    if quiz:
        quiz.terminate()
        quiz.wait(10)
    orca.send_signal(signal.SIGINT)  # Orca's own clean exit
    try:
        orca.wait(20)
    except subprocess.TimeoutExpired:
        orca.kill()

VERDICTS = ("Правильно!", "Неправильно!", "Верно!", "Неверно!")


def sentences(text):
    """A message's sentences, as a listener tells them apart."""
    return [spoken(piece).rstrip(".") for piece in re.split(r"(?<=[.!?:])\s+|\n", text)
            if len(spoken(piece)) > 3]


def hear_real_voice():
    """What a real voice made of the play: each message's fate, nothing said
    twice within a step, and the time from each answer's key to its verdict."""
    messages = server_messages()
    quit_at = steps_ended_at
    played = [m for m in messages if m.queued < quit_at]
    # Orca 48 cuts short the echo of a key when the key moves the focus (the key's
    # name, and the state it changed: "пробел", "отмечено"): it then names the
    # control that took the focus at once, as it always does.
    bounds = [start for _, _, start in steps] + [len(played)]
    echoes = set()
    for start, end in zip(bounds, bounds[1:]):
        for m in played[start:end]:
            if len(m.text.split()) > 2:
                break
            echoes.add(id(m))
    lost = [m for m in played if m.fate != "ended" and id(m) not in echoes]
    check(not lost, "at a listening pace every message is spoken to its end"
          + "".join("\n       %s: %s" % (m.fate, spoken(m.text)) for m in lost))
    to_verdict = []
    print("\nFrom each answer's key to the first word of its verdict:")
    for (keys, pressed, start), end in zip(steps, bounds[1:]):
        said = played[start:end]
        if keys.startswith("KP_"):
            continue  # flat review reads a line of several controls, as it is told
        heard = [sentence for m in said for sentence in sentences(m.text)]
        # A sentence said again, or within a longer one (a box's name in what the
        # focus says of it); one or two words ("отмечено") may well come again.
        twice = sorted({a for a in heard for b in heard
                        if a is not b and (a == b or (len(a.split()) > 2 and a in b))})
        check(not twice, "nothing said twice after %s%s" % (keys, "".join(
            "\n       " + a for a in twice)))
        verdict = next((m for m in said if m.began and spoken(m.text).startswith(VERDICTS)),
                       None)
        if verdict:
            to_verdict.append((verdict.began - pressed, keys, spoken(verdict.text)[:40]))
    for seconds, keys, verdict in to_verdict:
        print("  %5.2f s  %-7s %s" % (seconds, keys, verdict))
    if to_verdict:
        times = sorted(t for t, _, _ in to_verdict)
        print("From an answer's key to the first word of its verdict, %d answers: "
              "median %.2f s, worst %.2f s" % (len(times), times[len(times) // 2], times[-1]))


if real_voice:
    hear_real_voice()
print("\nWhat Orca said:")
if real_voice:
    for m in server_messages():
        print("  %-8s %s" % (m.fate or "pending", " / ".join(
            line.strip() for line in m.text.splitlines())))
else:
    for said in utterances():
        print("  " + " / ".join(line.strip() for line in said.splitlines()))
print("\nWhat the braille display showed:")
for _, line in display.lines:
    print("  " + spoken(line))
if settled_lines:
    print("\nAt %d cells, after each step: the first line, and the line kept" % display.cells)
    for keys, flashed, kept in settled_lines:
        print("  %-15s %-*s | %s" % (keys, display.cells, flashed, kept))
print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
