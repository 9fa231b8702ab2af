# Shared by the scripts in this folder. Sourcing it moves to the root of the checkout.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

library_packages=(g++ make cmake ninja-build libopencv-core-dev libopencv-imgproc-dev
    libopencv-imgcodecs-dev libopencv-calib3d-dev nlohmann-json3-dev libboost-filesystem-dev
    libboost-locale-dev)
test_packages=(libgtest-dev libgmock-dev)
sanitizer_flags="-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
sanitizer_flags+=" -D_GLIBCXX_ASSERTIONS"

# need_packages NAME...: installs those of the Debian packages that are missing, and says which.
need_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian; assuming that the equivalents of these are installed: $*"
        return
    fi
    local package missing=() as_root=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y --no-install-recommends "${missing[@]}"
}

# quietly COMMAND...: shows the command's output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1) || {
        echo "$output" >&2
        return 1
    }
}

# configure NAME [OPTION...]: sets up build/NAME. In CI, warnings are errors.
configure() {
    local name=$1
    shift
    quietly cmake -S . -B "build/$name" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-OFF}" "$@"
}

# run_tests NAME [OPTION...]: runs the tests that were built in build/NAME.
run_tests() {
    local name=$1
    shift
    ctest --test-dir "build/$name" --parallel "$(nproc)" --progress --output-on-failure \
        --no-tests=error --timeout 120 "$@"
}

# check_exports: compares the symbols on standard input with those that the library is to export.
check_exports() {
    c++filt | sed -E 's/std::__cxx11::basic_string<char, [^ ]*, [^ ]* >/std::string/g
                      s/, std::allocator<cv::Mat> >/>/' |
        LC_ALL=C sort -u | diff -u tests/package/exports.txt -
    echo "The export list is as it should be."
}
