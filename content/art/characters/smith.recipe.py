"""The smith's cut-out parts: a burly front-facing smith with goggles, a bandana and a fiery beard.

Parts hang from their joints at the origin like the hero's, at the forge's larger scale."""
from figure_paint import (GOLD, INK, LEATHER, STEEL, WOOD, Sprite, blush, capsule, closed_eye, ellipse, eye,
                          rounded_rect)

SKIN = ("#c47450", "#e39468", "#f7b884")
BEARD = ("#9c3c1c", "#d0642c", "#ffa24c")
BANDANA = ("#1c5c70", "#24748c", "#3cb4b4")
SHIRT = ("#a08468", "#c4a488", "#f4e4c4")
APRON = ("#48281e", "#683a26", "#96582f")
TROUSERS = ("#241a16", "#33241f", "#4c3a34")

UPPER_ARM = 58.0
FOREARM = 50.0
LEG = 88.0


def _head():
    s = Sprite("smith_head", (-72, -118, 72, 70))
    # ears, face, bandana with knot tails, goggles
    for x in (-46, 46):
        s.piece(ellipse(x, -36, 9, 12), SKIN, shift=(-2, -3))
    s.piece("M-42,-36C-48,-102 48,-102 42,-36Q42,0 0,0Q-42,0 -42,-36Z", SKIN, shift=(-5, -2))
    blush(s, -30, -28, 7, 4.5)
    blush(s, 28, -28, 7, 4.5)
    s.piece("M40,-66Q60,-84 72,-74Q62,-62 44,-60Z", BANDANA, width=2.6)
    s.piece("M42,-62Q64,-60 68,-44Q50,-44 41,-56Z", BANDANA, width=2.6)
    s.piece("M-44,-55C-48,-108 48,-108 44,-55Q0,-70 -44,-55Z", BANDANA, shift=(-7, -2),
            detail='<path d="M-48,-69Q0,-86 48,-69" fill="none" stroke="#54301f" stroke-width="9"/>')
    for x in (-16, 16):
        s.add(f'<circle cx="{x}" cy="-79" r="13" fill="{GOLD[1]}" stroke="{INK}" stroke-width="3"/>')
        s.add(f'<circle cx="{x}" cy="-79" r="8" fill="#9cf4ff" stroke="{INK}" stroke-width="2"/>')
    s.line("M-20,-80L-16,-84M12,-80L16,-84", colour="#fff", width=2.4)
    s.line("M-28,-52L-10,-48M26,-52L8,-48", width=3.2)
    # beard, then moustache and nose over it
    beard = ("M-43,-34Q-36,-20 -22,-20H22Q36,-20 43,-34Q58,-16 52,2L58,8Q50,16 45,17L46,29Q34,34 28,32Q20,48 0,54"
             "Q-20,48 -28,32Q-34,34 -46,29L-45,17Q-50,16 -58,8L-52,2Q-58,-16 -43,-34Z")
    s.piece(beard, BEARD, shift=(-2, -4),
            detail='<path d="M36,4Q36,16 31,23M17,19Q16,32 10,39M-36,4Q-36,16 -31,23M-17,19Q-16,32 -10,39" '
                   f'fill="none" stroke="{BEARD[0]}" stroke-width="2.6"/>')
    s.piece("M-9,56Q-14,70 0,80Q14,70 9,56Z", ("#b84e24", "#f08434", "#ffb868"), width=2.6)
    s.flat(rounded_rect(-11, 47, 22, 11, 4), GOLD[1], width=3)
    for side in (1, -1):
        d = (f"M0,-22Q{18 * side},-28 {30 * side},-16Q{38 * side},-10 {47 * side},-17Q{45 * side},2 {26 * side},-1"
             f"Q{8 * side},-3 0,-12Z")
        s.piece(d, BEARD, shift=(0, -4), width=3)
    s.piece(ellipse(-2, -26, 13, 10.5), ("#b85a40", "#dc7458", "#f9a47c"), shift=(-2, -3),
            detail='<ellipse cx="-7" cy="-30" rx="4" ry="2.6" fill="#ffe0c4"/>')
    return s.svg()


