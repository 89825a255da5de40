#!/usr/bin/env bash
# By touches only, the side-view dungeons: a seasoned hero runs the crystal cave at double speed until its time runs
# out on a floor, then sweeps it; a hero in starting gear times out on the first floor; the colossus yard pays the
# rubies of the damage ranks passed, once a day. After each the wallets have changed by what the rules pay, the
# entries are counted, and the game clock runs at speed 1 again.
set -u
playtest=$1
here=$(dirname "$0")
. "$here/dungeon_runs.sh"
/usr/bin/python3 "$here/late_game_save.py" "$work/late.json"
/usr/bin/python3 "$here/dungeon_save.py" "$work/starter.json" --spirit-level 30

result='tree
save
tap Panel_DungeonExit/Body/Exit
wait 1
stats
save'

# A run at double speed to the floor where time runs out, then the sweep of the floors it cleared.
cat >"$work/cave.txt" <<SCRIPT
start
skip
save
tap TabBar/Dungeon
tap DungeonItem2/Enter
tap Panel_DungeonEnter_Finite/Body/Enter
wait 10
tap TabDungeon/Run/GameSpeed
stats
wait 300
expect Dungeon Result
$result
tap DungeonItem2/Enter
tap Panel_DungeonEnter_Finite/Body/Sweep
expect Collect your best run's reward now?
tap Panel_Message/Body/Ok
wait 2
expect Dungeon Result
$result
SCRIPT
run cave late

cat >"$work/timeout.txt" <<SCRIPT
start
skip
save
tap TabBar/Dungeon
tap DungeonItem2/Enter
tap Panel_DungeonEnter_Finite/Body/Enter
wait 95
expect Dungeon Result
$result
SCRIPT
run timeout starter

# Two runs of the colossus yard on one day, and one on the next.
yard='save
tap TabBar/Dungeon
tap DungeonItem4/Enter
tap Panel_DungeonEnter_Damage/Body/Enter
wait 65
expect Dungeon Result
tree
save
tap Panel_DamageDungeonExit/Body/Exit
wait 1
stats
save'
# The time away pays rubies too: they are collected before the day's first run is counted.
cat >"$work/yard.txt" <<SCRIPT
start
skip
$yard
$yard
away 86400
tapif Panel_AccessReward/Body/Normal
$yard
SCRIPT
run yard late

check_runs <<'PY' || exit 1
import os, sys
from dungeon_checks import begin, Checks, outputs, wallet, dungeon, record, texts

playtest, work, tables = begin()
CRYSTAL = 8  # the Reward table's fixed crystal column
cave = tables.dungeon(2)["group"]
failures = 0

saves, trees, stats = outputs(os.path.join(work, "cave.out"))
start, at_result, after_run, at_sweep, after_sweep = saves
c = Checks("cave")
c.check(stats[0]["time_scale"] == 2, "the speed button doubles the clock")
c.check(all(s["time_scale"] == 1 for s in stats[1:]), "the clock is back at speed 1 after the run")
best = dungeon(after_run, 2).get("highStage", 0)
c.check(best >= 5, f"the run cleared floors: best {best}")
pay = tables.group_pay(cave, range(1, best + 1), CRYSTAL)
run_gain = wallet(after_run, "Crystal") - wallet(start, "Crystal")
c.check(run_gain == pay, f"the run paid {run_gain} crystal for {best} floors; the rules pay {pay}")
sweep_gain = wallet(after_sweep, "Crystal") - wallet(after_run, "Crystal")
c.check(sweep_gain == pay, f"the sweep paid {sweep_gain} crystal for the best run; the rules pay {pay}")
c.check(dungeon(after_sweep, 2).get("enter_num") == 2, "the run and the sweep each took an entry")
c.check(texts(trees[0], "BestFloor/Value") == [str(best)], "the result names the best floor")
failures += c.finish()

saves, trees, stats = outputs(os.path.join(work, "timeout.out"))
c = Checks("timeout")
for money in ("Gold", "Crystal", "Ruby"):
    c.check(wallet(saves[-1], money) == wallet(saves[0], money), f"a run with no floor cleared pays no {money}")
c.check(texts(trees[0], "Label_Reward") == [], "the result lists nothing")
c.check(dungeon(saves[-1], 2).get("enter_num") == 1, "the entry was counted")
c.check(stats[-1]["time_scale"] == 1, "the clock runs at speed 1")
failures += c.finish()

saves, trees, stats = outputs(os.path.join(work, "yard.out"))
ladder = tables.damage_ladder(4)
c = Checks("yard")
c.check(all(s["time_scale"] == 1 for s in stats), "the clock is back at speed 1 after each run")
paid_days = []
for n in range(3):
    before, after = saves[3 * n], saves[3 * n + 2]
    old = 0 if n == 2 else record(before, "DungeonDamage").get("best_daily", 0)
    new = record(after, "DungeonDamage")["best_daily"]
    due = sum(rubies for need, rubies in ladder if old < need <= new)
    gain = wallet(after, "Ruby") - wallet(before, "Ruby")
    c.check(gain == due, f"run {n + 1} paid {gain} rubies; the ranks passed today pay {due}")
    c.check(texts(trees[n], "Panel_DamageDungeonExit/Body/Rewards/Grid/Reward/Label_Reward") == [str(due)],
            f"run {n + 1}'s result shows the rubies it paid")
    paid_days.append(gain)
c.check(paid_days[0] > 0 and paid_days[2] > 0, "the first run of each day earns rubies")
c.check(record(saves[-1], "DungeonDamage")["best"] >= record(saves[1], "DungeonDamage").get("best", 0), "the best stays")
failures += c.finish()
sys.exit(1 if failures else 0)
PY
echo "ok: the crystal cave run at double speed, timed out and swept; the colossus yard's rubies earned once a day"
