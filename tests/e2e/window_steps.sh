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
