#!/bin/sh
# One path from the title into a fight and back, played by the game itself from a key script:
#   title_path.sh TORVE BUILD_DIR NAME SCRIPT TAGS [RUNS]
# The game runs headless on a fresh copy of BUILD_DIR/data under BUILD_DIR/check/NAME with a runtime
# folder of its own, prints its digest, and must exit 0. The loops it went through, each run of one loop
# folded to one word (every loop of a fight folded into "round"), must read as the line in TAGS, with 60
# farewell and 120 fade frames. With RUNS 2 the same run is made twice and the two digests must agree
# byte for byte.
set -eu
torve=$1 build=$2 name=$3 script=$4 tags=$5 runs=${6:-1}
check="$build/check/$name"
here=$(dirname "$0")

run() {
    rm -rf "$check/data"
    mkdir -p "$check"
    cp -R "$build/data" "$check/data"
    # A first start, whatever a game played on the build's data folder left there.
    find "$check/data" -maxdepth 1 \( -iname 'sd001,cfg' -o -iname 'snap*.bmp' -o -iname 'vek2#*' \) -delete
    status=0
    sh "$here/private_runtime.sh" "$check/run" "$torve" --headless --start --frames 400000 --data "$check/data" \
        --script "$script" --digest > "$1" 2> "$check/stderr.txt" || status=$?
    if [ "$status" -ne 0 ]; then
        echo "$name: the game exited with $status"; cat "$check/stderr.txt"; exit 1
    fi
}

run "$check/a.txt"
folded=$(awk 'NF == 5 && $1 ~ /^[0-9]+$/ {
        t = $2
        if (t == "hitstop" || t == "superfreeze" || t ~ /^ko-/ || t == "wipe" || t == "pause") t = "round"
        if (t != last) { printf "%s%s", sep, t; sep = " "; last = t }
    } END { print "" }' "$check/a.txt")
expected=$(cat "$tags")
if [ "$folded" != "$expected" ]; then
    echo "$name: the loops differ"; echo "  expected: $expected"; echo "  got:      $folded"; exit 1
fi
for loop in farewell:60 fade:120; do
    tag=${loop%%:*} want=${loop##*:}
    got=$(grep -c "^[0-9]* $tag " "$check/a.txt" || true)
    if [ "$got" != "$want" ]; then echo "$name: $got $tag frames, expected $want"; exit 1; fi
done
if [ "$runs" = 2 ]; then
    run "$check/b.txt"
    cmp "$check/a.txt" "$check/b.txt"
fi
echo "$name: $folded"
