"""The idle benchmark: the CPU the game takes on each of its screens at rest
(the title page, the help viewer, the map editor and a battle with the banner
over and nothing selected), against a bare window of the same library, both in
one X server side by side. The game is driven from screen to screen with real
input, as the whole-program runs drive it.

Run: python3 idle_ratio.py --game BINARY --bare BARE_WINDOW --source GAME_FOLDER
     [--rounds N] [--seconds S] [--screens NAME,...]
Prints each round's share of a core for both and their ratio, then each
screen's median ratio with its goal.
"""

import argparse
import glob
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import fixtures  # noqa: E402
import harness  # noqa: E402
import test_battle  # noqa: E402
import test_editor  # noqa: E402
import test_front  # noqa: E402
import test_help  # noqa: E402

GOAL = 1.15


def machine_load():
    """The load average of the last minute, said with each figure."""
    with open("/proc/loadavg") as f:
        return f.read().split()[0]
SETTLE = 2.0  # seconds on a screen before its first round


def thread_seconds(pid):
    """CPU time of each thread of the process so far, by thread id (nanosecond counters)."""
    times = {}
    for stat in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(stat) as f:
                times[int(stat.split("/")[4])] = int(f.read().split()[0]) / 1e9
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return times


def cpu_seconds(pid):
    """CPU time of every thread of the process so far."""
    return sum(thread_seconds(pid).values())


# -- the screens: each is entered from the title page and left back to it; the
# pointer rests at the given place of the game window while it is measured.

def title_enter(game):
    game.wait_screen("title", fixtures.title_ready, timeout=10)


def title_leave(game):
    pass


def help_enter(game):
    game.click(*test_front.HELP)
    game.move(*test_help.AWAY)
    game.wait_screen("help", test_help.viewer_up, timeout=10)


def help_leave(game):
    game.key("Escape")
    game.wait_screen("title", fixtures.title_ready, timeout=10)


def editor_enter(game):
    game.click(*test_front.EDITOR)
    # Over the top-left corner the status panel goes to the bottom, where it stays.
    game.move(*test_editor.TOP_LEFT)
    time.sleep(0.2)
    game.move(*test_editor.REST)
    game.wait_screen("editor", test_editor.editor_up, timeout=10)


def editor_leave(game):
    game.key("Escape")
    game.wait_screen("editor-menu", test_editor.menu_up, timeout=10)
    game.click(*test_editor.MENU["quit"])
    game.wait_screen("title", fixtures.title_ready, timeout=10)


BATTLE_REST = test_battle.cell(10, 7)


def battle_enter(game):
    game.click(*test_front.PLAY)
    game.wait_screen("load-dialog", lambda s: s.pixel(176, 128) == test_battle.WHITE, timeout=10)
    game.click(*test_front.ROW0)
    game.wait_screen("banner", test_battle.banner_showing, timeout=15)
    game.click(*BATTLE_REST)
    game.wait_screen("battle", lambda s: not test_battle.banner_showing(s), timeout=10)
    time.sleep(0.5)  # the banner's last faint frames


def battle_leave(game):
    game.key("Escape")
    game.wait_screen("title", fixtures.title_ready, timeout=10)


SCREENS = [
    ("title page", title_enter, title_leave, (600, 40)),
    ("help viewer", help_enter, help_leave, test_help.AWAY),
    ("map editor", editor_enter, editor_leave, test_editor.REST),
    ("battle at rest", battle_enter, battle_leave, BATTLE_REST),
]


def measure(game, bare, name, rounds, seconds):
    """The median of the rounds' ratios of the game's CPU to the bare window's."""
    ratios = []
    for i in range(rounds):
        g0, b0, t0 = cpu_seconds(game.process.pid), cpu_seconds(bare.pid), time.monotonic()
        time.sleep(seconds)
        g1, b1, t1 = cpu_seconds(game.process.pid), cpu_seconds(bare.pid), time.monotonic()
        g, b = (g1 - g0) / (t1 - t0), (b1 - b0) / (t1 - t0)
        ratios.append(g / b if b > 0 else float("inf"))
        print("idle %s, round %d: game %5.2f%% of a core, bare window %5.2f%%, ratio %.2f"
              " (machine load %s)" % (name, i + 1, 100 * g, 100 * b, ratios[-1], machine_load()),
              flush=True)
    if not game.running:
        raise harness.HarnessError("the game stopped while it was measured")
    return statistics.median(ratios)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--probe", required=True, help="the build's window_probe program")
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=15.0)
    parser.add_argument("--screens", default=",".join(s[0] for s in SCREENS),
                        help="which screens, by name, comma-separated")
    parser.add_argument("--setting", action="append", default=[], metavar="KEY=VALUE",
                        help="a line of the game's settings file (FrameSkip=ON)")
    args = parser.parse_args()
    harness.Display.probe_program = os.path.abspath(args.probe)
    settings = dict(s.split("=", 1) for s in args.setting)
    wanted = args.screens.split(",")
    unknown = set(wanted) - set(s[0] for s in SCREENS)
    if unknown:
        parser.error("no such screen: " + ", ".join(sorted(unknown)))
    results = tempfile.mkdtemp(prefix="tactics-idle-")
    config = harness.Config(os.path.abspath(args.game), os.path.abspath(args.source), results)
    medians = []
    with harness.Display(width=1400, height=600) as display, \
            harness.Game(config, display, "idle", settings=settings) as game:
        game.start()
        bare = subprocess.Popen([os.path.abspath(args.bare)], env=display.env(),
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            bare_window = game.wait_window("bare window")
            game.window = game.wait_window(game.texts().get("name", ""))
            # Side by side, neither covering the other.
            display.xdotool("windowmove", game.window, 0, 0)
            display.xdotool("windowmove", bare_window, 700, 0)
            for name, enter, leave, rest in SCREENS:
                enter(game)
                if name in wanted:
                    game.move(*rest)
                    time.sleep(SETTLE)
                    game.screenshot(name.replace(" ", "-"))
                    medians.append((name, measure(game, bare, name, args.rounds, args.seconds)))
                leave(game)
        finally:
            bare.terminate()
            bare.wait()
    for name, median in medians:
        print("idle %s: median ratio %.2f  (goal: at most %.2f)" % (name, median, GOAL))
    print("screenshots in %s" % os.path.join(results, "idle"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
