#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Plays the whole quiz by keyboard under Orca, as a blind player would, and
checks that Orca says each question with its options, each verdict, the title
picked up, the year marked, the statements' question and the result line.

Orca runs unchanged; what it says is what reaches its speech server, whose
voice writes each message to the speech log as it is given one, then a line
"@@" (run-orca-test.sh sets it up; the same with every Orca version). Run by
run-orca-test.sh, inside an X server, a D-Bus session and a PID namespace of its own.

Usage: orca_player.py PROGRAM
"""
import os
import signal
import subprocess
import sys
import time

program = sys.argv[1]
home = os.environ["ZENNI_ORCA_HOME"]
speech_log = os.path.join(home, "speech.log")
passes, failures = [], []



def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (passes if condition else failures).append(what)


def utterances():
    """The messages spoken so far, each one whole: those ended by a line "@@"."""
    try:
        # The last message may be half written, even within a character.
        with open(speech_log, encoding="utf-8", errors="replace") as log:
            return log.read().split("\n@@\n")[:-1]
    except FileNotFoundError:
        return []


def spoken(text):
    """Whitespace folded, as a listener hears it."""
    return " ".join(text.split())


def heard_after(start, texts, seconds=8):
    """Waits until one utterance said after the first `start` ones holds every
    text in `texts`, in that order."""
    wanted = [spoken(t) for t in texts]
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        for said in utterances()[start:]:
            said = spoken(said)
            at = 0
            for text in wanted:
                at = said.find(text, at)
                if at < 0:
                    break
                at += len(text)
            else:
                return True
        time.sleep(0.05)
    return False


def step(keys, texts, what):
    """Presses `keys` and checks that Orca then says `texts`, all in one
    utterance; returns where the utterances after the keys begin."""
    start = len(utterances())
    for key in keys.split():
        subprocess.run(["xdotool", "key", "--clearmodifiers", key], check=True, timeout=30)
        time.sleep(0.15)
    check(heard_after(start, texts), what)
    return start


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

orca = subprocess.Popen(["/usr/bin/orca", "--user-prefs", os.path.join(home, "orca")]
                        + (["--debug-file", os.environ["ZENNI_ORCA_DEBUG"]]
                           if os.environ.get("ZENNI_ORCA_DEBUG") else []),
                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
quiz = None
try:
    check(wait_until(lambda: utterances(), 60), "Orca speaks")
    # The quiz finds Orca already running, as it would on a desktop; Qt turns its
    # accessibility on when the screen reader asks for it.
    quiz = subprocess.Popen([program])
    start = len(utterances())
    # With no window manager on this X server, give the window the input focus as
    # a window manager would when it opens.
    # (xdotool's search by process cannot chain another command: the id comes back.)
    shown_window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                   str(quiz.pid)], check=True, timeout=60,
                                  capture_output=True, text=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowfocus", "--sync", shown_window], check=True, timeout=30)
    check(heard_after(start, ["Викторина о жизни и творчестве Зэнни"], 15), "the window is named")
    check(heard_after(start, ["СТАРТ"], 15), "the start button holds the focus")

    step("space", QUESTION_1, "the first question is read with its options")
    step("3", ["Правильно!"] + QUESTION_2, "a right answer, then the second question")
    step("1", ["Неправильно!"] + QUESTION_3, "a wrong answer, then the third question")
    step("3", ["Правильно!"] + BOARD, "the board is read: heading, titles, years")

    step("2", ['Взято: 2)"Тихая заводь"', "Год: в)1923"], "a title picked up, a year marked")
    step("Escape", ['Положено: 2)"Тихая заводь"'], "and put down again")
    step("1", ['Взято: 1)"Воспоминания"', "Год: в)1923"], "another title picked up")
    step("Return", ['Положено: 1)"Воспоминания"', "Неверно!"], "a wrong drop")
    step("1", ["Год: д)1952"], "the mark starts on the first year still open")
    step("Down", ["Год: а)1931"], "the mark moves down")
    step("Return", ["Верно!"], "a right drop")
    step("4 Down", ["Год: г)1946"], "the mark skips the greyed years")
    step("Return", ["Верно!"], "a second right drop in a row is said again")
    step("5", ["Взято: 5)\"Земная радуга\"", "Год: д)1952"], "a third title picked up")
    step("Return", ["Верно!"], "and dropped")
    step("2", ["Год: б)1921"], "the last year open")
    step("Return", ["Верно!"] + STATEMENTS, "the last drop, then the statements' question")

    step("Tab", ["Верно: Любимый жанр Зэнни - миниатюра"], "a box names its statement")
    # An answered box is greyed, and the focus moves on to the next statement's
    # box: Orca names it, and the verdict that follows names it again.
    said = step("space", ["Правильно!", "Верно: Зэнни считала себя юмористкой"],
                "a statement answered, and where the focus went")
    check(heard_after(said, ["Верно: Зэнни считала себя юмористкой", "кнопка-флажок"]),
          "the focus moves on to the next statement's box")
    step("space", ["Неправильно!", "Верно: Рассказы Зэнни"], "a wrong statement answer")
    step("space", ["Правильно!", "Ваш результат 3,6 баллов - Нормально"],
         "the last verdict, then the result line")
finally:
    if quiz:
        quiz.terminate()
        quiz.wait(10)
    orca.send_signal(signal.SIGINT)  # Orca's own clean exit
    try:
        orca.wait(20)
    except subprocess.TimeoutExpired:
        orca.kill()

print("\nWhat Orca said:")
for said in utterances():
    print("  " + " / ".join(line.strip() for line in said.splitlines()))
print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
