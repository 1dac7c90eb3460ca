"""Drives the real game binary in an X server of its own.

Each game run gets a fresh copy of the working folder (data/, system/, shared/)
with a test settings file, runs with its working directory there, and is driven
through the XTEST extension, as a player would. Screenshots are taken with the
build's window_probe, which also tells when the game has drawn frames, and kept
in the results folder.

Needs Xvfb and xdotool (Debian: xvfb, xdotool).

Every deadline (a window, a screen, an exit) is given as it holds on a quiet
machine and multiplied by E2E_TIMEOUT_SCALE from the environment (4 when unset),
so that a loaded machine only makes a run slower; a run that goes right never
waits for a deadline.

Typical use:

    config, argv = harness.parse_args()
    with harness.Display() as display:
        with harness.Game(config, display, "title") as game:
            game.start()
            game.key("Escape")
            assert game.wait_exit() == 0

A test file runs the game unless it names another program of the build, one of
the test programs in tests/drivers/, in a line of its own, in exactly this form
(a line of PROGRAM in any other form is an error):

    PROGRAM = "dialog_driver"

The build asks each file for its program and cases (FILE --list, see run_tests)
and makes each case a ctest entry; a method marked @each(values) is one case for
each value.
"""

import argparse
import collections
import ctypes
import ctypes.util
import os
import re
import select
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import unittest
import zlib

# The game samples its input once a frame (60 a second): Game.key and Game.click
# keep a key or button down until the game shows it has drawn frames since, and
# up again until it has drawn frames since that (see Game.frames_seen).

# A stillness check (Game.wait_screen's still) looks for a part of the screen
# that stays as it is for this long: more than a turn of the units' sprite clock
# (16 ticks at 60 Hz) and more than the longest rest of a screen at rest between
# two frames (30 ticks).
STILL_SPAN = 40 / 60

WINDOW_TIMEOUT = 20.0
EXIT_TIMEOUT = 10.0
SEEN_TIMEOUT = 2.0  # for the frames after an input (see Game.frames_seen)
TIMEOUT_SCALE = float(os.environ.get("E2E_TIMEOUT_SCALE", "4"))


def deadline(seconds):
    """The monotonic time by which something that takes seconds on a quiet
    machine must have happened."""
    return time.monotonic() + seconds * TIMEOUT_SCALE


def scaled(seconds):
    return seconds * TIMEOUT_SCALE

DEFAULT_SETTINGS = {
    "WindowedMode": "ON",
    "Language": "EN",
    "Music": "OFF",
    "Sound": "OFF",
}

# (cell width, cell height) of every font sheet the game loads at start.
FONT_SHEETS = {
    "system/images/fonts/standard.bmp": (8, 8),
    "system/images/fonts/lat16w.bmp": (16, 16),
    "system/images/fonts/lat12w.bmp": (12, 12),
    "system/images/fonts/solid16w.bmp": (16, 16),
    "system/images/fonts/lat32i.bmp": (32, 32),
}


class HarnessError(AssertionError):
    """A run that did not go as the test expected (a failure, not a crash)."""


Config = collections.namedtuple("Config", "binary source results")


# The exit code of a run whose cases were skipped, in part or in whole: ctest
# reports it as skipped (SKIP_RETURN_CODE), never as passed.
SKIPPED = 77


def each(*values):
    """Marks a test method that takes one argument as one case for each value:
    the case test_NAME[VALUE] calls it with VALUE."""
    def mark(method):
        method.each = values
        return method
    return mark


def _bound(method, value):
    def case(self):
        return method(self, value)
    return case


def _expand(case):
    """Puts one method for each value in place of every method marked with each."""
    for name, method in list(vars(case).items()):
        values = getattr(method, "each", None)
        if name.startswith("test_") and values is not None:
            delattr(case, name)
            for value in values:
                setattr(case, "%s[%s]" % (name, value), _bound(method, value))


def program_of(path):
    """The program a test file drives: the one its PROGRAM line names, or the game.
    A line of PROGRAM in another form, or a second one, is an error."""
    named = []
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            if not re.match(r"\s*PROGRAM\b", line):
                continue
            m = re.fullmatch(r'PROGRAM = "([A-Za-z0-9_]+)"\n?', line)
            if not m:
                raise HarnessError('%s:%d: a program is named in one form only, '
                                   'PROGRAM = "<name>_driver": %s' % (path, number, line.strip()))
            named.append(m.group(1))
    if len(named) > 1:
        raise HarnessError("%s names a program %d times" % (path, len(named)))
    return named[0] if named else "tactics"


