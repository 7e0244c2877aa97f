#!/usr/bin/env bash
# Installs what is missing, builds, and runs the planner on the bundled example plan.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build/release -j "$(nproc)" --target azodiva-cli
exec build/release/src/cli/azodiva-cli dump examples/example.ret
