# Shared by the scripts beside it: installing packages and building. Progress goes to stderr.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

build_packages=(g++ cmake ninja-build ccache pkg-config libboost-dev libpugixml-dev libhpdf-dev
    nettle-dev libgmp-dev libbenchmark-dev)
test_packages=(libgtest-dev libgmock-dev clang-format)
fuzz_packages=(clang libclang-rt-14-dev)

# Installs those of the given Debian packages that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: builds into build/PRESET; all targets when none is named.
build() {
    local preset=$1
    shift
    [[ -f $root/build/$preset/build.ninja ]] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build "$root/build/$preset" --target "${@:-all}" >&2
}

# Prints the project's C++ files, each ended by a NUL.
cpp_files() {
    find "$root"/{bench,crypto,fuzz,platform,secure,src,standin,tests} \( -name '*.h' -o -name '*.cpp' \) -print0
}
