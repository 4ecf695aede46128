#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zenni developers
# SPDX-License-Identifier: GPL-2.0-or-later
"""Plays the quiz as a screen reader's user hears it: starts the program, reads its
window's controls over AT-SPI, acts through AT-SPI actions and real X input
(xdotool), and listens for the verdicts and the result line being announced.

Usage: atspi_player.py PROGRAM   (inside an X server and a D-Bus session)
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

program = sys.argv[1]
passes = []
failures = []
announced = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    (passes if condition else failures).append(what)


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(predicate, seconds=15):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        value = predicate()
        if value:
            return value
    return None


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def find_window():
    """The program's frame, found by the program's process, not by a name."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == process.pid:
            for j in range(app.get_child_count()):
                frame = app.get_child_at_index(j)
                if frame is not None and frame.get_role() == Atspi.Role.FRAME:
                    return frame
    return None


def shown(window):
    """(role, name) of every control a screen reader finds on the screen."""
    result = {}
    for node in descendants(window):
        states = node.get_state_set()
        if states.contains(Atspi.StateType.SHOWING):
            result[node.get_name()] = node
    return result


def role(node):
    return node.get_role()


def has(node, state):
    return node.get_state_set().contains(state)


def centre(node):
    box = node.get_extents(Atspi.CoordType.SCREEN)
    return box.x + box.width // 2, box.y + box.height // 2


def xdotool(*args):
    subprocess.run(["xdotool", *map(str, args)], check=True, timeout=30)


def click(node):
    x, y = centre(node)
    xdotool("mousemove", "--sync", x, y, "click", "1")


def drag(source, target):
    (sx, sy), (tx, ty) = centre(source), centre(target)
    xdotool("mousemove", "--sync", sx, sy, "mousedown", "1")
    xdotool("mousemove", "--sync", (sx + tx) // 2, (sy + ty) // 2)
    xdotool("mousemove", "--sync", tx, ty, "mouseup", "1")


def on_name_changed(event):
    announced.append(event.source.get_name())


def heard(text):
    return wait_for(lambda: text in announced)


listener = Atspi.EventListener.new(on_name_changed)
listener.register("object:property-change:accessible-name")

process = subprocess.Popen([program])
try:
    window = wait_for(find_window, 30)
    check(window is not None, "the window is on the accessibility bus")
    if window is None:
        sys.exit(1)
    check(window.get_name() == "Викторина о жизни и творчестве Зэнни", "the window is named")

    # The start screen. With no window manager on this X server, give the window
    # the input focus as a window manager would when it opens.
    start = wait_for(lambda: shown(window).get("СТАРТ"))
    # (xdotool's search by process cannot chain another command: the id comes back.)
    shown_window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid",
                                   str(process.pid)], check=True, timeout=30,
                                  capture_output=True, text=True).stdout.split()[0]
    xdotool("windowfocus", "--sync", shown_window)
    screen = shown(window)
    check(start is not None and role(start) == Atspi.Role.PUSH_BUTTON, "the start button")
    check(wait_for(lambda: has(start, Atspi.StateType.FOCUSED)) is not None, "it holds the focus")
    title = screen.get("Тест на знание биографии Зэнни")
    check(title is not None and role(title) == Atspi.Role.LABEL, "the title is read")
    check("Портрет Зэнни" in screen, "the portrait is described")
    check("Викторина «Зэнни», 2026" in screen, "the credit is read")
    check("а)Париж , 1868 " not in screen, "hidden options are not on the screen")
    # Mouse review: the control at the start button's middle is the button, not
    # the title, whose box reaches beneath it.
    x, y = centre(start)
    under = window.get_accessible_at_point(x, y, Atspi.CoordType.SCREEN)
    check(under is not None and under.get_name() == "СТАРТ",
          "the start button is found under the pointer")

    # Question 1, answered right with a real click; the verdict is announced.
    Atspi.Action.do_action(start, 0)
    option = wait_for(lambda: shown(window).get("в)Санкт – Петербурге , 1872"))
    check(option is not None, "the first question's options appear")
    click(option)
    check(heard("Правильно!"), "the verdict «Правильно!» is announced")

    # Questions 2 and 3, one wrong.
    click(wait_for(lambda: shown(window).get("а)Елена Корвельская")))
    check(heard("Неправильно!"), "the verdict «Неправильно!» is announced")
    click(wait_for(lambda: shown(window).get("в)Париж")))

    # The board: one wrong drop, then right ones.
    wait_for(lambda: shown(window).get("в)1923"))
    board = shown(window)
    check(len([n for n in board if n.startswith(("1)", "2)", "3)", "4)", "5)"))]) == 5,
          "the five titles are read")
    announced.clear()
    drag(board['1)"Воспоминания"'], board["в)1923"])
    check(heard("Неверно!"), "a wrong drop is announced")
    screen = shown(window)
    year = screen.get("в)1923, соотнесено")
    check(year is not None and not has(year, Atspi.StateType.ENABLED),
          "the year dropped on is greyed, and named as matched")
    check('3)"Рысь", соотнесено' in screen, "so is its own title, which the line joins it to")
    check('Линия от года в)1923 к его произведению 3)"Рысь"' in screen,
          "the line shown says which pair it joins")
    for title_name, year_name in [('1)"Воспоминания"', "а)1931"), ('4)"Всё о любви"', "г)1946"),
                                  ('5)"Земная радуга"', "д)1952"), ('2)"Тихая заводь"', "б)1921")]:
        board = shown(window)
        drag(board[title_name], board[year_name])
    check(heard("Верно!"), "a right drop is announced")

    # The statements: each box says which statement it answers.
    box = wait_for(lambda: shown(window).get("Верно: Любимый жанр Зэнни - миниатюра"))
    check(box is not None and role(box) == Atspi.Role.CHECK_BOX, "boxes name their statement")
    screen = shown(window)
    for name in ["Неверно: Любимый жанр Зэнни - миниатюра",
                 "Верно: Зэнни считала себя юмористкой", "Неверно: Зэнни считала себя юмористкой",
                 "Верно: Рассказы Зэнни были настолько популярны, что даже существовали духи и "
                 "конфеты с её именем.",
                 "Неверно: Рассказы Зэнни были настолько популярны, что даже существовали духи и "
                 "конфеты с её именем."]:
        check(name in screen, "a box is named «%s»" % name)
    announced.clear()
    click(box)
    check(heard("Правильно!"), "a right statement answer is announced")
    check(wait_for(lambda: has(box, Atspi.StateType.CHECKED)) is not None, "the box reads checked")
    check(not has(box, Atspi.StateType.ENABLED), "and greyed")
    click(screen["Верно: Зэнни считала себя юмористкой"])
    click(screen["Верно: Рассказы Зэнни были настолько популярны, что даже существовали духи и "
                 "конфеты с её именем."])

    # The result line appears and is announced.
    line = "Ваш результат 3,6 баллов - Нормально"
    check(heard(line), "the result line is announced")
    screen = shown(window)
    check(line in screen and "Книга рассказов Зэнни" in screen, "the result screen is read")
finally:
    process.terminate()
    process.wait(10)

print("%d passed, %d failed" % (len(passes), len(failures)))
sys.exit(1 if failures else 0)
