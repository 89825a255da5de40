#!/usr/bin/env python3
"""Random play over many seeds, from a new game and from a late one.

Each run starts the game and plays `monkey N` (touches, drags, back presses, texts, waits, absences). A run fails on
the exception screen, on a sanitizer's report, on a negative currency, or when nothing on the screen takes a touch
for half a minute of play (the scripted player checks the last two after every action). The languages take turns.

    monkey_runs.py PLAYTEST [--seeds FIRST:LAST] [--actions N] [--save FILE | --late LATE_SAVE] [--jobs J]

--late runs the late-save maker to start from a late game.
"""

import argparse
import concurrent.futures
import os
import subprocess
import sys
import tempfile
import time

LANGUAGES = ["US", "KR", "JP", "CN", "TW"]
SANITIZER_MARKS = ("runtime error:", "AddressSanitizer", "LeakSanitizer", "UndefinedBehaviorSanitizer")
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
           ASAN_OPTIONS=os.environ.get("ASAN_OPTIONS", "detect_leaks=0"))


def play(playtest, seed, actions, save, timeout):
    args = [playtest, "--no-draw", "--seed", str(seed), "--lang", LANGUAGES[seed % len(LANGUAGES)]]
    if save:
        args += ["--save", save]
    script = f"start\nmonkey {actions}\n"
    started = time.monotonic()
    try:
        done = subprocess.run(args, input=script, capture_output=True, text=True, env=ENV, timeout=timeout)
    except subprocess.TimeoutExpired:
        return seed, f"no end after {timeout} s", time.monotonic() - started
    report = next((m for m in SANITIZER_MARKS if m in done.stderr), None)
    if done.returncode != 0 or report:
        return seed, f"exit {done.returncode}: {done.stderr.strip()[-1500:]}", time.monotonic() - started
    return seed, None, time.monotonic() - started


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--seeds", default="1:8", help="FIRST:LAST, both included")
    parser.add_argument("--actions", type=int, default=500)
    parser.add_argument("--save", help="a cloud save text to start from (a late game)")
    parser.add_argument("--late", help="the late-save maker: start from the late game it makes")
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--timeout", type=float, default=3600)
    args = parser.parse_args()
    if args.late:
        made = subprocess.run([args.late], capture_output=True, env=ENV, check=True)
        with tempfile.NamedTemporaryFile(prefix="kelvand_late_", suffix=".json", delete=False) as f:
            f.write(made.stdout)
            args.save = f.name
    first, last = (int(x) for x in args.seeds.split(":"))
    seeds = range(first, last + 1)

    failures = []
    wall = 0.0
    with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
        runs = [pool.submit(play, args.playtest, s, args.actions, args.save, args.timeout) for s in seeds]
        for run in concurrent.futures.as_completed(runs):
            seed, problem, seconds = run.result()
            wall += seconds
            if problem:
                failures.append((seed, problem))
    game = "a late game" if args.save else "a new game"
    print(f"{len(seeds)} runs of {args.actions} actions from {game}: {len(failures)} failed "
          f"({wall:.0f} s of runs)")
    for seed, problem in sorted(failures):
        print(f"  seed {seed}: {problem}")
    if args.late:
        os.unlink(args.save)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
