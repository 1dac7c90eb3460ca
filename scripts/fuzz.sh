#!/usr/bin/env bash
# Builds the libFuzzer targets in the sanitizer build (build-asan, clang, shared
# with the unit tests) and runs them side by side for the given number of seconds
# (default 5), each over a copy of its seed corpus in the build folder; names after
# the seconds run only those targets. Fails when any target finds a crash, a hang,
# a leak or a sanitizer error; the input is then kept in
# build-asan/fuzz/artifacts/<target>/. Prints each target's executions and final
# coverage.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-5}"
shift || true
source "$root/scripts/packages.sh"
source "$root/scripts/builds.sh"
ensure_packages "${BUILD_PACKAGES[@]}" libgtest-dev
ensure_clang

targets=("$@")
if [ "${#targets[@]}" -eq 0 ]; then
    for seeds in "$root"/tests/fuzz/corpus/*/; do targets+=("$(basename "$seeds")"); done
fi
for target in "${targets[@]}"; do
    [ -d "$root/tests/fuzz/corpus/$target" ] || { echo "fuzz: no corpus for target $target" >&2; exit 2; }
done
configure_sanitized
cmake --build "$root/build-asan" -j "$(nproc)" --target "${targets[@]/#/fuzz_}" >/dev/null
build="$root/build-asan/fuzz"

# Each input is written to a file: in memory that is several times faster.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi

# The shipped files of each reader join its seeds: every case a real run meets.
# The images are the small ones of their kind, which the fuzzer can vary quickly.
shipped_seeds() {
    local game="$root/game"
    case "$1" in
        map) ls "$game"/shared/maps/*.map ;;
        settings) ls "$game"/data/settings.ini ;;
        language) ls "$game"/system/text/*/*.txt ;;
        help_page) ls "$game"/system/text/*/manual/*.txt | grep -v '/menu_home\.txt$' ;;
        help_menu) ls "$game"/system/text/*/manual/menu_home.txt ;;
        font | bmp) ls "$game"/system/images/fonts/standard.bmp ;;
        png) ls "$game"/system/images/mouse/*.png ;;
        jpeg) ls "$game"/system/images/bg/*.jpg ;;
        midi) ls "$game"/shared/rulesets/*/sound/bgm/*.mid ;;
        rules | movement | skills | items | class | terrain | faction)
            ls "$game"/shared/rulesets/*/data/"$1".data ;;
        music) ls "$game"/shared/rulesets/*/data/bgm.data ;;
    esac
}

# The map reader must reach maps of 120 by 120 cells (over 300 KB).
target_options() {
    case "$1" in
        map) echo "-max_len=1048576" ;;
    esac
}

declare -A pids
for target in "${targets[@]}"; do
    seeds="$root/tests/fuzz/corpus/$target"
    mkdir -p "$build/corpus/$target" "$build/artifacts/$target" "$build/logs"
    cp -r "$seeds/." "$build/corpus/$target/"
    # Named by their place in game/, as files of one name come from several folders.
    shipped_seeds "$target" | while read -r f; do
        rel="${f#"$root"/game/}"
        cp "$f" "$build/corpus/$target/shipped-${rel//\//_}"
    done
    # Inputs that once crashed, hung or leaked stay in every run, so a fault cannot return.
    [ -d "$root/tests/fuzz/crashes/$target" ] && cp -r "$root/tests/fuzz/crashes/$target/." "$build/corpus/$target/"
    # Absolute paths throughout: the targets enter their own folder while an input runs.
    # The loaders' notes to the rule-set author go nowhere (-close_fd_mask); the
    # sanitizers' and libFuzzer's reports still reach the log.
    # shellcheck disable=SC2046
    "$root/build-asan/tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
        $(target_options "$target") -print_final_stats=1 -close_fd_mask=3 \
        -artifact_prefix="$build/artifacts/$target/" \
        "$build/corpus/$target" >"$build/logs/$target.log" 2>&1 </dev/null &
    pids[$target]=$!
done

failed=0
for target in $(printf '%s\n' "${!pids[@]}" | sort); do
    status=0
    wait "${pids[$target]}" || status=$?
    log="$build/logs/$target.log"
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo '?')"
    cov="$(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -1 || true)"
    if [ "$status" -eq 0 ]; then
        printf 'fuzz %-9s %10s runs  %-20s ok\n' "$target" "$runs" "${cov:-cov: ?}"
    else
        printf 'fuzz %-9s %10s runs  %-20s FAILED (exit %d), see %s\n' "$target" "$runs" \
            "${cov:-cov: ?}" "$status" "$log"
        grep -E '^(==[0-9]+==ERROR|SUMMARY|artifact_prefix|Test unit written)' "$log" |
            sed 's/^/    /' || true
        failed=1
    fi
done
exit "$failed"
