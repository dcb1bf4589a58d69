"""What a screen reader hears of the client's widgets on a real accessibility bus.

A window of the client's own widgets (screen_reader_window) runs on a private Xvfb, D-Bus session
bus and AT-SPI bus; this script listens as a reader does (pyatspi) and presses Tab as the
keyboard does. Each Tab onto the board, a list or a console is one focus event naming the element
under the keyboard, and that element alone reports the focus; rows that come to or go from a
list, and tells that arrive in a console, are heard as well-formed children-changed events, and
libatspi never drops a malformed signal. A reader that keeps what it is told, inside pyatspi's
own main loop, holds after each change of the window's seek graph (a seek sorted into the middle,
one withdrawn from the middle, a burst that moves a disc) the discs a fresh read finds, each
change told as the discs that came and went; it hears a drop-down list on focus by its choice and
its label, and Down in it with the new choice. Then the client itself runs there, offline, with a
settings file and a home of its own: arrowing along its tab bar changes tabs, one focus event
each, and the channel chooser shown does not take the keyboard; Tab through the chooser's box, its
button and into its list, a click on a tab, and the chat colour screen's rows each give one focus
event and one focused element; Tab leaves the colour list; the colour picker a row opens is named
after the row, and its drawn parts by what they are; an arrow in its basic colours is one focus
event naming the colour chosen; Options > Find A Game chosen through the reader's action leaves no
menu mapped; and the client never warns of a notice naming a missing child.
Fails, never skips, when the bus cannot start.

Usage: screen_reader_bus_test.py PATH_OF_SCREEN_READER_WINDOW PATH_OF_CLIENT
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

from real_bus import NO_ANSWER, BusError, Program, Reader, RealBus, describe, fresh_children

TAB = 0xFF09
SPACE = 0x20
RETURN = 0xFF0D
LEFT = 0xFF51
UP = 0xFF52
RIGHT = 0xFF53
DOWN = 0xFF54
# Bounded well below the test's own time limit, so the buses are always ended here.
SECONDS = 200


class Checks:
    def __init__(self):
        self.failed = []
        self.passed = 0

    def that(self, condition, what, heard=None):
        if condition:
            self.passed += 1
            return
        self.failed.append(what)
        print(f"FAILED: {what}")
        for event in heard or []:
            print(f"    heard {event}")


def elements(accessible, depth=0):
    """`accessible` and every element under it."""
    if accessible is None or depth > 14:
        return
    yield accessible
    for child in accessible:
        yield from elements(child, depth + 1)


def focused_elements(app):
    """Every element under `app` that reports the focus."""
    import pyatspi

    return [
        describe(element) for element in elements(app)
        if element.getState().contains(pyatspi.STATE_FOCUSED)
    ]


def focus_events(heard):
    return [event for event in heard if event.type == "focus:"]


def children_changed(heard, kind):
    return [event for event in heard if event.type == f"object:children-changed:{kind}"]


def one_focus(checks, reader, app, step, act, element):
    """After `act` (the user's `step`), one focus event and one focused element, both `element`."""
    act()
    heard = reader.settle(lambda heard: focus_events(heard))
    focus = focus_events(heard)
    checks.that(
        len(focus) == 1 and focus[0].source == element,
        f"{step} is one focus event, {element}", heard,
    )
    focused = focused_elements(app)
    checks.that(
        focused == [element], f"after {step} one element reports the focus, {element}: {focused}"
    )


def key(reader, keysym):
    return lambda: reader.press(keysym)


def tab_onto(checks, reader, program, app, widget, element):
    """One Tab onto `widget`: one focus event and one focused element, both `element`."""
    reader.press(TAB)
    heard = reader.settle(lambda heard: focus_events(heard))
    checks.that(program.ask("focus") == widget, f"Tab reaches {widget}")
    focus = focus_events(heard)
    checks.that(len(focus) == 1, f"Tab onto {widget} is one focus event", heard)
    checks.that(
        all(event.source.startswith(element) for event in focus),
        f"the focus event onto {widget} names {element}", heard,
    )
    focused = focused_elements(app)
    checks.that(
        len(focused) == 1 and focused[0].startswith(element),
        f"on {widget} one element reports the focus, {element}: {focused}",
    )


def heard_children(checks, reader, program, command, kind, widget, children):
    """After `command`, one children-changed:`kind` of `widget` for each of `children`, each
    with the child as an object reference."""
    program.ask(command)
    heard = reader.settle(lambda heard: len(children_changed(heard, kind)) >= len(children))
    changed = children_changed(heard, kind)
    checks.that(
        [event.child for event in changed] == children
        and all(event.source.startswith(widget + " (") for event in changed),
        f"{command} is heard as {len(children)} children-changed:{kind} of {widget}", heard,
    )


def find(accessible, name, role):
    """The element called `name` of `role` under `accessible`; None when there is none."""
    return next(
        (element for element in elements(accessible)
         if element.name == name and element.getRoleName() == role),
        None,
    )


def click(element):
    """A click of the pointer in the middle of `element`."""
    import pyatspi

    box = element.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(
        box.x + box.width // 2, box.y + box.height // 2, pyatspi.MOUSE_B1C
    )


WINDOW_ENV = {"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}

# Changes of the seek graph's store, each carried out in one turn of the window's event loop, with
# the seeks whose discs are told as added and as removed: four seeks, one sorted into the middle,
# one withdrawn from the middle, two pairs of equal ratings in two columns of the graph, then a
# burst in which a newcomer's column is sorted again, which moves seek 62 past seek 64 of the same
# rating (removed and added back), while another seek comes and the lowest goes.
SEEK_CHANGES = (
    ("four seeks", "seeks +1:1000 +2:1400 +3:1800 +4:2200", [1, 2, 3, 4], []),
    ("a seek sorted into the middle", "seeks +5:1200", [5], []),
    ("a seek withdrawn from the middle", "seeks -2", [], [2]),
    ("equal ratings in two columns", "seeks +61:1500:4 +62:1600:4 +63:1500:6 +64:1600:6",
     [61, 62, 63, 64], []),
    ("a burst of mixed changes", "seeks +65:1550:4 +7:2400 -1", [7, 62, 65], [1, 62]),
)


def seeks_named(events):
    """The numbers of the seeks whose discs `events` name ("player7 (2400), …" is seek 7)."""
    numbers = []
    for event in events:
        words = (event.child or "").split()
        numbers.append(int(words[0][len("player"):]) if words and words[0].startswith("player")
                       else event.child)
    return sorted(numbers, key=str)


def caching_reader_holds_the_discs(checks, bus, reader, window):
    """A reader that keeps what it is told (inside pyatspi's main loop, where libatspi caches names
    and children) holds, after each change of the seek graph, the discs a fresh read finds, in
    order; each change is told as the discs that came and went, each notice naming its own."""
    program = Program(bus, [window], reader, env=WINDOW_ENV)
    graph = find(reader.application("screen-reader-window"), "Seek graph", "list")
    checks.that(graph is not None, "the seek graph is on the bus")

    def script():
        checks.that([describe(disc) for disc in graph] == [], "the reader reads the empty graph")
        yield from reader.until_quiet()
        reader.take()
        for step, command, added, removed in SEEK_CHANGES:
            program.ask(command)
            yield from reader.until_quiet()
            heard = reader.take()
            held = [describe(disc) for disc in graph]
            fresh = fresh_children(bus, graph)
            checks.that(
                held == fresh,
                f"after {step} the caching reader holds the discs a fresh read finds: "
                f"{held} against {fresh}", heard,
            )
            for kind, seeks in (("add", added), ("remove", removed)):
                told = children_changed(heard, kind)
                checks.that(
                    seeks_named(told) == sorted(seeks, key=str)
                    and all(event.source == "Seek graph (list)" for event in told),
                    f"{step} is told as the discs of seeks {seeks} "
                    f"{'added' if kind == 'add' else 'removed'}", heard,
                )
            checks.that(
                all(0 <= event.detail1 < len(fresh) and fresh[event.detail1] == event.child
                    for event in children_changed(heard, "add")),
                f"each disc added in {step} is told at its own place", heard,
            )

    if graph is not None:
        reader.in_main_loop(script())
    checks.that(program.finish() == 0, "the window quits cleanly after the seek changes")


def name_changes(heard):
    return [event for event in heard if event.type == "object:property-change:accessible-name"]


def labels_of(element):
    """The names of the elements `element` is labelled by."""
    import pyatspi

    return [
        relation.getTarget(i).name for relation in element.getRelationSet()
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
        for i in range(relation.getNTargets())
    ]


def drop_down_heard(checks, reader, app):
    """Tab onto a labelled drop-down list and Down in it, heard by a reader that caches: on focus
    it reads its choice and is labelled by its label; Down is heard with the new choice, which it
    then reads; its entries do not show while it is closed."""
    import pyatspi

    def walk():
        reader.press(TAB)
        heard = reader.settle(lambda heard: focus_events(heard))
        focus = focus_events(heard)
        checks.that(
            len(focus) == 1 and focus[0].source == "Chess (combo box)",
            "Tab onto the drop-down list is one focus event naming its choice", heard,
        )
        box = focus[0].element if focus else None
        labels = labels_of(box) if box is not None else []
        checks.that(labels == ["Variant"], f"the drop-down list is labelled by Variant: {labels}")

        reader.press(DOWN)
        heard = reader.settle(lambda heard: name_changes(heard))
        told = [(event.source, event.text) for event in name_changes(heard)]
        checks.that(
            told == [("Atomic (combo box)", "Atomic")],
            "Down in the closed drop-down list is heard with the new choice", heard,
        )
        checks.that(
            box is not None and box.name == "Atomic", "the drop-down list then reads Atomic"
        )
        shown = [
            describe(entry) for entry in elements(box)
            if entry.getRoleName() == "list item"
            and entry.getState().contains(pyatspi.STATE_SHOWING)
        ] if box is not None else []
        checks.that(shown == [], f"the closed list's entries do not show: {shown}")

    reader.caching(walk)


def colours_by_keyboard(checks, reader, app):
    """In the open colour picker's basic colours, heard by a reader that caches: each arrow
    chooses the cell it reaches, told as one focus event naming its colour in words, that cell
    alone reporting the focus."""
    def walk():
        for step, keysym, colour in (
            ("Left in the basic colours", LEFT, "red 85, green 255, blue 255"),
            ("Up in the basic colours", UP, "red 85, green 255, blue 127"),
        ):
            one_focus(checks, reader, app, step, key(reader, keysym), f"{colour} (list item)")

    reader.caching(walk)


def menu_command_through_action(checks, bus, reader, app):
    """The Board tab's Options > Find A Game chosen through the reader's press action, heard by a
    reader that caches: the page opens, and the menu is unmapped and reports hidden, as when the
    keyboard chooses it; Tab goes on within the page."""
    import pyatspi

    def walk():
        click(find(app, "Board", "page tab"))
        reader.settle(lambda heard: focus_events(heard))
        before = bus.mapped_popups()
        find(app, "Options", "push button").queryAction().doAction(0)
        focus = focus_events(reader.settle(lambda heard: focus_events(heard)))
        item = focus[-1].element if focus else None
        checks.that(
            item is not None and describe(item) == "Find A Game (menu item)",
            f"the Options menu opens on Find A Game: {focus}",
        )
        if item is None:
            return
        menu = item.parent
        checks.that(
            len(bus.mapped_popups()) == len(before) + 1, "the open menu is a mapped window"
        )
        actions = item.queryAction()
        press = next(i for i in range(actions.nActions) if actions.getName(i) == "Press")
        actions.doAction(press)
        heard = reader.settle(lambda heard: focus_events(heard))
        checks.that(bus.mapped_popups() == before, "no menu is left mapped", heard)
        checks.that(
            not menu.getState().contains(pyatspi.STATE_SHOWING), "the menu reports hidden"
        )
        page = find(app, "Find A Game", "filler")
        checks.that(
            page is not None and page.getState().contains(pyatspi.STATE_SHOWING),
            "Find A Game opens",
        )
        reader.press(TAB)
        focus = focus_events(reader.settle(lambda heard: focus_events(heard)))
        checks.that(
            len(focus) == 1 and not focus[0].source.endswith("(menu item)"),
            "Tab stays off the menu's items", focus,
        )

    reader.caching(walk)


def no_missing_children(checks, log):
    """The client did not warn of a notice naming a child its element does not have."""
    with open(log, errors="replace") as written:
        missing = [line for line in written if "Cannot create accessible child interface" in line]
    checks.that(missing == [], f"no notice named a missing child: {missing[:3]}")


def walk_client(checks, bus, reader, client):
    """The client's tab bar, channel chooser and chat colour screen, by keyboard and pointer."""
    import pyatspi

    home = tempfile.mkdtemp(prefix="corvane-home-")
    log = os.path.join(home, "client.log")
    try:
        with open(log, "wb") as written:
            bus.spawn(
                [client],
                bus.environment(
                    HOME=home, CORVANE_SETTINGS_FILE=os.path.join(home, "settings.ini"),
                    QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                ),
                stdout=subprocess.DEVNULL, stderr=written,
            )
        app = reader.application("Corvane Chess", seconds=30)
        # The keyboard starts on the first tab.
        reader.settle(lambda heard: focus_events(heard))

        for tab in ("Main View", "Channels"):
            one_focus(checks, reader, app, f"Right onto {tab}", key(reader, RIGHT),
                      f"{tab} (page tab)")
            shown = find(app, tab, "page tab")
            checks.that(
                shown is not None and shown.getState().contains(pyatspi.STATE_SELECTED),
                f"Right onto {tab} shows its page",
            )
        # The channel chooser shows over the Channels page and waits for Tab; its instruction
        # rows are its description.
        chooser = find(app, "Channels", "list")
        checks.that(
            chooser is not None and chooser.getState().contains(pyatspi.STATE_SHOWING)
            and chooser.description.startswith("Click the channel you want to enter"),
            "the channel chooser shows on the Channels tab, its instructions as its description",
        )
        # Tab reads it from the top: the box for a channel number, Go, then the list.
        for step, name in (("Tab into the chooser", "Custom Channel (text)"),
                           ("Tab onto Go", "Go (push button)"),
                           ("Tab into the chooser's list", "Shouts (list item)")):
            one_focus(checks, reader, app, step, key(reader, TAB), name)

        settings_tab = find(app, "Settings", "page tab")
        one_focus(checks, reader, app, "a click on the Settings tab",
                  lambda: click(settings_tab), "font size is 22 (slider)")
        for name in ("Lock Chat (check box)", "Set Channel and Text Colors (push button)"):
            one_focus(checks, reader, app, f"Tab onto {name}", key(reader, TAB), name)
        one_focus(checks, reader, app, "opening the chat colour screen", key(reader, SPACE),
                  "Server text (list item)")
        checks.that(
            find(app, "Set Channel and Text Colors", "dialog") is not None,
            "the chat colour screen is named",
        )
        for step, keysym, element in (
            ("Down in the colour list", DOWN, "Your typed lines (list item)"),
            ("Tab from the colour list", TAB, "Back (push button)"),
            ("Tab from Back", TAB, "Your typed lines (list item)"),
        ):
            one_focus(checks, reader, app, step, key(reader, keysym), element)

        reader.press(RETURN)
        reader.settle(lambda heard: focus_events(heard))
        picker = find(app, "Your typed lines", "dialog")
        checks.that(picker is not None, "the colour picker is named after its row")
        for part, role in (
            ("Hue and saturation", "frame"), ("Brightness", "filler"), ("Chosen color", "frame")
        ):
            checks.that(
                picker is not None and find(picker, part, role) is not None,
                f"the colour picker's {part} is named",
            )
        colours_by_keyboard(checks, reader, app)
        for screen, button in (("Your typed lines", "Cancel"),
                               ("Set Channel and Text Colors", "Back")):
            find(find(app, screen, "dialog"), button, "push button").queryAction().doAction(0)
            reader.settle()
        menu_command_through_action(checks, bus, reader, app)
        no_missing_children(checks, log)
    finally:
        shutil.rmtree(home, ignore_errors=True)


def run(window, client):
    checks = Checks()
    with RealBus() as bus:
        # As Orca does, the reader listens to value changes: Qt's bridge tells a drop-down
        # list's new choice (its new name) only to a reader that does.
        reader = Reader(
            bus, ["focus:", "object:children-changed", "object:state-changed:focused",
                  "object:property-change:accessible-name", "object:value-changed"]
        )
        try:
            program = Program(bus, [window], reader, env=WINDOW_ENV)
            app = reader.application("screen-reader-window")
            program.ask("rows 3")
            program.ask("tells 2")
            program.ask("start")
            reader.settle()

            for board in ("Offline board", "Explorer board", "Server board"):
                tab_onto(checks, reader, program, app, board, "e2 White Pawn (push button)")
            tab_onto(checks, reader, program, app, "Seeks", "Seek 1, 5 0 rated (list item)")
            tab_onto(checks, reader, program, app, "Chat", "bob(250): tell 2 (list item)")

            heard_children(
                checks, reader, program, "rows 5", "add", "Seeks",
                ["Seek 4, 5 0 rated (list item)", "Seek 5, 5 0 rated (list item)"],
            )
            # A row that went no longer answers; its reference is well-formed all the same.
            heard_children(checks, reader, program, "rows 2", "remove", "Seeks", [NO_ANSWER] * 3)
            heard_children(
                checks, reader, program, "tells 3", "add", "Chat",
                [f"bob(250): tell {n} (list item)" for n in (3, 4, 5)],
            )

            drop_down_heard(checks, reader, app)

            one_focus(checks, reader, app, "showing the message box",
                      lambda: program.ask("message"), "Type message to tell opponent (text)")

            checks.that(
                reader.warnings() == [],
                f"no signal was dropped as malformed: {reader.warnings()}",
            )
            checks.that(program.finish() == 0, "the window quits cleanly at the end of its input")
            caching_reader_holds_the_discs(checks, bus, reader, window)

            walk_client(checks, bus, reader, client)
            checks.that(
                reader.warnings() == [],
                f"no signal of the client was dropped as malformed: {reader.warnings()}",
            )
        finally:
            reader.close()
    print(f"{checks.passed} passed, {len(checks.failed)} failed")
    return 1 if checks.failed else 0


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2

    def out_of_time(*_):
        raise BusError(f"the test ran past {SECONDS} seconds")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, out_of_time)
    signal.alarm(SECONDS)
    try:
        return run(sys.argv[1], sys.argv[2])
    except BusError as error:
        print(f"FAILED: {error}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
