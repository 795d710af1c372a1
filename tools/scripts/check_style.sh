#!/usr/bin/env bash
# Fails when a source file is not formatted or includes something that its folder may not know.
set -euo pipefail
cd "$(dirname "$0")/../.."

find src server tools tests bench \( -name '*.h' -o -name '*.cpp' \) -print0 2>/dev/null |
    xargs -0 -P "$(nproc)" -n 40 clang-format --dry-run --Werror

status=0
# forbid RULE PATTERN [ALLOWED] -- FOLDERS AND GREP OPTIONS...: fails on every include in them that PATTERN matches,
# but for the files whose path ALLOWED matches.
forbid() {
    local rule=$1 pattern=$2 allowed='^$'
    shift 2
    if [ "$1" != -- ]; then
        allowed=$1
        shift
    fi
    shift
    local found
    found=$(grep -rnP "^\s*#\s*include\s*$pattern" "$@" | grep -vP "$allowed" || true)
    if [ -n "$found" ]; then
        echo "$found"
        echo "Layering: $rule" >&2
        status=1
    fi
}

# The game's folders of src, for includes written with angle brackets.
game=$(find src -mindepth 1 -maxdepth 1 -type d ! -name engine -printf '%f|' | sed 's/|$//')
above_data=$(echo "$game" | tr '|' '\n' | grep -vx data | paste -sd'|')
above_ui=$(echo "$above_data" | tr '|' '\n' | grep -vx ui | paste -sd'|')
platform='[<"](SDL|box2d/|AL/|curl/|boost/|mysql|mariadb|sqlite3|sodium|ft2build|raqm)'
code=(--include='*.h' --include='*.hpp' --include='*.cpp')

forbid "the engine knows nothing of the game" "(\"(?!engine/)|<($game)/)" -- src/engine "${code[@]}"
forbid "data builds on the engine only" "(\"(?!engine/|data/)|<($above_data)/)" -- src/data "${code[@]}"
forbid "ui builds on data and the engine only" "(\"(?!engine/|data/|ui/)|<($above_ui)/)" -- src/ui "${code[@]}"
forbid "only app knows app" '[<"](\.\./)*app/' -- src server "${code[@]}" --exclude-dir=app
forbid "only the template list knows the leftovers" '[<"](\.\./)*leftovers/' '^src/app/template_list\.cpp:' -- \
    src server tools bench tests "${code[@]}" --exclude-dir=leftovers
# The bench compares the game with a bare window and loads the server through a socket of its own.
forbid "platform libraries stay in the engine and the server" "$platform" -- src tools tests "${code[@]}" \
    --exclude-dir=engine --exclude-dir=server
forbid "platform libraries stay out of headers" "$platform" -- src server tools --include='*.h' --include='*.hpp'
exit $status
