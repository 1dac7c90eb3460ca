#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, content checks and
# whole-program runs in a private X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev libfreetype-dev fonts-dejavu-core \
    xvfb xdotool imagemagick python3
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$(nproc)"
cd "$root/build"
ctest --output-on-failure -j "$(nproc)" </dev/null
