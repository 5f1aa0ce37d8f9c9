#!/bin/sh
# The 640 x 480 picture played in a real window on the virtual display this runs under, keys sent with
# xdotool, each step waiting for the game's digest to show the screen it is meant for:
#   screens_640_window.sh TORVE BUILD_DIR
# With 640 x 480 set (a first headless start writes the settings, then its byte is set), F10 on the title
# saves SNAP1.bmp; three downs, each seen by the game as a press of its own, take the title's bar from
# VS CPU to CONFIG, which a second picture of the title shows (SNAP2.bmp, differing from the first in those
# two bars alone). CONFIG is opened and F10 pressed once its opening wipe has uncovered the number under
# BENCHMARK (its 40th frame) (SNAP3.bmp), and again two seconds later (SNAP4.bmp); F4 ends the game with 0.
# Each picture must be 640 x 480 of whole 2 x 2 blocks (the enlarged picture shown, not the next one small
# in its top-left quarter); under BENCHMARK the later one shows two digits (its frame rate), and the first
# one digit (0: the screen's meter before its first whole second) when it was saved within a second of
# the light punch that opened CONFIG (the meter's second starts after it), as this script's clock tells.
set -eu
torve=$1 build=$2
check="$build/check/screens_640_window"
trap 'code=$?; [ "$code" -eq 0 ] || echo "screens 640 window: stopped with status $code (outputs in $check)"' EXIT

fail() { echo "screens 640 window: $*"; cat "$check/stderr.txt" 2> /dev/null || true; exit 1; }
# xdo, wait_for, frames, at_least, tap, press, shoot, pixel_rows, move_title and game_ends
. "$(dirname "$0")/window_steps.sh"

digest="$check/digest.txt"
shots="$check/data"
# now_ms: this script's clock, in milliseconds.
now_ms() { date +%s%3N; }

# whole_blocks FILE: every 2 x 2 block of the 640 x 480 picture one colour.
whole_blocks() {
    [ "$(wc -c < "$1")" -eq 308278 ] || return 1
    pixel_rows "$1" | awk '
        { for (x = 1; x <= 640; x += 2) if ($x != $(x + 1)) bad++ }
        NR % 2 == 1 { prev = $0 }
        NR % 2 == 0 && $0 != prev { bad++ }
        END { exit bad > 0 }'
}
# system_pixels FILE X0 X1: pixels of the system sheet's colours (192 to 254, the text's; 255 is the
# opening wipe's) in columns X0..X1-1 of the 320 x 240 picture, on BENCHMARK's line (y 220 to 227).
system_pixels() {
    pixel_rows "$1" | awk -v x0="$2" -v x1="$3" '
        NR > 440 && NR <= 456 { for (x = 2 * x0 + 1; x <= 2 * x1; x++) if ($x >= 192 && $x < 255) n++ }
        END { print n + 0 }'
}

rm -rf "$check"
mkdir -p "$check"
cp -R "$build/data" "$check/data"
find "$check/data" -maxdepth 1 \( -iname 'sd001,cfg' -o -iname 'snap*.bmp' \) -delete
# A first start writes the settings file; byte 3 is the 640 x 480 box.
sh "$(dirname "$0")/private_runtime.sh" "$check/run" "$torve" --headless --start --frames 5 --data "$check/data" \
    > /dev/null 2> "$check/stderr.txt" || fail "the first start failed"
settings=$(find "$check/data" -maxdepth 1 -iname 'sd001,cfg')
[ -n "$settings" ] || fail "no settings file written"
printf '\001' | dd of="$settings" bs=1 seek=3 conv=notrunc 2> /dev/null

mkdir -p "$check/run"
chmod 700 "$check/run"
# Line by line, so each step sees the frames as they end.
XDG_RUNTIME_DIR="$check/run" stdbuf -oL "$torve" --start --data "$check/data" --scale 1 --no-dialogs --digest \
    > "$digest" 2> "$check/stderr.txt" &
pid=$!

wait_for 60 at_least title 60 || fail "the title never ran"
win=$(xdotool search --sync --onlyvisible --pid "$pid" | head -n 1) || fail "no game window"
xdo windowfocus --sync "$win"
sleep 0.5
# SNAP1.bmp and SNAP2.bmp: the title before and after.
move_title Down 3 versus-cpu config

opening=$(now_ms)
press KP_1 config
wait_for 10 at_least config 42 || fail "the configuration screen stopped"
shoot
early_ms=$(($(now_ms) - opening))
early=$(frames config)
sleep 2
shoot
xdo key F4

game_ends

for n in 1 2 3 4; do
    whole_blocks "$check/data/SNAP$n.bmp" || fail "SNAP$n.bmp is not a whole 640 x 480 enlarged picture"
done
# BENCHMARK's number at x 160: its first digit from 160, a second from 168.
[ "$(system_pixels "$check/data/SNAP4.bmp" 168 176)" -gt 0 ] || fail "two seconds into CONFIG, no frame rate"
# A machine too busy to save the picture within the screen's first second leaves nothing to say of it (the
# frames counted are no measure of that second: a loaded machine runs fewer in it).
meter="meter unread: the first F10's picture came $early_ms ms after the light punch"
if [ "$early_ms" -le 1000 ]; then
    [ "$(system_pixels "$check/data/SNAP3.bmp" 160 168)" -gt 0 ] || fail "no reading when CONFIG opened"
    [ "$(system_pixels "$check/data/SNAP3.bmp" 168 176)" -eq 0 ] || fail "CONFIG opened on another screen's reading"
    meter="meter 0 at CONFIG's first F10"
fi
echo "screens 640 window: title and configuration pictures whole at 640 x 480, the title's bar moved to CONFIG, $meter ($early frames, $early_ms ms in)"
