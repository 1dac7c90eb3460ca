#!/usr/bin/env bash
# Builds the game and starts it in the game/ working folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
source "$root/scripts/builds.sh"
ensure_packages "${BUILD_PACKAGES[@]}"
configure_release
cmake --build "$root/build" --target tactics -j "$(nproc)"
cd "$root/game"
exec "$root/build/tactics"
