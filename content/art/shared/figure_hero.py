"""The hero's body plan: limb lengths shared by the part sprites and the rigs, and the looks (forms and costumes).

A look names the hero's palette and gear; every look has the same bones, so clips and the weapon and shield layers
work for all of them. Looks with a cape also get a back layer."""
from figure_paint import (CLOTH_BLACK, CLOTH_BLUE, CLOTH_GREEN, CLOTH_PURPLE, CLOTH_RED, CLOTH_WHITE, GOLD, HAIR_BLOND,
                          HAIR_BROWN, HAIR_RED, LEATHER, SKIN, STEEL)

UPPER_ARM = 10.0
FOREARM = 9.0
THIGH = 12.0
SHIN = 13.0          # knee to ankle; the boot sole adds 2 more
HIP_HEIGHT = THIGH + SHIN + 2.0
TORSO = 24.0         # hip joint to neck
SHOULDER = (0.0, 19.0)

FORMS = ["hero_1", "hero_2", "hero_3"]

LOOKS = {
    # the first form: a young squire in a leather cap and a green tunic, no cape
    "hero_1": {"skin": SKIN, "hair": HAIR_BROWN, "tunic": CLOTH_GREEN, "trim": GOLD, "armour": None,
               "pants": LEATHER, "boots": LEATHER, "hat": "cap", "cape": None, "plume": None},
    # the second form: a knight in a steel helm with a red plume and a red cape
    "hero_2": {"skin": SKIN, "hair": HAIR_BLOND, "tunic": CLOTH_BLUE, "trim": GOLD, "armour": STEEL,
               "pants": CLOTH_BLACK, "boots": LEATHER, "hat": "helm", "cape": CLOTH_RED, "plume": CLOTH_RED},
    # the third form: a champion in gilded plate with a winged helm and a long royal cape
    "hero_3": {"skin": SKIN, "hair": HAIR_BLOND, "tunic": CLOTH_WHITE, "trim": GOLD, "armour": GOLD,
               "pants": CLOTH_BLUE, "boots": STEEL, "hat": "winged", "cape": CLOTH_PURPLE, "plume": None},
    # costumes
    "costume_1": {"skin": SKIN, "hair": HAIR_RED, "tunic": CLOTH_GREEN, "trim": LEATHER, "armour": None,
                  "pants": LEATHER, "boots": LEATHER, "hat": "hood", "cape": CLOTH_GREEN, "plume": None},
    "costume_2": {"skin": SKIN, "hair": HAIR_BROWN, "tunic": CLOTH_PURPLE, "trim": GOLD, "armour": None,
                  "pants": CLOTH_PURPLE, "boots": LEATHER, "hat": "wizard", "cape": CLOTH_BLUE, "plume": None},
    "costume_3": {"skin": SKIN, "hair": HAIR_BLOND, "tunic": CLOTH_BLACK, "trim": CLOTH_RED, "armour": CLOTH_BLACK,
                  "pants": CLOTH_BLACK, "boots": CLOTH_BLACK, "hat": "horned", "cape": CLOTH_RED, "plume": None},
}

# In-hand weapons and shields: the item pictures swapped onto the "weapon" and "shield" slots use the same grip.
WEAPONS = ["hero_weapon_sword", "hero_weapon_halberd", "hero_weapon_hammer"]
SHIELDS = ["hero_shield_round", "hero_shield_tri", "hero_shield_tower"]
