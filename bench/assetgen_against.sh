#!/usr/bin/env bash
# Runs the asset generator benchmark (bench/assetgen_bench.cpp) with this tree's generator beside that of
# an older revision, and prints the ratio of their CPU times:
#   bench/assetgen_against.sh REV [--instructions] [BENCHMARK_ARGS...]     (from the source folder)
# REV's generator is built alone (target tool_assetgen) in a temporary git worktree and build folder, with
# the compiler and build type of this tree's build folder (BUILD, default build), and both are deleted
# afterwards. --instructions also counts both generators' instructions under callgrind (slow: minutes).
# JOBS (default 3) sets the build's parallel jobs.
set -eu
if [ $# -lt 1 ] || [ "${1#-}" != "$1" ]; then
    echo "usage: $0 REV [--instructions] [BENCHMARK_ARGS...]" >&2
    exit 2
fi
rev=$1
shift
build=${BUILD:-build}
jobs=${JOBS:-3}
commit=$(git rev-parse --verify --quiet "$rev^{commit}") || { echo "$0: no such revision: $rev" >&2; exit 2; }
[ -f "$build/CMakeCache.txt" ] || { echo "$0: $build is not a configured build folder" >&2; exit 2; }

cached() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
compiler=$(cached CMAKE_CXX_COMPILER)
type=$(cached CMAKE_BUILD_TYPE)
launcher=$(cached CMAKE_CXX_COMPILER_LAUNCHER)

# This tree's generator and the benchmark, up to date.
cmake --build "$build" -j"$jobs" --target tool_assetgen bench_assetgen_bench > /dev/null

scratch=$(mktemp -d "${TMPDIR:-/tmp}/assetgen-against.XXXXXX")
cleanup() {
    git worktree remove --force "$scratch/src" 2> /dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT INT TERM

echo "building the generator of $rev (${commit:0:12}) in $scratch" >&2
git worktree add --detach --quiet "$scratch/src" "$commit"
cmake -S "$scratch/src" -B "$scratch/build" -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE="${type:-Release}" \
    ${launcher:+-DCMAKE_CXX_COMPILER_LAUNCHER="$launcher"} -DTORVE_BUILD_TESTS=OFF -DTORVE_BUILD_BENCH=OFF \
    > "$scratch/configure.log" || { cat "$scratch/configure.log" >&2; exit 1; }
cmake --build "$scratch/build" -j"$jobs" --target tool_assetgen > "$scratch/build.log" ||
    { tail -n 30 "$scratch/build.log" >&2; exit 1; }

"$build/bench/bench_assetgen_bench" --assetgen="$build/tools/assetgen" \
    --against="$scratch/build/tools/assetgen" "$@"
