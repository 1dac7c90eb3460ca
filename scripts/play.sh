#!/usr/bin/env bash
# Builds the game and starts it in the game/ working folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target tactics -j "$(nproc)"
cd "$root/game"
exec "$root/build/tactics"
