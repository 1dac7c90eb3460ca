"""The start-up benchmark: the time the game takes from its start to its first
presented frame (the title page), against a bare start of the same library
services (bare_start), both in one X server, one run of each in turn. The
processor time both have used by then is given too: on a loaded machine it
holds better than the time.

Run: python3 startup_ratio.py --game BINARY --bare BARE_START --clock FIRST_FRAME
     --source GAME_FOLDER [--runs N]
Prints each run's times and their ratio, then the ratio of the medians with its goal.
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import harness  # noqa: E402

GOAL = 1.5


def machine_load():
    """The load average of the last minute, said with each figure."""
    with open("/proc/loadavg") as f:
        return f.read().split()[0]


def first_frame(display, clock, folder, program, empty_path):
    """(seconds from the program's start to its first picture, processor seconds
    it used by then)."""
    env = dict(display.env(), PATH=empty_path)  # no message box program, as in the runs
    done = subprocess.run([clock, folder, program], env=env, stdin=subprocess.DEVNULL,
                          capture_output=True, timeout=120)
    if done.returncode != 0:
        raise harness.HarnessError("%s: %s" % (os.path.basename(program),
                                               done.stderr.decode(errors="replace").strip()))
    seconds, cpu = done.stdout.split()
    return float(seconds), float(cpu)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--game", required=True)
    parser.add_argument("--bare", required=True)
    parser.add_argument("--clock", required=True)
    parser.add_argument("--source", required=True)
    parser.add_argument("--probe", required=True, help="the build's window_probe program")
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    harness.Display.probe_program = os.path.abspath(args.probe)
    game_binary, bare, clock = (os.path.abspath(p) for p in (args.game, args.bare, args.clock))
    config = harness.Config(game_binary, os.path.abspath(args.source),
                            tempfile.mkdtemp(prefix="tactics-startup-"))
    empty_path = tempfile.mkdtemp(prefix="tactics-startup-path-")
    games, bares = [], []  # (seconds, processor seconds) of each run
    with harness.Display() as display, harness.Game(config, display, "startup") as game:
        # One start of each first, so that both find their files in the disk cache.
        first_frame(display, clock, game.workdir, game_binary, empty_path)
        first_frame(display, clock, game.workdir, bare, empty_path)
        for i in range(args.runs):
            games.append(first_frame(display, clock, game.workdir, game_binary, empty_path))
            bares.append(first_frame(display, clock, game.workdir, bare, empty_path))
            print("start-up, run %d: game %.3f s to its title page (%.3f s of processor time),"
                  " bare start %.3f s (%.3f s), ratio %.2f (machine load %s)"
                  % (i + 1, games[-1][0], games[-1][1], bares[-1][0], bares[-1][1],
                     games[-1][0] / bares[-1][0], machine_load()), flush=True)
    game, bare = ([statistics.median(r[k] for r in runs) for k in (0, 1)] for runs in (games, bares))
    print("start-up: median %.3f s against %.3f s, ratio %.2f  (goal: at most %.2f);"
          " processor time %.3f s against %.3f s, ratio %.2f"
          % (game[0], bare[0], game[0] / bare[0], GOAL, game[1], bare[1], game[1] / bare[1]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
