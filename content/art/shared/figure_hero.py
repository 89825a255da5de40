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

FORMS = ["hero_squire", "hero_knight", "hero_champion"]


def _look(tunic, hat, hair=HAIR_BLOND, trim=GOLD, armour=None, pants=LEATHER, boots=LEATHER, cape=None, plume=None):
    return {"skin": SKIN, "hair": hair, "tunic": tunic, "trim": trim, "armour": armour, "pants": pants,
            "boots": boots, "hat": hat, "cape": cape, "plume": plume}


ORANGE = ("#a04c1c", "#e07c28", "#ffc060")
TEAL = ("#1c5c5c", "#2c8c84", "#68c8b8")
NAVY = ("#141c44", "#24346c", "#4c64a8")
ICE = ("#5c8cc8", "#9cc8f4", "#e4f4ff")
STRAW = ("#b08830", "#e8c060", "#fff0a8")

LOOKS = {
    # the forms the hero evolves through: a young squire, a knight, a champion in gilded plate
    "hero_squire": _look(CLOTH_GREEN, "cap", hair=HAIR_BROWN),
    "hero_knight": _look(CLOTH_BLUE, "helm", armour=STEEL, pants=CLOTH_BLACK, cape=CLOTH_RED, plume=CLOTH_RED),
    "hero_champion": _look(CLOTH_WHITE, "winged", armour=GOLD, pants=CLOTH_BLUE, boots=STEEL, cape=CLOTH_PURPLE),
    # crafted costumes
    "hero_costume_forester": _look(CLOTH_GREEN, "hood", hair=HAIR_RED, trim=LEATHER, cape=CLOTH_GREEN),
    "hero_costume_fisher": _look(CLOTH_BLUE, "cap", hair=HAIR_BROWN, pants=STRAW, trim=STRAW),
    "hero_costume_miner": _look(LEATHER, "helm", hair=HAIR_BROWN, armour=STRAW, pants=CLOTH_BLACK),
    "hero_costume_baker": _look(CLOTH_WHITE, "chef", hair=HAIR_BLOND, trim=CLOTH_RED, pants=CLOTH_BLUE),
    "hero_costume_knight": _look(CLOTH_RED, "helm", armour=STEEL, cape=CLOTH_BLUE, plume=CLOTH_BLUE),
    "hero_costume_ranger": _look(LEATHER, "hood", hair=HAIR_BLOND, trim=CLOTH_GREEN, cape=LEATHER),
    "hero_costume_mage": _look(CLOTH_PURPLE, "wizard", hair=HAIR_BROWN, pants=CLOTH_PURPLE, cape=CLOTH_BLUE),
    "hero_costume_pirate": _look(CLOTH_RED, "cap", hair=HAIR_BROWN, pants=CLOTH_BLACK, boots=CLOTH_BLACK,
                                 cape=CLOTH_BLACK),
    "hero_costume_samurai": _look(CLOTH_RED, "horned", armour=CLOTH_BLACK, trim=GOLD, pants=CLOTH_BLACK),
    "hero_costume_monk": _look(ORANGE, "none", hair=HAIR_BROWN, trim=CLOTH_RED, pants=ORANGE),
    "hero_costume_dragon": _look(CLOTH_GREEN, "horned", armour=CLOTH_GREEN, trim=GOLD, cape=CLOTH_RED),
    "hero_costume_angel": _look(CLOTH_WHITE, "winged", armour=CLOTH_WHITE, trim=GOLD, cape=CLOTH_WHITE),
    # costumes from the shop
    "hero_costume_winter": _look(CLOTH_RED, "hood", hair=HAIR_BLOND, trim=CLOTH_WHITE, cape=CLOTH_WHITE),
    "hero_costume_summer": _look(TEAL, "cap", hair=HAIR_BLOND, pants=STRAW, trim=STRAW),
    "hero_costume_festival": _look(ORANGE, "wizard", hair=HAIR_RED, pants=CLOTH_RED, trim=GOLD),
    "hero_costume_royal": _look(CLOTH_PURPLE, "crown", armour=GOLD, pants=CLOTH_WHITE, cape=CLOTH_RED),
    "hero_costume_shadow": _look(CLOTH_BLACK, "hood", hair=HAIR_BROWN, trim=CLOTH_PURPLE, pants=CLOTH_BLACK,
                                 boots=CLOTH_BLACK, cape=CLOTH_PURPLE),
    "hero_costume_sea": _look(TEAL, "cap", hair=HAIR_BLOND, pants=CLOTH_WHITE, trim=GOLD, cape=CLOTH_BLUE),
    "hero_costume_star": _look(NAVY, "wizard", hair=HAIR_BLOND, pants=NAVY, cape=NAVY),
    "hero_costume_flame": _look(CLOTH_RED, "horned", armour=ORANGE, pants=CLOTH_BLACK, cape=ORANGE),
    "hero_costume_ice": _look(ICE, "winged", armour=ICE, pants=CLOTH_WHITE, boots=STEEL, cape=ICE),
}

# In-hand weapons and shields: the item pictures swapped onto the "weapon" and "shield" slots use the same grip.
WEAPONS = ["hero_weapon_sword", "hero_weapon_halberd", "hero_weapon_hammer"]
SHIELDS = ["hero_shield_round", "hero_shield_tri", "hero_shield_tower"]
