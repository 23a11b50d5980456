"""Runs the real program as a user meets it: on a virtual X display with a window manager,
its own D-Bus session and accessibility bus, keys and pointer moves sent from outside with
xdotool, and everything read back through AT-SPI as a screen reader reads it.

Every wait polls a condition until it holds or a time limit passes; on timeout the failure
says what was expected and what was read last. Every process started here is ended by its
process id when the session closes, and dies with this script if the script is killed.
"""

import os
import re
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time

# Generous, because the build machine is often busy; a passing run never waits this long.
LIMIT = float(os.environ.get("SKYLORE_OUTSIDE_TIMEOUT", "20"))
VERBOSE = os.environ.get("SKYLORE_OUTSIDE_VERBOSE", "") not in ("", "0")
SCREEN = (1024, 768)
APP_NAME = "Skylore - USA"

def say(text):
    """Prints what a scenario read, when asked to (SKYLORE_OUTSIDE_VERBOSE=1)."""
    if VERBOSE:
        print(text, flush=True)


class Timeout(AssertionError):
    pass


def wait_for(expected, read, accept=bool, limit=None, pump=None):
    """Calls read() until accept(value) holds and returns that value. Errors from read()
    count as "not yet" (objects come and go while a window changes)."""
    limit = LIMIT if limit is None else limit
    deadline = time.monotonic() + limit
    last = "<nothing read>"
    while True:
        if pump:
            pump()
        try:
            value = read()
            if accept(value):
                return value
            last = repr(value)
        except Exception as error:  # noqa: BLE001 - any failure to read is retried
            last = f"{type(error).__name__}: {error}"
        if time.monotonic() > deadline:
            raise Timeout(f"waited {limit:.0f} s for {expected}; last read: {last}")
        time.sleep(0.05)


def _identity(pid):
    """The process id with the process's start time, so that a reused id is never taken for
    a process of ours; None once the process has ended."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
    except OSError:
        return None
    return None if fields[0] == "Z" else (pid, fields[19])


def _descendants(pid):
    """Identities of the processes below pid (the bus daemon and services that a started
    process started in turn)."""
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                parent = int(stat.read().rsplit(")", 1)[1].split()[1])
            children.setdefault(parent, []).append(int(entry))
        except (OSError, IndexError, ValueError):
            continue
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(_identity(child))
            todo.append(child)
    return [identity for identity in found if identity]


def _signal(identity, number):
    if _identity(identity[0]) == identity:
        try:
            os.kill(identity[0], number)
        except ProcessLookupError:
            pass


# Runs Orca with its debug log written line by line (Orca buffers it in blocks), and without
# its refusal to start beside another Orca of the same user: scenarios run side by side, each
# on its own display and buses. Arguments: the log, the preferences folder.
_ORCA_LINE_BUFFERED = """
import builtins, runpy, sys
log, prefs = sys.argv[1:3]
plain_open = builtins.open
def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log:
        return plain_open(file, mode, 1, *args[1:], **kwargs)
    return plain_open(file, mode, *args, **kwargs)
