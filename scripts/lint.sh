#!/usr/bin/env bash
# Checks every source file with clang-format and clang-tidy.
source "$(dirname "$0")/common.sh"

need_packages "${library_packages[@]}" "${test_packages[@]}" libbenchmark-dev git clang clang-format clang-tidy

sources() {
    git ls-files --cached --others --exclude-standard -z "$@"
}

sources '*.h' '*.cpp' | xargs -0 clang-format --dry-run --Werror

configure lint -DCMAKE_CXX_COMPILER=clang++ -DORVALIS_BENCHMARKS=ON -DORVALIS_FUZZERS=ON
sources '*.cpp' | quietly xargs -0 -n1 -P"$(nproc)" clang-tidy -p build/lint --quiet
echo "clang-format and clang-tidy found nothing."
