#!/usr/bin/env bash
# By touches only, late in the game: buys an offer on each page of the shop, then evolves the hero; checks the saves.
set -u
playtest=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$here/late_game_save.py" "$work/late.json"
# Each purchase answers with a message popup, closed before the next page. A video offer pays once its card has
# played to the end (five seconds), and then waits out its cool-down.
cat >"$work/script.txt" <<'SCRIPT'
start
skip
tap TabBar/Shop
tap Package/Tab_한정
tap ShopItem_60001/Row/Buy
expect Purchase complete
tap Panel_Message/Body/Ok
tap Package/Tab_장비
tap ShopItemPackageLeader_61001/Row/Buy
tap Panel_Message/Body/Ok
tap Package/Tab_성장
tap ShopItemPackageLeader_62001/Row/Buy
tap Panel_Message/Body/Ok
tap ShopItemPackageMore_62002/Row/Buy
tap Panel_Message/Body/Ok
tap Package/Tab_데일리
tap ShopItemPackageLeader_63001/Row/Buy
tap Panel_Message/Body/Ok
tap Package/Tab_아티팩트
tap ShopItemPackageLeader_64001/Row/Buy
tap Panel_Message/Body/Ok
tap Tab_일반
tap ShopItem_20001/Row/Buy
tap Panel_Message/Body/Ok
tap Tab_코스튬
tap ShopItem_50002/Row/Buy
tap Panel_Message/Body/Ok
tap Tab_광고
tap ShopItem_30001/Row/Buy
wait 6
expect Purchase complete
tap Panel_Message/Body/Ok
expect Wait
save
tap TabBar/Character
tap Character/Evolve
expect Needs Lv.60
tap Panel_Evolution/Body/Main/Evolve
expect Champion
save
SCRIPT
"$playtest" --save "$work/late.json" "$work/script.txt" >"$work/out.txt" 2>"$work/err.txt" || {
    echo "FAIL: the script stopped"; cat "$work/err.txt"; exit 1; }
/usr/bin/python3 - "$work/out.txt" "$(dirname "$playtest")/content/table/Character.u8csv" <<'PY' || exit 1
import json, sys
saves = [json.loads(l) for l in open(sys.argv[1]) if l.startswith('{"')]
shopped, save = saves[-2], saves[-1]
bought = {r["id"] for r in json.loads(save["Shop"])["shopList"]["list"] if r["purchase_num"] > 0}
outfits = {r["id"] for r in json.loads(save["CostumeData"])["list"]}
hero = json.loads(save["CharacterData"])["ObjectData"]
# The hero's first form in the tables: its evolution's price stands in the ninth column.
with open(sys.argv[2], encoding="utf-8") as f:
    evolve_cost = next(int(r.split(",")[8]) for r in f if r.startswith("1,"))
wanted = {60001: "limited", 61001: "gear", 62001: "growth", 62002: "growth's first goal", 63001: "daily",
          64001: "artifact", 20001: "single", 50002: "outfit", 30001: "video"}
checks = [(offer in bought, f"the {page} offer was bought") for offer, page in wanted.items()]
checks += [
    (172002 in outfits, "the bought outfit is owned"),
    (hero["id"] == 2, "the hero evolved into his second form"),
    (int(shopped["Medal"]) - int(save["Medal"]) == evolve_cost, "the evolution was paid in medals"),
]
failed = [why for ok, why in checks if not ok]
for why in failed:
    print("FAIL:", why)
sys.exit(1 if failed else 0)
PY
echo "ok: an offer bought on each shop page, a video watched, the hero evolved"
