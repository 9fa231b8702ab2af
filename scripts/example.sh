#!/usr/bin/env bash
# Builds the library and the example host, and runs the host in build/release/example.
source "$(dirname "$0")/common.sh"

need_packages "${library_packages[@]}" "${test_packages[@]}"
configure release
cmake --build build/release --target example_host
cd build/release/example
../bin/example_host
