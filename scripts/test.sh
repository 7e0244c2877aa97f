#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in a normal build and once with
# AddressSanitizer and UBSan; then runs each fuzz target briefly.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
jobs=$(nproc)
# The window's tests draw off screen, with the C locale's number formats.
export QT_QPA_PLATFORM=offscreen LC_ALL=C

scripts/check-layers.sh
scripts/check-format.sh

run_suite() {
    local dir=$1; shift
    cmake -S . -B "$dir" -G Ninja -DAZODIVA_WERROR=ON "$@" >/dev/null
    cmake --build "$dir" -j "$jobs"
    (cd "$dir" && ctest --output-on-failure -j "$jobs")
}

echo "== normal build"
run_suite build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAZODIVA_BENCH=ON
echo "== AddressSanitizer and UBSan build"
run_suite build/sanitize -DCMAKE_BUILD_TYPE=Debug -DAZODIVA_SANITIZE=ON

echo "== fuzz targets (short runs; longer ones: scripts/fuzz.sh)"
FUZZ_SECONDS=${FUZZ_SECONDS:-10} scripts/fuzz.sh
