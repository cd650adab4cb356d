# Shared by ./run, ./test and ./bench/run, which source it from the root of the checkout.

# Installs the packages of packages.txt that are missing.
install_packages() {
    local missing=() package root=()
    for package in $(grep -vE '^\s*(#|$)' packages.txt); do
        dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || root=(sudo)
    "${root[@]}" apt-get update -qq >&2
    "${root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET TARGET...
build() {
    local preset=$1
    shift
    install_packages
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "build/$preset" --parallel "${JOBS:-$(nproc)}" --target "$@" >&2
}
