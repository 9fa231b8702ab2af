#!/usr/bin/env bash
# Runs the four fuzzers side by side, for 20 seconds or the number of seconds given.
# Their inputs, logs and findings are in build/fuzz/run. A finding becomes an ordinary test.
source "$(dirname "$0")/common.sh"

seconds=${1:-20}
names=(classify panel learn documents)

need_packages "${library_packages[@]}" "${test_packages[@]}" clang libclang-rt-dev
configure fuzz -DCMAKE_CXX_COMPILER=clang++ -DORVALIS_FUZZERS=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="-O1 -fsanitize=fuzzer-no-link $sanitizer_flags"
cmake --build build/fuzz --target fuzz_seeds "${names[@]/#/fuzz_}"

mkdir -p build/fuzz/run
cd build/fuzz/run
../bin/fuzz_seeds

declare -A processes
for name in "${names[@]}"; do
    # No input of 16 KB is a reason to allocate 4 MB at once.
    "../bin/fuzz_$name" "$PWD/$name" -max_total_time="$seconds" -max_len=16384 -malloc_limit_mb=4 \
        -timeout=30 -close_fd_mask=1 -artifact_prefix="$PWD/$name-" 2>"$name.log" &
    processes[$name]=$!
done

status=0
for name in "${names[@]}"; do
    if wait "${processes[$name]}"; then
        echo "$name: $(tail -n 1 "$name.log")"
    else
        tail -n 60 "$name.log"
        status=1
    fi
done
exit $status
