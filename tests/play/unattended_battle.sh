#!/usr/bin/env bash
# The battle left alone: from the first stage the hero advances and, when he falls, goes back; the wallet grows by
# exactly the gold the battle paid out and every coin lands on the bar once; the numbers of objects, pooled objects
# in use, routines and the memory stay flat; from a save on stage 150,000 that stage loads, is fought, and the fallen
# hero goes back a stage. Any exception fails the run. The figures of each stretch are printed as JSON lines.
# Usage: unattended_battle.sh PLAYTEST [MINUTES [STRETCHES]]   (MINUTES of play in STRETCHES equal stretches after a
# warm-up; 1 minute in 4 stretches by default)
set -u
playtest=$1 minutes=${2:-1} stretches=${3:-4}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
stretch=$((minutes * 60 / stretches))

# Two saves of a hero with a new game's gear: on stage 1 with his best at 10 (so no unlock popup waits for a tap and
# holds objects), and on stage 150,000, far beyond his strength.
/usr/bin/python3 - "$work" <<'PY'
import json, sys
for name, stage, best in (("near", 1, 10), ("far", 150000, 150000)):
    hero = {"ObjectData": {"id": 1, "level": 1, "exp": 0}, "weaponId": 101001, "shieldId": 111001,
            "currentStage": stage}
    json.dump({"CharacterData": json.dumps(hero), "Achieve": json.dumps({"highStage": best}),
               "AllKeys": "Achieve,CharacterData"}, open(f"{sys.argv[1]}/{name}.json", "w"))
PY

# A warm-up, then the stretches, each ending in a `stats`, then a pause for the coins still in flight.
{
    printf 'start\nskip\nwait 20\nstats\n'
    for _ in $(seq "$stretches"); do printf 'wait %s\nstats\n' "$stretch"; done
    printf 'wait 4\nstats\n'
} >"$work/near.txt"
"$playtest" --no-draw --save "$work/near.json" "$work/near.txt" >"$work/near.out" 2>"$work/near.err"
status=$?
[ $status -eq 0 ] || { echo "FAIL: the first stages stopped ($status)"; tail -5 "$work/near.err"; exit 1; }

printf 'start\nskip\nstats\nwait 30\nstats\n' >"$work/far.txt"
"$playtest" --save "$work/far.json" "$work/far.txt" >"$work/far.out" 2>"$work/far.err"
status=$?
[ $status -eq 0 ] || { echo "FAIL: stage 150,000 stopped ($status)"; tail -5 "$work/far.err"; exit 1; }

/usr/bin/python3 - "$work/near.out" "$work/far.out" <<'PY' || exit 1
import json, sys
def stats(path):
    return [json.loads(l) for l in open(path) if l.startswith('{"frames"')]
near = stats(sys.argv[1])
warm, marks, landed = near[0], near[1:-1], near[-1]
far_start, far_end = stats(sys.argv[2])
for s in near:
    print(json.dumps({k: s[k] for k in ("stage", "gold", "gold_paid", "gold_landed", "objects", "pooled",
                                        "pooled_in_use", "routines", "rss_mb", "glyph_pages")}))
# Growth is judged between the first half of the stretches and the second, so a pool that fills once to its
# working size does not count as growth.
half = max(1, len(marks) // 2)
early, late = marks[:half], marks[half:] or marks[-1:]
def most(rows, key): return max(r[key] for r in rows)
stages = [s["stage"] for s in near]
fell = any(b < a for a, b in zip(stages, stages[1:]))
paid = int(landed["gold_paid"]) - int(warm["gold_paid"])
gained = int(landed["gold"]) - int(warm["gold"])
checks = [
    (max(stages) >= 3, "the hero advanced (stages " + ", ".join(map(str, stages)) + ")"),
    (paid > 0, f"the battle paid gold ({paid})"),
    (gained == paid, f"the wallet grew by the gold paid out ({gained} of {paid})"),
    (landed["gold_landed"] == landed["gold_paid"],
     f"every coin paid landed once ({landed['gold_landed']} of {landed['gold_paid']})"),
    (landed["gold"] == landed["gold_shown"],
     f"the bar shows the stored gold once the coins have landed ({landed['gold_shown']} of {landed['gold']})"),
    (most(late, "objects") <= most(early, "objects"),
     f"no growth in objects ({most(early, 'objects')} then {most(late, 'objects')})"),
    (most(late, "pooled") <= most(early, "pooled"),
     f"no growth in pooled objects ({most(early, 'pooled')} then {most(late, 'pooled')})"),
    (most(late, "routines") <= most(early, "routines") + 4,
     f"no growth in routines ({most(early, 'routines')} then {most(late, 'routines')})"),
    # The address checker holds freed memory back for a while, so its builds grow by design.
    (__import__("os").environ.get("KELVAND_SANITIZED") == "1" or most(late, "rss_mb") <= most(early, "rss_mb") + 24,
     f"no growth in memory ({most(early, 'rss_mb')} MB then {most(late, 'rss_mb')} MB)"),
    (far_start["stage"] == 150000, f"stage 150,000 loaded (stage {far_start['stage']})"),
    (149000 < far_end["stage"] < 150000, f"the hero fell back from it (stage {far_end['stage']})"),
    (far_end["high_stage"] == 150000, "the best stage stays"),
]
if len(marks) >= 8:  # an hour's run sees him fall on the first stages too
    checks.append((fell, "the hero fell back on the way up"))
failed = [why for ok, why in checks if not ok]
for ok, why in checks:
    print("ok  " if ok else "FAIL", why)
sys.exit(1 if failed else 0)
PY
