"""What a screen reader hears of the client's widgets on a real accessibility bus.

A window of the client's own widgets (screen_reader_window) runs on a private Xvfb, D-Bus session
bus and AT-SPI bus; this script listens as a reader does (pyatspi) and presses Tab as the
keyboard does. Each Tab onto the board, a list or a console is one focus event naming the element
under the keyboard, and that element alone reports the focus; rows that come to or go from a
list, and tells that arrive in a console, are heard as well-formed children-changed events, and
libatspi never drops a malformed signal. Fails, never skips, when the bus cannot start.

Usage: screen_reader_bus_test.py PATH_OF_SCREEN_READER_WINDOW
"""

import signal
import sys

from real_bus import NO_ANSWER, BusError, Program, Reader, RealBus

TAB = 0xFF09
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


def focused_elements(app):
    """Every element under `app` that reports the focus."""
    import pyatspi

    found = []

    def walk(accessible, depth):
        if accessible is None or depth > 12:
            return
        if accessible.getState().contains(pyatspi.STATE_FOCUSED):
            found.append(f"{accessible.name} ({accessible.getRoleName()})")
        for child in accessible:
            walk(child, depth + 1)

    walk(app, 0)
    return found


def focus_events(heard):
    return [event for event in heard if event.type == "focus:"]


def children_changed(heard, kind):
    return [event for event in heard if event.type == f"object:children-changed:{kind}"]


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


def run(window):
    checks = Checks()
    with RealBus() as bus:
        reader = Reader(
            bus, ["focus:", "object:children-changed", "object:state-changed:focused"]
        )
        try:
            program = Program(
                bus, [window], reader,
                env={"QT_QPA_PLATFORM": "xcb", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"},
            )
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

            program.ask("message")
            heard = reader.settle(lambda heard: focus_events(heard))
            field = "Type message to tell opponent (text)"
            focus = focus_events(heard)
            checks.that(
                len(focus) == 1 and focus[0].source == field,
                "the message box is one focus event, its field", heard,
            )
            focused = focused_elements(app)
            checks.that(focused == [field], f"the field alone reports the focus: {focused}")

            checks.that(
                reader.warnings() == [],
                f"no signal was dropped as malformed: {reader.warnings()}",
            )
            checks.that(program.finish() == 0, "the window quits cleanly at the end of its input")
        finally:
            reader.close()
    print(f"{checks.passed} passed, {len(checks.failed)} failed")
    return 1 if checks.failed else 0


def main():
    if len(sys.argv) != 2:
        print(__doc__)
        return 2

    def out_of_time(*_):
        raise BusError(f"the test ran past {SECONDS} seconds")

    signal.signal(signal.SIGALRM, out_of_time)
    signal.signal(signal.SIGTERM, out_of_time)
    signal.alarm(SECONDS)
    try:
        return run(sys.argv[1])
    except BusError as error:
        print(f"FAILED: {error}")
        return 1


if __name__ == "__main__":
    sys.exit(main())
