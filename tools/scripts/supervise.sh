#!/usr/bin/env bash
# supervise.sh FOLDER SERVER: runs the database and the server for as long as anybody uses them. Started by
# services.sh, which describes the locks. Prints "ready" once both answer.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
DATABASE=$ROOT/tools/scripts/database.sh
SERVER=$2
USUAL_DATABASE_PORT=3306
USUAL_SERVER_PORT=8470
START_SECONDS=20
RESTART_SECONDS=2
cd "$1"

# Prints the given port if it is free, and another one if not.
free_port() {
    python3 -c 'import socket, sys
try: listener = socket.create_server(("127.0.0.1", int(sys.argv[1])))
except OSError: listener = socket.create_server(("127.0.0.1", 0))
print(listener.getsockname()[1])' "$1"
}

# Starts a process that ends with this script even if the script is killed.
start_child() {
    setpriv --pdeathsig TERM "$@" >&2 {supervisor}>&- {users}>&- &
}

start_database() {
    start_child "$DATABASE" run . "$database_port"
    database=$!
    "$DATABASE" await . "$database" >&2 {supervisor}>&- {users}>&-
}

start_server() {
    start_child "$SERVER" --port "$server_port" --settings "$ROOT/server/settings.json" --settings settings.json
    server=$!
    local deadline=$((SECONDS + START_SECONDS))
    until (: <>"/dev/tcp/127.0.0.1/$server_port") 2>/dev/null; do
        is_running "$server" && ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

is_running() { kill -0 "$1" 2>/dev/null; }

stop() {
    local child
    for child in ${server:-} ${database:-}; do
        kill "$child" 2>/dev/null && kill -CONT "$child" 2>/dev/null || true
        wait "$child" || true
    done
    # Before the users' lock goes, so that a newcomer who waits for that one finds no supervisor.
    flock --unlock "$supervisor"
}

exec {supervisor}>supervisor.lock {users}>users.lock {children}>children.lock
flock "$supervisor"
trap stop EXIT
trap exit INT TERM HUP
flock --wait "$START_SECONDS" "$children"

database_port=$(free_port $USUAL_DATABASE_PORT)
server_port=$(free_port $USUAL_SERVER_PORT)
"$DATABASE" prepare . "$database_port" "$server_port" >&2 {supervisor}>&- {users}>&-
start_database
start_server
echo ready

until flock --wait "$RESTART_SECONDS" "$users" {supervisor}>&-; do
    is_running "$database" || start_database || true
    is_running "$server" || start_server || true
done
