#!/bin/sh
# A quit from the pause played in a real window on the virtual display this runs under, keys sent with
# xdotool, each step waiting for the game's digest to show the screen it is meant for:
#   pause_quit_window.sh TORVE BUILD_DIR
# Player 2 takes versus the computer (V), heavy punch (B) on both selects, and pauses the fight with the
# Pause key: player 1's side is the computer's, and the pause is player 1's. On player 1's pad down is
# held, light punch goes down after the pause's 33rd frame, and both stay held back to the title and for
# 90 title frames more (F10 saves a picture of it, SNAP1.bmp, for a person to look at). The title must
# stay on its item: after the wipe only the colour select's and fighter select's last frames and the
# title run, and F4 ends the game with 0 from there.
set -eu
torve=$1 build=$2
check="$build/check/pause_quit_window"
trap 'code=$?; [ "$code" -eq 0 ] || echo "pause quit window: stopped with status $code (outputs in $check)"' EXIT

fail() { echo "pause quit window: $*"; cat "$check/stderr.txt" 2> /dev/null || true; exit 1; }
# xdo, wait_for, frames, at_least, sent_and_seen, press, shoot and game_ends
. "$(dirname "$0")/window_steps.sh"

digest="$check/digest.txt"
shots="$check/data"
# Frames of loop $1 after the first wipe frame (the return from the fight).
frames_after_wipe() { awk -v t="$1" '$2 == "wipe" { w = 1 } w && $2 == t { n++ } END { print n + 0 }' "$digest"; }
# The loops run from the first wipe frame on, each run of one loop as one word.
after_wipe() {
    awk '$2 == "wipe" { w = 1 } w && NF == 5 && $1 ~ /^[0-9]+$/ && $2 != last { printf "%s%s", sep, $2; sep = " "; last = $2 }
        END { print "" }' "$digest"
}
at_least_after_wipe() { [ "$(frames_after_wipe "$1")" -ge "$2" ]; }

rm -rf "$check"
mkdir -p "$check/run"
chmod 700 "$check/run"
cp -R "$build/data" "$check/data"
XDG_RUNTIME_DIR="$check/run" "$torve" --start --data "$check/data" --scale 1 --no-dialogs --digest \
    > "$digest" 2> "$check/stderr.txt" &
pid=$!

wait_for 60 at_least title 30 || fail "the title never ran"
win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || fail "no game window"
xdo windowfocus --sync "$win"
sleep 0.5

press v versus-select
wait_for 30 at_least versus-select 30 || fail "the fighter select stopped"
press b color-select
wait_for 30 at_least color-select 30 || fail "the colour select stopped"
press b round
# Past the round's intro, where the pads are locked.
wait_for 60 at_least round 250 || fail "the fight stopped"
press Pause pause

# Down seen held by the pause before light punch goes down: the quit's two keys in the order a player
# gives them.
sent_and_seen keydown Down
wait_for 30 at_least pause 40 || fail "the pause stopped"
xdo keydown KP_1
wait_for 60 at_least_after_wipe title 90 || fail "no title after the quit, the game ran: $(after_wipe)"
shoot
xdo keyup KP_1
xdo keyup Down
wait_for 30 at_least_after_wipe title 150 || fail "the title stopped"
xdo key F4

game_ends

after=$(after_wipe)
[ "$after" = "wipe color-select versus-select title" ] ||
    fail "after the quit the game ran: $after"
echo "pause quit window: $after"
