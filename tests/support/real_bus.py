"""A private accessibility bus for tests, as a screen reader meets a program on a desktop.

RealBus starts Xvfb, a D-Bus session bus and the AT-SPI bus (at-spi-bus-launcher, whose bus
starts the registry), each in a process group of its own that it ends on every way out, and
raises BusError when one of them does not come up: a test on this bus fails, never skips.
Reader is the listening client, pyatspi in this process; it keeps what it hears and what
libatspi complains of on its standard error (a malformed signal is dropped there with a
"dbind-WARNING"). What it does inside Reader.caching() or Reader.in_main_loop() it does as a
screen reader's process does, inside pyatspi's own main loop, where libatspi keeps the names,
states and children it was told and answers from them; fresh_children reads past all that.
Program runs the program under test on the bus, in its own process group, driven by one command a line on its standard input and answering each with one line. libatspi
joins one bus per process: a test script starts one RealBus and one Reader.

    with RealBus() as bus:
        reader = Reader(bus, ["focus:", "object:children-changed"])
        program = Program(bus, [path, ...], reader)
        program.ask("rows 5")
        heard = reader.settle(lambda heard: len(heard) >= 2)
"""

import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


class BusError(RuntimeError):
    """The bus, the display or the program under test did not come up or did not answer."""


def _die_with_parent():
    # A process this harness started ends with it, even when the harness is killed outright.
    libc = ctypes.CDLL(None, use_errno=True)
    pr_set_pdeathsig = 1
    libc.prctl(pr_set_pdeathsig, signal.SIGKILL)


def _read_line(stream, deadline, what, meanwhile=None):
    """The next line of a pipe, waiting at most until `deadline`; while no byte is there,
    `meanwhile()` runs between short waits."""
    data = b""
    while not data.endswith(b"\n"):
        left = deadline - time.monotonic()
        if left <= 0:
            raise BusError(f"{what} did not answer in time")
        if not select.select([stream], [], [], left if meanwhile is None else min(left, 0.01))[0]:
            if meanwhile is not None:
                meanwhile()
            continue
        chunk = os.read(stream.fileno(), 1)
        if not chunk:
            raise BusError(f"{what} ended before it answered")
        data += chunk
    return data.decode().strip()


class RealBus:
    def __init__(self, startup_seconds=20, accessibility=True):
        self._startup_seconds = startup_seconds
        # Whether the desktop's accessibility is on, as its settings say to the programs.
        self._accessibility = accessibility
        self._processes = []
        self.folder = None
        self.display = None
        self.session_address = None
        self.a11y_address = None

    def __enter__(self):
        try:
            self._start()
        except BaseException:
            self.stop()
            raise
        return self

    def __exit__(self, *exc):
        self.stop()
        return False

    def environment(self, **extra):
        """The environment of a program on this bus and display, with `extra` added."""
        env = dict(os.environ)
        env.update(
            DISPLAY=self.display,
            DBUS_SESSION_BUS_ADDRESS=self.session_address,
            XDG_RUNTIME_DIR=self.folder,
            GSETTINGS_BACKEND="memory",
        )
        env.pop("AT_SPI_BUS_ADDRESS", None)
        env.update(extra)
        return env

    def spawn(self, argv, env, **kwargs):
        """Starts `argv` in a process group of its own, ended with the bus."""
        process = subprocess.Popen(
            argv, env=env, start_new_session=True, preexec_fn=_die_with_parent, **kwargs
        )
        self._processes.append(process)
        return process

    def mapped_popups(self):
        """The windows mapped on the display outside any window manager's care (menus, tool
        tips), by id."""
        def xwininfo(*args):
            return subprocess.run(
                ["xwininfo", "-display", self.display, *args],
                capture_output=True, text=True, check=False,
            ).stdout

        windows = [
            line.split()[0] for line in xwininfo("-root", "-children").splitlines()
            if line.strip().startswith("0x")
        ]
        return [
            window for window in windows
            if "Map State: IsViewable" in (info := xwininfo("-id", window))
            and "Override Redirect State: yes" in info
        ]

    def stop(self):
        """Ends every process group it started, the newest first, and removes its folder."""
        for process in reversed(self._processes):
            self._end_group(process)
        self._processes.clear()
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None

    @staticmethod
    def _end_group(process):
        for sig, wait in ((signal.SIGTERM, 3), (signal.SIGKILL, 3)):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(timeout=wait)
            except subprocess.TimeoutExpired:
                continue
            # The leader is gone; what it started in its group goes too.
            try:
                os.killpg(process.pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
            return

    def _start(self):
        deadline = time.monotonic() + self._startup_seconds
        self.folder = tempfile.mkdtemp(prefix="corvane-bus-")
        os.chmod(self.folder, 0o700)
        base = dict(os.environ, XDG_RUNTIME_DIR=self.folder, GSETTINGS_BACKEND="memory")

        for binary in ("Xvfb", "dbus-daemon", "xwininfo"):
            if shutil.which(binary) is None:
                raise BusError(f"{binary} is not installed (tools/install-deps.sh installs it)")
        if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
            raise BusError("at-spi-bus-launcher is missing (tools/install-deps.sh installs it)")

        # Xvfb picks a free display and writes its number once it accepts clients.
        read_end, write_end = os.pipe()
        self.spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", "-noreset"],
            base, pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
        )
        os.close(write_end)
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            self.display = ":" + _read_line(pipe, deadline, "Xvfb")

        read_end, write_end = os.pipe()
        self.spawn(
            ["dbus-daemon", "--session", "--nofork", "--nopidfile",
             f"--print-address={write_end}"],
            base, pass_fds=(write_end,), stdout=subprocess.DEVNULL,
        )
        os.close(write_end)
        with os.fdopen(read_end, "rb", buffering=0) as pipe:
            self.session_address = _read_line(pipe, deadline, "dbus-daemon")

        self.spawn(
            [AT_SPI_BUS_LAUNCHER, "--launch-immediately", f"--a11y={int(self._accessibility)}",
             f"--screen-reader={int(self._accessibility)}"],
            self.environment(), stdout=subprocess.DEVNULL,
        )
        self.a11y_address = self._wait_for_a11y_bus(deadline)

    def _wait_for_a11y_bus(self, deadline):
        from gi.repository import Gio, GLib

        connection = Gio.DBusConnection.new_for_address_sync(
            self.session_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
            None, None,
        )
        try:
            while time.monotonic() < deadline:
                try:
                    reply = connection.call_sync(
                        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                        None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                        1000, None,
                    )
                    return reply.unpack()[0]
                except GLib.Error:
                    time.sleep(0.1)
        finally:
            connection.close_sync(None)
        raise BusError("the accessibility bus did not come up")


