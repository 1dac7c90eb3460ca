# The build folders the scripts share, configured alike by each of them (with
# Ninja). Sourced by the play, test and fuzz scripts, after setting $root.
#   build/       RelWithDebInfo: the game, the test programs and the tools
#   build-asan/  clang with AddressSanitizer and UndefinedBehaviorSanitizer: the
#                unit tests and the libFuzzer targets

# configure_build FOLDER CMAKE-ARGUMENTS... configures the folder unless it is
# configured so already (its build then reconfigures itself when a CMakeLists.txt
# changes); a folder configured otherwise is made afresh.
configure_build() {
    local folder="$1"
    shift
    local cache="$folder/CMakeCache.txt" wanted=(CMAKE_GENERATOR=Ninja) entry
    for entry in "$@"; do wanted+=("${entry#-D}"); done
    if [ -f "$cache" ]; then
        local same=1
        [ -f "$folder/build.ninja" ] || same=0
        for entry in "${wanted[@]}"; do
            # The cache gives each entry a type: NAME:TYPE=VALUE.
            grep -q "^${entry%%=*}:[A-Z]*=${entry#*=}\$" "$cache" || same=0
        done
        [ "$same" -eq 1 ] && return 0
        echo "$folder was configured otherwise: made afresh"
        rm -rf "$folder"
    fi
    cmake -G Ninja -S "$root" -B "$folder" "$@" >/dev/null
}

configure_release() {
    configure_build "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
}

configure_sanitized() {
    configure_build "$root/build-asan" -DCMAKE_BUILD_TYPE=Debug -DTACTICS_SANITIZE=ON \
        -DCMAKE_C_COMPILER="$(command -v clang)" -DCMAKE_CXX_COMPILER="$(command -v clang++)"
}
