#!/usr/bin/env bash
# The game in a real window on a virtual X display: it opens at the asked size and draws, the mouse signs in, starts
# the game and switches tabs (the shop's page looks the same each time it is opened and unlike the forge), and the
# back key and the quit prompt's OK end it with status 0. Skipped (77) only where the virtual display is missing.
set -u
kelvand=$1
for tool in Xvfb xdotool import compare; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
xvfb_pid="" game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# KEEP_SHOTS=DIR keeps the shots of a failed run there.
fail() {
    [ -n "${KEEP_SHOTS:-}" ] && cp "$work"/*.png "$KEEP_SHOTS"/
    echo "FAIL: $*"
    tail -5 "$work/game.err" 2>/dev/null
    exit 1
}

# The window's size and where its controls are, in its own pixels.
readonly width=640 height=1138
readonly sign_in="435 693" tab_forge="41 1094" tab_shop="441 1094" quit_ok="430 685"
readonly tutorial_skip="538 420"  # the box's bottom row; over the battle's tap area once no tutorial plays
readonly tabs_area="640x520+0+520"  # between the side view and the tab bar

Xvfb -displayfd 3 -screen 0 1024x1280x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "skipped: the virtual display did not start"; cat "$work/xvfb.err"; exit 77; }
export DISPLAY=":$(cat "$work/display")"
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy

"$kelvand" --data "$work/data" --size "${width}x${height}" >"$work/game.out" 2>"$work/game.err" &
game_pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Kelvand$' | head -1)
[ -n "$window" ] || fail "no window named Kelvand appeared"
geometry=$(xdotool getwindowgeometry "$window" | sed -n 's/.*Geometry: //p')
[ "$geometry" = "${width}x${height}" ] || fail "the window is $geometry, not ${width}x${height}"

click() { xdotool mousemove --window "$window" $1 click 1; }
shot() { import -window "$window" "$work/$1.png" 2>/dev/null; }
# The share of the pixels of the tabs' area that differ between two shots (0 to 1).
differ() {
    compare -metric AE -fuzz 10% "$work/$1.png[$tabs_area]" "$work/$2.png[$tabs_area]" null: 2>&1 |
        awk -v all=$((640 * 520)) '{ printf "%.3f", $1 / all }'
}
drawn() { convert "$work/$1.png" -colorspace Gray -format '%[fx:standard_deviation > 0.05]' info:; }

# The title comes up.
for _ in $(seq 60); do shot title && [ "$(drawn title)" = 1 ] && break; sleep 0.5; done
[ "$(drawn title)" = 1 ] || fail "nothing is drawn in the window"

# Sign in, touch the screen and skip the tutorial until the town has settled: then the shop's page looks unlike the forge's and like
# itself when opened again. (While the town loads, its tabs show one over the other.)
switch() { click "$1"; sleep 1.5; shot "$2"; }
settled=0
for _ in $(seq 30); do
    click "$tab_forge"
    sleep 0.5
    click "$sign_in"  # the prompt's button, or the screen, or the anvil
    sleep 1
    click "$tutorial_skip"  # a new game's tutorial covers the tabs until it is skipped
    sleep 0.5
    switch "$tab_shop" shop
    switch "$tab_forge" forge
    switch "$tab_shop" shop_again
    forge_vs_shop=$(differ shop forge) shop_vs_shop=$(differ shop shop_again)
    awk -v a="$forge_vs_shop" -v b="$shop_vs_shop" 'BEGIN { exit !(a > 0.25 && b < 0.05) }' && { settled=1; break; }
done
[ $settled = 1 ] ||
    fail "the tabs do not switch (forge against shop $forge_vs_shop, shop against shop $shop_vs_shop)"

# Back to the forge, then the quit prompt, and OK. A slow machine may not have shown the prompt yet when OK is
# clicked (the click then lands on the anvil), so the back key and OK are given again while the game runs on.
xdotool key --window "$window" Escape
sleep 1
for _ in $(seq 5); do
    xdotool key --window "$window" Escape
    sleep 2
    click "$quit_ok"
    for _ in $(seq 150); do kill -0 "$game_pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$game_pid" 2>/dev/null || break
done
kill -0 "$game_pid" 2>/dev/null && fail "the game did not quit after OK on the quit prompt"
wait "$game_pid"
status=$?
game_pid=""
[ $status -eq 0 ] || fail "the game quit with status $status"
grep -qi "exception" "$work/game.err" && fail "the log reports an exception"
echo "ok: a real ${width}x${height} window drew, took the mouse and the back key, and quit with status 0"
