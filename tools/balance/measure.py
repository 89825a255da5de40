#!/usr/bin/env python3
"""How fast a new game opens up for a sensible player: runs `play` on a few seeds at full speed without drawing,
reads the milestones it logs and prints, per seed, the times in hours of active play beside the aims, and the
sources of currency that have no limit.

    tools/balance/measure.py build/playtest [--hours 10] [--seeds 1,2,3] [--jobs 2] [--keep DIR] [--from DIR]
                           [--sources DIR] [--game DIR]

An aim whose deadline lies beyond the hours played is not judged unless it was reached. Exit status 0 when every
judged aim is met on every seed and no source of currency is without limit, 1 otherwise.
"""
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

import limits

HOUR = 3600.0
MINUTE = 60.0
# Aims, in seconds of active play.
FIRST_LEVEL_UP = 30
FIRST_RANK_UP = 10 * MINUTE
ALL_OPEN = 2 * HOUR
FIRST_EVOLUTION = 3 * HOUR
LONGEST_LULL = 20 * MINUTE
LULL_WINDOW = 10 * HOUR
FIRSTS_BY = 10 * HOUR
GRADES_AHEAD = 4
GRADES_AT = 10 * HOUR
DUNGEONS = (1, 2, 3, 4)
SKILLS = (1, 2, 3)
FIRSTS = ("rune_worn", "artifact_rank_up", "delivery", "costume_crafted")
# What counts as news to a player when the longest lull is measured.
NEWS = ("best_stage", "rank_up", "mission_done")


def run(playtest, seed, seconds, keep, game):
    script = f"start\nplay {seconds:.0f}\n"
    command = [playtest, "--no-draw", "--seed", str(seed)] + (["--content", game] if game else [])
    proc = subprocess.run(command, input=script, capture_output=True, text=True)
    if keep:
        with open(os.path.join(keep, f"seed{seed}.jsonl"), "w") as out:
            out.write(proc.stdout)
    lines = []
    for line in proc.stdout.splitlines():
        try:
            lines.append(json.loads(line))
        except json.JSONDecodeError:
            pass
    return seed, proc.returncode, proc.stderr.strip()[-400:], lines


def saved(folder, seed):
    """A run kept earlier (or still going): its lines so far."""
    return seed, 0, "", read(os.path.join(folder, f"seed{seed}.jsonl"))


def read(path):
    lines = []
    with open(path) as f:
        for line in f:
            try:
                lines.append(json.loads(line))
            except json.JSONDecodeError:
                pass
    return lines


def figures(lines, seconds):
    first = {}
    dungeons, skills, up = {}, {}, {}
    news = [0.0]
    mission_waits = []
    end = {}
    for rec in lines:
        if "end" in rec:
            end = rec["end"]
        m = rec.get("milestone")
        if not m:
            continue
        t = rec["t"]
        first.setdefault(m, t)
        if m == "dungeon_open":
            dungeons.setdefault(rec["id"], t)
        elif m == "skill_open":
            skills.setdefault(rec["n"], t)
        elif m == "mission_up":
            up[rec["id"]] = t
        elif m == "mission_done":
            mission_waits.append((t - up.pop(rec["id"], t), rec["id"]))
        if m in NEWS:
            news.append(t)
    played = end.get("t", seconds)
    window = min(played, LULL_WINDOW)
    marks = sorted(x for x in news if x <= window) + [window]
    lull, lull_at = max(((b - a), a) for a, b in zip(marks, marks[1:]))
    for mission, since in up.items():  # missions still waiting at the end
        mission_waits.append((played - since, mission))
    return {"first": first, "dungeons": dungeons, "skills": skills, "lull": (lull, lull_at),
            "mission_wait": max(mission_waits, default=(0, 0)), "end": end, "played": played}


def hours(t):
    return "never" if t is None else f"{t / HOUR:.3f} h"


def check(f):
    """(aim, measured, verdict) rows for one seed; the verdict is "ok", "MISS" or "-" (not judged: too short)."""
    first, played = f["first"], f["played"]
    rows = []

    def verdict(met, deadline):
        return "ok" if met else "MISS" if played >= deadline else "-"

    def by(aim, t, limit):
        rows.append((aim, hours(t), verdict(t is not None and t <= limit, limit)))

    by("first level-up <= 30 s", first.get("item_level_up"), FIRST_LEVEL_UP)
    rows.append(("first hero level-up", hours(first.get("hero_level_up")), "ok"))
    by("first rank-up <= 10 min", first.get("rank_up"), FIRST_RANK_UP)
    for d in DUNGEONS:
        by(f"dungeon {d} open <= 2 h", f["dungeons"].get(d), ALL_OPEN)
    for s in SKILLS:
        by(f"spirit skill {s} open <= 2 h", f["skills"].get(s), ALL_OPEN)
    by("first evolution <= 3 h", first.get("evolution"), FIRST_EVOLUTION)
    lull, at = f["lull"]
    window = min(played, LULL_WINDOW)
    rows.append((f"longest lull <= 20 min (first {window / HOUR:.2f} h)", f"{hours(lull)} from {hours(at)}",
                 "ok" if lull <= LONGEST_LULL else "MISS"))
    wait, mission = f["mission_wait"]
    rows.append(("longest mission wait <= 20 min", f"{hours(wait)} (mission {mission})",
                 "ok" if wait <= LONGEST_LULL else "MISS"))
    for name in FIRSTS:
        by(f"{name.replace('_', ' ')} within 10 h", first.get(name), FIRSTS_BY)
    end = f["end"]
    if end:
        ahead = end["top_grade"] - end["best_grade"]
        rows.append((f"grades still ahead >= {GRADES_AHEAD}",
                     f"{ahead} (best {end['best_grade']}, stage {end['best_stage']}, hero Lv.{end['hero_level']})",
                     "ok" if ahead >= GRADES_AHEAD else verdict(False, GRADES_AT)))
        rows.append(("wallet at the end", json.dumps(end["wallet"]), "ok"))
    return rows


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("playtest")
    ap.add_argument("--hours", type=float, default=10)
    ap.add_argument("--seeds", default="1,2,3")
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--keep", help="a folder for each seed's JSON lines")
    ap.add_argument("--from", dest="saved", help="reads each seed's lines from this folder instead of playing")
    ap.add_argument("--sources", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content"),
                    help="the design sources whose limits are checked")
    ap.add_argument("--game", help="the built content folder the game plays with; default: the one beside playtest")
    args = ap.parse_args()
    seeds = [int(s) for s in args.seeds.split(",")]
    seconds = args.hours * HOUR
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
    unbounded = limits.unbounded(limits.build(args.sources))
    ok = not unbounded
    if args.saved:
        results = [saved(args.saved, s) for s in seeds]
    else:
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            results = sorted(pool.map(lambda s: run(args.playtest, s, seconds, args.keep, args.game), seeds))
    for seed, rc, err, lines in results:
        print(f"== seed {seed}: {args.hours:g} h of play" + ("" if rc == 0 else f", exit {rc}: {err}"))
        ok = ok and rc == 0
        for aim, measured, verdict in check(figures(lines, seconds)):
            print(f"  {verdict:<4} {aim:<44} {measured}")
            ok = ok and verdict != "MISS"
    print("== currency without limit: " + ("none" if not unbounded else f"{len(unbounded)}"))
    for line in unbounded:
        print(f"  MISS {line}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
