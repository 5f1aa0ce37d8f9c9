#!/bin/sh
# The launcher played as a player plays it, in a real window on the virtual display this runs under:
#   launcher_player.sh TORVE CLOSE_WINDOW BUILD_DIR CASE        CASE: start, quit or close
# The game starts on a fresh copy of BUILD_DIR/data under BUILD_DIR/check/launcher-CASE with a runtime
# folder of its own, so the first-start welcome box comes up; the player answers it with Return. Then, in
# the launcher window, with real pointer events (xdotool):
#   start  GAME, then START: the title must run (its frames in the digest); F10 takes a screenshot of it
#          (SNAP1.bmp, for a person to look at), F4 ends the game with 0, the settings count one launch;
#          a second fresh game started with --start must reach the same title in the same state
#   quit   GAME, then QUIT: exit 0, no game frame ran, the settings still count no launch
#   close  the window closed as a window manager's close button does: the same as quit
set -eu
torve=$1 closer=$2 build=$3 case=$4
here=$(dirname "$0")
# A step that fails without a message of its own still says so, and where the game's output lies.
trap 'code=$?; [ "$code" -eq 0 ] || echo "launcher $case: stopped with status $code (outputs in $check)"' EXIT
check="$build/check/launcher-$case"
# Where GAME, START and QUIT are drawn in the launcher window (its menu bar at the top left; the launcher
# view's own tests pin the layout).
game_x=22 game_y=8 start_x=30 start_y=31 quit_x=30 quit_y=48

welcome='*** W E L C O M E ***'

fail() { echo "launcher $case: $*"; cat "$check"/stderr*.txt 2> /dev/null || true; exit 1; }

# xdo (xdotool that never ends the script) and wait_for SECONDS COMMAND...
. "$(dirname "$0")/window_steps.sh"

# launch NAME ARGS...: a fresh game in the background on its own copy of the data, pid in $pid.
launch() {
    name=$1
    shift
    rm -rf "$check/$name"
    mkdir -p "$check/$name"
    cp -R "$build/data" "$check/$name/data"
    # A first start: no settings left by an earlier run on the build's own data folder.
    rm -f "$check/$name/data/SD001,CFG"
    sh "$here/private_runtime.sh" "$check/$name/run" "$torve" --data "$check/$name/data" --scale 1 --digest "$@" \
        > "$check/$name/digest.txt" 2> "$check/stderr-$name.txt" &
    pid=$!
}

# window_id NAME: the id of the top-level window of that name (none: fails).
window_id() { xwininfo -name "$1" 2> /dev/null | awk '/Window id:/ { print $4 }' | grep .; }
# find_window NAME: that id, waited for up to 30 s (a loaded machine may be between two windows of the
# name, as when the game's window replaces the launcher's).
find_window() {
    wait_for 30 window_id "$1" || return 1
    window_id "$1" || { sleep 1 && window_id "$1"; }
}

# The welcome box of a first start: the pointer onto it and Return pressed, as a player answers it.
answer_welcome() {
    wait_for 30 window_id "$welcome" || fail "no welcome box"
    answer_box "$welcome"
    wait_for 10 sh -c "! xwininfo -name '$welcome'" || fail "the welcome box stayed"
}

# click X Y: the pointer moved onto the launcher window's point and the left button clicked there.
click() {
    xdo mousemove --sync --window "$win" "$1" "$2"
    sleep 1
    xdo click 1
    sleep 1.5
}

# choose X Y: GAME, then the item at X Y; tried again while the launcher window is still there at its
# own width (under a loaded machine a click made before the window's first frames is lost).
choose() {
    for try in 1 2 3 4 5; do
        click "$game_x" "$game_y"
        click "$1" "$2"
        sleep 2
        kill -0 "$pid" 2> /dev/null || return 0
        [ "$(xwininfo -id "$win" 2> /dev/null | awk '/Width:/ { print $2 }')" = 352 ] || return 0
    done
}

title_frames() { grep -c '^[0-9]* title ' "$1" || true; }

# answer_box TITLE: the pointer onto that box and Return pressed, as a player answers it.
answer_box() {
    eval "$(xwininfo -name "$1" | awk '/Absolute upper-left X/ { print "bx=" $NF }
        /Absolute upper-left Y/ { print "by=" $NF }')"
    sleep 0.5
    xdo mousemove --sync $((bx + 20)) $((by + 20))
    sleep 0.3
    xdo key Return
}

# The leak count's box at exit: it must not come; if it does, the run fails naming it.
leak_box='メモリリーク'

# ended: waits for the game's end; its status in $status.
ended() {
    i=0
    while kill -0 "$pid" 2> /dev/null; do
        i=$((i + 1))
        [ "$i" -lt 900 ] || { kill "$pid"; fail "the game did not end"; }
        if [ $((i % 10)) -eq 0 ] && window_id "$leak_box" > /dev/null; then
            kill "$pid"
            fail "the leak count's box came up at exit"
        fi
        sleep 0.1
    done
    status=0
    wait "$pid" || status=$?
}

launch_count() { od -An -tu4 -j524 -N4 "$1/data/SD001,CFG" | tr -d ' '; }

# The title of a started game: its frames seen, then F10 and F4 sent to the window.
play_title_then_leave() {
    wait_for 60 sh -c "[ \$(grep -c '^[0-9]* title ' '$check/$1/digest.txt') -ge 120 ]" ||
        fail "$1: the title never ran"
    xdo key --clearmodifiers F10
    sleep 0.5
    xdo key --clearmodifiers F4
    ended
    [ "$status" -eq 0 ] || fail "$1: the game ended with $status"
    [ "$(launch_count "$check/$1")" = 1 ] || fail "$1: the settings count $(launch_count "$check/$1") launches"
}

mkdir -p "$check"
launch game
answer_welcome
win=$(find_window 'T O R V E') || fail "no launcher window"
sleep 1
xdo windowfocus --sync "$win"
[ -f "$check/game/data/SD001,CFG" ] || fail "the welcome box wrote no settings file"

case $case in
start)
    choose "$start_x" "$start_y"
    play_title_then_leave game
    [ -f "$check/game/data/SNAP1.bmp" ] || fail "F10 saved no picture of the title"
    cp "$check/game/data/SNAP1.bmp" "$check/title.bmp"
    # The same title reached by --start: the same frames from its first title frame on.
    launch direct --start
    answer_welcome
    win=$(find_window 'T O R V E') || fail "no game window with --start"
    xdo windowfocus --sync "$win"
    play_title_then_leave direct
    for name in game direct; do
        awk '$2 == "title" { print $2, $3, $4, $5; if (++n == 100) exit }' "$check/$name/digest.txt" \
            > "$check/$name/title.txt"
    done
    cmp "$check/game/title.txt" "$check/direct/title.txt" || fail "the two titles differ"
    ;;
quit | close)
    if [ "$case" = quit ]; then
        choose "$quit_x" "$quit_y"
    else
        "$closer" "$win"
    fi
    ended
    [ "$status" -eq 0 ] || fail "the game ended with $status"
    [ "$(title_frames "$check/game/digest.txt")" = 0 ] || fail "the game ran"
    [ "$(launch_count "$check/game")" = 0 ] || fail "the settings count a launch"
    ;;
*) fail "unknown case" ;;
esac
echo "launcher $case: passed"
