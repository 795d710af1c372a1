# Sourced by ./run: joins and leaves the local services, which all the games of one user share.
#
# File locks keep the count, because the system releases them however their holder ends:
#   users.lock       shared by every user; the supervisor stops the services once it gets it for itself
#   supervisor.lock  held while a supervisor lives
#   children.lock    held by the database and the server, so a new supervisor waits for those of a killed one
#   start.lock       held while a user finds out whether a supervisor is needed and starts one

DATA_HOME=$(realpath -m "${XDG_DATA_HOME:-$HOME/.local/share}/pelmora")
SERVICES=$DATA_HOME/.services
SERVICES_WAIT_SECONDS=90

start_supervisor() {
    local answer=
    say "Starting the local services"
    # In a session of its own: Ctrl+C in this terminal must not take the services from the other players.
    read -r -t $SERVICES_WAIT_SECONDS answer < <(
        exec {services_users}>&- {services_start}>&-
        exec setsid "$ROOT/tools/scripts/supervise.sh" "$SERVICES" "$1" </dev/null 2>"$SERVICES/services.log"
    )
    [[ $answer == ready ]]
}

# join_services SERVER: once this succeeds they answer, and $SERVICES/settings.json points at them.
join_services() {
    (umask 077 && mkdir -p "$SERVICES") || return
    exec {services_users}>"$SERVICES/users.lock" {services_start}>"$SERVICES/start.lock" || return
    local status=0
    flock --shared --wait $SERVICES_WAIT_SECONDS "$services_users" &&
        flock --wait $SERVICES_WAIT_SECONDS "$services_start" &&
        { ! flock --nonblock "$SERVICES/supervisor.lock" true || start_supervisor "$1"; } || status=1
    exec {services_start}>&-
    ((status == 0)) || exec {services_users}>&-
    return $status
}

# The last user to leave waits until they have stopped.
leave_services() {
    flock --unlock "$services_users"
    if flock --nonblock "$SERVICES/users.lock" true; then
        flock --wait $SERVICES_WAIT_SECONDS "$SERVICES/supervisor.lock" true
    else
        flock --shared --wait $SERVICES_WAIT_SECONDS "$SERVICES/users.lock" true
    fi
}

# Runs a command as a user of the services. A signal to this script ends the command too.
use_services() {
    local command='' stopping='' status=0
    trap 'stopping=1' INT TERM HUP
    "$@" <&0 {services_users}>&- &
    command=$!
    # A signal ends the wait early. One sent to the command between its fork and its exec is lost to the copy of
    # this shell that it still is, so the signal is repeated until the command has gone.
    while kill -0 "$command" 2>/dev/null; do
        if [[ -n $stopping ]]; then
            kill "$command" 2>/dev/null || true
            sleep 0.05
        else
            wait "$command" || true
        fi
    done
    wait "$command" || status=$?
    leave_services || true
    return $status
}

# A script's background job begins with SIGINT ignored, and bash can neither trap nor restore a signal that was
# ignored when it began. Starting afresh with the default handling lets Ctrl+C and kill -INT stop the services.
# heed_interrupts SCRIPT ARGUMENTS: starts the script again so, when this shell ignores SIGINT.
heed_interrupts() {
    local ignored
    ignored=$(awk '/^SigIgn:/ { print $2 }' /proc/$$/status)
    if (((0x$ignored & 0x2) != 0)); then exec env --default-signal=INT bash "$@"; fi
}

serve() {
    if ! join_services "$1"; then
        say "The local services could not start; see $SERVICES/services.log"
        return 1
    fi
    echo "$SERVICES/settings.json"
    say "The local services are running; Ctrl+C stops them"
    use_services setpriv --pdeathsig TERM sleep infinity || true
}

# play BINARIES [--player NAME] [the game's own options]
play() {
    local binaries=$1 player=default arguments=()
    shift
    while (($#)); do
        case $1 in
        --player) player=${2:-} && shift $(($# > 1)) ;;
        --player=*) player=${1#*=} ;;
        *) arguments+=("$1") ;;
        esac
        shift
    done
    if [[ -z $player || $player == .* || $player == */* ]]; then
        say "--player needs a name that has no / and does not begin with a dot"
        return 2
    fi

    given() { [[ " ${arguments[*]}" == *" $1"* ]]; }
    given --data-dir || arguments+=(--data-dir "$DATA_HOME/$player")
    if given --settings; then
        exec "$binaries/pelmora" "${arguments[@]}"
    elif join_services "$binaries/pelmora-server"; then
        use_services "$binaries/pelmora" "${arguments[@]}" --settings "$SERVICES/settings.json"
    else
        say "The local services could not start (see $SERVICES/services.log), so the game starts offline"
        exec "$binaries/pelmora" "${arguments[@]}"
    fi
}
