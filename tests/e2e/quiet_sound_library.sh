#!/bin/sh
# The game and the battle harness in a window with the real sound drivers (no dummy driver): on a
# machine without a sound card the sound library's own "ALSA lib ..." lines must not reach stderr, and
# the game's one clear line says at most once that there is no sound device. Run under a virtual display:
#   quiet_sound_library.sh TORVE BATTLE DATA OUT_DIR
set -u
torve=$1 battle=$2 data=$3 out=$4
rm -rf "$out"
mkdir -p "$out/data" "$out/run"
# The game keeps its settings in its data folder and its lock in its runtime folder: both its own here.
for entry in "$data"/*; do
    case "$(basename "$entry")" in SD001,CFG | SNAP*) continue ;; esac
    ln -s "$entry" "$out/data/"
done
unset SDL_AUDIODRIVER

status=0
check() {
    name=$1 err=$2
    if grep -q "ALSA lib" "$err"; then
        echo "quiet_sound_library: $name printed the sound library's own lines:"
        cat "$err"
        status=1
    fi
    lines=$(grep -c "no sound device (" "$err")
    if [ "$lines" -gt 1 ]; then
        echo "quiet_sound_library: $name said $lines times that there is no sound device:"
        cat "$err"
        status=1
    fi
}

XDG_RUNTIME_DIR="$out/run" timeout 120 "$torve" --start --frames 200 --no-dialogs --data "$out/data" \
    > "$out/torve.out" 2> "$out/torve.err"
[ $? -eq 0 ] || { echo "quiet_sound_library: torve failed"; cat "$out/torve.err"; status=1; }
check torve "$out/torve.err"

timeout 120 "$battle" --window --cpu both --frames 120 --data "$data" > "$out/battle.out" 2> "$out/battle.err"
[ $? -eq 0 ] || { echo "quiet_sound_library: battle failed"; cat "$out/battle.err"; status=1; }
check battle "$out/battle.err"
exit $status
