#!/usr/bin/env bash
# Runs clang-tidy over the programs' sources. Takes a configured build folder.
set -euo pipefail
cd "$(dirname "$0")/../.."

find src server tools -name '*.cpp' -print0 |
    xargs -0 -P "$(nproc)" -n 4 clang-tidy -p "$1" --quiet 2> >(grep -vE '^[0-9]+ warnings? generated' >&2)
