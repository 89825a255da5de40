#!/usr/bin/env python3
"""Kills the game at random moments of play and checks what the next launch finds.

Each round plays from the save the last round left, with random touches, and is killed (SIGKILL) after a random
stretch of real time: during the title, the loading, or play. A second launch then starts the game on the same
folder and must load it, with at most MAX_BEHIND seconds of play lost, and holding exactly the wallet and the
possessions the killed run had at the frame it last committed: a purchase is never kept without its price, nor a
price without what it bought.

    kill_test.py PLAYTEST [--kills N] [--seed S] [--save FILE | --late LATE_SAVE] [--keep DIR]

--late runs the late-save maker and plays on from the late game it makes.
"""

import argparse
import json
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time

MAX_BEHIND = 2.0
# Real seconds a round plays before it is killed; the start-up takes about the first two.
KILL_AFTER = (0.2, 6.0)
# A frame is 1/60 s; marks are printed with six decimals.
SAME_MOMENT = 1e-3
ENV = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")


class Run:
    """One launch of the scripted player with --trace, read line by line while it plays."""

    def __init__(self, playtest, data, seed, script, save=None):
        args = [playtest, "--no-draw", "--trace", "--data", data, "--seed", str(seed)]
        if save:
            args += ["--save", save]
        self.seed = seed
        self.proc = subprocess.Popen(args, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     env=ENV, text=True)
        self.proc.stdin.write(script)
        self.proc.stdin.close()
        self.marker = "unread"
        self.loaded = None
        self.states = []  # (played seconds, possessions) after each change
        self.played = 0.0
        self.reader = threading.Thread(target=self._read)
        self.reader.start()

    def _read(self):
        for line in self.proc.stdout:
            try:
                j = json.loads(line)
            except json.JSONDecodeError:
                continue
            if "marker" in j:
                self.marker = j["marker"]
            elif "loaded" in j:
                self.loaded = j["loaded"]
                self.states.append((j["played_s"], j["loaded"]))
            elif "state" in j:
                self.states.append((j["played_s"], j["state"]))
            if "played_s" in j:
                self.played = max(self.played, j["played_s"])

    def kill(self):
        self.proc.send_signal(signal.SIGKILL)
        self.proc.wait()
        self.reader.join()

    def finish(self, timeout=120):
        try:
            self.proc.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.kill()
            return None
        self.reader.join()
        return self.proc.returncode

    def state_at(self, played):
        """The possessions at the end of the frame that ended at `played` seconds of play."""
        held = None
        for at, state in self.states:
            if at <= played + SAME_MOMENT:
                held = state
        return held

    def last_state(self):
        return self.states[-1][1] if self.states else None


def differences(expected, found):
    keys = sorted(set(expected) | set(found))
    return [k for k in keys if expected.get(k) != found.get(k)]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=200)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--save", help="a cloud save text to begin from (a late game)")
    parser.add_argument("--late", help="the late-save maker: begin from the late game it makes")
    parser.add_argument("--keep", help="keep the data folder here")
    args = parser.parse_args()
    if args.late:
        made = subprocess.run([args.late], capture_output=True, env=ENV, check=True)
        with tempfile.NamedTemporaryFile(prefix="kelvand_late_", suffix=".json", delete=False) as f:
            f.write(made.stdout)
            args.save = f.name

    rng = random.Random(args.seed)
    data = args.keep or tempfile.mkdtemp(prefix="kelvand_kill_")
    os.makedirs(data, exist_ok=True)
    play = "start\nmonkey 1000000\n"
    check = "start\nwait 1\n"
    failures, behind = [], []
    before = None  # the possessions the folder held before the killed run started
    seed = args.seed * 100000
    for k in range(args.kills):
        seed += 2
        first = args.save if (k == 0 and args.save) else None
        killed = Run(args.playtest, data, seed, play, save=first)
        wait = rng.uniform(*KILL_AFTER)
        time.sleep(wait)
        if killed.proc.poll() is not None:
            killed.finish()
            failures.append(f"round {k}: the game ended by itself ({killed.proc.returncode}): "
                            f"{killed.proc.stderr.read()[-400:]}")
            break
        killed.kill()

        verify = Run(args.playtest, data, seed + 1, check)
        code = verify.finish()
        problem = None
        if code != 0:
            problem = f"the next launch did not load (exit {code}): {verify.proc.stderr.read()[-600:]}"
        elif verify.loaded is None:
            problem = "the next launch never reached the loaded data"
        else:
            marker = verify.marker if isinstance(verify.marker, dict) else None
            if marker and marker["run"] == killed.seed:
                lost = killed.played - marker["played_s"]
                # Before its data loaded the run had changed nothing of the player's.
                expected = killed.state_at(marker["played_s"]) or before
            else:
                # Nothing of the killed run was committed: the folder is as the run before left it.
                lost = killed.played
                expected = before
            behind.append(lost)
            if lost > MAX_BEHIND:
                problem = f"{lost:.2f} s of play lost (killed at {killed.played:.2f} s, marker {marker})"
            elif expected is not None and expected != verify.loaded:
                problem = ("what loaded is not what the killed run held when it last committed: "
                           + ", ".join(differences(expected, verify.loaded)))
        if problem:
            failures.append(f"round {k} (seed {seed}, killed after {wait:.2f} s): {problem}")
            if len(failures) >= 5:
                break
        before = verify.last_state()

    worst = max(behind) if behind else 0
    print(f"{len(behind)} kills checked; most play lost {worst:.2f} s; {len(failures)} failure(s)")
    for f in failures:
        print("  " + f)
    if not args.keep:
        shutil.rmtree(data, ignore_errors=True)
    if args.late:
        os.unlink(args.save)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
