"""Runs a bench program on a private display and accessibility bus, as on a desktop: once with the
desktop's accessibility off, once with it on and no screen reader listening, and, with
--listener, once more with a reader listening to every event as a screen reader does. Prints
each run's output under its name; the program says itself what it measured.

Usage: on_accessibility_bus.py [--listener] PROGRAM [ARGUMENTS...]
"""

import os
import subprocess
import sys
import threading

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "support"))

from real_bus import RealBus, Reader  # noqa: E402


def run(argv, accessibility, listener):
    with RealBus(accessibility=accessibility) as bus:
        env = {"QT_QPA_PLATFORM": "xcb"}
        if accessibility:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        reader = None
        if listener:
            reader = Reader(bus, ["object:", "window:", "focus:"])
        try:
            program = bus.spawn(argv, bus.environment(**env), stdout=subprocess.PIPE)
            done = threading.Event()
            output = []
            # The reader hears the program's events while it runs, as a screen reader does.
            threading.Thread(
                target=lambda: (output.append(program.communicate()[0]), done.set()), daemon=True
            ).start()
            while not done.is_set():
                if reader is not None:
                    reader.pump(0.05)
                else:
                    done.wait(0.05)
            return program.returncode, output[0].decode()
        finally:
            if reader is not None:
                reader.close()


def main():
    args = sys.argv[1:]
    listener = bool(args) and args[0] == "--listener"
    if listener:
        args = args[1:]
    if not args:
        print(__doc__)
        return 2
    runs = [("accessibility off", False, False), ("accessibility on, no listener", True, False)]
    if listener:
        runs.append(("accessibility on, a reader listening", True, True))
    status = 0
    for name, accessibility, listens in runs:
        code, output = run(args, accessibility, listens)
        print(f"== {name}")
        print(output, end="")
        status = status or code
    return status


if __name__ == "__main__":
    sys.exit(main())
