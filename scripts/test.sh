#!/usr/bin/env bash
# Builds and runs the tests.
source "$(dirname "$0")/common.sh"

need_packages "${library_packages[@]}" "${test_packages[@]}"
configure release
cmake --build build/release
run_tests release
