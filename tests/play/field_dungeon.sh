#!/usr/bin/env bash
# By touches only, the slime field: a new player's spirit clears the first level by automatic play, a stronger one
# by the stick, the next level opens and the floor picker keeps to it, a spirit too weak for its level dies, and a
# run is left by the front door. After each run the wallets have changed by what the rules pay, and the game clock
# runs at speed 1 again.
set -u
playtest=$1
here=$(dirname "$0")
. "$here/dungeon_runs.sh"
save() { /usr/bin/python3 "$here/dungeon_save.py" "$work/$1.json" "${@:2}"; }
save new
save strong --spirit-level 30
save weak --best-floor 12

enter='start
skip
save
tap TabBar/Dungeon
tap DungeonItem1/Enter
tap Panel_DungeonEnter_Finite/Body/Enter
wait 1'
# The spirit walks into the room's middle, then back and forth across it, standing between steps so that it
# strikes whatever comes in reach; then it walks down to the back door.
patrol=$(
    echo "drag 320,600 320,700 1.2"
    echo "wait 4"
    for way in left right left left right left left right left; do
        case $way in
        left) echo "drag 320,600 220,600 0.6" ;;
        right) echo "drag 320,600 420,600 1.2" ;;  # from the left wall across the room
        esac
        echo "wait 3"
    done
)
leave='tree
save
tap Panel_DungeonExit/Body/Exit
wait 1
# One run can raise the spirit past the levels of two skills: each opens its own notice.
tapif Panel_SkillUnlock/Close
wait 1
tapif Panel_SkillUnlock/Close
skip
expect Dungeons
stats
save'

# Automatic play through the five floors of level 1 to its boss, repeating floor after floor.
cat >"$work/auto.txt" <<SCRIPT
$enter
tap AutoGame/Button
tap Panel_AutoGame/Body/Use
wait 150
expect Dungeon Result
$leave
tap TabBar/Dungeon
tap DungeonItem1/Enter
tap Panel_DungeonEnter_Finite/Body/FloorPicker/Plus
tap Panel_DungeonEnter_Finite/Body/FloorPicker/Plus
tree
tap Panel_DungeonEnter_Finite/Body/FloorPicker/Minus
tap Panel_DungeonEnter_Finite/Body/FloorPicker/Minus
tree
SCRIPT
run auto new

# The stick through the same five floors.
{
    echo "$enter"
    for floor in 1 2 3 4 5; do
        echo "$patrol"
        echo "drag 320,600 320,700 4"
        echo "wait 1"
    done
    echo "wait 3"
    echo "expect Dungeon Result"
    echo "$leave"
} >"$work/stick.txt"
run stick strong

# Level 13 is far beyond a spirit at level 1: it falls, and the run ends with nothing won.
cat >"$work/death.txt" <<SCRIPT
start
skip
save
tap TabBar/Dungeon
tap DungeonItem1/Enter
tap Panel_DungeonEnter_Finite/Body/FloorPicker/Plus
tap Panel_DungeonEnter_Finite/Body/Enter
wait 1
drag 320,600 320,700 1.2
wait 40
expect Dungeon Result
$leave
SCRIPT
run death weak

# The first floor cleared by the stick, then up to the front door and out.
cat >"$work/front.txt" <<SCRIPT
$enter
$patrol
drag 320,700 320,600 4
expect Leave the dungeon?
tap Panel_Message/Body/Ok
wait 1
expect Dungeon Result
$leave
SCRIPT
run front strong

check_runs <<'PY' || exit 1
import os, sys
from dungeon_checks import begin, Checks, outputs, wallet, dungeon, record, texts, short_amount

playtest, work, tables = begin()
GOLD, JELLY, MEDAL = 5, 6, 7  # the Reward table's fixed currency columns
failures = 0


def after_run(name):
    saves, trees, stats = outputs(os.path.join(work, name + ".out"))
    before, at_result, back = saves[0], saves[-2], saves[-1]
    c = Checks(name)
    c.check(stats[-1]["time_scale"] == 1, f"the clock runs at {stats[-1]['time_scale']} in town")
    spirit = record(back, "SpiritData")
    c.check(not spirit.get("isGame", True), "the spirit is out of the field")
    c.check(dungeon(back, 1).get("enter_num_record") == dungeon(before, 1).get("enter_num_record", 0) + 1,
            "the entry was counted once")
    return c, before, back, trees


def cleared_level(name, auto):
    c, before, back, trees = after_run(name)
    floors = range(1, 6)
    c.check(wallet(back, "Jelly") - wallet(before, "Jelly") == tables.field_pay(1, floors, JELLY),
            "the jelly of five floors")
    c.check(wallet(back, "Medal") - wallet(before, "Medal") == tables.field_pay(1, floors, MEDAL),
            "the medals of the boss floor")
    costs = sum(tables.auto_cost(1, f) for f in floors) if auto else 0
    won = wallet(back, "Gold") - wallet(before, "Gold") + costs
    rows = texts(trees[0], "Panel_DungeonExit/Body/Rewards/Grid/Reward/Label_Reward")
    c.check(won >= tables.field_pay(1, floors, GOLD), f"gold {won} covers the floors' fixed gold")
    # The boss floor's pickups land after the result has opened: its gold row may fall short of them.
    if rows:
        shown, slack = short_amount(rows[0])
        c.check(tables.field_pay(1, floors, GOLD) <= shown + slack <= won + 2 * slack,
                f"the result's gold {rows[0]} lies between the fixed gold and the {won} won")
    c.check(dungeon(back, 1).get("highStage") == 1, "level 1 is the best level now")
    return c


c = cleared_level("auto", auto=True)
saves, trees, _ = outputs(os.path.join(work, "auto.out"))
picker = lambda tree: texts(tree, "FloorPicker/Floor")
c.check(picker(trees[1]) == ["2"], f"the picker goes up to level 2 and no further: {picker(trees[1])}")
c.check(picker(trees[2]) == ["1"], f"the picker stops at level 1: {picker(trees[2])}")
failures += c.finish()
failures += cleared_level("stick", auto=False).finish()

c, before, back, trees = after_run("death")
for money in ("Gold", "Ruby", "Jelly", "Medal"):
    c.check(wallet(back, money) == wallet(before, money), f"a lost run pays no {money}")
c.check(texts(trees[0], "Label_Reward") == [], "the result lists nothing")
c.check(dungeon(back, 1).get("highStage") == 12, "the best level stays")
failures += c.finish()

c, before, back, trees = after_run("front")
c.check(wallet(back, "Jelly") - wallet(before, "Jelly") == tables.field_pay(1, [1], JELLY), "the first floor's jelly")
won = wallet(back, "Gold") - wallet(before, "Gold")
c.check(won >= tables.field_pay(1, [1], GOLD), "the first floor's gold")
rows = texts(trees[0], "Label_Reward")
c.check(bool(rows), "the result lists the first floor's pay")
if rows:
    c.close_to(won, rows[0], "the gold won is the result's first row")
c.check(dungeon(back, 1).get("highStage", 0) == 0, "leaving early clears no level")
failures += c.finish()
sys.exit(1 if failures else 0)
PY
echo "ok: the slime field cleared by automatic play and by the stick, its next level opened, a spirit lost, a run left"
