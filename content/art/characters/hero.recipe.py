"""The hero's cut-out parts for every look, and the in-hand weapons and shields.

Each part is drawn hanging from its joint at the origin (limbs point down the page), so a bone's rotation bends the
figure at that joint."""
from figure_hero import FOREARM, LOOKS, SHIN, THIGH, UPPER_ARM
from figure_paint import (GOLD, INK, LEATHER, STEEL, WOOD, CLOTH_WHITE, Sprite, blush, capsule, closed_eye, ellipse,
                          eye, polygon, rounded_rect, star)

FACE = "M-24,-28C-24,-50 26,-50 27,-28C29,-12 24,0 6,0C-12,1 -24,-8 -24,-28Z"


def _head(name, look):
    s = Sprite(name, (-52, -104, 46, 8))
    hair = look["hair"]
    hat = look["hat"]
    if look["cape"] and hat == "hood":
        s.piece("M-30,-20C-36,-60 30,-64 32,-30Q34,-6 20,4L-20,6Q-32,-2 -30,-20Z", look["cape"], shift=(3, -4))
    # hair behind the face
    s.piece("M-26,-18C-34,-46 -6,-58 14,-50Q-8,-44 -12,-20Q-16,-6 -26,-6Z", hair, shift=(2, -3))
    s.piece(FACE, look["skin"], shift=(2, -3), detail='<path d="M-20,-40H30V-27Q6,-31 -20,-22Z" fill="#eda177" '
                                                       'opacity="0.5"/>')
    # ear
    s.piece(ellipse(-11, -20, 4.5, 6), look["skin"], shift=(1, -1), width=2.4)
    s.line("M-12,-23Q-9,-20 -12,-17", width=1.6)
    blush(s, -3, -8.5, 4.4, 2.5)
    blush(s, 24, -8.5, 2.4, 2.2)
    s.flat("M8,-8Q12,-6.5 16,-8.5Q15,-3 11.5,-3.4Q9,-4 8,-8Z", "#b0323a", width=1.6)
    s.line("M-2,-25L8,-23M16,-23L24,-25", width=2.2)
    fringe = "M-14,-36H29Q33,-30 30,-24L24,-30Q21,-26 15,-25L14,-30Q9,-25 3,-26L3,-30Q-3,-28 -6,-20L-10,-15L-15,-22Z"
    if hat not in ("helm", "winged", "horned"):
        s.piece(fringe, hair, shift=(0, -2), width=2.2)
    if hat == "cap":
        s.piece("M-27,-26C-30,-56 24,-62 30,-36Q6,-42 -12,-33Q-18,-30 -27,-26Z", look["pants"], shift=(3, -4))
        s.piece("M-14,-35Q8,-44 34,-36L36,-31Q10,-37 -12,-30Z", look["trim"], width=2.4)
        s.flat("M-22,-44Q-30,-56 -22,-64Q-18,-54 -14,-48Z", "#fff", width=2)
    elif hat == "helm":
        s.piece("M-28,-22C-33,-63 28,-66 30,-35Q6,-41 -10,-31L-11,-11Q-20,-4 -31,-10Z", look["armour"], shift=(4, -4),
                detail='<path d="M2,-51Q13,-52 20,-45" fill="none" stroke="#fff" stroke-width="3.5"/>')
        s.piece("M-14,-36Q6,-47 31,-40L32,-33Q6,-39 -12,-29Z", look["trim"], width=2.4)
        s.flat("M15,-46l4,5l-4,5l-4,-5Z", "#e8453c", width=2)
        s.flat("M15,-44.4v3.4h-2.6Z", "#fff", width=0, opacity=0.8)
        if look["plume"]:
            s.piece("M-6,-54C-4,-72 -24,-77 -37,-68Q-48,-60 -53,-48Q-45,-49 -42,-53Q-42,-46 -45,-41Q-32,-46 -29,-56"
                    "Q-20,-59 -16,-52Z", look["plume"], shift=(0, -5), width=3)
    elif hat == "winged":
        s.piece("M-28,-22C-33,-63 28,-66 30,-35Q6,-41 -10,-31L-11,-11Q-20,-4 -31,-10Z", look["armour"], shift=(4, -4),
                detail='<path d="M2,-51Q13,-52 20,-45" fill="none" stroke="#fff" stroke-width="3.5"/>')
        s.piece("M-14,-36Q6,-47 31,-40L32,-33Q6,-39 -12,-29Z", CLOTH_WHITE, width=2.4)
        s.piece("M-18,-40Q-40,-46 -50,-70Q-40,-66 -36,-62Q-40,-74 -34,-82Q-24,-62 -14,-52Z", CLOTH_WHITE, shift=(2, -2))
        s.line("M-22,-46Q-32,-54 -36,-64M-18,-50Q-24,-60 -28,-70", colour="#b8b0c8", width=1.8)
        s.flat(star(10, -50, 6, 2.6), "#67f2ff", width=2)
    elif hat == "horned":
        s.piece("M-28,-14C-34,-63 30,-66 31,-30L22,-28L20,-18Q6,-22 -8,-16L-12,-6Q-22,-2 -30,-6Z", look["armour"],
                shift=(4, -4), detail='<path d="M0,-50Q12,-52 20,-45" fill="none" stroke="#8a8098" stroke-width="3"/>')
        s.piece("M-8,-50Q-18,-70 -4,-84Q-6,-68 4,-56Z", CLOTH_WHITE, width=2.4)
        s.piece("M16,-50Q26,-66 16,-80Q24,-74 28,-60Q28,-50 24,-44Z", CLOTH_WHITE, width=2.4)
        s.flat("M-8,-32Q8,-40 30,-34", "none", width=2.4)
    elif hat == "hood":
        s.piece("M-30,-18C-38,-66 32,-70 32,-32Q20,-44 -4,-40Q-18,-34 -20,-14Z", look["cape"], shift=(3, -4),
                detail='<path d="M-22,-40Q-6,-54 20,-48" fill="none" stroke="#fff" stroke-width="2" opacity="0.5"/>')
    elif hat == "chef":
        s.piece("M-22,-36Q-34,-54 -20,-62Q-14,-80 4,-74Q20,-84 28,-66Q40,-56 28,-38Z", CLOTH_WHITE, shift=(3, -3))
        s.piece("M-22,-40Q4,-46 30,-40L30,-32Q4,-38 -22,-32Z", CLOTH_WHITE, width=2.4)
    elif hat == "crown":
        s.piece("M-18,-38L-20,-58L-8,-48L2,-64L12,-48L24,-58L24,-38Z", GOLD, shift=(-2, -3), width=2.6)
        s.flat(ellipse(2, -44, 3.2, 3.2), "#e8453c", width=1.8)
        s.flat(ellipse(-12, -44, 2.4, 2.4), "#67f2ff", width=1.6)
        s.flat(ellipse(16, -44, 2.4, 2.4), "#67f2ff", width=1.6)
    elif hat == "wizard":
        s.piece("M-20,-40Q-14,-70 -10,-86Q-4,-100 10,-102Q0,-92 2,-80Q6,-60 22,-40Z", look["tunic"], shift=(3, -3))
        s.piece("M-34,-34Q0,-50 40,-36Q42,-30 34,-28Q0,-40 -32,-26Q-38,-28 -34,-34Z", look["tunic"], shift=(0, -3))
        s.piece("M-22,-40Q0,-48 24,-41L24,-35Q0,-42 -22,-34Z", look["trim"], width=2.2)
        s.flat(star(2, -66, 6.5, 2.8), "#ffe478", width=2)
    return s.svg()


