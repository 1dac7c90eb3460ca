# Installs the Debian packages named as arguments that are not installed yet.
# Sourced by the play and test scripts.
ensure_packages() {
    local missing=()
    for package in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

# clang, and the sanitizer runtime of the clang that is on the PATH: Debian names
# it after clang's major version, which is not pinned.
ensure_clang() {
    ensure_packages clang
    ensure_packages "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
}

BUILD_PACKAGES=(cmake make ninja-build g++ pkg-config liballegro4-dev libloadpng4-dev libjpgalleg4-dev libpng-dev)
