#!/usr/bin/env bash
# A private MariaDB that lives in FOLDER and listens on loopback. The local services and the tests both use it.
#   database.sh prepare FOLDER PORT SERVER_PORT   makes what is missing and writes FOLDER/settings.json
#   database.sh run FOLDER PORT                   becomes the database server
#   database.sh await FOLDER PID                  waits until that server answers, then makes the missing tables
set -euo pipefail
umask 077
PATH=$PATH:/usr/sbin
SCHEMA=$(cd "$(dirname "$0")/../.." && pwd)/server/schema.sql
START_SECONDS=60

options=(--no-defaults --skip-name-resolve --innodb-log-file-size=16M --innodb-buffer-pool-size=64M)
# MariaDB refuses to run as root unless it is told to.
((EUID != 0)) || options+=(--user=root)

create_data() {
    # Made under another name, so that an interrupted attempt is never taken for a database.
    rm -rf data.new
    mariadb-install-db "${options[@]}" --datadir=./data.new --tmpdir=. --skip-test-db >install.log 2>&1
    mv data.new data
}

prepare() {
    local port=$1 server=127.0.0.1:$2 password
    [[ -d data ]] || create_data
    [[ -s password ]] || od -An -N24 -tx1 /dev/urandom | tr -d ' \n' >password
    password=$(<password)

    cat >account.sql <<END
CREATE DATABASE IF NOT EXISTS pelmora COLLATE utf8mb4_nopad_bin;
CREATE OR REPLACE USER pelmora@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL ON pelmora.* TO pelmora@'127.0.0.1';
END
    printf '%s\n' '[client]' host=127.0.0.1 "port=$port" user=pelmora "password=$password" database=pelmora >client.cnf
    cat >settings.json <<END
{
  "gameServerUrl": "ws://$server/game",
  "monitorUrl": "ws://$server/monitor",
  "webRootUrl": "http://$server/",
  "database": {"host": "127.0.0.1", "port": $port, "user": "pelmora", "name": "pelmora", "password": "$password"}
}
END
}

run() {
    exec mariadbd "${options[@]}" --datadir="$PWD/data" --tmpdir=. --init-file="$PWD/account.sql" \
        --bind-address=127.0.0.1 --port="$1" --socket= --pid-file=server.pid >>database.log 2>&1
}

await() {
    local client=(mariadb --defaults-file=client.cnf --connect-timeout=2)
    until "${client[@]}" --execute='DO 0' 2>/dev/null; do
        if ! kill -0 "$1" 2>/dev/null || ((SECONDS > START_SECONDS)); then
            echo "The database did not start; see $PWD/database.log" >&2
            return 1
        fi
        sleep 0.05
    done
    "${client[@]}" <"$SCHEMA"
}

case "${1:-}" in
prepare | run | await)
    mkdir -p "$2"
    cd "$2"
    "$1" "${@:3}"
    ;;
*)
    echo "usage: database.sh prepare|run|await FOLDER ..." >&2
    exit 2
    ;;
esac