def _eyes(name, shut):
    s = Sprite(name, (-6, -26, 26, -8))
    if shut:
        closed_eye(s, 3, -16, 4)
        closed_eye(s, 19.5, -16, 3.4)
    else:
        eye(s, 3, -17, 4.3, 6.3)
        eye(s, 19.5, -17, 3.6, 6.0)
    return s.svg()


def _torso(name, look):
    s = Sprite(name, (-22, -32, 22, 10))
    tunic = "M-12,-27H13Q18,-11 17,6Q0,11 -17,6Q-17,-11 -12,-27Z"
    s.piece(tunic, look["tunic"], shift=(-4, -2),
            detail=f'<path d="M-17,4Q0,9 17,4" fill="none" stroke="{look["trim"][2]}" stroke-width="2.5"/>')
    if look["armour"]:
        s.piece("M-12,-27H13Q18,-17 14,-8H-13Q-16,-17 -12,-27Z", look["armour"], shift=(-3, -3), width=2.4,
                detail='<path d="M-6,-22Q2,-25 9,-21" fill="none" stroke="#fff" stroke-width="2.2" opacity="0.8"/>')
    else:
        s.line("M0,-26L3,-16", colour=look["trim"][1], width=2.4)
    s.flat(rounded_rect(-16, -8, 32, 6.5, 2), LEATHER[1], width=2.2)
    s.flat(rounded_rect(0, -9.5, 9, 9, 2), look["trim"][1], width=2)
    s.shine(3, -6.5, 1.2)
    if look["cape"]:
        s.piece("M-15,-30Q0,-25 16,-30Q18,-22 2,-19Q-16,-20 -15,-30Z", look["cape"], shift=(0, -3), width=2.4)
        s.flat(ellipse(10, -25, 3.2, 3.2), look["trim"][1], width=2)
    return s.svg()