def run_tests(module_name, case, label):
    """Runs a test file. With the one argument --list, prints the program it
    drives ("program NAME") and its cases, one a line ("case NAME", the method's
    name without "test_"). Otherwise reads the options, hands the Config to the
    module as CONFIG, runs the cases named after the options (all of them when
    none is named), prints a summary line and returns the exit code: 0 when every
    case passed, SKIPPED when none failed but one was skipped, else 1 (a run of no
    case too)."""
    module = sys.modules[module_name]
    _expand(case)
    names = unittest.defaultTestLoader.getTestCaseNames(case)
    if sys.argv[1:] == ["--list"]:
        try:
            print("program", program_of(module.__file__))
        except HarnessError as e:
            print(e, file=sys.stderr)
            return 1
        for name in names:
            print("case", name[len("test_"):])
        return 0
    module.CONFIG, rest = parse_args()
    unknown = [name for name in rest if name not in names]
    if unknown:
        print("%s: no case %s" % (label, ", ".join(unknown)))
        return 1
    suite = unittest.TestSuite(map(case, rest or names))
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    failed = len(result.failures) + len(result.errors)
    print("%s: %d run, %d failed, %d skipped; results in %s"
          % (label, result.testsRun, failed, len(result.skipped), module.CONFIG.results))
    if not result.wasSuccessful() or result.testsRun == 0:
        return 1
    return SKIPPED if result.skipped else 0


