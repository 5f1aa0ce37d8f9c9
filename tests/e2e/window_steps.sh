# Steps the windowed end-to-end scripts share; sourced, not run.

# xdotool whose own failure (a window gone or not yet focusable on a loaded machine) does not end the
# script: what the events did is checked afterwards.
xdo() { xdotool "$@" || true; }

# wait_for SECONDS COMMAND...: polls the command until it succeeds.
wait_for() {
    limit=$(($1 * 10))
    shift
    i=0
    until "$@" > /dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -lt "$limit" ] || return 1
        sleep 0.1
    done
}

# The scripts that use the steps below set digest (the game's digest file) and pid (the game's process),
# and define fail MESSAGE.

# frames LOOP: the frames of the loop the digest has shown (one line a frame: index, loop, ...).
frames() { grep -c "^[0-9]* $1 " "$digest" || true; }
# at_least LOOP N: the digest has shown N frames of the loop at least.
at_least() { [ "$(frames "$1")" -ge "$2" ]; }

# tap KEY: held long enough for a frame to see it.
tap() {
    xdo keydown "$1"
    sleep 0.15
    xdo keyup "$1"
}
# press KEY LOOP: the key tapped until the game shows frames of LOOP (a tap made while the window was
# still busy loading is lost).
press() {
    for try in 1 2 3 4 5 6 7 8 9 10; do
        tap "$1"
        wait_for 3 at_least "$2" 1 && return 0
    done
    fail "$1 never opened $2"
}

# game_ends: waits up to 30 seconds for the game to end; it must end with status 0.
game_ends() {
    i=0
    while kill -0 "$pid" 2> /dev/null; do
        i=$((i + 1))
        [ "$i" -lt 300 ] || { kill "$pid"; fail "the game did not end"; }
        sleep 0.1
    done
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the game ended with $status"
}
