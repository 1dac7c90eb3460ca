"""The idle benchmark: the CPU the game takes on its first screen, left alone,
against a bare window of the same library, both in one X server side by side.

Run: python3 idle_ratio.py --game BINARY --bare BARE_WINDOW --source GAME_FOLDER
     [--rounds N] [--seconds S]
Prints each round's share of a core for both and their ratio, then the median
ratio with its goal.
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
import harness  # noqa: E402

GOAL = 1.15
SETTLE = 2.0  # seconds after both windows show, before the first round


def cpu_seconds(pid):
    """CPU time of every thread of the process so far (nanosecond counters)."""
    total = 0
    for stat in glob.glob("/proc/%d/task/*/schedstat" % pid):
        try:
            with open(stat) as f:
                total += int(f.read().split()[0])
        except (FileNotFoundError, ProcessLookupError):
            pass  # a thread that ended meanwhile
    return total / 1e9


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--rounds", type=int, default=3)
    parser.add_argument("--seconds", type=float, default=10.0)
    args = parser.parse_args()
    config = harness.Config(os.path.abspath(args.game), os.path.abspath(args.source),
                            tempfile.mkdtemp(prefix="tactics-idle-"))
    with harness.Display(width=1400, height=600) as display, \
            harness.Game(config, display, "idle") as game:
        game.start()
        bare = subprocess.Popen([os.path.abspath(args.bare)], env=display.env(),
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            bare_window = game.wait_window("bare window")
            game.window = game.wait_window(game.texts().get("name", ""))
            # Side by side, neither covering the other, the pointer outside both.
            display.xdotool("windowmove", game.window, 0, 0)
            display.xdotool("windowmove", bare_window, 700, 0)
            display.park_pointer()
            time.sleep(SETTLE)
            ratios = []
            for i in range(args.rounds):
                g0, b0, t0 = cpu_seconds(game.process.pid), cpu_seconds(bare.pid), time.monotonic()
                time.sleep(args.seconds)
                g1, b1, t1 = cpu_seconds(game.process.pid), cpu_seconds(bare.pid), time.monotonic()
                g, b = (g1 - g0) / (t1 - t0), (b1 - b0) / (t1 - t0)
                ratios.append(g / b if b > 0 else float("inf"))
                print("idle first screen, round %d: game %5.2f%% of a core, bare window %5.2f%%,"
                      " ratio %.2f" % (i + 1, 100 * g, 100 * b, ratios[-1]))
            if not game.running:
                raise harness.HarnessError("the game stopped while it was measured")
        finally:
            bare.terminate()
            bare.wait()
    print("idle first screen: median ratio %.2f  (goal: at most %.2f)"
          % (statistics.median(ratios), GOAL))
    return 0


if __name__ == "__main__":
    sys.exit(main())
