"""Two builds of the game side by side on one screen at rest, with the bare window,
in one X server: their CPU round by round, for telling whether a change lowers
the idle cost. A lone build's idle ratio moves by a tenth between runs (the
machine's wake-ups cost more or less from one minute to the next); paired rounds
see the same minute, so their differences show what a change does.

Run: python3 idle_ab.py --a BINARY --b BINARY --bare BARE_WINDOW --source GAME_FOLDER
     [--screen NAME] [--rounds N] [--seconds S]
Prints each round's share of a core for both builds (all threads, and the main
thread alone) and the bare window's, then the mean difference A - B of each
with its standard error. Running A against itself shows the spread.
"""

import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

import idle_ratio

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402


def shares(before, after, seconds):
    """(all threads, the main thread) as shares of a core over the round."""
    used = {t: after[t] - before.get(t, 0.0) for t in after}
    return sum(used.values()) / seconds, used.get(min(after), 0.0) / seconds


def mean_and_error(values):
    error = statistics.stdev(values) / len(values) ** 0.5 if len(values) > 1 else float("nan")
    return statistics.mean(values), error


def main():
    screens = {s[0]: s for s in idle_ratio.SCREENS}
    parser = argparse.ArgumentParser()
    parser.add_argument("--a", required=True)
    parser.add_argument("--b", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--probe", required=True, help="the build's window_probe program")
    parser.add_argument("--screen", default="map editor", choices=sorted(screens))
    parser.add_argument("--rounds", type=int, default=10)
    parser.add_argument("--seconds", type=float, default=10.0)
    args = parser.parse_args()
    harness.Display.probe_program = os.path.abspath(args.probe)
    _, enter, _, rest = screens[args.screen]
    results = tempfile.mkdtemp(prefix="tactics-idle-ab-")
    source = os.path.abspath(args.source)
    total_diffs, main_diffs = [], []
    # B's window title ends in " (B)", so that each game's window is found apart.
    texts = "system/text/EN/system.txt"
    with open(os.path.join(source, texts), "rb") as f:
        b_texts = re.sub(rb"\[name\]([^^]*)\^", rb"[name]\1 (B)^", f.read(), count=1)
    config_a = harness.Config(os.path.abspath(args.a), source, results)
    config_b = harness.Config(os.path.abspath(args.b), source, results)
    with harness.Display(width=2200, height=600) as display, \
            harness.Game(config_a, display, "a") as a, \
            harness.Game(config_b, display, "b", files={texts: b_texts}) as b:
        for game, x in ((a, 0), (b, 700)):
            game.start(title=game.texts().get("name", ""))
            display.xdotool("windowmove", game.window, x, 0)
        bare = subprocess.Popen([os.path.abspath(args.bare)], env=display.env(),
                                stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        try:
            window = a.window
            display.xdotool("windowmove", a.wait_window("bare window"), 1400, 0)
            a.window = window
            for game in (a, b):
                enter(game)
                game.move(*rest)
                time.sleep(idle_ratio.SETTLE)
                game.screenshot(args.screen.replace(" ", "-"))
            pids = (a.process.pid, b.process.pid, bare.pid)
            for i in range(args.rounds):
                ta, tb, tc = (idle_ratio.thread_seconds(p) for p in pids)
                t0 = time.monotonic()
                time.sleep(args.seconds)
                ua, ub, uc = (idle_ratio.thread_seconds(p) for p in pids)
                seconds = time.monotonic() - t0
                (ga, ma), (gb, mb), (gc, _) = (shares(ta, ua, seconds), shares(tb, ub, seconds),
                                               shares(tc, uc, seconds))
                total_diffs.append(ga - gb)
                main_diffs.append(ma - mb)
                print("round %d: A %5.2f%% (main %4.2f%%)  B %5.2f%% (main %4.2f%%)  bare %5.2f%%"
                      "  ratios %.2f %.2f" % (i + 1, 100 * ga, 100 * ma, 100 * gb, 100 * mb,
                                              100 * gc, ga / gc, gb / gc), flush=True)
            if not (a.running and b.running):
                raise harness.HarnessError("a game stopped while it was measured")
        finally:
            bare.terminate()
            bare.wait()
    for name, diffs in (("all threads", total_diffs), ("main thread", main_diffs)):
        mean, error = mean_and_error(diffs)
        print("%s on the %s: A - B = %+.3f%% of a core (standard error %.3f%%)"
              % (name, args.screen, 100 * mean, 100 * error))
    print("screenshots in %s" % results)
    return 0


if __name__ == "__main__":
    sys.exit(main())
