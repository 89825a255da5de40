#!/usr/bin/env bash
# By touches only: claims achievements and follows their shortcuts, delivers goods and crafts an outfit, then checks
# the saves. Late in the game for the claims, the delivery and the craft; in a new game for a shortcut to a tab;
# further on for a dungeon mission's shortcut.
set -u
playtest=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/late_game_save.py" "$work/late.json"
# The first mission is done and a quest finished; claiming the mission brings up the next one, whose shortcut opens
# the bag on the tin sword. The forester outfit's last material ranks up, the outfit is made and put on.
cat >"$work/late.txt" <<'SCRIPT'
start
skip
tap TabBar/Achieve
expect Raise the Tin Sword to Lv.1
tap FirstRow/Action
tap Line_1006001/Row/Action
tap Line_2000002/Row/Action
expect [Common] Tin Sword +1
wait 0.5
tap Panel_Inven/Close
wait 0.5
tap TabBar/Delivery
expect Deliver (1)
tap Order_151001/Action
tap Tab_제작
tap Material_1610/RankUp
tap Product_1610/Action
expect A new outfit is ready!
tap Panel_ItemReward/Body/Special
expect [Sturdy] Forester Outfit
wait 0.5
tap Panel_Inven/Body/Contents/InfoItem/Equip
wait 1
save
SCRIPT
# A new game's delivery quest sends the player to the orders.
cat >"$work/new.txt" <<'SCRIPT'
start
skip
tap TabBar/Achieve
drag 320,1000 320,700 0.5
tap Line_1015001/Row/Action
expect Every stroke also works on your orders
wait 1
save
SCRIPT
# Further on, a mission to clear the slime fields: its shortcut opens the dungeon's enter popup.
/usr/bin/python3 - "$work/late.json" "$work/dungeon.json" <<'PY'
import json, sys
save = json.load(open(sys.argv[1]))
achieve = json.loads(save["Achieve"])
row = lambda id, done: {"saveValue": "0", "currentValue": "0", "id": id, "isDone": done, "isActive": not done}
# The first mission is behind, the fields' mission is up, and the quest that opens the fields is done.
achieve["achieveList"]["list"] = [row(2000001, True), row(2000022, False), row(3000011, True)]
save["Achieve"] = json.dumps(achieve, separators=(",", ":"))
json.dump(save, open(sys.argv[2], "w"))
PY
cat >"$work/dungeon.txt" <<'SCRIPT'
start
skip
tap TabBar/Achieve
tap Line_2000022/Row/Action
expect Slime Fields
tap Panel_DungeonEnter_Finite/Body/Enter
wait 2
save
SCRIPT
"$playtest" --save "$work/late.json" "$work/late.txt" >"$work/late.out" 2>"$work/err.txt" || {
    echo "FAIL: the late game's script stopped"; cat "$work/err.txt"; exit 1; }
"$playtest" "$work/new.txt" >"$work/new.out" 2>"$work/err.txt" || {
    echo "FAIL: the new game's script stopped"; cat "$work/err.txt"; exit 1; }
"$playtest" --save "$work/dungeon.json" "$work/dungeon.txt" >"$work/dungeon.out" 2>"$work/err.txt" || {
    echo "FAIL: the dungeon mission's script stopped"; cat "$work/err.txt"; exit 1; }
/usr/bin/python3 - "$work/late.out" "$work/new.out" "$work/dungeon.out" <<'PY' || exit 1
import json, sys
late, new, dungeon = ([json.loads(l) for l in open(p) if l.startswith('{"')][-1] for p in sys.argv[1:])
def rows(save):
    return {r["id"]: r for r in json.loads(save["Achieve"])["achieveList"]["list"]}
claimed, shortcuts = rows(late), rows(new)
delivered = {r["id"]: r for r in json.loads(late["delivery"])["list"]}
goods = {r["id"]: r for r in json.loads(late["DeliveryData"])["list"]}
recipes = {r["itemOrder"]: r for r in json.loads(late["CraftData"])["list"]}
outfits = {r["id"] for r in json.loads(late["CostumeData"])["list"]}
checks = [
    (claimed[2000001]["isDone"], "the first mission was claimed"),
    (claimed[1006001]["isDone"], "the quest for two kinds of weapons was claimed"),
    (claimed[2000003]["saveValue"] == "1", "the late game's shortcut was counted"),
    (shortcuts[2000003]["saveValue"] == "1", "the new game's shortcut was counted"),
    (rows(dungeon)[2000003]["saveValue"] == "1", "the dungeon mission's shortcut was counted"),
    (json.loads(dungeon["Dungeon"])["list"][0]["enter_num"] == 1, "the slime fields were entered from it"),
    (delivered[1]["deliveryNum"] == 1, "the bread was delivered once"),
    (goods[151001]["reinforce"] == 0, "the bread basket starts again from level 0"),
    (recipes[1610]["itemIndex"] == 3, "the forester chain is finished"),
    (171001 in outfits, "the forester outfit is owned"),
    (json.loads(late["CharacterData"])["costumeid"] == 171001, "the hero wears it"),
]
failed = [why for ok, why in checks if not ok]
for why in failed:
    print("FAIL:", why)
sys.exit(1 if failed else 0)
PY
echo "ok: achievements claimed and followed (to a bag, the orders and a dungeon), goods delivered, an outfit crafted and worn"
