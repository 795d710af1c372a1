#!/usr/bin/env bash
# A private MariaDB that lives in FOLDER and listens on loopback. The local services and the tests both use it.
#   database.sh prepare FOLDER PORT SERVER_PORT   makes what is missing and writes FOLDER/settings.json, and
#                                                 FOLDER/owner.json for the account that may change the tables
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
    local port=$1 server=127.0.0.1:$2
    [[ -d data ]] || create_data
    local password owner
    password=$(secret password)
    owner=$(secret owner.password)

    # The games and the web scripts only read and write rows, and call the board's function; the schema is the
    # owner's, who alone makes the tables.
    cat >account.sql <<END
CREATE DATABASE IF NOT EXISTS pelmora COLLATE utf8mb4_nopad_bin;
CREATE OR REPLACE USER pelmora@'127.0.0.1' IDENTIFIED BY '$password';
GRANT SELECT, INSERT, UPDATE, DELETE, EXECUTE ON pelmora.* TO pelmora@'127.0.0.1';
CREATE OR REPLACE USER pelmora_owner@'127.0.0.1' IDENTIFIED BY '$owner';
GRANT ALL ON pelmora.* TO pelmora_owner@'127.0.0.1';
GRANT PROCESS ON *.* TO pelmora_owner@'127.0.0.1';
END
    printf '%s\n' '[client]' host=127.0.0.1 "port=$port" user=pelmora_owner "password=$owner" database=pelmora >owner.cnf
    echo "{\"database\": $(database_settings "$port" pelmora_owner "$owner")}" >owner.json
    cat >settings.json <<END
{
  "gameServerUrl": "ws://$server/game",
  "monitorUrl": "ws://$server/monitor",
  "webRootUrl": "http://$server/",
  "database": $(database_settings "$port" pelmora "$password")
}
END
}

# secret FILE: the password kept in that file, made on first use.
secret() {
    [[ -s $1 ]] || od -An -N24 -tx1 /dev/urandom | tr -d ' \n' >"$1"
    cat "$1"
}

# database_settings PORT USER PASSWORD
database_settings() {
    printf '{"host": "127.0.0.1", "port": %s, "user": "%s", "name": "pelmora", "password": "%s"}' "$@"
}

run() {
    exec mariadbd "${options[@]}" --datadir="$PWD/data" --tmpdir=. --init-file="$PWD/account.sql" \
        --bind-address=127.0.0.1 --port="$1" --socket= --pid-file=server.pid >>database.log 2>&1
}

await() {
    local client=(mariadb --defaults-file=owner.cnf --connect-timeout=2)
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
