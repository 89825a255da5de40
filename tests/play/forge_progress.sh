#!/usr/bin/env bash
# A new game by touches only: the shop's free bundle is bought, the forge hammers the starting sword through its
# level-ups into its rank-up, the next sword of its row is bought and worn, and the time-away reward is taken. A second start of
# the same store must find all of it, on screen and in the save.
# Usage: forge_progress.sh PLAYTEST [SHOT_FOLDER]
set -u
playtest=$1 shots=${2:-}
work=$(mktemp -d)
trap '[ -z "${KEEP:-}" ] && rm -rf "$work" || echo "kept $work"' EXIT
shot() { [ -n "$shots" ] && echo "shot $shots/$1.png"; }

# One round at the anvil: three taps, then whatever the anvil offers, and the rank-up's message closed.
round='tap Anvil
wait 0.1
tap Anvil
wait 0.1
tap Anvil
wait 0.2
tapif LevelUp
tapif RankUp
tapif Panel_Message/Body/Ok'
rounds=$(for _ in $(seq 60); do printf '%s\n' "$round"; done)

cat >"$work/first.txt" <<SCRIPT
start
skip
# A purchase: the starter bundle is a gift.
tap TabBar/Shop
tap ShopItem_60001/Row/Buy
expect Purchase complete!
tap Panel_Message/Body/Ok
tap TabBar/Forge
$(shot forge_start)
# The starting sword: level-ups up to its grade's top, then the rank-up into its successor.
$rounds
expect Tempered Tin Sword
$(shot forge_ranked)
# The next sword of the row: bought (it asks for the starting sword at +8) and worn.
tap TabReinforce/Bottom/InfoItem/Icon/Icon
tap Panel_Inven/Body/Contents/Weapon
tap Panel_Inven/Body/Contents/List/Cells/Cell_101101
expect Oak Sword
tap Panel_Inven/Body/Contents/InfoItem/Buy
tap Panel_Inven/Body/Contents/InfoItem/Equip
$(shot inven_worn)
tap Panel_Inven/Close
# Two hours away: the time-away reward, with what the store and the popup say just before it is taken.
away 7200
expect While You Were Away
$(shot away)
wait 1
tree
save
tap Panel_AccessReward/Body/Normal
wait 3
tree
save
SCRIPT

# After the restart each of them is looked for on the screen: the anvil, the currency bar, the hero's weapon slot,
# the bought sword in the inventory, and the bundle in the shop.
cat >"$work/second.txt" <<SCRIPT
start
skip
wait 2
expect Tempered Tin Sword
$(shot forge_restart)
tree
tap TabBar/Character
wait 1
tree
tap TabCharacter/Character/Slot_1
wait 1
tree
back
tap TabBar/Shop
wait 1
tree
save
SCRIPT

run() {  # name
    "$playtest" --data "$work/data" "$work/$1.txt" >"$work/$1.out" 2>"$work/$1.err" || {
        echo "FAIL: the $1 run stopped"; cat "$work/$1.err"; exit 1; }
}
run first
run second

/usr/bin/python3 - "$work/first.out" "$work/second.out" <<'PY' || exit 1
import json, sys

def outputs(path):
    """The run's trees (path -> text) and saves, in the order it printed them."""
    trees, saves = [], []
    for line in open(path):
        if line.startswith('[{'):
            trees.append({w["path"]: w["text"] for w in json.loads(line)})
        elif line.startswith('{"'):
            saves.append(json.loads(line))
    return trees, saves

def text(tree, end):
    return next((t for p, t in tree.items() if p.endswith(end)), None)

(away_tree, last_tree), (before_reward, first) = outputs(sys.argv[1])
(forge, character, inven, shop), saves = outputs(sys.argv[2])
second = saves[-1]
weapons = {w["id"]: w for w in json.loads(second["WeaponData"])["list"]}
hero = json.loads(second["CharacterData"])
bought = {r["id"]: r["purchase_num"] for r in json.loads(second["Shop"])["shopList"]["list"]}
offered = text(away_tree, "Panel_AccessReward/Body/Amount") or ""
gained = int(first.get("Crystal", "0")) - int(before_reward.get("Crystal", "0"))
level = weapons.get(101002, {}).get("reinforce", 0)
crystals = text(last_tree, "CurrencyBar/crystal/Amount")
checks = [
    # In the store.
    (weapons.get(101001, {}).get("reinforce") == 10, "the starting sword was levelled to its top"),
    (weapons.get(101001, {}).get("isRankUp") is True, "the starting sword was ranked up"),
    (101002 in weapons, "its successor is owned"),
    (bought.get(60001) == 1, "the starter bundle was bought once"),
    (second.get("SelectReinforceID") == "101002", "the successor lies on the anvil"),
    (101101 in weapons, "the oak sword was bought"),
    (hero.get("weaponId") == 101101, "the hero wears the oak sword"),
    (offered.isdigit() and gained == int(offered), f"the time-away reward ({offered}) was stored when taken ({gained})"),
    (second.get("Crystal") == first.get("Crystal"), "the time-away crystals are kept"),
    # On the screen after the restart.
    (level > 0 and f"Tempered Tin Sword +{level}" in (text(forge, "TabReinforce/Bottom/InfoItem/Name") or ""),
     f"the anvil shows the successor at its level (+{level})"),
    (crystals is not None and text(forge, "CurrencyBar/crystal/Amount") == crystals,
     "the currency bar shows the crystals it showed before the restart"),
    (text(character, "TabCharacter/Character/Slot_1/Name") == "Oak Sword", "the hero's weapon slot shows the oak sword"),
    ("Oak Sword" in (text(inven, "Panel_Inven/Body/Contents/InfoItem/Name") or "")
     and text(inven, "Panel_Inven/Body/Contents/InfoItem/Icon/Owned/Label") == "Owned",
     "the inventory shows the oak sword owned"),
    (text(shop, "ShopItem_60001/Row/Buy/Purchased") == "Purchased", "the shop shows the starter bundle bought"),
]
failed = [why for ok, why in checks if not ok]
for why in failed:
    print("FAIL:", why)
if failed:
    sys.exit(1)
print("ok: level-ups, rank-up, purchase, equip and time-away reward all kept after a restart, in the store and on screen")
PY