def parse_args(argv=None):
    """Reads --game, --source, --results and --probe; returns (Config, the other
    arguments)."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--game", required=True, help="the game binary")
    parser.add_argument("--source", required=True, help="the working folder to copy")
    parser.add_argument("--results", required=True, help="where screenshots and logs go")
    parser.add_argument("--probe", required=True, help="the build's window_probe program")
    args, rest = parser.parse_known_args(sys.argv[1:] if argv is None else argv)
    Display.probe_program = args.probe
    config = Config(os.path.abspath(args.game), os.path.abspath(args.source),
                    os.path.abspath(args.results))
    if not os.access(config.binary, os.X_OK):
        parser.error("not an executable: " + config.binary)
    if not os.path.isdir(config.source):
        parser.error("not a folder: " + config.source)
    return config, rest


def require_tools():
    missing = [t for t in ("Xvfb", "xdotool") if shutil.which(t) is None]
    if missing:
        raise HarnessError("missing tools: %s (Debian packages xvfb, xdotool)" % ", ".join(missing))


def read_texts(path):
    """The handle -> text table of a game text file, read as the game reads it."""
    with open(path, "rb") as f:
        data = f.read().replace(b"\r\n", b"\n").decode("latin-1")
    texts = {}
    i, n = 0, len(data)
    while i < n:
        c = data[i]
        i += 1
        if c == "#":
            end = data.find("\n", i)
            i = n if end < 0 else end + 1
        elif c == "[":
            close = data.find("]", i)
            if close < 0:
                break
            handle = data[i:close]
            i = close + 1
            while i < n and data[i] == " ":
                i += 1
            caret = data.find("^", i)
            if caret < 0:
                break
            texts.setdefault(handle, data[i:caret].replace("\n", " "))
            i = caret + 1
    return texts


def _write_atomic(path, data):
    # Two runs may share a results folder: never leave a half-written file.
    os.makedirs(os.path.dirname(path), exist_ok=True)
    fd, tmp = tempfile.mkstemp(dir=os.path.dirname(path), prefix=".part-")
    with os.fdopen(fd, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


# ---------------------------------------------------------------------------
# Images


class Screenshot:
    """One captured window, or the part of it from (left, top): size, pixels as
    (r, g, b), and the kept PNG file. Places are the window's."""

    def __init__(self, width, height, rgb, path=None, left=0, top=0):
        self.width, self.height, self.rgb, self.path = width, height, rgb, path
        self.left, self.top = left, top

    @classmethod
    def from_ppm(cls, data, path=None, left=0, top=0):
        tokens, pos = [], 0
        while len(tokens) < 4:
            m = re.compile(rb"\s*(#[^\n]*\n\s*)*(\S+)").match(data, pos)
            if not m:
                raise HarnessError("not a PPM image")
            tokens.append(m.group(2))
            pos = m.end()
        if tokens[0] != b"P6" or tokens[3] != b"255":
            raise HarnessError("unexpected PPM header %r" % tokens)
        width, height = int(tokens[1]), int(tokens[2])
        rgb = data[pos + 1:pos + 1 + width * height * 3]
        if len(rgb) != width * height * 3:
            raise HarnessError("short PPM image")
        return cls(width, height, rgb, path, left, top)

    def pixel(self, x, y):
        right, bottom = self.left + self.width, self.top + self.height
        if not (self.left <= x < right and self.top <= y < bottom):
            raise IndexError("pixel (%d, %d) outside (%d, %d, %d, %d)"
                             % (x, y, self.left, self.top, right, bottom))
        i = ((y - self.top) * self.width + x - self.left) * 3
        return tuple(self.rgb[i:i + 3])

    def _rows(self, box):
        """(left, y, the row's bytes) for each row of box, clipped to the picture."""
        right, bottom = self.left + self.width, self.top + self.height
        x0, y0, x1, y1 = box or (self.left, self.top, right, bottom)
        x0, x1 = max(x0, self.left), min(x1, right)
        for y in range(max(y0, self.top), min(y1, bottom)):
            start = ((y - self.top) * self.width + x0 - self.left) * 3
            yield x0, y, self.rgb[start:start + max(x1 - x0, 0) * 3]

    def pixels(self, box=None):
        """Yields (x, y, colour) over box = (left, top, right, bottom), right/bottom excluded."""
        for x0, y, row in self._rows(box):
            channels = iter(row)
            for x, colour in enumerate(zip(channels, channels, channels), x0):
                yield x, y, colour

    def area(self, box=None):
        """The bytes of the pixels inside box, row by row: equal for boxes that look alike."""
        return b"".join(row for _, _, row in self._rows(box))

    def colours(self, box=None):
        """A Counter of the colours inside box."""
        counter = collections.Counter()
        for _, _, row in self._rows(box):
            channels = iter(row)
            counter.update(zip(channels, channels, channels))
        return counter

    def count_not(self, colour, box=None):
        """How many pixels inside box are not of the given colour."""
        counter = self.colours(box)
        return sum(counter.values()) - counter[tuple(colour)]

    def png(self):
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
        stride = self.width * 3
        raw = b"".join(b"\0" + self.rgb[y * stride:(y + 1) * stride] for y in range(self.height))
        return (b"\x89PNG\r\n\x1a\n"
                + chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


# ---------------------------------------------------------------------------
# The X server


class _XInput:
    """Keys, buttons and pointer moves sent through the XTEST extension on one
    connection to the display, kept for all its runs: a program started for each
    press (xdotool) costs more processor time than the game drawing its frames.
    Each request is done by the server before the call returns, so what another
    client does next (the probe) comes after it."""

    _ERROR_HANDLER = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self, name):
        x11 = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
        xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")
        d, ulong, uint, i = ctypes.c_void_p, ctypes.c_ulong, ctypes.c_uint, ctypes.c_int
        for function, result, arguments in (
                (x11.XOpenDisplay, d, [ctypes.c_char_p]),
                (x11.XCloseDisplay, i, [d]),
                (x11.XSync, i, [d, i]),
                (x11.XDefaultRootWindow, ulong, [d]),
                (x11.XStringToKeysym, ulong, [ctypes.c_char_p]),
                (x11.XKeysymToKeycode, ctypes.c_ubyte, [d, ulong]),
                (x11.XTranslateCoordinates, i, [d, ulong, ulong, i, i, ctypes.POINTER(i),
                                                ctypes.POINTER(i), ctypes.POINTER(ulong)]),
                (x11.XSetErrorHandler, d, [self._ERROR_HANDLER]),
                (xtst.XTestFakeKeyEvent, i, [d, uint, i, ulong]),
                (xtst.XTestFakeButtonEvent, i, [d, uint, i, ulong]),
                (xtst.XTestFakeMotionEvent, i, [d, i, i, i, ulong])):
            function.restype, function.argtypes = result, arguments
        self._x11, self._xtst = x11, xtst
        # A window that went away must not end the harness, as Xlib's default
        # handler would: the run's own checks tell what went wrong.
        self._on_error = self._ERROR_HANDLER(lambda display, event: 0)
        x11.XSetErrorHandler(self._on_error)
        self._display = x11.XOpenDisplay(name.encode())
        if not self._display:
            raise HarnessError("cannot open the display " + name)
        self._root = x11.XDefaultRootWindow(self._display)

    def key(self, name, down):
        """Presses (down) or releases the key of an X keysym name (Escape, a, F3)."""
        keysym = self._x11.XStringToKeysym(name.encode())
        code = self._x11.XKeysymToKeycode(self._display, keysym) if keysym else 0
        if not code:
            raise HarnessError("no key for %r on the display" % name)
        self._xtst.XTestFakeKeyEvent(self._display, code, bool(down), 0)
        self._x11.XSync(self._display, False)

    def button(self, number, down):
        self._xtst.XTestFakeButtonEvent(self._display, number, bool(down), 0)
        self._x11.XSync(self._display, False)

    def move(self, x, y, window=None):
        """Moves the pointer to (x, y) in the window, or on the screen."""
        if window is not None:
            rx, ry, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
            if not self._x11.XTranslateCoordinates(self._display, int(window), self._root, x, y,
                                                   ctypes.byref(rx), ctypes.byref(ry),
                                                   ctypes.byref(child)):
                raise HarnessError("no window %s on the display" % window)
            x, y = rx.value, ry.value
        self._xtst.XTestFakeMotionEvent(self._display, -1, x, y, 0)
        self._x11.XSync(self._display, False)

    def close(self):
        self._x11.XCloseDisplay(self._display)


