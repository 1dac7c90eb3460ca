#!/usr/bin/env bash
# Builds the benchmark programs in Release (build-release) and runs them; each
# figure is printed with its goal. The idle benchmark runs the game (driven to
# each screen) and a bare library window side by side in an X server of its own
# (Xvfb); the start-up benchmark times the game and a bare start of the same
# library services to their first picture in another.
# Usage: scripts/bench.sh [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
# The whole project is configured, so the tools' and tests' packages are needed too.
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev libfreetype-dev xvfb xdotool imagemagick python3

build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target tactics window_probe bare_window bare_start first_frame bench_map bench_paths \
    bench_battle -j "$(nproc)" >/dev/null
echo "machine load (1, 5, 15 minutes): $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
"$build/tests/bench/bench_map" "$@"
"$build/tests/bench/bench_paths" "$root/game" "$@"
"$build/tests/bench/bench_battle" "$root/game" "$@"
python3 "$root/tests/bench/idle_ratio.py" --game "$build/tactics" --probe "$build/tests/e2e/window_probe" \
    --bare "$build/tests/bench/bare_window" --source "$root/game"
python3 "$root/tests/bench/startup_ratio.py" --game "$build/tactics" --probe "$build/tests/e2e/window_probe" \
    --bare "$build/tests/bench/bare_start" --clock "$build/tests/bench/first_frame" \
    --source "$root/game"
echo "machine load (1, 5, 15 minutes): $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
