#!/usr/bin/env bash
# Fails when a source file is not formatted or includes something that its folder may not know.
set -euo pipefail
cd "$(dirname "$0")/../.."

find src server tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null |
    xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror

status=0
forbid() {
    local rule=$1 pattern=$2
    shift 2
    if grep -rnP "^#include $pattern" "$@"; then
        echo "Layering: $rule" >&2
        status=1
    fi
}

platform='<(SDL|box2d/|AL/|curl/|boost/|mysql|mariadb|sqlite3|sodium|ft2build|raqm)'
forbid "the engine knows nothing of the game" '"(?!engine/)' src/engine
forbid "data builds on the engine only" '"(?!engine/|data/)' src/data
forbid "ui builds on data and the engine only" '"(?!engine/|data/|ui/)' src/ui
forbid "only app knows app" '"app/' src server --exclude-dir=app
forbid "only the template list knows the leftovers" '"leftovers/' src server --exclude-dir=leftovers --exclude=template_list.cpp
forbid "platform libraries stay in the engine" "$platform" src --exclude-dir=engine
forbid "platform libraries stay out of headers" "$platform" src server --include='*.h'
exit $status