class Display:
    """An Xvfb of its own, on whatever display number the server picks."""

    # The build's window_probe (tests/e2e/window_probe.cpp), started once for the
    # display, takes the screenshots and tells when the game has drawn frames.
    probe_program = None

    def __init__(self, width=1024, height=768, timeout=10.0):
        require_tools()
        self.width, self.height = width, height
        self._probe = None
        self._input = None
        self._log = tempfile.TemporaryFile()
        read_fd, write_fd = os.pipe()
        try:
            self.process = subprocess.Popen(
                # No key auto-repeat (-r): a loaded machine can stretch a short
                # hold past the repeat delay, and a typed "l" would come out "lll".
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                 "%dx%dx24" % (width, height), "-nolisten", "tcp", "-noreset", "-r"],
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL,
                stdout=self._log, stderr=subprocess.STDOUT)
        finally:
            os.close(write_fd)
        try:
            number = b""
            until = deadline(timeout)
            while not number.endswith(b"\n"):
                left = until - time.monotonic()
                if left <= 0 or not select.select([read_fd], [], [], left)[0]:
                    raise HarnessError("Xvfb gave no display number" + self._server_log())
                part = os.read(read_fd, 64)
                if not part:
                    raise HarnessError("Xvfb stopped" + self._server_log())
                number += part
            self.name = ":" + number.decode().strip()
        except BaseException:
            self.close()
            raise
        finally:
            os.close(read_fd)

    def _server_log(self):
        self._log.seek(0)
        return ":\n" + self._log.read().decode(errors="replace")

    def env(self):
        return dict(os.environ, DISPLAY=self.name)

    def run(self, *args, timeout=10.0, check=True):
        """Runs an X client (xdotool) on this display; returns its stdout."""
        try:
            done = subprocess.run([str(a) for a in args], env=self.env(), stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=scaled(timeout))
        except subprocess.TimeoutExpired:
            raise HarnessError("timed out: " + " ".join(map(str, args)))
        if check and done.returncode != 0:
            raise HarnessError("%s failed (%d): %s" % (" ".join(map(str, args)), done.returncode,
                                                       done.stderr.decode(errors="replace")))
        return done.stdout

    def xdotool(self, *args, **kwargs):
        return self.run("xdotool", *args, **kwargs)

    @property
    def input(self):
        """The display's _XInput, opened at its first use."""
        if self._input is None:
            self._input = _XInput(self.name)
        return self._input

    def _ask_probe(self, command):
        """Sends a command line to the probe; returns the stream of its answers."""
        if self._probe is None or self._probe.poll() is not None:
            self._probe = subprocess.Popen([self.probe_program], env=self.env(),
                                           stdin=subprocess.PIPE, stdout=subprocess.PIPE)
        self._probe.stdin.write(command.encode() + b"\n")
        self._probe.stdin.flush()
        return self._probe.stdout

    def capture(self, window, box=None):
        """A Screenshot of the window, or of the box (left, top, right, bottom)
        of it when the probe can take that alone."""
        left, top = box[:2] if box else (0, 0)
        part = " %d %d %d %d" % (left, top, box[2] - left, box[3] - top) if box else ""
        out = self._ask_probe("shot %s%s" % (window, part))
        first = out.readline()
        if first != b"P6\n":
            raise HarnessError("no picture of window %s: %s" % (window, first.decode(errors="replace")))
        size, depth = out.readline(), out.readline()
        width, height = map(int, size.split())
        return Screenshot.from_ppm(first + size + depth + out.read(width * height * 3),
                                   left=left, top=top)

    def nudge(self, window, x, y, dx, seconds):
        """Moves the pointer from (x, y) in the window dx pixels aside and back:
        True once frames drawn with the cursor at each place showed within the
        seconds, False when they did not, None when there is no such window."""
        answer = self._ask_probe("nudge %s %d %d %d %d" % (window, x, y, dx, seconds * 1000))
        answer = answer.readline().strip()
        return None if not answer or answer.startswith(b"error") else answer == b"seen"

    def stop_server(self):
        """Ends the X server, as a desktop's logout does, after the harness's own
        connections to it: Xlib would end the harness when the server went."""
        if self._input is not None:
            self._input.close()
            self._input = None
        if self._probe is not None:
            self._probe.stdin.close()
            self._probe.wait()
            self._probe = None
        self.process.terminate()

    def park_pointer(self):
        """Puts the pointer in the far corner, away from any window of the game."""
        self.input.move(self.width - 1, self.height - 1)

    def close(self):
        if self._input is not None:
            self._input.close()
        if self._probe is not None:
            self._probe.stdin.close()
            self._probe.wait()
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        self._log.close()

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()


