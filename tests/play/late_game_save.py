#!/usr/bin/env python3
"""Writes the cloud save text of a player far into the game, for scripts that drive the town's screens.

The smith is rich in every currency; the hero stands at his form's top level (ready to evolve) and wears good gear;
the bag holds several pieces of each kind, runes of both shapes, artifacts, goods ready to deliver, an outfit recipe
one rank-up short of crafting, and an outfit; the hero has cleared a hundred and twenty stages.

    late_game_save.py OUT.json
"""
import json
import sys


def items(*rows):
    """An owned-item list: (id, level) or (id, level, ranked up)."""
    return {"list": [{"id": r[0], "reinforce": r[1], "reinforceRestore": 0, "isRankUp": len(r) > 2 and r[2],
                      "exp": 0} for r in rows]}


def rune(pk, rune_id, group, picks, values, enchants=0):
    """A rune with three abilities of its group (picks: their numbers in the group) at the given values."""
    return {"pk": pk, "id": rune_id, "abilityID": [group * 10 + p for p in picks], "abilityValue": values,
            "reinforceCount": enchants, "isNewRune": pk % 2 == 0}


RICH = "1000000000"

save = {
    "Gold": RICH, "Ruby": "1000000", "Crystal": RICH, "Jelly": "1000000", "Medal": "1000000", "Divine": "1000000",
    # The hero at the top of his first form, in good gear; the spirit a little behind.
    "CharacterData": {"ObjectData": {"id": 1, "level": 60, "exp": 0}, "weaponId": 101307, "shieldId": 111307,
                      "auraId": 122006, "ringId": 121008, "costumeid": 0, "runeTrianglePK": 1, "runeSquarePK": 0,
                      "currentHp": 999999, "currentStage": 120, "isClear": False, "isGame": False},
    "SpiritData": {"ObjectData": {"id": 3, "level": 42, "exp": 0}, "weaponId": 101109, "shieldId": 111001,
                   "auraId": 0, "ringId": 121105, "costumeid": 0, "runeTrianglePK": 0, "runeSquarePK": 4,
                   "currentHp": 999999, "currentStage": 1, "isClear": False, "isGame": False},
    # The tin sword at level 1 finishes the first mission.
    "WeaponData": items((101001, 1), (101109, 20), (101307, 33), (102005, 12), (103207, 8)),
    "ShieldData": items((111001, 0), (111307, 30), (112203, 11)),
    "AccData": items((121008, 20), (121105, 9), (122006, 14)),
    "ArtifactData": items((131001, 10, True), (131002, 4), (131043, 7), (131091, 2), (141001, 3)),
    # Bread at its top level, ready to go; horseshoes halfway; nails just started.
    "DeliveryData": items((151001, 10), (151002, 5), (151003, 1)),
    # The forester outfit's last material at its top level: one rank-up, then the outfit is made.
    "MaterialData": items((161003, 10)),
    "CraftData": {"list": [{"itemOrder": 1610, "itemIndex": 2}]},
    "CostumeData": items((172001, 0)),
    "RuneData": {"saveKey": "RuneData", "list": [
        rune(1, 181041, 18104, (0, 1, 2), [9.5, 1.2, 0.8], 3),
        rune(2, 181011, 18101, (0, 1, 2), [2, 0.25, 0.1]),
        rune(3, 181023, 18102, (3, 4, 5), [1, 1, 1], 1),
        rune(4, 182031, 18203, (0, 2, 4), [3, 3, 3], 2),
        rune(5, 182011, 18201, (1, 3, 5), [1, 1, 1]),
        rune(6, 181053, 18105, (1, 2, 6), [2, 2, 2]),
    ]},
    "RunePK": "7",
    # A player this far on has been through every tutorial group, and has had what was owed for old faults.
    "TutorialData": {"complete_tutorial_group": {"list": list(range(1, 9))}},
    "ErrorReward": {"list": [1]},
    "Achieve": {"highStage": 120, "highReinforceWeapon": 0, "highReinforceShield": 0, "bossCount": 300,
                "achieveList": {"list": []}},
    "DivineLevel": "3", "DivineExp": "40", "AdvancedBuy": "12",
}

# Stored texts are JSON held in strings, as the game writes them.
text = {k: v if isinstance(v, str) else json.dumps(v, separators=(",", ":")) for k, v in save.items()}
text["AllKeys"] = ",".join(sorted(list(save) + ["AllKeys"]))
with open(sys.argv[1], "w") as out:
    json.dump(text, out)
