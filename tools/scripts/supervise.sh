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
START_ATTEMPTS=3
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
    until listens "$server" "$server_port"; do
        is_running "$server" && ((SECONDS < deadline)) || return 1
        sleep 0.05
    done
}

is_running() { kill -0 "$1" 2>/dev/null; }

# Whether the process listens on the port itself: one that lost the port to another program finds that one answering.
listens() {
    local port inode
    printf -v port ':%04X' "$2"
    while read -r inode; do
        [[ $(find "/proc/$1/fd" -lname "socket:\\[$inode\\]" 2>/dev/null) ]] && return 0
    done < <(awk -v port="$port" '$4 == "0A" && substr($2, length($2) - 4) == port { print $10 }' /proc/net/tcp)
    return 1
}

stop_child() {
    kill "$1" 2>/dev/null && kill -CONT "$1" 2>/dev/null || true
    wait "$1" || true
}

# Another program may bind a port between free_port's test and the service's own bind, as when several users of
# the machine start their services at once. A service that fails to start is tried again on a port the system picks.
start_services() {
    local attempt
    for ((attempt = 1; attempt <= START_ATTEMPTS; attempt++)); do
        "$DATABASE" prepare . "$database_port" "$server_port" >&2 {supervisor}>&- {users}>&-
        if [[ -z ${database:-} ]] && ! start_database; then
            stop_child "$database"
            database=
            database_port=$(free_port 0)
        elif ! start_server; then
            stop_child "$server"
            server=
            server_port=$(free_port 0)
        else
            return 0
        fi
    done
    return 1
}

stop() {
    local child
    for child in ${server:-} ${database:-}; do stop_child "$child"; done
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
start_services
echo ready

until flock --wait "$RESTART_SECONDS" "$users" {supervisor}>&-; do
    is_running "$database" || start_database || true
    is_running "$server" || start_server || true
done
