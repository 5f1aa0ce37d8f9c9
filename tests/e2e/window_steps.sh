# Steps the windowed end-to-end scripts share; sourced, not run.

# xdotool whose own failure (a window gone or not yet focusable on a loaded machine) does not end the
# script: what the events did is checked afterwards.
xdo() { xdotool "$@" || true; }

# wait_for SECONDS COMMAND...: polls the command until it succeeds.
wait_for() {
    limit=$(($1 * 10))
    shift
    i=0
    until "$@" > /dev/null 2>&1; do
        i=$((i + 1))
        [ "$i" -lt "$limit" ] || return 1
        sleep 0.1
    done
}

# The scripts that use the steps below set digest (the game's digest file) and pid (the game's process),
# and define fail MESSAGE.

# frames LOOP: the frames of the loop the digest has shown (one line a frame: index, loop, ...).
frames() { grep -c "^[0-9]* $1 " "$digest" || true; }
# at_least LOOP N: the digest has shown N frames of the loop at least.
at_least() { [ "$(frames "$1")" -ge "$2" ]; }

# seen: the frames the digest has shown so far, of every loop (one line a frame, whole lines only).
seen() { wc -l < "$digest"; }
# past N: the digest has shown N frames at least.
past() { [ "$(seen)" -ge "$1" ]; }

# sent_and_seen EVENT KEY: xdotool's EVENT (keydown or keyup) sent, then waited for until a frame has read
# the keys with it. A frame reads the keys first, takes the window's events only at its end (while it waits
# for its time), then prints its line: of the frames that end after the event was sent, the first may have
# taken the window's events before it, the second takes them, the third reads the keys with it. Three more
# lines, and the key is seen down (or up) whatever the frames' lateness.
sent_and_seen() {
    sent_at=$(seen)
    xdo "$1" "$2"
    wait_for 30 past $((sent_at + 3)) || fail "no frame saw $2 after its $1"
}

# tap KEY: one press of the key, as the game reads a press (a key-down that a frame sees, the frame before
# having seen it up): held until a frame has seen it down, let go until a frame has seen it up, so the
# next tap of the key is a press of its own, not part of this one.
tap() {
    sent_and_seen keydown "$1"
    sent_and_seen keyup "$1"
}
# press KEY LOOP: the key tapped until the game shows frames of LOOP (a screen that opens with its input
# still locked lets a press go by).
press() {
    for try in 1 2 3 4 5 6 7 8 9 10; do
        tap "$1"
        wait_for 3 at_least "$2" 1 && return 0
    done
    fail "$1 never opened $2"
}

# The scripts that take pictures set shots, the folder F10 saves them in.
# shoot: F10 pressed; waits for the picture it saves (looking every 20 ms, for a script that times it) and
# names it in shot.
shoot() {
    snap=1
    while [ -f "$shots/SNAP$snap.bmp" ]; do snap=$((snap + 1)); done
    shot="$shots/SNAP$snap.bmp"
    xdo key F10
    looks=0
    until [ -f "$shot" ]; do
        looks=$((looks + 1))
        [ "$looks" -lt 500 ] || fail "F10 saved no picture ($shot)"
        sleep 0.02
    done
}

# pixel_rows FILE: an 8-bit BMP's colour indices, one row a line, top row first.
pixel_rows() {
    od -An -tu1 -v -w"$(od -An -tu4 -j18 -N4 "$1" | tr -d ' ')" -j"$(od -An -tu4 -j10 -N4 "$1" | tr -d ' ')" "$1" | tac
}
# title_bars BEFORE AFTER: the title items whose bars differ between two pictures of the title (320 x 240
# or 640 x 480), top to bottom, or "elsewhere" when a pixel outside the bars differs. The bars of the items
# are 248 x 16 at x 32 and y 32, 56, 80, 104, 128 and 152 (ARCADE to EXIT) of the 320 x 240 picture.
title_bars() {
    { pixel_rows "$1"; echo after; pixel_rows "$2"; } | awk '
        !second && $0 == "after" { second = 1; next }
        !second { before[++rows] = $0; next }
        { row++ }
        row == 1 { s = NF / 320 }
        $0 != before[row] {
            y = int((row - 1) / s)
            n = split(before[row], p, " ")
            for (x = 1; x <= n; x++) {
                if (p[x] == $x) continue
                px = int((x - 1) / s)
                if (y >= 32 && y < 168 && (y - 32) % 24 < 16 && px >= 32 && px < 280) bar[int((y - 32) / 24)] = 1
                else out = 1
            }
        }
        END {
            if (out) { print "elsewhere"; exit }
            split("arcade versus-cpu versus-human watch config exit", name, " ")
            for (i = 0; i < 6; i++) if (i in bar) { printf "%s%s", sep, name[i + 1]; sep = " " }
            print ""
        }'
}
# move_title KEY TIMES FROM TO: on the title, its opening wipe over and its bar on the item FROM (a name as
# title_bars gives), KEY tapped TIMES; the title's pictures before and after (F10) must differ in the bars
# of FROM and TO alone: the bar has moved from the one to the other.
move_title() {
    wait_for 30 at_least title 100 || fail "the title stopped"
    shoot
    shot_before=$shot
    taps=0
    while [ "$taps" -lt "$2" ]; do
        tap "$1"
        taps=$((taps + 1))
    done
    shoot
    bars=$(title_bars "$shot_before" "$shot")
    [ "$bars" = "$3 $4" ] || [ "$bars" = "$4 $3" ] && return 0
    fail "$1 tapped $2 times from $3 for $4: the title's pictures differ in: ${bars:-nothing}"
}

# game_ends: waits up to 30 seconds for the game to end; it must end with status 0.
game_ends() {
    i=0
    while kill -0 "$pid" 2> /dev/null; do
        i=$((i + 1))
        [ "$i" -lt 300 ] || { kill "$pid"; fail "the game did not end"; }
        sleep 0.1
    done
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the game ended with $status"
}