def _upper_arm(name, look):
    s = Sprite(name, (-12, -11, 12, UPPER_ARM + 7))
    sleeve = look["armour"] or look["tunic"]
    s.piece(capsule(UPPER_ARM, 9), look["tunic"], shift=(-2, -1), width=2.6)
    if look["armour"]:
        s.piece("M-9,5Q-10,-8 0,-8Q10,-8 9,5Q0,9 -9,5Z", sleeve, shift=(-2, -2), width=2.5,
                detail=f'<path d="M-9,4Q0,8 9,4" fill="none" stroke="{look["trim"][1]}" stroke-width="3"/>')
    return s.svg()


def _forearm(name, look):
    s = Sprite(name, (-10, -6, 10, FOREARM + 6))
    s.piece(capsule(FOREARM, 8, 0.9), look["skin"] if not look["armour"] else look["tunic"], shift=(-2, -1),
            width=2.6)
    cuff = look["armour"] or look["boots"]
    s.piece(rounded_rect(-5.5, FOREARM - 5, 11, 6, 2), cuff, shift=(-1, -1), width=2.2)
    return s.svg()


def _hand(name, look):
    s = Sprite(name, (-8, -4, 8, 10))
    glove = look["boots"] if look["armour"] else look["skin"]
    s.piece(ellipse(0, 3, 5.6, 5.4), glove, shift=(-1, -2), width=2.5)
    s.line("M-3,1.5Q0,3 3,1.5", width=1.4, opacity=0.7)
    return s.svg()


def _thigh(name, look):
    s = Sprite(name, (-9, -6, 9, THIGH + 6))
    s.piece(capsule(THIGH, 10, 0.9), look["pants"], shift=(-2, -1), width=2.6)
    return s.svg()


def _shin(name, look):
    s = Sprite(name, (-9, -5, 16, SHIN + 4))
    s.piece(capsule(SHIN - 4, 9, 0.95), look["pants"], shift=(-2, -1), width=2.6)
    boot = f"M-6,{SHIN - 6}H6V{SHIN - 2}Q14,{SHIN - 1} 13,{SHIN + 2}H-7Z"
    s.piece(boot, look["boots"], shift=(0, -3), width=2.6)
    cuff = look["armour"] or STEEL
    s.flat(rounded_rect(-7.5, SHIN - 9, 15, 5.5, 2.5), cuff[2], width=2.2)
    return s.svg()


def _cape(name, look, lower):
    s = Sprite(name, (-16, -3, 14, 22))
    if lower:
        d = "M-11,0Q-14,10 -13,16Q-10,20 -6,17Q-3,21 1,18Q4,21 7,17Q10,19 11,14Q10,6 9,0Z"
    else:
        d = "M-9,0Q-12,8 -12,18H10Q10,8 8,0Q0,-3 -9,0Z"
    s.piece(d, look["cape"], shift=(3, -4), width=2.8,
            detail=f'<path d="M-4,2Q-6,10 -6,18M3,2Q4,10 4,18" fill="none" stroke="{look["cape"][0]}" '
                   f'stroke-width="2"/>')
    return s.svg()


# The gear pictures swapped onto the hands are drawn larger than the figure (the rig scales them down), so the
# default pieces here are drawn at the same size.
WEAPON_SIZE = 1.0 / 0.62
SHIELD_SIZE = 1.0 / 0.42


def _sized(name, bounds, k):
    s = Sprite(name, tuple(v * k for v in bounds))
    s.add(f'<g transform="scale({k:.4f})">')
    return s


def _close(s):
    s.add("</g>")
    return s.svg()


def _sword(name):
    s = _sized(name, (-14, -58, 14, 12), WEAPON_SIZE)
    s.piece("M-4,-8L-4,-46L0,-54L4,-46L4,-8Z", STEEL, shift=(-2, 0), width=2.6,
            detail='<path d="M0,-50V-10" stroke="#fff" stroke-width="1.6" opacity="0.8"/>')
    s.piece(rounded_rect(-12, -9, 24, 5, 2), GOLD, shift=(0, -2), width=2.4)
    s.piece(rounded_rect(-2.8, -5, 5.6, 10, 1.5), LEATHER, width=2.2)
    s.piece(ellipse(0, 7.5, 3.4, 3.4), GOLD, width=2.2)
    return _close(s)