builtins.open = line_buffered_open
sys.argv = ["/usr/bin/orca", "--debug-file=" + log, "--user-prefs=" + prefs]
orca = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")
orca["main"].__globals__["otherOrcas"] = lambda: []
sys.exit(orca["main"]())
"""


def _on_sigterm(signum, frame):
    raise SystemExit(f"stopped by signal {signum}")


class Session:
    """Xvfb, a session bus, the accessibility bus with its registry, openbox and the program.

    Use as a context manager; `app` is the program's AT-SPI application once it is up.
    `screen` sizes the display; `program_env` adds to the program's environment; with
    `wayland` the Wayland compositor weston runs in the X display instead of openbox, and the
    program draws on it, as on a Wayland desktop."""

    def __init__(self, program, screen=SCREEN, program_env=None, wayland=False, orca=False):
        self.program_path = program
        self.orca = orca
        self.screen = screen
        self.program_env = program_env or {}
        self.wayland = wayland
        self.processes = []
        self.program = None
        self.app = None
        self.events = []
        self.focus_gains = []
        self.tmp = tempfile.mkdtemp(prefix="skylore-outside-")
        os.chmod(self.tmp, 0o700)
        self.log_path = os.path.join(self.tmp, "program.log")

    # -- start and stop -------------------------------------------------------------------

    def __enter__(self):
        signal.signal(signal.SIGTERM, _on_sigterm)
        try:
            self._start()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, kind, value, trace):
        if kind is not None and self.program is not None:
            self._print_program_log()
        self.close()
        return False

    def _spawn(self, args, env, **kwargs):
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        kwargs.setdefault("stderr", subprocess.DEVNULL)
        # A killed test must not leave an X server or a bus behind on a shared machine.
        process = subprocess.Popen(["setpriv", "--pdeathsig", "TERM", "--", *args], env=env,
                                   **kwargs)
        self.processes.append(process)
        return process

    def _start(self):
        env = {k: v for k, v in os.environ.items()
               if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM",
                            "DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS",
                            "SESSION_MANAGER")}
        # Kept away from the user's settings and runtime files.
        for name in ("XDG_RUNTIME_DIR", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            path = os.path.join(self.tmp, name.lower())
            os.makedirs(path, mode=0o700, exist_ok=True)
            env[name] = path
        env["HOME"] = self.tmp

        # The server picks a free display itself, so parallel runs never collide.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0",
                     f"{self.screen[0]}x{self.screen[1]}x24", "-nolisten", "tcp"],
                    env, pass_fds=(write_end,))
        os.close(write_end)
        env["DISPLAY"] = ":" + self._read_line(read_end, "Xvfb to report its display")
        os.close(read_end)

        bus = self._spawn(["dbus-daemon", "--session", "--nofork", "--print-address",
                           f"--address=unix:dir={self.tmp}"], env, stdout=subprocess.PIPE)
        env["DBUS_SESSION_BUS_ADDRESS"] = self._read_line(
            bus.stdout.fileno(), "the session bus to report its address")

        self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately", "--a11y=1"],
                    env)
        from gi.repository import Gio, GLib

        self._GLib = GLib
        session = Gio.DBusConnection.new_for_address_sync(
            env["DBUS_SESSION_BUS_ADDRESS"],
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        a11y_address = wait_for(
            "the accessibility bus (org.a11y.Bus.GetAddress)",
            lambda: session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus",
                                      "GetAddress", None, GLib.VariantType("(s)"),
                                      Gio.DBusCallFlags.NONE, 2000, None).unpack()[0])
        session.close_sync(None)

        # Started here rather than on demand, so that the program finds it at once.
        self._spawn(["/usr/libexec/at-spi2-registryd"],
                    dict(env, AT_SPI_BUS_ADDRESS=a11y_address))
        a11y = Gio.DBusConnection.new_for_address_sync(
            a11y_address,
            Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
            | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)
        wait_for("the AT-SPI registry on the accessibility bus",
                 lambda: a11y.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus",
                                        "org.freedesktop.DBus", "NameHasOwner",
                                        GLib.Variant("(s)", ("org.a11y.atspi.Registry",)),
                                        GLib.VariantType("(b)"), Gio.DBusCallFlags.NONE,
                                        2000, None).unpack()[0])
        a11y.close_sync(None)

        program_env = dict(env, QT_QPA_PLATFORM="xcb")
        if self.wayland:
            socket = "skylore-outside"
            self._spawn(["weston", "--backend=x11-backend.so", f"--socket={socket}",
                         f"--width={self.screen[0]}", f"--height={self.screen[1]}"], env)
            wait_for("weston to start", lambda: os.path.exists(
                os.path.join(env["XDG_RUNTIME_DIR"], socket)))
            program_env.update(QT_QPA_PLATFORM="wayland", WAYLAND_DISPLAY=socket)
        else:
            wm_ready = os.path.join(self.tmp, "wm-ready")
            self._spawn(["openbox", "--sm-disable", "--startup", f"touch {wm_ready}"], env)
            wait_for("openbox to start", lambda: os.path.exists(wm_ready))

        self.env = env
        if self.orca:
            self._start_orca(a11y_address)
        # pyatspi connects when first imported, so the buses must be known by then.
        os.environ.update(DISPLAY=env["DISPLAY"],
                          DBUS_SESSION_BUS_ADDRESS=env["DBUS_SESSION_BUS_ADDRESS"],
                          AT_SPI_BUS_ADDRESS=a11y_address, XDG_RUNTIME_DIR=env["XDG_RUNTIME_DIR"])
        import pyatspi

        self.pyatspi = pyatspi
        pyatspi.Registry.registerEventListener(
            self._record, "object:property-change:accessible-name",
            "object:state-changed:focused", "object:state-changed:showing")

        # Qt 6.4 finds the accessibility bus through the session bus; given the address
        # in AT_SPI_BUS_ADDRESS it connects but never registers, so that stays unset here.
        program_env.update(QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", **self.program_env)
        log = open(self.log_path, "w")
        self.program = self._spawn([self.program_path], program_env,
                                   stdout=log, stderr=subprocess.STDOUT)
        log.close()
        desktop = pyatspi.Registry.getDesktop(0)
        self.app = wait_for(
            f"the application '{APP_NAME}' on the accessibility bus",
            lambda: next((a for a in desktop if a is not None and a.name == APP_NAME), None),
            pump=self.pump)
        self.main = self.window(APP_NAME, role="frame")
        if self.wayland or self.screen != SCREEN:
            return
        # Every scenario points at controls, which a window partly off the screen hides.
        left, top, width, height = self.outer_frame(self.main)
        if left < 0 or top < 0 or left + width > SCREEN[0] or top + height > SCREEN[1]:
            raise AssertionError(f"the main window lies partly off the {SCREEN[0]} x "
                                 f"{SCREEN[1]} screen: its frame is at ({left}, {top}), "
                                 f"{width} x {height}")

    def _start_orca(self, a11y_address):
        """Orca, the screen reader, with speech kept away (speech-dispatcher could hang it)
        and every utterance in its debug log, which speech() reads back."""
        env = dict(self.env, AT_SPI_BUS_ADDRESS=a11y_address, SPEECHD_CMD="/bin/false",
                   SPEECHD_ADDRESS="unix_socket:" + os.path.join(self.tmp, "no-speechd"))
        subprocess.run(["gsettings", "set", "org.gnome.desktop.interface",
                        "toolkit-accessibility", "true"], env=env, check=True, timeout=LIMIT)
        self.orca_log = os.path.join(self.tmp, "orca-debug.out")
        self._spawn(["/usr/bin/python3", "-c", _ORCA_LINE_BUFFERED, self.orca_log,
                     os.path.join(self.tmp, "orca-prefs")], env)
        self.wait("Orca to start speaking", lambda: self.speech(),
                  accept=lambda spoken: any("Screen reader on" in u for u in spoken))

    def speech(self, since=0):
        """Every utterance Orca has made, in order, from the index `since` on."""
        try:
            with open(self.orca_log, encoding="utf-8", errors="replace") as log:
                text = log.read()
        except FileNotFoundError:
            return []
        # Each record starts with its time; a text of several lines goes on, indented, on
        # the lines that follow. The voice, when there is one, follows the closing quote.
        records = re.split(r"^\d\d:\d\d:\d\d\.\d+ - ", text, flags=re.M)
        spoken = []
        for record in records:
            if record.startswith("SPEECH OUTPUT: '"):
                utterance = record[len("SPEECH OUTPUT: '"):].rstrip("\n")
                utterance = re.sub(r"'( voice=\w+)?( ?\{.*\})?$", "", utterance)
                spoken.append(re.sub(r"\n {18}", "\n", utterance))
        return spoken[since:]

    def _read_line(self, fd, expected):
        data = b""
        deadline = time.monotonic() + LIMIT
        while not data.endswith(b"\n"):
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                raise Timeout(f"waited {LIMIT:.0f} s for {expected}; read: {data!r}")
            chunk = os.read(fd, 256)
            if not chunk:
                raise AssertionError(f"{expected}: it exited; read: {data!r}")
            data += chunk
        return data.decode().strip()

    def close(self):
        """Ends what the started processes started (so that their parents reap them), then
        the started processes, newest first."""
        started_by_them = [identity for process in self.processes
                           for identity in _descendants(process.pid)]
        for identity in started_by_them:
            _signal(identity, signal.SIGTERM)
        deadline = time.monotonic() + 5
        while time.monotonic() < deadline and any(
                _identity(identity[0]) == identity for identity in started_by_them):
            time.sleep(0.02)
        for identity in started_by_them:
            _signal(identity, signal.SIGKILL)
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
        for process in self.processes:
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
        self.processes = []
        shutil.rmtree(self.tmp, ignore_errors=True)

    def _print_program_log(self):
        try:
            with open(self.log_path) as log:
                text = log.read().strip()
        except OSError:
            return
        if text:
            print("--- program output ---\n" + text, file=sys.stderr)

    # -- events -----------------------------------------------------------------------------

    def _record(self, event):
        if event.type.startswith("object:state-changed:focused") and event.detail1:
            self.focus_gains.append(event.source)
        try:
            self.events.append((event.type, event.detail1, event.source.name))
        except Exception:  # noqa: BLE001 - the source may already be gone
            self.events.append((event.type, event.detail1, None))

    def pump(self):
        """Lets pyatspi take in the events the program has sent."""
        context = self._GLib.MainContext.default()
        while context.iteration(False):
            pass

    def wait(self, expected, read, accept=bool, limit=None):
        return wait_for(expected, read, accept, limit, pump=self.pump)

    # -- reading ----------------------------------------------------------------------------

    def has_state(self, acc, state):
        return getattr(self.pyatspi, "STATE_" + state.upper()) in acc.getState().getStates()

    def window(self, name, role=None, why=""):
        """A top-level window of the program, once it is showing and active (has the
        keyboard)."""
        def find():
            for child in self.app:
                if child is not None and child.name == name and (
                        role is None or child.getRoleName() == role) and \
                        self.has_state(child, "active"):
                    return child
            return None
        return self.wait(f"a window '{name}' to show and take the keyboard {why}".strip(), find)

    def windows(self):
        return [child.name for child in self.app if child is not None]

    def find(self, root, role, name=None, description=None):
        """The first showing object below root with this role (any when None) whose name
        equals `name` and whose description starts with `description`, waiting until there
        is one. Rows of lists and grids and the menus are not searched: reading them through
        AT-SPI one by one is slow, and their own queries (items, cell) read them."""
        want = " ".join(f"{k} {v!r}" for k, v in (("role", role), ("name", name),
                                                    ("description", description)) if v)

        def matches(acc):
            return ((role is None or acc.getRoleName() == role)
                    and (name is None or acc.name == name)
                    and (description is None or acc.description.startswith(description)))

        def search():
            todo = [root]
            while todo:
                acc = todo.pop(0)
                if acc is None or (acc is not root and not self.has_state(acc, "showing")):
                    continue
                if acc is not root and matches(acc):
                    return acc
                if acc.getRoleName() not in ("list", "table", "menu bar"):
                    todo.extend(acc)
            raise LookupError("not found")
        return self.wait(f"an object with {want}", search)

    def page(self, caption):
        """The tab page with this caption (without its access key)."""
        return self.find(self.main, "filler", name=caption)

    def items(self, acc):
        """The texts of a list's items, in order."""
        return [child.name for child in acc if child is not None]

    def selected(self, acc):
        """The texts of a list's highlighted items (Qt 6.4 offers no Selection interface)."""
        return [child.name for child in acc
                if child is not None and self.has_state(child, "selected")]

    def cell(self, table, row, col):
        return table.queryTable().getAccessibleAt(row, col).name

    def labelled_by(self, acc):
        """Names of the objects that label acc (its labelled-by relation)."""
        names = []
        for relation in acc.getRelationSet():
            if relation.getRelationType() == self.pyatspi.RELATION_LABELLED_BY:
                names.extend(relation.getTarget(i).name for i in range(relation.getNTargets()))
        return names

    def centre(self, acc):
        box = acc.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x + box.width // 2, box.y + box.height // 2

    def extents(self, acc):
        box = acc.queryComponent().getExtents(self.pyatspi.DESKTOP_COORDS)
        return box.x, box.y, box.width, box.height

    # -- input ------------------------------------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True,
                       stdout=subprocess.DEVNULL, timeout=LIMIT)

    def key(self, *keys, pause=None):
        """Presses keys in turn; "alt+m" holds Alt, presses and releases M, then lets go of
        Alt, the order in which a careful typist's fingers move. With a pause (seconds) the
        fingers wait that long between moves, as a screen reader, which sees every key before
        the program does, needs."""
        wait = ["sleep", str(pause)] if pause else []
        strokes = []
        for key in keys:
            *held, last = key.split("+")
            strokes += [part for mod in held for part in ("keydown", mod, *wait)]
            strokes += ["key", last, *wait]
            strokes += [part for mod in reversed(held) for part in ("keyup", mod, *wait)]
        self.xdotool(*strokes)

    def type(self, text):
        self.xdotool("type", text)

    def x_window(self, window):
        """The X window id of one of the program's top-level windows."""
        found = subprocess.run(
            ["xdotool", "search", "--all", "--onlyvisible", "--pid", str(self.program.pid),
             "--name", f"^{window.name}$"],
            env=self.env, capture_output=True, text=True, timeout=LIMIT).stdout.split()
        if len(found) != 1:
            raise LookupError(f"X windows titled {window.name!r}: {found!r}")
        return found[0]

    def x_property(self, window, name):
        """The value of an X property of one of the program's top-level windows, as xprop
        prints it after the "=" (empty when the window has none)."""
        printed = subprocess.run(["xprop", "-id", self.x_window(window), name], env=self.env,
                                 capture_output=True, text=True, timeout=LIMIT).stdout
        return printed.split("=", 1)[1].strip() if "=" in printed else ""

    def outer_frame(self, window):
        """A top-level window's outer frame as the window manager placed it on the screen:
        (left, top, width, height), once two readings in a row agree."""
        def read():
            wid = self.x_window(window)
            info, frame = (subprocess.run(args, env=self.env, capture_output=True, text=True,
                                          timeout=LIMIT).stdout
                           for args in (["xwininfo", "-id", wid],
                                        ["xprop", "-id", wid, "_NET_FRAME_EXTENTS"]))
            left, right, top, bottom = (int(n) for n in frame.split("=", 1)[1].split(","))

            def field(name):
                return int(re.search(name + r":\s+(-?\d+)", info).group(1))
            return (field("Absolute upper-left X") - left, field("Absolute upper-left Y") - top,
                    field("Width") + left + right, field("Height") + top + bottom)

        readings = []

        def settled():
            readings.append(read())
            return readings[-1] if readings[-2:-1] == readings[-1:] else None
        return self.wait(f"the frame of '{window.name}' to settle", settled)

    def point_at(self, acc):
        """Moves the pointer onto the middle of acc, passing over it as a hand would.

        The move is made relative to acc's window as X has it: while a window manager is
        still moving a window, the program's idea of where the window is (which AT-SPI
        reports) runs ahead of the screen."""
        window = acc
        while window.getRoleName() not in ("frame", "dialog", "window"):
            window = window.parent
        left, top, _, _ = self.extents(window)
        x, y = (n - origin for n, origin in zip(self.centre(acc), (left, top)))
        wid = self.x_window(window)
        self.xdotool("mousemove", "--window", wid, str(x - 3), str(y - 3),
                     "mousemove", "--window", wid, str(x), str(y))

    def click(self, acc, times=1):
        self.point_at(acc)
        self.xdotool("click", "--repeat", str(times), "--delay", "80", "1")

    def tab_to(self, acc, expected, most=8):
        """Presses Tab until acc has the focus, as a user listening to the focus does."""
        for _ in range(most):
            if self.has_state(acc, "focused"):
                return
            seen = len(self.focus_gains)
            self.key("Tab")
            gained = self.wait("the focus to move after Tab",
                               lambda: self.focus_gains[seen:])
            # A list or grid first focuses its current item, then itself.
            if any(g == acc or g.parent == acc for g in gained if g is not None):
                break
            # On a loaded machine Qt now and then takes the release of Alt after an access
            # key for a tap of Alt alone, and puts the menu bar in keyboard mode, where Tab
            # walks the menus; Esc leaves it, as it would for a user.
            if any(g is not None and g.getRoleName() == "menu item" for g in gained):
                self.key("Escape")
        self.wait(f"{expected} to have the keyboard focus",
                  lambda: self.has_state(acc, "focused") or self.describe_focus(),
                  accept=lambda result: result is True)

    def describe_focus(self):
        return "focus went to " + ", ".join(
            f"{g.getRoleName()} {g.name!r}" for g in self.focus_gains[-4:] if g is not None)

    def program_exit(self):
        """Waits for the program to end and returns its exit status."""
        return self.wait("the program to exit", lambda: self.program.poll(),
                         accept=lambda code: code is not None)
