#!/bin/sh
# Starts on broken data, made by the real program:   broken_data.sh TORVE BUILD_DIR
# Each case copies BUILD_DIR/data, leaves the settings file absent, zeroed (every value the start would
# bring into range and write back) or as an unbroken start wrote it, breaks one file of the start, and
# runs `torve --headless --start`. It must exit 2 naming the file on stderr, without the welcome, and
# leave the settings as they were: an absent file absent, an existing one byte for byte.
set -eu
torve=$1 build=$2
here=$(dirname "$0")
check="$build/check/broken_data"

fail() { echo "broken data, $*"; exit 1; }

settings_file() { find "$1" -maxdepth 1 -iname 'sd001,cfg'; }

# start NAME FILE HOW SETTINGS NAMED: HOW cut (to 4 bytes), fifo, folder or missing; SETTINGS none, zeros
# or played; NAMED the name the message gives.
start() {
    name=$1 file=$2 how=$3 settings=$4 named=$5
    dir="$check/$name"
    rm -rf "$dir"
    mkdir -p "$dir"
    cp -R "$build/data" "$dir/data"
    find "$dir/data" -maxdepth 1 \( -iname 'sd001,cfg' -o -iname 'snap*.bmp' -o -iname 'vek2#*' \) -delete
    case $settings in
        none) ;;
        zeros) head -c 916 /dev/zero > "$dir/data/SD001,CFG" ;;
        played)
            sh "$here/private_runtime.sh" "$dir/run" "$torve" --headless --start --frames 10 \
                --data "$dir/data" > /dev/null 2>&1 || fail "$name: the start before the damage failed"
            ;;
    esac
    [ "$settings" = none ] || cp "$(settings_file "$dir/data")" "$dir/settings-before"
    target="$dir/data/$file"
    case $how in
        cut) head -c 4 "$target" > "$dir/cut" && mv "$dir/cut" "$target" ;;
        fifo) rm "$target" && mkfifo "$target" ;;
        folder) rm "$target" && mkdir -p "$target/inside" ;;
        missing) rm "$target" ;;
    esac
    status=0
    sh "$here/private_runtime.sh" "$dir/run" "$torve" --headless --start --data "$dir/data" \
        > "$dir/stdout.txt" 2> "$dir/stderr.txt" || status=$?
    [ "$status" = 2 ] || fail "$name: exit status $status, expected 2; stderr: $(cat "$dir/stderr.txt")"
    grep -qF "\"$named\"" "$dir/stderr.txt" || fail "$name: stderr does not name \"$named\": $(cat "$dir/stderr.txt")"
    ! grep -q 'W E L C O M E' "$dir/stderr.txt" || fail "$name: the welcome was said"
    if [ "$settings" = none ]; then
        [ -z "$(settings_file "$dir/data")" ] || fail "$name: a settings file was made"
    else
        cmp "$dir/settings-before" "$(settings_file "$dir/data")" || fail "$name: the settings file changed"
    fi
    echo "$name: exit 2 naming $named, settings as they were"
}

start sheet-cut sys.gpc cut none SYS.GPC
start sheet-cut-zeros sys.gpc cut zeros SYS.GPC
start cells-missing uqa/uqa.dge missing none 'uqa\uqa.DGE'
start sound-fifo comonse/grd03.wav fifo zeros 'COMONSE\GRD03.wav'
start backdrop-folder config.gpc folder played CONFIG.GPC
start title-cut title.gpc cut played title.GPC
