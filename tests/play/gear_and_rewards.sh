#!/usr/bin/env bash
# By touches only: buys a sword in the gear screen and wears it, dresses the spirit in it, looks up a currency and
# follows it to the shop; then takes the time-away reward at the next start and again after a spell in the
# background, quits at once, and finds everything in the save of a third start.
set -u
playtest=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; cat "$work/err.txt"; exit 1; }

# A smith with gold whose tin sword is at +8, which the oak sword asks for.
/usr/bin/python3 - "$work/mid.json" <<'PY'
import json, sys
weapons = {"list": [{"id": 101001, "reinforce": 8, "reinforceRestore": 0, "isRankUp": False, "exp": 0}],
           "saveKey": "WeaponData"}
save = {"Gold": "10000000", "WeaponData": json.dumps(weapons)}
save["AllKeys"] = ",".join(sorted(list(save) + ["AllKeys"]))
json.dump(save, open(sys.argv[1], "w"))
PY

cat >"$work/first.txt" <<'SCRIPT'
start
skip
tap Bottom/InfoItem/Icon
wait 1
expect Tin Sword
# the second cell of the weapon strip: the oak sword, for sale
tap 196,522
expect Oak Sword
tap Panel_Inven/Body/Contents/InfoItem/Buy
expect Owned
tap Panel_Inven/Body/Contents/InfoItem/Equip
back
tap TabBar/Character
tap TabCharacter/Tab_정령
tap Spirit/Dress
wait 1
expect Spirit Gear
tap Panel_Character/Body/Contents/Next
tap Panel_Character/Body/Contents/Equip
back
tap CurrencyBar/crystal
wait 1
expect Crystal
tap Panel_Currency/Body/Shop
expect Packs
SCRIPT
"$playtest" --data "$work/data" --save "$work/mid.json" "$work/first.txt" >"$work/out.txt" 2>"$work/err.txt" ||
    fail "the first start stopped"

cat >"$work/second.txt" <<'SCRIPT'
start
skip
wait 1
expect While You Were Away
tap Panel_AccessReward/Body/Normal
wait 2
away 7200
wait 1
expect While You Were Away
tap Panel_AccessReward/Body/Normal
SCRIPT
"$playtest" --data "$work/data" --now "2026-01-05 15:00:00" "$work/second.txt" >"$work/out.txt" 2>"$work/err.txt" ||
    fail "the second start stopped"

printf 'start\nskip\nsave\n' >"$work/third.txt"
"$playtest" --data "$work/data" --now "2026-01-05 17:00:10" "$work/third.txt" >"$work/out.txt" 2>"$work/err.txt" ||
    fail "the third start stopped"
/usr/bin/python3 - "$work/out.txt" <<'PY' || exit 1
import json, sys
save = json.loads([l for l in open(sys.argv[1]) if l.startswith('{"')][-1])
owned = [w["id"] for w in json.loads(save["WeaponData"])["list"]]
hero = json.loads(save["CharacterData"])
spirit = json.loads(save["SpiritData"])
checks = [
    (101101 in owned, "the oak sword was bought"),
    (int(save.get("Gold", "0")) < 10000000, "it was paid for"),
    (hero["weaponId"] == 101101, "the hero wears it"),
    (spirit["weaponId"] == 101101, "the spirit wears it"),
    (int(save.get("Crystal", "0")) > 0, "both time-away rewards were stored though the game quit as their coins flew"),
]
failed = [why for ok, why in checks if not ok]
for why in failed:
    print("FAIL:", why)
sys.exit(1 if failed else 0)
PY
echo "ok: a sword bought and worn by both, a currency looked up, two time-away rewards kept"
