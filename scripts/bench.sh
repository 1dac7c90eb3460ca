#!/usr/bin/env bash
# Builds the benchmark programs in Release (build-release) and runs them.
# Usage: scripts/bench.sh [runs]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
# The whole project is configured, so the tools' and tests' packages are needed too.
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev libfreetype-dev

build="$root/build-release"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_map bench_paths bench_battle -j "$(nproc)" >/dev/null
"$build/tests/bench/bench_map" "$@"
"$build/tests/bench/bench_paths" "$root/game" "$@"
"$build/tests/bench/bench_battle" "$root/game" "$@"
