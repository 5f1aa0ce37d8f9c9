#!/bin/sh
# A display that is named but does not answer (DISPLAY set in a shell with no X server behind it): the game
# runs headless, says so, and ends by itself as any headless run does, instead of waiting unseen:
#   unreachable_display.sh TORVE BUILD_DIR
set -eu
torve=$1 build=$2
check="$build/check/unreachable_display"
fail() { echo "unreachable display: $*"; cat "$check/stderr.txt" 2> /dev/null || true; exit 1; }

rm -rf "$check"
mkdir -p "$check"
cp -R "$build/data" "$check/data"
# A socket path that no X server listens on; nothing else names a display.
status=0
env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY="unix:$$$$" SDL_AUDIODRIVER=dummy timeout 120 \
    sh "$(dirname "$0")/private_runtime.sh" "$check/run" "$torve" --data "$check/data" --digest \
    > "$check/digest.txt" 2> "$check/stderr.txt" || status=$?
[ "$status" -ne 124 ] || fail "the game was still running after 120 s"
[ "$status" -eq 0 ] || fail "the game ended with $status"
grep -q "running headless" "$check/stderr.txt" || fail "nothing said the run was headless"
grep -q "^frames: 3600$" "$check/digest.txt" || fail "the headless run did not end after its 3600 frames"
echo "unreachable display: headless, said so, ended by itself"
