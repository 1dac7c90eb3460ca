"""Drives the real game binary in an X server of its own.

Each game run gets a fresh copy of the working folder (data/, system/, shared/)
with a test settings file, runs with its working directory there, and is driven
with xdotool through the XTEST extension, as a player would. Screenshots are
taken with ImageMagick's import and kept in the results folder.

Needs Xvfb, xdotool and import (Debian: xvfb, xdotool, imagemagick).

Typical use:

    config, argv = harness.parse_args()
    with harness.Display() as display:
        with harness.Game(config, display, "title") as game:
            game.start()
            game.key("Escape")
            assert game.wait_exit() == 0
"""

import argparse
import collections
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

# The game samples its input once a frame (60 a second): a key or button must
# stay down for several frames to be seen, and up again before the next press;
# on a busy machine a frame can take several times as long.
HOLD = 0.12
# Allegro misreads the first pointer motion after the window opens.
SETTLE = 0.3

WINDOW_TIMEOUT = 20.0
EXIT_TIMEOUT = 10.0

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


def run_tests(module_name, case, label):
    """Runs a test file: reads the options, hands the Config to the module as CONFIG,
    runs its TestCase (or only the tests named after the options), prints a summary
    line and returns the exit code."""
    module = sys.modules[module_name]
    module.CONFIG, rest = parse_args()
    loader = unittest.defaultTestLoader
    suite = loader.loadTestsFromNames(rest, module) if rest else loader.loadTestsFromTestCase(case)
    result = unittest.TextTestRunner(stream=sys.stdout, verbosity=2).run(suite)
    failed = len(result.failures) + len(result.errors)
    print("%s: %d run, %d failed, %d skipped; results in %s"
          % (label, result.testsRun, failed, len(result.skipped), module.CONFIG.results))
    return 0 if result.wasSuccessful() else 1


def parse_args(argv=None):
    """Reads --game, --source and --results; returns (Config, the other arguments)."""
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--game", required=True, help="the game binary")
    parser.add_argument("--source", required=True, help="the working folder to copy")
    parser.add_argument("--results", required=True, help="where screenshots and logs go")
    args, rest = parser.parse_known_args(sys.argv[1:] if argv is None else argv)
    config = Config(os.path.abspath(args.game), os.path.abspath(args.source),
                    os.path.abspath(args.results))
    if not os.access(config.binary, os.X_OK):
        parser.error("not an executable: " + config.binary)
    if not os.path.isdir(config.source):
        parser.error("not a folder: " + config.source)
    return config, rest


