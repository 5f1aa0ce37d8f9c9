#!/usr/bin/env bash
# Builds the asset generator with gcc and with clang and compares every file the two write, byte for byte.
#   tools/assets/compare_compilers.sh [BUILD_TYPE]     (from the source folder; default Release, as CI)
# The generator must write the same game data whatever compiled it; run this after changing it. The
# hygiene test catches the usual cause (two random draws in one statement, evaluated in either order),
# this catches the rest (floating-point contraction, library differences). Needs clang and clang++.
set -eu
type=${1:-Release}
out=build-compare
mkdir -p "$out"
for cc in gcc clang; do
    cxx=$([ "$cc" = gcc ] && echo g++ || echo clang++)
    CC=$cc CXX=$cxx cmake -S . -B "$out/$cc" -DCMAKE_BUILD_TYPE="$type" -DTORVE_WERROR=ON > "$out/$cc.log"
    cmake --build "$out/$cc" -j4 --target tool_assetgen >> "$out/$cc.log"
    rm -rf "$out/data-$cc"
    "$out/$cc/tools/assetgen" --out "$out/data-$cc" >> "$out/$cc.log"
done
files=$(cd "$out/data-gcc" && find . -type f | sort)
count=0 differ=0
for f in $files; do
    count=$((count + 1))
    if ! cmp -s "$out/data-gcc/$f" "$out/data-clang/$f"; then
        differ=$((differ + 1))
        echo "differs: $f ($(cmp -l "$out/data-gcc/$f" "$out/data-clang/$f" | wc -l) bytes)"
    fi
done
only=$(diff <(cd "$out/data-gcc" && find . -type f | sort) <(cd "$out/data-clang" && find . -type f | sort) || true)
[ -n "$only" ] && echo "files written by one build only:" && echo "$only" && differ=$((differ + 1))
echo "$count files, $differ differ"
[ "$differ" -eq 0 ]
