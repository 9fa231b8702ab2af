#!/usr/bin/env bash
# Installs the package into build/package, checks its export list, and runs an outside project
# against it: first with the logging stand-in, then with a logging library of that project's own.
source "$(dirname "$0")/common.sh"

need_packages "${library_packages[@]}"

work=$PWD/build/package
rm -rf "$work"
configure package/library -DBUILD_TESTING=OFF -DCMAKE_INSTALL_LIBDIR=lib
cmake --build "$work/library"
quietly cmake --install "$work/library" --prefix "$work/prefix"
rm -rf "$work/library"

nm --dynamic --defined-only --format=just-symbols "$work/prefix/lib/liborvalis.so" | check_exports

quietly cmake -S tests/package -B "$work/host" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix"
cmake --build "$work/host"
cd "$work/host"
./outside_host
grep -F '[PCBPanelResultQuerierImpl] merge type: 0 success 1' DebugMessage/Orvalis.log

cp libTessaly.so "$work/prefix/lib"
./outside_host | grep -Fx 'DebugMessage/Orvalis.log|~PCBLearnCollectorImpl|unknow'