class Heard:
    """One event as the reader heard it."""

    def __init__(self, event):
        self.type = event.type
        self.detail1 = event.detail1
        self.detail2 = event.detail2
        self.source = describe(event.source)
        self.element = event.source
        # For children-changed the child as an object reference; anything else means the
        # signal was not what the bus expects.
        self.child = describe(event.any_data) if _is_accessible(event.any_data) else None
        # For a property change, the new text (a name, a description).
        self.text = event.any_data if isinstance(event.any_data, str) else None

    def __repr__(self):
        told = "" if self.text is None else f" text={self.text!r}"
        return (
            f"{self.type}({self.detail1}, {self.detail2}) {self.source} child={self.child}{told}"
        )


def _is_accessible(value):
    import pyatspi

    return isinstance(value, pyatspi.Accessible)


NO_ANSWER = "(no answer)"


def describe(accessible):
    """"name (role)", or NO_ANSWER for an element that is gone."""
    try:
        return f"{accessible.name} ({accessible.getRoleName()})"
    except Exception:  # the program no longer knows the element
        return NO_ANSWER


class Reader:
    """The listening client, as a screen reader: it registers for `events` and keeps them."""

    def __init__(self, bus, events):
        os.environ.update(
            DISPLAY=bus.display,
            DBUS_SESSION_BUS_ADDRESS=bus.session_address,
            AT_SPI_BUS_ADDRESS=bus.a11y_address,
        )
        # libatspi tells of a signal it drops on the standard error alone.
        sys.stderr.flush()
        self._stderr = os.dup(2)
        self._log = tempfile.TemporaryFile()
        os.dup2(self._log.fileno(), 2)

        import pyatspi
        from gi.repository import GLib

        self._pyatspi = pyatspi
        self._context = GLib.MainContext.default()
        self._heard = []
        self._types = list(events)
        pyatspi.Registry.registerEventListener(self._hear, *self._types)

    def close(self):
        """Stops listening and gives the standard error back, with what it caught written to it."""
        if self._stderr is None:
            return
        self._pyatspi.Registry.deregisterEventListener(self._hear, *self._types)
        sys.stderr.flush()
        os.dup2(self._stderr, 2)
        os.close(self._stderr)
        self._stderr = None
        sys.stderr.write(self.errors())

    def errors(self):
        """What libatspi wrote to the standard error so far."""
        self._log.seek(0)
        return self._log.read().decode(errors="replace")

    def warnings(self):
        """The warnings of signals libatspi could not read."""
        return [line for line in self.errors().splitlines() if "invalid signature" in line]

    def _hear(self, event):
        self._heard.append(Heard(event))

    def take(self):
        """What was heard since the last call, as it is now."""
        heard, self._heard = self._heard, []
        return heard

    def caching(self, act):
        """Runs `act()` inside pyatspi's own main loop and answers what it answers: there
        libatspi keeps what it was told of each element and answers from it, as in a screen
        reader's process, so a change it was not told of goes unnoticed."""
        outcome = {}

        def script():
            outcome["value"] = act()
            return
            yield

        self.in_main_loop(script())
        return outcome.get("value")

    def pump(self, seconds):
        """Runs the reader's event loop for `seconds`."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if not self._context.iteration(False):
                time.sleep(0.005)

    def settle(self, awaited=None, quiet=1.0, limit=20):
        """What was heard since the last call, once `awaited` (a test of the events heard) holds
        and then nothing new came for `quiet` seconds; at most `limit` seconds, as a loaded
        machine may be slow to tell."""
        deadline = time.monotonic() + limit
        while awaited is not None and not awaited(self._heard) and time.monotonic() < deadline:
            self.pump(0.05)
        count = -1
        while count != len(self._heard) and time.monotonic() < deadline:
            count = len(self._heard)
            self.pump(quiet)
        heard, self._heard = self._heard, []
        return heard

    def application(self, name, seconds=10):
        """The accessible application called `name`, once it is on the bus."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            desktop = self._pyatspi.Registry.getDesktop(0)
            for app in desktop:
                if app is not None and app.name == name:
                    return app
            self.pump(0.1)
        raise BusError(f"{name} did not show on the accessibility bus")

    def in_main_loop(self, script):
        """Runs `script`, a generator, inside pyatspi's own main loop, as a screen reader's process
        runs: there libatspi keeps what it is told of names and children. Each number the script
        yields is how many seconds the loop runs before the script goes on."""
        import pyatspi
        from gi.repository import GLib

        failure = []

        def step():
            try:
                GLib.timeout_add(int(next(script) * 1000), step)
            except StopIteration:
                pyatspi.Registry.stop()
            except BaseException as error:  # handed to the caller once the loop has stopped
                failure.append(error)
                pyatspi.Registry.stop()
            return False

        GLib.idle_add(step)
        pyatspi.Registry.start()
        if failure:
            raise failure[0]

    def until_quiet(self, quiet=1.0, limit=20):
        """For a script in the main loop: lets the loop run until nothing new was heard for
        `quiet` seconds, at most `limit` seconds."""
        deadline = time.monotonic() + limit
        count = -1
        while count != len(self._heard) and time.monotonic() < deadline:
            count = len(self._heard)
            yield quiet

    def press(self, keysym):
        """Presses and releases a key as the keyboard does (X keysym, e.g. 0xff09 for Tab)."""
        self._pyatspi.Registry.generateKeyboardEvent(keysym, None, self._pyatspi.KEY_SYM)


