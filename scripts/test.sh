#!/usr/bin/env bash
# Builds everything and runs every test: unit tests, content checks and
# whole-program runs in a private X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev libfreetype-dev fonts-dejavu-core \
    xvfb xdotool imagemagick python3
jobs="$(nproc)"

# The unit tests once more under AddressSanitizer (leaks found too, but for what
# tests/lsan.supp lists) and UndefinedBehaviorSanitizer.
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTACTICS_SANITIZE=ON >/dev/null
cmake --build "$root/build-asan" --target unit_tests -j "$jobs"
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp:print_suppressions=0" \
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" -L unit --output-on-failure -j "$jobs" </dev/null

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" -j "$jobs"
# The fuzz targets for a few seconds each, as a smoke test (clang build in build-fuzz).
"$root/scripts/fuzz.sh" 5

ctest --test-dir "$root/build" --output-on-failure -j "$jobs" </dev/null