def _title_pattern(title):
    """An anchored xdotool (POSIX extended) pattern for the exact title; a
    character outside ASCII matches any run, as its bytes depend on the encoding."""
    out = []
    for c in title:
        if ord(c) > 127:
            out.append(".*")
        elif c in ".[]()*+?{}|^$\\":
            out.append("\\" + c)
        else:
            out.append(c)
    return "^" + "".join(out) + "$"


# US keyboard: characters typed with Shift, and keysyms of the other ones.
_SHIFTED = dict(zip('!@#$%^&*()_+{}|:"<>?~',
                    ["1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "minus", "equal",
                     "bracketleft", "bracketright", "backslash", "semicolon", "apostrophe",
                     "comma", "period", "slash", "grave"]))
_KEYSYMS = {" ": "space", "-": "minus", "=": "equal", "[": "bracketleft", "]": "bracketright",
            "\\": "backslash", ";": "semicolon", "'": "apostrophe", ",": "comma",
            ".": "period", "/": "slash", "`": "grave", "\n": "Return", "\t": "Tab"}


def keys_for(char):
    """(keysym, needs Shift) that types char on a US keyboard."""
    if char.isascii() and char.isalnum():
        return char.lower(), char.isupper()
    if char in _SHIFTED:
        return _SHIFTED[char], True
    if char in _KEYSYMS:
        return _KEYSYMS[char], False
    raise ValueError("cannot type %r" % char)


# ---------------------------------------------------------------------------
# One run of the game


