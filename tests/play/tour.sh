#!/usr/bin/env bash
# By touches only, a tour of the whole game: every tab and page, every popup that a button opens, and every dungeon,
# entered and left, with the interface checked (`lint`) on each screen. Nothing is drawn, so it is quick.
# Usage: tour.sh PLAYTEST PART   PART: town (a new game's tabs and the time-away reward), popups (late in the game,
# every tab's popups) or dungeons (each dungeon entered and left)
set -u
playtest=$1 part=$2
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/late_game_save.py" "$work/late.json"
# Late in the game, with the developer's panel shown in the options.
printf '%s' '{"developerPanel": true}' >"$work/settings.json"
save=(--save "$work/late.json" --settings "$work/settings.json")
script="$here/tour/$part.txt"
[ -f "$script" ] || { echo "FAIL: no tour named '$part'"; exit 2; }
[ "$part" = town ] && save=()

"$playtest" --no-draw "${save[@]}" "$script" >"$work/out.txt" 2>"$work/err.txt"
status=$?
if [ $status -ne 0 ]; then
    echo "FAIL: the $part tour stopped ($status)"
    cat "$work/err.txt"
    exit 1
fi
echo "ok: the $part tour touched $(grep -cE '^(tap|hold|drag|back)' "$script") times and passed $(grep -c '^lint' "$script") checks"