def _halberd(name):
    s = _sized(name, (-20, -78, 20, 30), WEAPON_SIZE)
    s.piece(rounded_rect(-2.4, -62, 4.8, 88, 2), WOOD, shift=(-2, 0), width=2.4)
    s.piece("M1,-60Q16,-64 18,-48Q16,-38 1,-40Z", STEEL, shift=(-2, -2), width=2.6,
            detail='<path d="M6,-56Q13,-54 14,-48" stroke="#fff" stroke-width="1.8" fill="none"/>')
    s.piece("M-2,-58L-10,-52L-2,-46Z", STEEL, width=2.2)
    s.piece("M-2.5,-62L0,-76L2.5,-62Z", STEEL, width=2.2)
    s.flat(rounded_rect(-3.6, -40, 7.2, 4, 1.5), GOLD[1], width=2)
    return _close(s)


def _hammer(name):
    s = _sized(name, (-22, -54, 22, 18), WEAPON_SIZE)
    s.piece(rounded_rect(-2.6, -34, 5.2, 46, 2), WOOD, shift=(-2, 0), width=2.4)
    s.piece(rounded_rect(-18, -50, 36, 18, 4), STEEL, shift=(-2, -3), width=2.8,
            detail='<rect x="-18" y="-50" width="36" height="3.5" fill="#fff" opacity="0.7"/>')
    s.piece(rounded_rect(-5, -52, 10, 22, 2.5), GOLD, width=2.4)
    s.piece(ellipse(0, 13, 3.4, 3.4), STEEL, width=2.2)
    return _close(s)


def _shield(name, shape):
    s = _sized(name, (-20, -26, 20, 26), SHIELD_SIZE)
    if shape == "round":
        s.piece(ellipse(0, 0, 15, 15), ("#1f3f8a", "#3f74d8", "#7cb0ff"), shift=(-3, -3), width=3,
                detail='<path d="M-7,-11Q0,-14 8,-10" stroke="#fff" stroke-width="2.5" fill="none" opacity="0.8"/>')
        s.line(f'{ellipse(0, 0, 11.5, 11.5)}', colour=GOLD[1], width=2.6)
        s.piece(ellipse(0, 0, 4.5, 4.5), GOLD, width=2.2)
    elif shape == "tri":
        s.piece("M-15,-15H15Q15,8 0,20Q-15,8 -15,-15Z", ("#7c1c28", "#b8323a", "#ff7060"), shift=(-3, -3), width=3)
        s.line("M0,-12V14M-11,-4H11", colour=GOLD[2], width=3)
    else:
        s.piece(rounded_rect(-13, -22, 26, 44, 5), ("#3c4454", "#69718a", "#b4c0d6"), shift=(-3, -3), width=3,
                detail='<rect x="-13" y="-22" width="26" height="4" fill="#fff" opacity="0.6"/>')
        s.line("M-8,-14V14M8,-14V14", colour=INK, width=1.8, opacity=0.6)
        s.piece(polygon([(0, -8), (6, 0), (0, 8), (-6, 0)]), GOLD, width=2.2)
    return _close(s)


def sprites():
    out = {"hero_eyes": _eyes("hero_eyes", False), "hero_eyes_shut": _eyes("hero_eyes_shut", True)}
    for look_name, look in LOOKS.items():
        out[f"{look_name}_head"] = _head(f"{look_name}_head", look)
        out[f"{look_name}_torso"] = _torso(f"{look_name}_torso", look)
        out[f"{look_name}_upper_arm"] = _upper_arm(f"{look_name}_upper_arm", look)
        out[f"{look_name}_forearm"] = _forearm(f"{look_name}_forearm", look)
        out[f"{look_name}_hand"] = _hand(f"{look_name}_hand", look)
        out[f"{look_name}_thigh"] = _thigh(f"{look_name}_thigh", look)
        out[f"{look_name}_shin"] = _shin(f"{look_name}_shin", look)
        if look["cape"]:
            out[f"{look_name}_cape_upper"] = _cape(f"{look_name}_cape_upper", look, False)
            out[f"{look_name}_cape_lower"] = _cape(f"{look_name}_cape_lower", look, True)
    out["hero_weapon_sword"] = _sword("hero_weapon_sword")
    out["hero_weapon_halberd"] = _halberd("hero_weapon_halberd")
    out["hero_weapon_hammer"] = _hammer("hero_weapon_hammer")
    for shape in ("round", "tri", "tower"):
        out[f"hero_shield_{shape}"] = _shield(f"hero_shield_{shape}", shape)
    return out
