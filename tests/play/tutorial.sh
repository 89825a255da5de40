#!/usr/bin/env bash
# The whole tutorial by touches alone, from a new game: while a group plays, the player touches only what it
# highlights; between groups the sensible player plays on until the next group starts. Every group must be got
# through, and at the end every touch is let through and the game clock runs at speed 1. Prints when each group
# began and how long it took, in seconds of play, and the wall time of the run.
# Usage: tutorial.sh PLAYTEST [SEED] [SECONDS]   (SECONDS of play at most, six hours by default)
set -u
playtest=$1 seed=${2:-1} seconds=${3:-21600}
work=$(mktemp -d)
trap '[ -z "${KEEP:-}" ] && rm -rf "$work" || echo "kept $work"' EXIT

printf 'start\nstats\nfollow %s\nstats\nwait 1\nstats\n' "$seconds" >"$work/script.txt"
began=$(date +%s.%N)
"$playtest" --no-draw --seed "$seed" "$work/script.txt" >"$work/out" 2>"$work/err"
status=$?
ended=$(date +%s.%N)
[ $status -eq 0 ] || { echo "FAIL: the run stopped ($status)"; tail -5 "$work/err"; exit 1; }

/usr/bin/python3 - "$work/out" "$began" "$ended" <<'PY'
import json, sys
lines = [json.loads(l) for l in open(sys.argv[1]) if l.startswith("{")]
groups = [l["tutorial"] for l in lines if "tutorial" in l]
stats = [l for l in lines if "tutorial_playing" in l]
failed = []
for g in groups:
    print(f"group {g['group']}: began at {g['t']:.1f} s, took {g['took']:.1f} s")
first, end, later = stats[0], stats[1], stats[2]
if not first["tutorial_playing"]:
    failed.append("no tutorial plays when the new game's town comes up")
done = sorted(g["group"] for g in groups)
if done != list(range(1, len(done) + 1)) or end["tutorial_groups_done"] != len(done) or len(done) < 8:
    failed.append(f"groups followed {done}, {end['tutorial_groups_done']} done: not the whole tutorial")
for s, when in ((end, "at its end"), (later, "a second later")):
    if s["tutorial_playing"]:
        failed.append(f"a tutorial still plays {when}")
    if s["touch_mask"] is not None:
        failed.append(f"touches are masked ({s['touch_mask']!r}) {when}")
    if s["time_scale"] != 1:
        failed.append(f"the game clock runs at {s['time_scale']} {when}")
if groups:
    played = groups[-1]["t"] + groups[-1]["took"]
    following = sum(g["took"] for g in groups)
    print(f"the whole tutorial: {played:.0f} s of play ({following:.0f} s in its groups), "
          f"{float(sys.argv[3]) - float(sys.argv[2]):.0f} s of wall time")
for f in failed:
    print("FAIL: " + f)
sys.exit(1 if failed else 0)
PY
