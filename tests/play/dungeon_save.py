#!/usr/bin/env python3
"""Writes the cloud save text of a player who has just opened the dungeons, for the dungeon scripts.

    dungeon_save.py OUT.json [--spirit-level N] [--best-floor N] [--stage N] [--rich]

The hero has cleared `--stage` stages (the slime field opens at 15, the crystal cave at 25, the colossus yard at
40); the spirit is at `--spirit-level` in the gear every player starts with; the slime field's best level is
`--best-floor`. With `--rich` every wallet holds a fortune and the spirit wears the sword of the late game.
"""
import argparse
import json

parser = argparse.ArgumentParser()
parser.add_argument("out")
parser.add_argument("--spirit-level", type=int, default=1)
parser.add_argument("--best-floor", type=int, default=0)
parser.add_argument("--stage", type=int, default=45)
parser.add_argument("--rich", action="store_true")
args = parser.parse_args()

wallet = "1000000000" if args.rich else "5000"
save = {
    "Gold": wallet, "Ruby": "1000000" if args.rich else "100", "Crystal": wallet, "Jelly": wallet, "Medal": wallet,
    "Divine": wallet,
    "CharacterData": {"ObjectData": {"id": 1, "level": 30, "exp": 0}, "weaponId": 101001, "shieldId": 111001,
                      "auraId": 0, "ringId": 0, "costumeid": 0, "runeTrianglePK": 0, "runeSquarePK": 0,
                      "currentHp": 999999, "currentStage": args.stage, "isClear": False, "isGame": False},
    "SpiritData": {"ObjectData": {"id": 3, "level": args.spirit_level, "exp": 0},
                   "weaponId": 101109 if args.rich else 101001, "shieldId": 111001, "auraId": 0, "ringId": 0,
                   "costumeid": 0, "runeTrianglePK": 0, "runeSquarePK": 0, "currentHp": 999999, "currentStage": 0,
                   "isClear": False, "isGame": False},
    "WeaponData": {"list": [{"id": i, "reinforce": 20 if i == 101109 else 1, "reinforceRestore": 0, "isRankUp": False,
                             "exp": 0} for i in (101001, 101109)]},
    "ShieldData": {"list": [{"id": 111001, "reinforce": 1, "reinforceRestore": 0, "isRankUp": False, "exp": 0}]},
    # A player this far on has been through every tutorial group, and has had what was owed for old faults.
    "TutorialData": {"complete_tutorial_group": {"list": list(range(1, 9))}},
    "ErrorReward": {"list": [1]},
    "Achieve": {"highStage": args.stage, "highReinforceWeapon": 1, "highReinforceShield": 1, "bossCount": args.stage // 5,
                "achieveList": {"list": []}},
}
if args.best_floor:
    save["Dungeon"] = {"list": [{"enter_num_record": 0, "enter_num": 0, "limit_time": "", "highStage": args.best_floor,
                                 "currentStage": 0, "portalStage": args.best_floor, "isContinue": False,
                                 "isAuto": False, "id": 1}]}

# Stored texts are JSON held in strings, as the game writes them.
text = {k: v if isinstance(v, str) else json.dumps(v, separators=(",", ":")) for k, v in save.items()}
text["AllKeys"] = ",".join(sorted(list(save) + ["AllKeys"]))
with open(args.out, "w") as out:
    json.dump(text, out)
