#!/usr/bin/env python3
"""Reads the running program's windows over AT-SPI, as a screen reader does,
and drives them by keyboard alone (xdotool keys).

1. The dictionary window: a frame with its caption, whose word box is named
   "Enter the English word:".
2. Space on "Check Expression" (reached by Tab): the checker window, a frame
   with its caption, whose expression and verb boxes are named by their
   captions and whose grid is a list of 62 cells.
3. Space on "or Paste from other source" (the focus at its first show) pastes
   the clipboard, Tab and Space split it: the cells read its letters.
4. Tab into the grid, Right twice to the third letter, Space: the info line
   (labelled by its caption "On, kun, meaning:") tells its change over the
   bus and reads its new text when asked; the cell is selected, has the focus
   and is described by the info line.

Usage: atspi_client.py PROGRAM; it starts the program on $DISPLAY with its
accessibility on once its own listener is registered (a program that starts
first may never learn of it, and then sends no events), and ends it at exit.
The clipboard must hold "悪い口". Exits 1 at the first check that fails.
"""

import atexit
import os
import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# The action calls that libatspi 2.46 marks as old are the ones it has.
warnings.filterwarnings("ignore", category=DeprecationWarning)

DEADLINE = 20  # seconds any one condition may take on a loaded machine
DICTIONARY = "Tamsfield University: Online Kanji Learning Program"
CHECKER = "Tamsfield University, Japan"
INFO_LINE = "kuchi; kou; door; mouth"

name_events = []


def fail(message):
    print("FAIL: " + message)
    sys.exit(1)


def pump():
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(description, condition):
    end = time.monotonic() + DEADLINE
    while True:
        pump()
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            fail(description + " (waited %ds)" % DEADLINE)
        time.sleep(0.05)


def fresh(accessible):
    accessible.clear_cache()
    return accessible


def name(accessible):
    return fresh(accessible).get_name() or ""


def role(accessible):
    return fresh(accessible).get_role_name()


def descendants(accessible, depth=0):
    yield accessible
    if depth > 12:
        return
    for i in range(fresh(accessible).get_child_count()):
        child = accessible.get_child_at_index(i)
        if child is not None:
            yield from descendants(child, depth + 1)


def frame_named(title):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is None:
            continue
        for j in range(fresh(app).get_child_count()):
            window = app.get_child_at_index(j)
            if window is not None and name(window) == title:
                return window
    return None


def find_all(window, wanted_role, wanted_name):
    return [accessible for accessible in descendants(window)
            if role(accessible) == wanted_role and name(accessible) == wanted_name]


def find(window, wanted_role, wanted_name):
    found = find_all(window, wanted_role, wanted_name)
    return found[0] if found else None


def labelled_by(window, caption):
    for accessible in descendants(window):
        for relation in fresh(accessible).get_relation_set():
            if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY \
                    and relation.get_target(0) == caption:
                return accessible
    return None


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "100", *names], check=True)


def focus_x_window(title):
    found = subprocess.run(
        ["xdotool", "search", "--onlyvisible", "--name", title],
        capture_output=True, text=True, check=False).stdout.split()
    if not found:
        return False
    subprocess.run(["xdotool", "windowfocus", "--sync", found[0]], check=True)
    return True


def on_name_changed(event):
    name_events.append(event.source)


def start_program(path):
    # A call to the registry answers only after it has taken the listener's
    # registration, which was sent before it.
    Atspi.get_desktop(0).get_child_count()
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    program = subprocess.Popen([path], env=environment, stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    atexit.register(program.kill)


def main():
    listener = Atspi.EventListener.new(on_name_changed)
    listener.register("object:property-change:accessible-name")
    start_program(sys.argv[1])

    dictionary = wait_for("the dictionary window is not on the bus",
                          lambda: frame_named(DICTIONARY))
    if role(dictionary) != "frame":
        fail("the dictionary window is a %s, not a frame" % role(dictionary))
    wait_for("no box named \"Enter the English word:\"",
             lambda: find(dictionary, "text", "Enter the English word:"))
    print("dictionary: frame \"%s\", its box \"Enter the English word:\"" % DICTIONARY)

    wait_for("the dictionary window took no keyboard focus",
             lambda: focus_x_window("Online Kanji Learning Program"))
    # Exit, Search, Text1, Show/hide, the two directions, Browse Up and Down,
    # then Check Expression.
    keys(*["Tab"] * 8, "space")
    checker = wait_for("Space on \"Check Expression\" showed no checker window",
                       lambda: frame_named(CHECKER))
    if role(checker) != "frame":
        fail("the checker window is a %s, not a frame" % role(checker))
    for caption in ("Enter any kanji expression (on Japanese O/S only):",
                    "Enter any verb in romaji:"):
        wait_for("no box named \"%s\"" % caption, lambda: find(checker, "text", caption))
    grid = wait_for("no list of cells", lambda: find(checker, "list",
                                                       "RUN and click on any kanji below:"))
    if fresh(grid).get_child_count() != 62:
        fail("the grid has %d cells" % grid.get_child_count())
    print("checker: frame \"%s\", its two boxes named, a list of 62 cells" % CHECKER)

    wait_for("the checker window took no keyboard focus",
             lambda: focus_x_window(CHECKER))
    keys("space")  # or Paste from other source
    keys("Tab", "space")  # RUN and click on any kanji below:
    letters = ["悪", "い", "口"]
    wait_for("the cells never read 悪, い, 口 after the paste and split",
             lambda: [name(grid.get_child_at_index(i)) for i in range(3)] == letters)
    for i, letter in enumerate(letters):
        cell = grid.get_child_at_index(i)
        if role(cell) != "list item":
            fail("cell %d is a %s" % (i, role(cell)))
        actions = [cell.get_action_name(k) for k in range(cell.get_n_actions())]
        if "Press" not in actions:
            fail("cell %d has no press action, only %s" % (i, actions))
    print("the split's cells on the bus: " + " ".join(letters))

    # The info line: the label that "On, kun, meaning:" labels.
    caption = find(checker, "label", "On, kun, meaning:")
    if caption is None:
        fail("no caption \"On, kun, meaning:\"")
    info_line = wait_for("no label is labelled by \"On, kun, meaning:\"",
                         lambda: labelled_by(checker, caption))
    name_events.clear()
    keys("Tab", "Right", "Right", "space")
    wait_for("the info line never read \"%s\"" % INFO_LINE,
             lambda: name(info_line) == INFO_LINE)
    wait_for("no name change of the info line came over the bus",
             lambda: info_line in name_events)
    third = grid.get_child_at_index(2)
    states = fresh(third).get_state_set()
    if not states.contains(Atspi.StateType.SELECTED):
        fail("the third cell is not selected")
    if not states.contains(Atspi.StateType.FOCUSED):
        fail("the third cell does not have the focus")
    if fresh(third).get_description() != INFO_LINE:
        fail("the third cell is described as \"%s\"" % third.get_description())
    print("Space on the third letter: the info line, labelled \"On, kun, meaning:\", "
          "reads \"%s\"" % INFO_LINE)
    print("PASS")


if __name__ == "__main__":
    main()
