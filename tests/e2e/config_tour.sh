#!/bin/sh
# The configuration tour played by the game from its key script (see title_path.sh for the run itself),
# then what it left behind: the settings file with speed 66 and 3 rounds, and the palette editor's file
# differing from the fighter's own colour table only in colour 1's red, by 5.
#   config_tour.sh TORVE BUILD_DIR SCRIPT TAGS
set -eu
torve=$1 build=$2 script=$3 tags=$4
here=$(dirname "$0")
sh "$here/title_path.sh" "$torve" "$build" config_tour "$script" "$tags"
data="$build/check/config_tour/data"
speed=$(od -An -tu1 -j1 -N1 "$data/SD001,CFG" | tr -d ' ')
rounds=$(od -An -tu1 -j4 -N1 "$data/SD001,CFG" | tr -d ' ')
if [ "$speed" != 66 ] || [ "$rounds" != 3 ]; then
    echo "config_tour: settings speed $speed rounds $rounds, expected 66 and 3"; exit 1
fi
saved=$(find "$data" -iname thessa_epa1.bmp)
if [ -z "$saved" ]; then echo "config_tour: no THESSA_EPA1.bmp written"; exit 1; fi
diff=$(cmp -l -i 54:54 -n 1024 "$data/thessa/thessa_pa1.bmp" "$saved" || true)
set -- $diff
if [ $# -ne 3 ] || [ "$1" != 7 ]; then echo "config_tour: table differs as: $diff"; exit 1; fi
# cmp prints the bytes in octal.
delta=$(( 0$3 - 0$2 ))
if [ "$delta" != 5 ] && [ "$delta" != -5 ]; then echo "config_tour: red changed by $delta"; exit 1; fi
echo "config_tour: settings and editor file as played"
