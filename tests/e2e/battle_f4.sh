#!/bin/sh
# The battle harness in a window, played from the keyboard as a player would: past the round's intro
# (250 fight frames in its digest), xdotool holds Esc until the pause screen's frames come, then presses F4
# while the pause screen is up. The run must end at once with status 0 and its summary ("left by the exit
# request", with pause frames counted). Run under a virtual display:
#   battle_f4.sh BATTLE OUT_DIR
# Screenshots of the fight and the pause go to OUT_DIR when imagemagick's import is there.
set -u
battle=$1 out=$2
command -v xdotool >/dev/null 2>&1 || { echo "xdotool missing: skipped"; exit 77; }
mkdir -p "$out"
rm -f "$out/digest.txt" "$out/summary.txt" "$out/fight.png" "$out/pause.png"

# The digest's lines (one a frame) and then the summary, line by line, so each step sees the frames as they
# end; the summary is taken out of it at the end.
digest="$out/digest.txt"
stdbuf -oL "$battle" --window --scale 2 --p1 0 --p2 0 --cpu 2 --digest > "$digest" 2> "$out/stderr.txt" &
pid=$!
fail() { echo "battle_f4: $1"; cat "$out/stderr.txt"; kill "$pid" 2>/dev/null; exit 1; }
# xdo, wait_for, frames, at_least and sent_and_seen
. "$(dirname "$0")/window_steps.sh"

window=""
for _ in $(seq 1 100); do
    window=$(xdotool search --name "T O R V E" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || fail "no window appeared"
xdotool windowfocus "$window" 2>/dev/null || true
# The pads are locked through the round's intro.
wait_for 60 at_least round 250 || fail "the fight stopped"
command -v import >/dev/null 2>&1 && import -window root "$out/fight.png"
xdo keydown Escape
wait_for 30 at_least pause 1 || fail "Esc opened no pause"
sent_and_seen keyup Escape
wait_for 30 at_least pause 60 || fail "the pause stopped"
command -v import >/dev/null 2>&1 && import -window root "$out/pause.png"
xdo key F4

status=""
for _ in $(seq 1 100); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid"
        status=$?
        break
    fi
    sleep 0.1
done
[ -n "$status" ] || fail "F4 did not end the run within 10 seconds"
[ "$status" -eq 0 ] || fail "exit status $status, expected 0"
awk '!(NF == 5 && $1 ~ /^[0-9]+$/)' "$digest" > "$out/summary.txt"
grep -q "^result: left by the exit request$" "$out/summary.txt" || fail "the summary does not say the run was left"
grep -q "^frames pause: [1-9]" "$out/summary.txt" || fail "the pause never opened"
grep -q "^chained digest: " "$out/summary.txt" || fail "the summary is incomplete"
echo "battle_f4: ended by F4 during the pause"
cat "$out/summary.txt"
