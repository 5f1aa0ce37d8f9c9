#!/bin/sh
# Starts a program with a runtime folder of its own, for the game's single-instance lock:
#   private_runtime.sh FOLDER PROGRAM [ARGS...]
# FOLDER is made anew (mode 700) and handed over as an absolute XDG_RUNTIME_DIR: the lock ignores a
# relative one and takes the machine-wide lock in /tmp instead, which a game someone plays on the same
# machine holds. The program replaces this shell, so it keeps its process id (for a caller that starts it
# in the background and waits for it or stops it).
set -eu
folder=$1
shift
rm -rf "$folder"
mkdir -p "$folder"
chmod 700 "$folder"
XDG_RUNTIME_DIR=$(cd "$folder" && pwd)
export XDG_RUNTIME_DIR
exec "$@"
