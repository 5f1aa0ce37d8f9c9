#!/bin/sh
# ARCADE played in a real window on the virtual display this runs under, keys sent with xdotool:
#   arcade_versus_window.sh TORVE STAMP_LINES BUILD_DIR [LIMIT_MS]
# Up to the arcade item (two pictures of the title, F10, show its bar moved there) and light punch (numeric
# keypad 1), heavy punch (numeric keypad 2) decides on the arcade select; the fighters are loaded and the
# versus screen runs. The game's digest comes through stamp_lines, which puts the time before each frame's
# line: the wait between the select's last frame and the versus screen's first is printed, and more than
# LIMIT_MS (default 3000) counts as a hang. F4 then ends the game with status 0 and no leak reported.
set -eu
torve=$1 stamp=$2 build=$3 most=${4:-3000}
check="$build/check/arcade_versus_window"
trap 'code=$?; [ "$code" -eq 0 ] || echo "arcade versus window: stopped with status $code (outputs in $check)"' EXIT

fail() { echo "arcade versus window: $*"; cat "$check/stderr.txt" 2> /dev/null || true; exit 1; }
# xdo, wait_for, frames, at_least, tap, press, move_title and game_ends
. "$(dirname "$0")/window_steps.sh"

digest="$check/digest.txt"
shots="$check/data"
# Digest lines here: milliseconds, frame number, loop, round, frame counter, state digest.
frames() { awk -v t="$1" 'NF == 6 && $3 == t { n++ } END { print n + 0 }' "$digest"; }

rm -rf "$check"
mkdir -p "$check/run"
chmod 700 "$check/run"
cp -R "$build/data" "$check/data"
mkfifo "$check/digest.fifo"
"$stamp" < "$check/digest.fifo" > "$digest" &
# Line-buffered, so each frame's line reaches stamp_lines when the frame is shown.
XDG_RUNTIME_DIR="$check/run" stdbuf -oL "$torve" --start --data "$check/data" --scale 1 --no-dialogs --digest \
    > "$check/digest.fifo" 2> "$check/stderr.txt" &
pid=$!

wait_for 60 at_least title 30 || fail "the title never ran"
win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || fail "no game window"
xdo windowfocus --sync "$win"
sleep 0.5

# The title starts on VS CPU: one up is ARCADE, which two pictures of the title show (SNAP1.bmp and
# SNAP2.bmp), before the light punch.
move_title Up 1 versus-cpu arcade
press KP_1 arcade-select
wait_for 30 at_least arcade-select 30 || fail "the arcade select never ran"
for try in 1 2 3 4 5 6 7 8 9 10; do
    tap KP_2
    wait_for 10 at_least versus 1 && break
done
wait_for 30 at_least versus 60 || fail "the versus screen never ran after the arcade select"
xdo key F4

game_ends
wait
# What the loads keep from one to the next is given back before the game counts its leaks.
! grep -q 'リーク' "$check/stderr.txt" || fail "the game reported a leak at its end"

gap=$(awk 'NF == 6 { if (last == "arcade-select" && $3 == "versus") print $1 - at; last = $3; at = $1 }' "$digest")
[ -n "$gap" ] || fail "no versus frame came right after the arcade select"
echo "arcade versus window: the arcade select stood $gap ms before the versus screen (limit $most ms)"
[ "$gap" -le "$most" ] || fail "the arcade select stood still $gap ms before the versus screen"
