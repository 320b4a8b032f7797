#!/usr/bin/env bash
# The desktop game on a real X display, as a player meets it: it starts, takes Return for the
# opening's message, lays cards from the keyboard, is left by File > Exit (and the notice that
# a game still running is lost), and ends with status 0, nothing on its error stream (in the
# sanitizer build: no report) and the game counted. Skipped (77) without Xvfb and xdotool.
#   x11_game_test.sh GAME WORK
set -uo pipefail
game=$1
work=$2

for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null; then
        echo "skipped: $tool is not installed (Debian: xvfb, xdotool)"
        exit 77
    fi
done

rm -rf "$work"
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
xvfb="" app=""
finish() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait
}
trap finish EXIT
fail() {
    echo "FAILED: $*"
    echo "--- the game's error stream:"
    cat "$work/game.err"
    exit 1
}

# A display of its own: Xvfb takes a free number and writes it once it listens.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; echo "FAILED: Xvfb did not start"; exit 1; }
export DISPLAY=":$(cat "$work/display")"

# The player's folders and no session bus of the machine's.
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
    XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/runtime" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-bus" \
    "$game" </dev/null >"$work/game.out" 2>"$work/game.err" &
app=$!

# windows: how many titled windows are on the screen: the main window and its message boxes
# and notices (the menus have no title).
windows() {
    xdotool search --onlyvisible --name . 2>/dev/null | wc -l
}
# shown COUNT: waits until COUNT windows are shown, up to 60 seconds (the sanitizer build
# starts slowly).
shown() {
    for _ in $(seq 600); do
        kill -0 "$app" 2>/dev/null || fail "the game ended early"
        [ "$(windows)" -eq "$1" ] && return 0
        sleep 0.1
    done
    fail "$1 windows were wanted, $(windows) are shown"
}
# answer [LEFT]: Return to the box on top, which has the keyboard, until LEFT windows are left
# (1, the main window, unless told).
answer() {
    for _ in $(seq 20); do
        xdotool key Return
        for _ in $(seq 10); do
            [ "$(windows)" -eq "${1:-1}" ] && return 0
            sleep 0.1
        done
    done
    fail "the message box did not close"
}

shown 2
# The main window is the widest.
main=$(for window in $(xdotool search --onlyvisible --name .); do
    eval "$(xdotool getwindowgeometry --shell "$window")"
    echo "$WIDTH $window"
done | sort -n | tail -n 1 | cut -d' ' -f2)
answer
# Cards from the keyboard, as the tips teach: P K times picks the K-th card of the hand, Return
# lays it when it fits, Esc closes the Gaple choice that some cards open, and a pass notice
# takes the Return too. The deal is random, and the keyboard never reaches the first two slots
# of the hand from no selection, so the moves are not counted here (the core's tests check
# them); the game may end on the way, which changes the counts of won and lost games.
results="$work/home/data/tilvora/sys32rtn.dat"
counts() {
    od -An -tx1 "$results" 2>/dev/null
}
before=$(counts)
for _ in 1 2 3; do
    for k in $(seq 14); do
        # shellcheck disable=SC2046
        xdotool key $(printf 'p %.0s' $(seq "$k")) Return Escape
        sleep 0.1
    done
done
[ "$(windows)" -gt 1 ] && answer

# File > Exit. Without a window manager nothing makes the window active, and menu keys need
# it so. A game still running asks first, and counts as lost.
over=$([ "$(counts)" != "$before" ] && echo yes)
for _ in $(seq 5); do
    timeout 5 xdotool windowfocus --sync "$main"
    xdotool key alt+f
    sleep 0.5
    xdotool key e
    for _ in $(seq 50); do
        [ "$(windows)" -gt 1 ] && break 2
        kill -0 "$app" 2>/dev/null || break 2
        sleep 0.1
    done
done
if [ -z "$over" ]; then
    [ "$(windows)" -gt 1 ] || fail "Exit did not ask before giving the game up"
    answer 0
fi
for _ in $(seq 300); do
    kill -0 "$app" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app" 2>/dev/null && fail "the game did not end after Exit"
wait "$app"
status=$?
app=""
[ "$status" -eq 0 ] || fail "exit status $status"
[ -s "$work/game.err" ] && fail "the game wrote on its error stream"
[ "$(counts)" != "$before" ] || fail "the game was not counted"
echo "played and left$([ -n "$over" ] && echo " a game played to its end"); status 0, nothing on the error stream"