def _eyes(shut):
    s = Sprite("smith_eyes_shut" if shut else "smith_eyes", (-26, -50, 24, -28))
    if shut:
        closed_eye(s, -18, -39, 6)
        closed_eye(s, 15, -39, 6)
    else:
        eye(s, -18, -39, 5, 6.5, "#8a5a30")
        eye(s, 15, -39, 5, 6.5, "#8a5a30")
    return s.svg()


def _mouth(kind):
    s = Sprite(f"smith_mouth_{kind}", (-22, -16, 20, 18))
    if kind == "grin":
        s.piece("M-18,-10H16Q14,13 -1,13Q-16,13 -18,-10Z", ("#5c1420", "#7c2030", "#7c2030"), shift=(-3, -4),
                detail='<rect x="-18" y="-10" width="36" height="8" fill="#fff"/>'
                       '<ellipse cx="-1" cy="12" rx="9" ry="5" fill="#f4786a"/>', width=2.6)
    elif kind == "shout":
        s.piece(ellipse(-1, 2, 11, 13), ("#5c1420", "#7c2030", "#7c2030"), shift=(-2, -3),
                detail='<ellipse cx="-1" cy="12" rx="7" ry="4" fill="#f4786a"/>', width=2.6)
    else:
        s.piece(ellipse(-1, 2, 5, 6), ("#5c1420", "#7c2030", "#7c2030"), width=2.4)
    return s.svg()


def _torso():
    s = Sprite("smith_torso", (-84, -148, 84, 46))
    body = "M-36,-140H36Q78,-130 76,-86Q80,-32 64,8H-64Q-80,-32 -76,-86Q-78,-130 -36,-140Z"
    s.piece(body, SHIRT, shift=(-11, -2),
            detail='<path d="M-20,-128Q0,-118 20,-128" fill="none" stroke="#a08468" stroke-width="2.5"/>')
    for side in (1, -1):
        s.flat(f"M{32 * side},-138L{47 * side},-134L{44 * side},-86H{30 * side}Z", LEATHER[1], width=3)
    s.piece("M-48,-94H48Q50,-58 68,-44L70,40H-70L-68,-44Q-50,-58 -48,-94Z", APRON, shift=(-11, 0),
            detail='<path d="M-42,-86Q-44,-54 -61,-40M42,-86Q44,-54 61,-40" fill="none" stroke="#dca468" '
                   'stroke-width="1.8" stroke-dasharray="5 5"/><rect x="-72" y="-34" width="144" height="15" '
                   'fill="#48281e" stroke="#2b1612" stroke-width="2.5"/>'
                   '<path d="M-30,-10h60v30h-60Z" fill="#54301f" stroke="#2b1612" stroke-width="2.2"/>')
    for side in (1, -1):
        s.add(f'<circle cx="{39 * side}" cy="-86" r="5" fill="{GOLD[1]}" stroke="{INK}" stroke-width="2.4"/>')
    s.flat(rounded_rect(-14, -36, 28, 18, 3), GOLD[1], width=2.6)
    s.shine(-8, -31, 2)
    return s.svg()


def _upper_arm():
    s = Sprite("smith_upper_arm", (-30, -28, 30, UPPER_ARM + 24))
    s.piece(capsule(UPPER_ARM, 44, 0.85), SKIN, shift=(-6, -2),
            detail='<path d="M-8,20Q0,14 8,20" fill="none" stroke="#ffe0c4" stroke-width="3.5"/>')
    s.piece("M-24,6Q-26,-22 0,-24Q26,-22 24,6Q0,14 -24,6Z", SHIRT, shift=(-4, -4))
    return s.svg()


