#!/usr/bin/env bash
# Every C++ file is formatted by .clang-format: fails, naming the places, when one is not.
set -euo pipefail
cd "$(dirname "$0")/.."
find src tests bench fuzz \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 clang-format --dry-run -Werror
