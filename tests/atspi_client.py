#!/usr/bin/env python3
"""Reads the running program's windows over AT-SPI, as a screen reader does,
and drives them by keyboard alone (xdotool keys).

1. The dictionary window: a frame with its caption, whose word box is named
   "Enter the English word:". Holding 悪い口, the box answers a word query at
   its start (Orca's first question after a paste) at once, with the word.
   Show/hide is checkable, checked once pressed.
2. Space on "Check Expression" (reached by Tab): the checker window, a frame
   with its caption, whose expression and verb boxes are named by their
   captions and whose grid is a list with no cells before the first split.
   The announcements of the table ANNOUNCED come over the bus, each once:
   nothing on a switch of windows.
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
spoken = []

# Action -> what the notifications that came into view said.
ANNOUNCED = {
    "search for bad": ["The Kanji and its onyomi: 悪. Record number: 1. Kanji level: 3. "
                       "The English word: bad"],
    "Show/hide pressed": ["The Kunyomi: warui. The Kanji and its onyomi: aku. "
                          "Example(s) on Onyomi: *"],
    "Check Expression": [],
    "split of the empty box": ["No letters: the expression box is empty"],
    "RUN on the empty verb": ["No forms: the verb box is empty"],
    "Back to Main": [],
    "Check Expression again": [],
    "paste": ["悪い口"],
    "split": ["悪 い 口"],
}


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


def on_showing(event):
    if event.detail1 == 1 and event.source.get_role_name() == "notification":
        spoken.append(event.source.get_name())


def showing(title):
    """The window, once on view: asked of the program, so that every event it
    sent while showing it has come before the answer."""
    window = frame_named(title)
    if window is not None and fresh(window).get_state_set().contains(Atspi.StateType.SHOWING):
        return window
    return None


def expect_spoken(action, do, shown=None):
    """Does the action and checks what came into view as notifications: for a
    switch to the window titled `shown`, those that came as it showed."""
    pump()
    spoken.clear()
    do()
    wanted = ANNOUNCED[action]
    if wanted:
        wait_for("%s: nothing announced" % action, lambda: len(spoken) >= len(wanted))
    elif shown:
        wait_for("%s: no window \"%s\" came on view" % (action, shown),
                 lambda: showing(shown))
    pump()
    if spoken != wanted:
        fail("%s announced %s, not %s" % (action, spoken, wanted))
    print("announced after %s: %s" % (action, " | ".join(wanted) or "nothing"))


def press(accessible):
    fresh(accessible).do_action(0)


def text_query_answers(box):
    """Orca's first question about a pasted text: the word at its start."""
    fresh(box).set_text_contents("悪い口")
    wait_for("the word box never held 悪い口",
             lambda: box.get_text(0, -1) == "悪い口")
    start = time.monotonic()
    Atspi.set_timeout(2000, 15000)  # 2 s for the answer, not libatspi's 0.8 s
    try:
        word = box.get_text_at_offset(0, Atspi.TextBoundaryType.WORD_START)
    except GLib.Error as error:
        fail("the word query on 悪い口 got no answer: %s" % error.message)
    finally:
        Atspi.set_timeout(800, 15000)
    if not (word.start_offset == 0 < word.end_offset <= 3) \
            or word.content != "悪い口"[word.start_offset:word.end_offset]:
        fail("the word at 0 of 悪い口 is %r (%d-%d)"
             % (word.content, word.start_offset, word.end_offset))
    print("the word at 0 of 悪い口: %r (%d-%d), answered in %.0f ms"
          % (word.content, word.start_offset, word.end_offset,
             (time.monotonic() - start) * 1000))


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
    showing = Atspi.EventListener.new(on_showing)
    showing.register("object:state-changed:showing")
    start_program(sys.argv[1])

    dictionary = wait_for("the dictionary window is not on the bus",
                          lambda: frame_named(DICTIONARY))
    if role(dictionary) != "frame":
        fail("the dictionary window is a %s, not a frame" % role(dictionary))
    box = wait_for("no box named \"Enter the English word:\"",
                   lambda: find(dictionary, "text", "Enter the English word:"))
    print("dictionary: frame \"%s\", its box \"Enter the English word:\"" % DICTIONARY)
    text_query_answers(box)

    wait_for("the dictionary window took no keyboard focus",
             lambda: focus_x_window("Online Kanji Learning Program"))
    fresh(box).set_text_contents("bad")
    expect_spoken("search for bad", lambda: keys("Tab", "space"))  # Search for the word
    # Qt 6.4's bridge tells a checkable button by its role, a check box, and
    # its checked state; Orca reads it "check box not checked".
    toggle = find(dictionary, "check box", "Show/hide Onyomi, Kunyomi, Example")
    if toggle is None:
        fail("Show/hide is no checkable button")
    if fresh(toggle).get_state_set().contains(Atspi.StateType.CHECKED):
        fail("Show/hide is checked while the readings are hidden")
    # Search, then Text1, Show/hide.
    expect_spoken("Show/hide pressed", lambda: keys("Tab", "Tab", "space"))
    wait_for("Show/hide is not checked once pressed",
             lambda: fresh(toggle).get_state_set().contains(Atspi.StateType.CHECKED))
    print("Show/hide: a check box, not checked, checked once pressed")

    # The two directions, Browse Up and Down, then Check Expression.
    expect_spoken("Check Expression", lambda: keys(*["Tab"] * 5, "space"), CHECKER)
    checker = wait_for("Space on \"Check Expression\" showed no checker window",
                       lambda: frame_named(CHECKER))
    if role(checker) != "frame":
        fail("the checker window is a %s, not a frame" % role(checker))
    for caption in ("Enter any kanji expression (on Japanese O/S only):",
                    "Enter any verb in romaji:"):
        wait_for("no box named \"%s\"" % caption, lambda: find(checker, "text", caption))
    grid = wait_for("no list of cells", lambda: find(checker, "list",
                                                       "RUN and click on any kanji below:"))
    if fresh(grid).get_child_count() != 0:
        fail("the grid lists %d cells before any split" % grid.get_child_count())
    print("checker: frame \"%s\", its two boxes named, an empty list of cells" % CHECKER)

    split = find(checker, "push button", "RUN and click on any kanji below:")
    run = find(checker, "push button", "RUN")
    back = find(checker, "push button", "Back to Main")
    if None in (split, run, back):
        fail("the checker lacks RUN and click..., RUN or Back to Main")
    expect_spoken("split of the empty box", lambda: press(split))
    expect_spoken("RUN on the empty verb", lambda: press(run))
    expect_spoken("Back to Main", lambda: press(back), DICTIONARY)
    again = find(dictionary, "push button", "Check Expression")
    expect_spoken("Check Expression again", lambda: press(again), CHECKER)

    wait_for("the checker window took no keyboard focus",
             lambda: focus_x_window(CHECKER))
    expect_spoken("paste", lambda: keys("space"))  # or Paste from other source
    expect_spoken("split", lambda: keys("Tab", "space"))  # RUN and click on any kanji below:
    wait_for("the list does not hold the 3 letters after the split",
             lambda: fresh(grid).get_child_count() == 3)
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
