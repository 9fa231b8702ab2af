#!/usr/bin/env bash
# Builds and runs the benchmarks, and fails if a ratio misses its goal by more than a factor of two.
# Arguments go to Google Benchmark.
#
# The plain loops take most of a minute for 100,000 defects, so that run is left out unless you
# ask for it:  scripts/bench.sh --benchmark_filter=/100000 --benchmark_repetitions=1
source "$(dirname "$0")/common.sh"

need_packages "${library_packages[@]}" "${test_packages[@]}" libbenchmark-dev
configure release -DORVALIS_BENCHMARKS=ON
cmake --build build/release --target benchmarks
build/release/bin/benchmarks --benchmark_filter='-plain loops/100000' --benchmark_min_time=0.1 \
    --benchmark_repetitions=5 "$@"
