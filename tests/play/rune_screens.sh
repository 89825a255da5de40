#!/usr/bin/env bash
# By touches only, late in the game: wears a rune on the hero, enchants it, and sells another, then checks the save.
set -u
playtest=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/late_game_save.py" "$work/late.json"
# The triangle bag lists the runes best first: 000 the heroic blade rune, 001 the worn rare flame rune.
cat >"$work/script.txt" <<'SCRIPT'
start
skip
tap TabBar/Character
tap Character/PageRight
tap Character/Slot_1
expect Runes
tap Slots/000
tap Panel_InvenRune/Body/Contents/Equip
expect Unequip
tap Panel_InvenRune/Body/Contents/Enchant
expect Blade Triangle Rune +0
tap Panel_EnchantRune/Body/Enchant
expect Blade Triangle Rune +1
tap Panel_EnchantRune/Close
tap Slots/001
tap Panel_InvenRune/Body/Contents/Sell
expect Sell this rune for
tap Panel_SellRune/Body/Sell
save
SCRIPT
"$playtest" --save "$work/late.json" "$work/script.txt" >"$work/out.txt" 2>"$work/err.txt" || {
    echo "FAIL: the script stopped"; cat "$work/err.txt"; exit 1; }
/usr/bin/python3 - "$work/late.json" "$work/out.txt" <<'PY' || exit 1
import json, sys
before = json.load(open(sys.argv[1]))
save = json.loads([l for l in open(sys.argv[2]) if l.startswith('{"')][-1])
runes = {r["pk"]: r for r in json.loads(save["RuneData"])["list"]}
hero = json.loads(save["CharacterData"])
enchant, sale = 8000, 300  # the heroic rune's first enchant, the rare rune's price
checks = [
    (hero["runeTrianglePK"] == 6, "the hero wears the blade rune"),
    (runes.get(6, {}).get("reinforceCount") == 1, "the blade rune was enchanted once"),
    (1 not in runes and len(runes) == 5, "the flame rune was sold and only it"),
    (int(save["Jelly"]) == int(before["Jelly"]) - enchant + sale, "the enchant was paid and the sale earned"),
]
failed = [why for ok, why in checks if not ok]
for why in failed:
    print("FAIL:", why)
sys.exit(1 if failed else 0)
PY
echo "ok: a rune worn, enchanted and another sold"