class Game:
    """One run of the game in a fresh copy of the working folder.

    settings: keys merged over DEFAULT_SETTINGS, or a str written as it stands,
    or None to write no settings file. delete: paths (relative to the working
    folder) removed from the copy before the start. files: {path: bytes or str}
    written into the copy. display: a Display, or None to start with no DISPLAY.
    """

    def __init__(self, config, display, name, settings=(), delete=(), files=None):
        self.config, self.display, self.name = config, display, name
        self.results = os.path.join(config.results, name)
        os.makedirs(self.results, exist_ok=True)
        # What an earlier run of this name left (a failure screenshot) would
        # pass for this run's; the folder itself stays, a parallel run may use it.
        for entry in os.listdir(self.results):
            if not entry.startswith(".part-"):
                try:
                    os.remove(os.path.join(self.results, entry))
                except (FileNotFoundError, IsADirectoryError):
                    pass
        self.process = None
        self.window = None
        self._pointer = None  # where the pointer was last sent, in the window
        self._size = None
        self.last_shot = None
        self._exit_code = None
        self._temp = tempfile.mkdtemp(prefix="tactics-e2e-")
        self.workdir = os.path.join(self._temp, "game")
        try:
            self._prepare(settings, delete, files or {})
        except BaseException:
            shutil.rmtree(self._temp, ignore_errors=True)
            raise

    # -- the working folder

    def _prepare(self, settings, delete, files):
        shutil.copytree(self.config.source, self.workdir, symlinks=True)
        if settings is not None:
            self.write_settings(settings)
        for rel, content in files.items():
            self.write_file(rel, content)
        for rel in delete:
            self.delete(rel)
        os.makedirs(os.path.join(self._temp, "empty-path"))
        os.makedirs(os.path.join(self._temp, "home"))

    def path(self, rel):
        return os.path.join(self.workdir, rel)

    def write_file(self, rel, content):
        path = self.path(rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content.encode("latin-1") if isinstance(content, str) else content)

    def write_settings(self, settings=()):
        if not isinstance(settings, str):
            merged = dict(DEFAULT_SETTINGS, **dict(settings))
            settings = "".join("%s %s\n" % kv for kv in merged.items())
        self.write_file("data/settings.ini", settings)

    def delete(self, rel):
        path = self.path(rel)
        if os.path.isdir(path) and not os.path.islink(path):
            shutil.rmtree(path)
        elif os.path.lexists(path):
            os.remove(path)

    def texts(self, name="system", language="EN"):
        """The handle -> text table of a text file in the copy."""
        return read_texts(self.path("system/text/%s/%s.txt" % (language, name)))

    # -- running

    def start(self, wait_window=True, title=None, timeout=WINDOW_TIMEOUT, cursor=True):
        """Starts the game. With wait_window, waits for its window (titled title,
        by default the "name" text) and puts the pointer in it, where the keys go
        too, until frames show the cursor following it (not for a game whose
        cursor cannot be seen: cursor False); returns the window id."""
        if wait_window and not self.display:
            raise HarnessError("a game with no display has no window to wait for")
        env = self.display.env() if self.display else dict(os.environ)
        if not self.display:
            env.pop("DISPLAY", None)
        # xmessage on the PATH would turn every fatal message into a dialog
        # that waits for a click; the game needs nothing from the PATH.
        env["PATH"] = os.path.join(self._temp, "empty-path")
        env["HOME"] = os.path.join(self._temp, "home")
        if self.display:
            self.display.park_pointer()
        self._out = open(os.path.join(self._temp, "stdout"), "w+b")
        self._err = open(os.path.join(self._temp, "stderr"), "w+b")
        self.process = subprocess.Popen([self.config.binary], cwd=self.workdir, env=env,
                                        stdin=subprocess.DEVNULL, stdout=self._out,
                                        stderr=self._err)
        if not wait_window:
            return None
        if title is None:
            title = self.texts().get("name", "")
        self.window = self.wait_window(title, timeout)
        self._size = self.size()
        # The library misreads the first pointer motion after its window opens:
        # the pointer counts as in place once frames show the cursor following it.
        self.move(self._size[0] // 2, self._size[1] // 2)
        if cursor:
            self.frames_seen()
        return self.window

    def wait_window(self, title, timeout=WINDOW_TIMEOUT):
        """Waits for a visible window with exactly this title; fails at once if
        the game stops first, or after timeout seconds."""
        search = subprocess.Popen(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", _title_pattern(title)],
            env=self.display.env(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL)
        until = deadline(timeout)
        try:
            while search.poll() is None:
                if self.process.poll() is not None:
                    raise HarnessError("the game stopped (exit %d) before its window %r showed%s"
                                       % (self.process.returncode, title, self._output_note()))
                if time.monotonic() > until:
                    raise HarnessError("no window %r after %.0f s%s"
                                       % (title, scaled(timeout), self._output_note()))
                time.sleep(0.05)
            ids = search.stdout.read().split()
        finally:
            if search.poll() is None:
                search.kill()
            search.wait()
            search.stdout.close()
        if not ids:
            raise HarnessError("xdotool found no window %r" % title)
        self.window = ids[-1].decode()
        return self.window

    def wait_exit(self, timeout=EXIT_TIMEOUT):
        """Waits for the game to stop; returns its exit code (255 for exit(-1))."""
        try:
            self._exit_code = self.process.wait(scaled(timeout))
        except subprocess.TimeoutExpired:
            raise HarnessError("the game still runs after %.0f s%s"
                               % (scaled(timeout), self._output_note()))
        return self._exit_code

    def wait_output(self, text, timeout=5.0, stream="stdout"):
        """Waits until the game has printed text on its standard output, or on the
        stream named."""
        until = deadline(timeout)
        while text not in getattr(self, stream):
            if time.monotonic() > until:
                raise HarnessError("the game did not print %r on %s within %.0f s%s"
                                   % (text, stream, scaled(timeout), self._output_note()))
            time.sleep(0.1)

    def run(self, timeout=EXIT_TIMEOUT):
        """Starts the game without waiting for a window; returns its exit code."""
        self.start(wait_window=False)
        return self.wait_exit(timeout)

    @property
    def running(self):
        return self.process is not None and self.process.poll() is None

    @property
    def stdout(self):
        return self._read(self._out)

    @property
    def stderr(self):
        return self._read(self._err)

    @property
    def output(self):
        """Everything the game printed, stdout then stderr (Latin-1)."""
        return self.stdout + self.stderr

    def _read(self, f):
        if self.process is None:
            return ""
        f.flush()
        f.seek(0)
        return f.read().decode("latin-1")

    def _output_note(self):
        out = self.output.strip()
        return "; the game printed:\n" + out if out else "; the game printed nothing"

    # -- input (window coordinates)

    def _need_window(self):
        if self.window is None:
            raise HarnessError("the game has no window yet")

    def keydown(self, name):
        self.display.input.key(name, True)

    def keyup(self, name):
        self.display.input.key(name, False)

    def mousedown(self, button=1):
        self.display.input.button(button, True)

    def mouseup(self, button=1):
        self.display.input.button(button, False)

    def frames_seen(self):
        """Waits until the game has taken in every input sent so far. With the probe
        the pointer moves a pixel aside and back, each time until the game draws its
        cursor at the new place: a frame takes the input at its start and draws the
        cursor at its end, so the frame that shows the second move began after
        everything sent before the first. The wait ends early when the game stops
        or its window goes; when no frame shows the moves in time, it fails."""
        if self._pointer is None:
            raise HarnessError("no pointer in the window of %s to see its frames by" % self.name)
        x, y = self._pointer
        # Aside by a pixel that stays within the 32-pixel cell or button under it.
        dx = -1 if (x + 1) % 32 == 0 or x + 1 >= self._size[0] else 1
        until = deadline(SEEN_TIMEOUT)
        # A move the game missed is sent again by the next try; each try waits
        # twice as long as the one before, for a game slowed down by a busy machine.
        seconds = 0.5
        while self.running:
            left = max(until - time.monotonic(), 0.1)
            seen = self.display.nudge(self.window, x, y, dx, min(seconds, left))
            if seen is not False:
                return
            if time.monotonic() > until:
                try:
                    self.keep(self.capture(), "unseen-input")
                except HarnessError:
                    pass  # the failure below is what matters
                raise HarnessError("no frame of %s showed the pointer nudged within %.0f s after "
                                   "the input sent: the game took none of it"
                                   % (self.name, scaled(SEEN_TIMEOUT)))
            seconds *= 2

    def key(self, name):
        """Presses and releases one key (an X keysym name such as Escape, Return, a),
        each until the game has seen it."""
        self.keydown(name)
        self.frames_seen()
        self.keyup(name)
        self.frames_seen()

    def tap(self, name):
        """Presses and releases a key at once, as the quickest tap of a keyboard (or
        xdotool key) does: no frame sees it held. Returns once the game has drawn
        frames since."""
        self.keydown(name)
        self.keyup(name)
        self.frames_seen()

    def tap_click(self, x, y, button=1):
        """Moves the pointer there, then presses and releases the button at once,
        as a touchpad's tap does; returns once the game has drawn frames since."""
        self.move(x, y)
        self.frames_seen()
        self.mousedown(button)
        self.mouseup(button)
        self.frames_seen()

    def type_text(self, text):
        """Types text into a text box key by key, with Shift where a US keyboard
        needs it. A text box takes the keys from the game's key queue, where a
        press counts however short; it takes one a frame, so each key waits for
        the frames after it."""
        for char in text:
            keysym, shift = keys_for(char)
            keys = ["Shift_L", keysym] if shift else [keysym]
            for name in keys:
                self.keydown(name)
            for name in reversed(keys):
                self.keyup(name)
            self.frames_seen()

    def move(self, x, y):
        self._need_window()
        self.display.input.move(x, y, self.window)
        self._pointer = (x, y)

    def click(self, x, y, button=1):
        """Moves the pointer, then presses and releases the button, each until the
        game has seen it. The game may take the click with the pointer still a
        pixel aside (see frames_seen), so what it places at the pointer may be a
        pixel off."""
        self.move(x, y)
        self.frames_seen()
        self.mousedown(button)
        self.frames_seen()
        self.mouseup(button)
        self.frames_seen()

    def size(self):
        """(width, height) of the game window."""
        self._need_window()
        out = self.display.xdotool("getwindowgeometry", "--shell", self.window).decode()
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    # -- the screen

    def capture(self, box=None):
        """Captures the window, or only the box of it; returns it without keeping it."""
        self._need_window()
        self.last_shot = self.display.capture(self.window, box)
        return self.last_shot

    def keep(self, shot, name):
        """Keeps a shot as <results>/<run>/<name>.png."""
        shot.path = os.path.join(self.results, name + ".png")
        _write_atomic(shot.path, shot.png())
        return shot

    def screenshot(self, name):
        """Captures the window, keeps it as <results>/<run>/<name>.png, returns it."""
        return self.keep(self.capture(), name)

    def pixel(self, x, y):
        """The (r, g, b) at (x, y) of the last screenshot (one is taken if none)."""
        return (self.last_shot or self.screenshot("pixel")).pixel(x, y)

    def wait_screen(self, name, ready, timeout=5.0, still=None, box=None):
        """Screenshots until ready(shot) holds and, when still is a box, that box
        has looked the same in every shot for STILL_SPAN seconds (whatever moves
        there has stopped); keeps and returns that shot under name, or fails with
        the last one kept. With box, only that part of the window is taken, many
        times a second: a sight that lasts a few frames is not missed."""
        until = deadline(timeout)
        steady, steady_since = None, 0.0  # the still box's pixels, and since when
        while True:
            taken = time.monotonic()
            shot = self.capture(box)
            if still is not None:
                area = shot.area(still)
                if area != steady:
                    steady, steady_since = area, taken
            if ready(shot) and (still is None or taken - steady_since >= STILL_SPAN):
                return self.keep(shot, name)
            if time.monotonic() > until:
                self.keep(shot, name)
                raise HarnessError("the screen %r did not come within %.0f s (see %s)"
                                   % (name, scaled(timeout), shot.path))
            time.sleep(0.01 if box else 0.1)

    # -- the end

    def close(self, failed=False):
        try:
            if failed and self.running and self.window:
                try:
                    self.screenshot("at-failure")
                except Exception as e:  # the failure itself is what matters
                    print("note: no screenshot at failure: %s" % e, file=sys.stderr)
            if self.running:
                self.process.kill()
                self.process.wait()
            if self.process is not None:
                log = "exit code: %s\n--- stdout\n%s--- stderr\n%s" % (
                    self.process.returncode, self.stdout, self.stderr)
                _write_atomic(os.path.join(self.results, "output.txt"), log.encode("latin-1"))
                self._out.close()
                self._err.close()
        finally:
            shutil.rmtree(self._temp, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, kind, value, trace):
        self.close(failed=kind is not None)
