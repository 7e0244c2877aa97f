#!/usr/bin/env bash
# The core and the presenters build without Qt: no Qt header may appear in them.
set -euo pipefail
cd "$(dirname "$0")/.."
core=(src/model src/engine src/reports src/graphs src/calculators src/platform src/presenters)
existing=()
for dir in "${core[@]}"; do [ -d "$dir" ] && existing+=("$dir"); done
if grep -rnE '#include *<Q' "${existing[@]}"; then
    echo "Qt headers in the core (above)." >&2
    exit 1
fi
