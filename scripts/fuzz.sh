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
mkdir -p "$seeds"/{scenario,accounts,settings,run,tradeinf,pages,import,budget,graphfile,plot,json,dump,graphs}
head -c 4204 /dev/zero >"$seeds/scenario/starting"
head -c 14450 /dev/zero >"$seeds/scenario/full"
for plans in run dump graphs; do cp "$seeds"/scenario/* "$seeds/$plans/"; done
if [ -f examples/example.ret ]; then
    for plans in scenario run dump graphs; do cp examples/example.ret "$seeds/$plans/example"; done
fi
printf '{}' >"$seeds/json/empty"
cp examples/example.json "$seeds/json/example"
head -c 4124 /dev/zero >"$seeds/accounts/short"
head -c 6062 /dev/zero >"$seeds/accounts/full"
printf '/plans/a.ret\n  9.00  10.00 -10.00 0 0 10 -10 0 1\n/p/b.ret\n\n' >"$seeds/settings/text"
printf 'Rent\n1000.00\n5.00\nBuy\n2000.00\n3.00\nWait\n0.00\n4.00\n12\n' >"$seeds/tradeinf/text"
printf ' 45.0\tSalary\t2\t     50000.00\n 46.0\tTaxes\t6\t      1200.00\nDooone\n' \
    >"$seeds/pages/lines"
printf '\xef\xbb\xbfAccount,Balance\r\nChecking,"1,200.00"\r\n"Smith, John",(350.25)\r\nTotal,9\r\n' \
    >"$seeds/import/csv"
printf 'Savings\tBank\t1,234.56\nIRA\t"(20.00)"\nNet Worth\t1\n' >"$seeds/import/tab"
printf '2\nHousehold                     \n 60\n 85\nRent\t100.0\t1\t0\t2.5\nCar\t9\t0\t1\t0\nDooone' \
    >"$seeds/budget/two"
printf '1\nDummy\nDummy\nDummy\n4.000000\n2\nRent\nBuy\n0.0\n0.0\n0.000000 -5.000000 3.000000 \nDone\nDone\n' \
    >"$seeds/graphfile/trade"
zeros=" 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00"
printf '1\nFile: a.ret\nDate: May 1, 2026\nTime: 1:02:03 PM \n2.00\n1\nSavings\n100.00\n%s\n110.00\n%s\nHome\n\n\n\n\n\n\n\n\n\n0\nDone\n' \
    "45.0 100.00 0.00 0.00 0.00 0.00 100.00$zeros" "46.0 110.00 0.00 0.00 0.00 0.00 110.00$zeros" \
    >"$seeds/plot/two-years"

# Leaks of the libraries the painting loads are not findings of ours.
export LSAN_OPTIONS="suppressions=$PWD/fuzz/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

for target in build/fuzz/fuzz/fuzz_*; do
    name=${target##*/fuzz_}
    corpus=build/fuzz/corpus/$name
    # A target without seeds of its own starts from an empty folder (libFuzzer needs it to exist).
    mkdir -p "$corpus" "$seeds/$name"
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
