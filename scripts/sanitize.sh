#!/usr/bin/env bash
# Runs the tests in a debug build under the address and undefined-behaviour sanitizers.
source "$(dirname "$0")/common.sh"

need_packages "${library_packages[@]}" "${test_packages[@]}"

configure address -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS="-O1 -D_GLIBCXX_ASSERTIONS \
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all"
cmake --build build/address
run_tests address