def fresh_children(bus, accessible):
    """What a reader that keeps nothing reads of the children of `accessible`: asked over the bus
    itself, past libatspi and all it keeps, "name (role)" of each child, in order."""
    from gi.repository import Gio, GLib

    connection = Gio.DBusConnection.new_for_address_sync(
        bus.a11y_address,
        Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None,
    )

    def call(owner, path, interface, method, arguments, reply):
        return connection.call_sync(
            owner, path, interface, method, arguments, GLib.VariantType.new(reply),
            Gio.DBusCallFlags.NONE, 5000, None,
        ).unpack()

    try:
        children = call(accessible.app.bus_name, accessible.path, "org.a11y.atspi.Accessible",
                        "GetChildren", None, "(a(so))")[0]
        described = []
        for owner, path in children:
            name = call(owner, path, "org.freedesktop.DBus.Properties", "Get",
                        GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name")), "(v)")[0]
            role = call(owner, path, "org.a11y.atspi.Accessible", "GetRoleName", None, "(s)")[0]
            described.append(f"{name} ({role})")
        return described
    finally:
        connection.close_sync(None)


class Program:
    """The program under test, on the bus's display and buses, in its own process group."""

    def __init__(self, bus, argv, reader, env=None, ready_seconds=30):
        self._reader = reader
        self._process = bus.spawn(
            argv, bus.environment(**(env or {})), stdin=subprocess.PIPE, stdout=subprocess.PIPE
        )
        greeting = self._reply(ready_seconds)
        if greeting != "ready":
            raise BusError(f"the program said {greeting!r} instead of ready")

    def ask(self, command, seconds=20):
        """Sends one command and answers the program's reply, hearing events meanwhile."""
        self._process.stdin.write(command.encode() + b"\n")
        self._process.stdin.flush()
        return self._reply(seconds)

    def finish(self, seconds=10):
        """Asks the program to quit; answers its exit status."""
        self._process.stdin.close()
        try:
            return self._process.wait(timeout=seconds)
        except subprocess.TimeoutExpired:
            raise BusError("the program did not quit") from None

    def _reply(self, seconds):
        try:
            return _read_line(
                self._process.stdout, time.monotonic() + seconds, "the program",
                lambda: self._reader.pump(0.01),
            )
        except BusError:
            if self._process.poll() is None:
                raise
            raise BusError(f"the program ended with status {self._process.returncode}") from None
