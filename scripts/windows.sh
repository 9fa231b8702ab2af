#!/usr/bin/env bash
# Cross-builds orvalis.dll and the logging stand-in with MinGW-w64, runs the tests and the example
# host under Wine, and checks the export table. The first run builds the dependencies, which takes
# a few minutes; they are kept in ~/.cache/orvalis.
source "$(dirname "$0")/common.sh"

need_packages cmake ninja-build binutils xz-utils g++-mingw-w64-x86-64-posix libz-mingw-w64-dev \
    wine wine64 googletest libboost1.74-dev nlohmann-json3-dev

cache=${XDG_CACHE_HOME:-$HOME/.cache}/orvalis
recipe=$({
    cat scripts/windows-dependencies.sh cmake/mingw-w64.cmake
    dpkg-query -W g++-mingw-w64-x86-64-posix libboost1.74-dev nlohmann-json3-dev googletest
} | sha256sum | cut -c1-12)
prefix=$cache/windows-$recipe
if [[ ! -e $prefix/complete ]]; then
    rm -rf "$prefix"
    scripts/windows-dependencies.sh "$prefix"
    touch "$prefix/complete"
fi

configure windows --toolchain cmake/mingw-w64.cmake -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBoost_USE_STATIC_LIBS=ON
cmake --build build/windows
for runtime in libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll; do
    cp "$(x86_64-w64-mingw32-g++-posix -print-file-name=$runtime)" build/windows/bin
done

x86_64-w64-mingw32-objdump -p build/windows/bin/orvalis.dll |
    sed -n '/Ordinal\/Name Pointer/,/^$/s/^\s*\[ *[0-9]*\] //p' | check_exports

export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree=;mshtml=' LC_ALL=C.UTF-8
mkdir -p "$WINEPREFIX"
# A server that stays up between the tests saves each of them more than a second.
wineserver -p30 </dev/null >/dev/null 2>&1 || true
trap 'wineserver -k || true' EXIT
wine wineboot </dev/null >/dev/null 2>&1

# gb2312 is code page 20936, which Wine lacks. It gets the table of 936, a superset, renumbered.
code_page=$WINEPREFIX/drive_c/windows/system32/c_20936.nls
cp /usr/share/wine/nls/c_936.nls "$code_page"
printf '\xC8\x51' | dd of="$code_page" bs=1 seek=2 conv=notrunc status=none

run_tests windows
