"""What the dungeon scripts read back: the game's tables, the saves and screens a run printed, and the sums the rules
pay, so that a script checks a wallet against the rules and not against a number taken from an earlier run."""
import csv
import json
import os
import sys

RANKS_GROUP_COLUMN, REWARD_COLUMN = 2, 36


class Tables:
    """The generated tables beside the scripted player."""

    def __init__(self, playtest):
        self.folder = os.path.join(os.path.dirname(os.path.abspath(playtest)), "content", "table")

    def rows(self, name):
        with open(os.path.join(self.folder, name + ".u8csv"), encoding="utf-8") as f:
            return [r for r in csv.reader(f)]

    def dungeon(self, dungeon_id):
        row = next(r for r in self.rows("Dungeon") if r[0] == str(dungeon_id))
        return {"normal": int(row[8]), "boss": int(row[9]), "frequency": int(row[10]), "group": int(row[13])}

    def stage_rows(self, group):
        return [r for r in self.rows("Stage") if r[1] == "2" and int(r[RANKS_GROUP_COLUMN]) == group]

    def reward(self, reward_id):
        return next(r for r in self.rows("Reward") if r[0] == str(reward_id))

    def field_row(self, level, floor):
        """The stage row of a floor of the slime field at a level (the boss group on a boss floor)."""
        d = self.dungeon(1)
        group = d["boss"] if d["frequency"] and floor % d["frequency"] == 0 else d["normal"]
        for r in self.stage_rows(group):
            start, end = int(r[7]), int(r[8])
            if int(r[3]) == level and start <= floor and (end == 0 or end >= floor):
                return r
        raise LookupError(f"no row for level {level} floor {floor}")

    def field_pay(self, level, floors, column):
        """A currency's fixed pay over floors of the slime field (column 6 jelly, 7 medal, 5 gold)."""
        return sum(self.pay(self.field_row(level, floor)[REWARD_COLUMN], floor, column) for floor in floors)

    def group_pay(self, group, floors, column):
        """A currency's pay for clearing floors of a side-view dungeon's stage group (column 8 crystal)."""
        rows = self.stage_rows(group)
        total = 0
        for floor in floors:
            row = next(r for r in rows if int(r[7]) <= floor and (int(r[8]) == 0 or floor <= int(r[8])))
            total += self.pay(row[REWARD_COLUMN], floor, column)
        return total

    def pay(self, reward_id, floor, column):
        r = self.reward(reward_id)
        fixed, per, every = int(r[column]), float(r[11]), int(r[12])
        return round(per * 0.01 * fixed * ((floor - 1) // every) + fixed) if every else fixed

    def auto_cost(self, level, floor):
        r = self.field_row(level, floor)
        base, scale, every = int(r[46]), float(r[47]), int(r[48])
        steps = len(range(every, floor, every)) if every > 0 else 0
        return round(base + steps * scale * 0.01 * base)

    def damage_ladder(self, dungeon_id):
        """(required damage, rubies) of every rank of the damage dungeon."""
        group = self.dungeon(dungeon_id)["group"]
        ids = {r[REWARD_COLUMN] for r in self.stage_rows(group)}
        return [(int(r[15]), int(r[16])) for r in self.rows("Reward") if r[0] in ids]


def begin():
    """The player and the work folder the checks were given, and the player's tables."""
    playtest, work = sys.argv[1:3]
    return playtest, work, Tables(playtest)


def outputs(path):
    """The saves (parsed), trees and stats a run printed, in order."""
    saves, trees, stats = [], [], []
    for line in open(path, encoding="utf-8"):
        if line.startswith("[{"):
            trees.append(json.loads(line))
        elif line.startswith('{"frames'):
            stats.append(json.loads(line))
        elif line.startswith("{"):
            saves.append(json.loads(line))
    return saves, trees, stats


def wallet(save, money):
    return int(save.get(money, "0"))


def record(save, key):
    return json.loads(save[key]) if key in save else {}


def dungeon(save, dungeon_id):
    return next((d for d in record(save, "Dungeon").get("list", []) if d["id"] == dungeon_id), {})


def texts(tree, part):
    """The texts of the visible widgets whose path contains `part`, in order."""
    return [w["text"] for w in tree if part in w["path"]]


def short_amount(text):
    """The amount a short number text stands for, and how far it may be from the exact one."""
    units = {"K": 1e3, "M": 1e6, "B": 1e9}
    if text and text[-1] in units:
        return float(text[:-1].replace(",", "")) * units[text[-1]], 0.1 * units[text[-1]]
    return int(text.replace(",", "")), 0


class Checks:
    def __init__(self, name):
        self.name, self.failed = name, []

    def check(self, ok, why):
        if not ok:
            self.failed.append(why)

    def close_to(self, value, text, why):
        amount, slack = short_amount(text)
        self.check(abs(value - amount) <= slack, f"{why}: {value} against {text}")

    def finish(self):
        for why in self.failed:
            print(f"FAIL ({self.name}):", why)
        return 1 if self.failed else 0