def _forearm():
    s = Sprite("smith_forearm", (-26, -22, 26, FOREARM + 14))
    s.piece(capsule(FOREARM, 38, 0.8), SKIN, shift=(-5, -2),
            detail='<path d="M-6,10l5,-6l5,6l5,-6" fill="none" stroke="#3c7c98" stroke-width="3"/>')
    s.piece(rounded_rect(-19, FOREARM - 14, 38, 14, 5), LEATHER, shift=(-3, -3), width=3,
            detail=f'<circle cx="-9" cy="{FOREARM - 7}" r="2.4" fill="{GOLD[2]}"/>'
                   f'<circle cx="9" cy="{FOREARM - 7}" r="2.4" fill="{GOLD[2]}"/>')
    return s.svg()


def _fist():
    s = Sprite("smith_fist", (-22, -8, 22, 36))
    s.piece(rounded_rect(-19, 0, 38, 30, 12), LEATHER, shift=(-3, -5), width=3,
            detail='<path d="M-10,14V28M0,14V28M10,14V28" fill="none" stroke="#2b1612" stroke-width="2.2"/>')
    return s.svg()


def _hammer():
    """Held at the grip (origin); the handle runs up the page to the head."""
    s = Sprite("smith_hammer", (-50, -122, 50, 30))
    s.piece(rounded_rect(-7, -88, 14, 112, 6), WOOD, shift=(-4, 0), width=3,
            detail='<path d="M-7,8L7,12M-7,15L7,19" fill="none" stroke="#2b1612" stroke-width="2"/>')
    s.piece("M-36,-118H36L44,-110V-72L36,-64H-36L-44,-72V-110Z", STEEL, shift=(-3, -11), width=3,
            detail='<rect x="-44" y="-118" width="88" height="9" fill="#eef3fa"/>'
                   '<path d="M30,-118V-64M-30,-118V-64" stroke="#2b1612" stroke-width="2.4"/>'
                   '<rect x="-46" y="-118" width="7" height="60" fill="#ffb45c"/>')
    s.piece(rounded_rect(-14, -122, 28, 62, 4), GOLD, shift=(-4, -4), width=3)
    s.flat("M0,-100.8l7,8.8l-7,8.8l-7,-8.8Z", "#67f2ff", width=2)
    s.flat("M0,-98v6h-4.5Z", "#fff", width=0, opacity=0.8)
    return s.svg()


def _tongs():
    s = Sprite("smith_tongs", (-10, -8, 110, 16))
    s.line("M0,0L96,4M0,6L96,6", colour=INK, width=7)
    s.line("M0,0L96,4M0,6L96,6", colour=STEEL[1], width=3.5)
    s.piece(ellipse(98, 5, 6, 5), STEEL, width=2.4)
    return s.svg()


def _leg():
    s = Sprite("smith_leg", (-30, -6, 46, LEG + 8))
    s.piece(f"M-22,0H22Q28,40 26,{LEG - 26}H-20Q-26,40 -22,0Z", TROUSERS, shift=(-8, 0))
    s.piece(f"M-20,{LEG - 30}H24V{LEG - 20}Q44,{LEG - 18} 42,{LEG}H-20Z", LEATHER, shift=(0, -6))
    s.flat(rounded_rect(-24, LEG - 34, 52, 14, 6), LEATHER[1], width=3)
    return s.svg()


def sprites():
    return {
        "smith_head": _head(), "smith_eyes": _eyes(False), "smith_eyes_shut": _eyes(True),
        "smith_mouth_grin": _mouth("grin"), "smith_mouth_shout": _mouth("shout"), "smith_mouth_snore": _mouth("snore"),
        "smith_torso": _torso(), "smith_upper_arm": _upper_arm(), "smith_forearm": _forearm(), "smith_fist": _fist(),
        "smith_hammer": _hammer(), "smith_tongs": _tongs(), "smith_leg": _leg(),
    }
