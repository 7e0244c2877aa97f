#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and the sanitizers, and runs each for FUZZ_SECONDS
# (default 60) from the seed files in fuzz/corpus.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${FUZZ_SECONDS:-60}
CC=clang CXX=clang++ cmake -S . -B build/fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DAZODIVA_FUZZ=ON -DAZODIVA_TESTS=OFF >/dev/null
cmake --build build/fuzz -j "$(nproc)"

# Seeds: the smallest valid files of each kind (all-zero blocks are valid), and a settings text.
seeds=build/fuzz/seeds
mkdir -p "$seeds"/{scenario,accounts,settings}
head -c 4204 /dev/zero >"$seeds/scenario/starting"
head -c 14450 /dev/zero >"$seeds/scenario/full"
head -c 4124 /dev/zero >"$seeds/accounts/short"
head -c 6062 /dev/zero >"$seeds/accounts/full"
printf '/plans/a.ret\n  9.00  10.00 -10.00 0 0 10 -10 0 1\n/p/b.ret\n\n' >"$seeds/settings/text"

for target in build/fuzz/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    corpus=build/fuzz/corpus/$name
    mkdir -p "$corpus"
    echo "-- $name for ${seconds}s"
    log=build/fuzz/$name.log
    # libFuzzer exits non-zero on a finding and leaves a crash-* file beside the log.
    if ! "$target" -max_total_time="$seconds" -max_len=40000 -print_final_stats=1 \
        -artifact_prefix=build/fuzz/ "$corpus" "$seeds/$name" >"$log" 2>&1; then
        tail -n 40 "$log" >&2
        echo "fuzz target $name failed" >&2
        exit 1
    fi
    grep -E "^Done" "$log" || true
done
