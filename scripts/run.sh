#!/usr/bin/env bash
# Installs what is missing, builds, and starts the planner: the window when a display is there,
# else the command-line tool runs the bundled example plan and prints its results.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    cmake --build build/release -j "$(nproc)" --target azodiva
    exec build/release/src/ui/azodiva "$@"
fi
cmake --build build/release -j "$(nproc)" --target azodiva-cli
# The run's working files go beside the build, not into the checkout.
mkdir -p build/example-run
exec build/release/src/cli/azodiva-cli run examples/example.ret --dir build/example-run
