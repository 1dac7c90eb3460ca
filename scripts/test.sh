#!/usr/bin/env bash
# Builds what the tests need and runs every test, in two builds side by side:
#   build-asan/  (clang, AddressSanitizer with leak detection and
#                UndefinedBehaviorSanitizer) the unit tests, and beside them every
#                fuzz target for 5 seconds over its corpus and the inputs that
#                once failed;
#   build/       (RelWithDebInfo) the whole-program runs, each case in an X
#                server of its own, started once the programs they drive are
#                built, and the content checks and the tools' tests once the
#                rest is.
# Each step's output goes to build-logs/<step>.log and is printed when the step
# fails; a line per step gives its wall time and CPU time (user + system).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
source "$root/scripts/packages.sh"
source "$root/scripts/builds.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev libfreetype-dev fonts-dejavu-core xvfb \
    xdotool imagemagick python3
ensure_clang
jobs="$(nproc)"
logs="$root/build-logs"
rm -rf "$logs"
mkdir -p "$logs"

# step NAME COMMAND...: runs the command with its output in build-logs/NAME.log
# and prints how long it took; on failure prints the log and fails.
step() {
    local name="$1"
    shift
    local log="$logs/$name.log" start="$EPOCHREALTIME" status=0 user0 sys0 user1 sys1
    # The CPU time of this shell's finished children, before and after; "times"
    # must run in this shell itself, not in a subshell of its own.
    times >"$log.times"
    { read -r _ && read -r user0 sys0; } <"$log.times"
    "$@" >"$log" 2>&1 </dev/null || status=$?
    times >"$log.times"
    { read -r _ && read -r user1 sys1; } <"$log.times"
    rm -f "$log.times"
    awk -v name="$name" -v t0="$start" -v t1="$EPOCHREALTIME" -v u0="$user0" -v s0="$sys0" \
        -v u1="$user1" -v s1="$sys1" '
        function seconds(t) { split(t, p, /[ms]/); return p[1] * 60 + p[2] }
        BEGIN { printf "%-11s %6.1f s wall, CPU %6.1f s user + %5.1f s system\n", name, t1 - t0,
                seconds(u1) - seconds(u0), seconds(s1) - seconds(s0) }'
    if [ "$status" -ne 0 ]; then
        echo "--- $name failed (exit $status); its log, $log:"
        cat "$log"
        return "$status"
    fi
}

# The lines of a ctest log that sum it up, and the tests it skipped.
ctest_summary() {
    grep -E "tests passed|tests failed out of|\(Skipped\)" "$1" | sed 's/^/    /'
}

# The whole-program runs mostly wait for the screen, and a run kept waiting for
# the processor takes longer: they and the build of what they drive go first,
# and every other step yields to them.
yielding() {
    nice -n 10 "$@"
}

sanitized_build() {
    configure_sanitized
    yielding cmake --build "$root/build-asan" -j "$jobs"
}

sanitized_tests() {
    yielding ctest --test-dir "$root/build-asan" -L unit --output-on-failure -j "$jobs"
}

# The programs the whole-program runs drive, before the rest of build/.
e2e_build() {
    configure_release
    cmake --build "$root/build" -j "$jobs" --target e2e_programs
}

# They go on while the rest builds, more at once than there are processors, as
# each uses a part of one.
e2e_tests() {
    ctest --test-dir "$root/build" -L e2e --output-on-failure -j "$((jobs * 3 / 2))"
}

release_build() {
    yielding cmake --build "$root/build" -j "$jobs"
}

# The unit tests ran in build-asan; build/ makes them only when asked for.
release_tests() {
    yielding ctest --test-dir "$root/build" -LE 'unit|e2e' --output-on-failure -j "$jobs"
}

# The two builds and what each runs, side by side; each stops at its first failure.
(
    step asan-build sanitized_build || exit
    # The unit tests and the fuzz targets side by side.
    (
        step asan-tests sanitized_tests || exit
        ctest_summary "$logs/asan-tests.log"
    ) &
    unit=$!
    status=0
    { step fuzz yielding "$root/scripts/fuzz.sh" 5 && sed 's/^/    /' "$logs/fuzz.log"; } || status=1
    wait "$unit" || status=1
    exit "$status"
) &
sanitized=$!
(
    step e2e-build e2e_build || exit
    (
        step e2e e2e_tests || exit
        ctest_summary "$logs/e2e.log"
    ) &
    e2e=$!
    status=0
    {
        step build release_build && step tests release_tests && ctest_summary "$logs/tests.log"
    } || status=1
    wait "$e2e" || status=1
    exit "$status"
) &
release=$!

status=0
wait "$sanitized" || status=1
wait "$release" || status=1
[ "$status" -eq 0 ] && echo "All tests passed." || echo "Some tests FAILED (see above)."
exit "$status"
