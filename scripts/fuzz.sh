#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs them all side by
# side for the given number of seconds (default 5), each over a copy of its seed
# corpus in the build folder. Fails when any target finds a crash, a hang or a
# sanitizer error; the input is then kept in build-fuzz/artifacts/<target>/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-5}"
source "$root/scripts/packages.sh"
ensure_packages "${BUILD_PACKAGES[@]}" clang libclang-rt-14-dev

build="$root/build-fuzz"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
    -DCMAKE_CXX_COMPILER=clang++ -DTACTICS_FUZZ=ON >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null

# Each input is written to a file: in memory that is several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
# The library keeps its images for the whole run on purpose.
export ASAN_OPTIONS=detect_leaks=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

declare -A pids
for seeds in "$root"/tests/fuzz/corpus/*/; do
    target="$(basename "$seeds")"
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target" "$build/logs"
    cp -r "$seeds." "$build/corpus/$target/"
    # Inputs that once crashed or hung stay in every run, so a fault cannot return.
    [ -d "$root/tests/fuzz/crashes/$target" ] && cp -r "$root/tests/fuzz/crashes/$target/." "$build/corpus/$target/"
    # Absolute paths throughout: the targets enter their own folder while an input runs.
    # The loaders' notes to the rule-set author go nowhere (-close_fd_mask); the
    # sanitizers' and libFuzzer's reports still reach the log.
    "$build/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        -print_final_stats=1 -close_fd_mask=3 -artifact_prefix="$build/artifacts/$target/" \
        "$build/corpus/$target" >"$build/logs/$target.log" 2>&1 </dev/null &
    pids[$target]=$!
done

failed=0
for target in $(printf '%s\n' "${!pids[@]}" | sort); do
    status=0
    wait "${pids[$target]}" || status=$?
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$build/logs/$target.log" |
            grep -o '[0-9]*$' || echo '?')"
    if [ "$status" -eq 0 ]; then
        printf 'fuzz %-9s %10s runs  ok\n' "$target" "$runs"
    else
        printf 'fuzz %-9s %10s runs  FAILED (exit %d), see %s\n' "$target" "$runs" "$status" \
            "$build/logs/$target.log"
        grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' \
            "$build/logs/$target.log" | sed 's/^/    /' || true
        failed=1
    fi
done
exit "$failed"
