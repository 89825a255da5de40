#!/usr/bin/env bash
# Takes the README's screenshots with the scripted player, late in the game, and writes them at half size into
# docs/screenshots/. Usage: tools/screenshots/take.sh [PLAYTEST]   (default: build/playtest)
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
playtest=${1:-$root/build/playtest}
out=$root/docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy
/usr/bin/python3 "$root/tests/play/late_game_save.py" "$work/late.json"

# The title, signed in, before the first touch.
printf 'wait 3\ntap SignInPrompt/Body/Yes\nwait 1\nshot %s/title.png\n' "$work" | "$playtest" >/dev/null
# Late in the game: the forge, the hero, the shop, the missions and the field dungeon.
"$playtest" --save "$work/late.json" >/dev/null <<SCRIPT
start
skip
wait 4
tap Anvil
wait 0.3
shot $work/forge.png
tap TabBar/Character
wait 1
shot $work/character.png
tap TabBar/Shop
wait 1
shot $work/shop.png
tap TabBar/Achieve
wait 1
shot $work/missions.png
tap TabBar/Dungeon
tap DungeonItem1/Enter
tap Panel_DungeonEnter_Finite/Body/Enter
wait 4
shot $work/dungeon.png
SCRIPT
mkdir -p "$out"
for shot in "$work"/*.png; do
    convert "$shot" -resize 50% -strip "$out/$(basename "$shot")"
done
ls "$out"
