#!/usr/bin/env bash
# Runs the tests in a debug build under the address and undefined-behaviour sanitizers, and those
# of the shared libraries, which start threads, under the thread sanitizer.
source "$(dirname "$0")/common.sh"

need_packages "${library_packages[@]}" "${test_packages[@]}"

configure address -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 $sanitizer_flags"
cmake --build build/address
run_tests address

configure thread -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -fsanitize=thread"
cmake --build build/thread --target library_tests
# The thread sanitizer cannot start on kernels that randomise addresses widely; a container, on the
# other hand, may not let that be switched off.
launcher=(setarch --addr-no-randomize)
"${launcher[@]}" true 2>/dev/null || launcher=()
TSAN_OPTIONS=suppressions=$PWD/tests/library/thread-sanitizer.supp \
    "${launcher[@]}" build/thread/bin/library_tests --gtest_brief=1