def require_tools():
    missing = [t for t in ("Xvfb", "xdotool", "import") if shutil.which(t) is None]
    if missing:
        raise HarnessError("missing tools: %s (Debian packages xvfb, xdotool, imagemagick)"
                           % ", ".join(missing))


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
    """One captured window: size, pixels as (r, g, b), and the kept PNG file."""

    def __init__(self, width, height, rgb, path=None):
        self.width, self.height, self.rgb, self.path = width, height, rgb, path

    @classmethod
    def from_ppm(cls, data, path=None):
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
        return cls(width, height, rgb, path)

    def pixel(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            raise IndexError("pixel (%d, %d) outside %dx%d" % (x, y, self.width, self.height))
        i = (y * self.width + x) * 3
        return tuple(self.rgb[i:i + 3])

    def pixels(self, box=None):
        """Yields (x, y, colour) over box = (left, top, right, bottom), right/bottom excluded."""
        x0, y0, x1, y1 = box or (0, 0, self.width, self.height)
        for y in range(max(y0, 0), min(y1, self.height)):
            for x in range(max(x0, 0), min(x1, self.width)):
                yield x, y, self.pixel(x, y)

    def colours(self, box=None):
        """A Counter of the colours inside box."""
        return collections.Counter(c for _, _, c in self.pixels(box))

    def count_not(self, colour, box=None):
        """How many pixels inside box are not of the given colour."""
        return sum(1 for _, _, c in self.pixels(box) if c != tuple(colour))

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


class Display:
    """An Xvfb of its own, on whatever display number the server picks."""

    def __init__(self, width=1024, height=768, timeout=10.0):
        require_tools()
        self.width, self.height = width, height
        self._log = tempfile.TemporaryFile()
        read_fd, write_fd = os.pipe()
        try:
            self.process = subprocess.Popen(
                # -r: no auto-repeat, which a key held long on a busy machine would
                # set off, typing its character twice.
                ["Xvfb", "-displayfd", str(write_fd), "-screen", "0",
                 "%dx%dx24" % (width, height), "-nolisten", "tcp", "-noreset", "-r"],
                pass_fds=(write_fd,), stdin=subprocess.DEVNULL,
                stdout=self._log, stderr=subprocess.STDOUT)
        finally:
            os.close(write_fd)
        try:
            number = b""
            deadline = time.monotonic() + timeout
            while not number.endswith(b"\n"):
                left = deadline - time.monotonic()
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
        """Runs an X client (xdotool, import) on this display; returns its stdout."""
        try:
            done = subprocess.run([str(a) for a in args], env=self.env(), stdin=subprocess.DEVNULL,
                                  capture_output=True, timeout=timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError("timed out: " + " ".join(map(str, args)))
        if check and done.returncode != 0:
            raise HarnessError("%s failed (%d): %s" % (" ".join(map(str, args)), done.returncode,
                                                       done.stderr.decode(errors="replace")))
        return done.stdout

    def xdotool(self, *args, **kwargs):
        return self.run("xdotool", *args, **kwargs)

    def park_pointer(self):
        """Puts the pointer in the far corner, away from any window of the game."""
        self.xdotool("mousemove", self.width - 1, self.height - 1)

    def close(self):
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

    def start(self, wait_window=True, title=None, timeout=WINDOW_TIMEOUT):
        """Starts the game. With wait_window, waits for its window (titled title,
        by default the "name" text) and puts the pointer in it; returns the
        window id."""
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
        self.move(self.size()[0] // 2, self.size()[1] // 2)
        time.sleep(SETTLE)
        return self.window

    def wait_window(self, title, timeout=WINDOW_TIMEOUT):
        """Waits for a visible window with exactly this title; fails at once if
        the game stops first, or after timeout seconds."""
        search = subprocess.Popen(
            ["xdotool", "search", "--sync", "--onlyvisible", "--name", _title_pattern(title)],
            env=self.display.env(), stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL)
        deadline = time.monotonic() + timeout
        try:
            while search.poll() is None:
                if self.process.poll() is not None:
                    raise HarnessError("the game stopped (exit %d) before its window %r showed%s"
                                       % (self.process.returncode, title, self._output_note()))
                if time.monotonic() > deadline:
                    raise HarnessError("no window %r after %.0f s%s"
                                       % (title, timeout, self._output_note()))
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
            self._exit_code = self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise HarnessError("the game still runs after %.0f s%s" % (timeout, self._output_note()))
        return self._exit_code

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
        self.display.xdotool("keydown", name)

    def keyup(self, name):
        self.display.xdotool("keyup", name)

    def key(self, name, hold=HOLD):
        """Presses and releases one key (an X keysym name such as Escape, Return, a)."""
        self.keydown(name)
        time.sleep(hold)
        self.keyup(name)
        time.sleep(hold)

    def type_text(self, text, hold=HOLD):
        """Types text key by key, with Shift where a US keyboard needs it."""
        for char in text:
            keysym, shift = keys_for(char)
            if shift:
                self.keydown("Shift_L")
            self.key(keysym, hold)
            if shift:
                self.keyup("Shift_L")

    def move(self, x, y):
        self._need_window()
        self.display.xdotool("mousemove", "--window", self.window, x, y)

    def click(self, x, y, button=1, hold=HOLD):
        self.move(x, y)
        time.sleep(hold)
        self.display.xdotool("mousedown", button)
        time.sleep(hold)
        self.display.xdotool("mouseup", button)
        time.sleep(hold)

    def size(self):
        """(width, height) of the game window."""
        self._need_window()
        out = self.display.xdotool("getwindowgeometry", "--shell", self.window).decode()
        values = dict(line.split("=", 1) for line in out.split())
        return int(values["WIDTH"]), int(values["HEIGHT"])

    # -- the screen

    def screenshot(self, name):
        """Captures the window, keeps it as <results>/<run>/<name>.png, returns it."""
        self._need_window()
        data = self.display.run("import", "-window", self.window, "-depth", "8", "ppm:-", timeout=20)
        path = os.path.join(self.results, name + ".png")
        shot = Screenshot.from_ppm(data, path)
        _write_atomic(path, shot.png())
        self.last_shot = shot
        return shot

    def pixel(self, x, y):
        """The (r, g, b) at (x, y) of the last screenshot (one is taken if none)."""
        return (self.last_shot or self.screenshot("pixel")).pixel(x, y)

    def wait_screen(self, name, ready, timeout=5.0):
        """Screenshots until ready(shot) holds; returns that shot, or fails with
        the last one kept under name."""
        deadline = time.monotonic() + timeout
        while True:
            shot = self.screenshot(name)
            if ready(shot):
                return shot
            if time.monotonic() > deadline:
                raise HarnessError("the screen %r did not come within %.0f s (see %s)"
                                   % (name, timeout, shot.path))
            time.sleep(0.1)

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
