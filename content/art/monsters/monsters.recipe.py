"""Part sprites of every monster look the tables name: twelve body plans varied by palette and accessory, bosses
crowned. Parts hang from their joints at the origin; monsters face left."""
from figure_monsters import PALETTES, SPECIES, UNDYING_FORMS, looks
from figure_paint import (GOLD, INK, LEATHER, STEEL, WOOD, Sprite, blush, capsule, ellipse, eye, polygon,
                          rounded_rect, star)

WHITE = ("#c8c0b0", "#f4f0e4", "#ffffff")
DARK = ("#1c1824", "#35303f", "#5c566c")
RUST = ("#5c3424", "#8c5a3c", "#c08860")


def _angry_eye(s, cx, cy, r=4.2, iris="#ffd040", brow=True, flip=False):
    s.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{r}" ry="{r * 1.15}" fill="#fff" stroke="{INK}" stroke-width="2"/>')
    s.add(f'<circle cx="{cx - r * 0.3}" cy="{cy + 0.5}" r="{r * 0.55}" fill="{INK}"/>')
    s.add(f'<circle cx="{cx - r * 0.5}" cy="{cy - 0.8}" r="{r * 0.2}" fill="#fff"/>')
    if brow:
        d = -1 if flip else 1
        s.line(f"M{cx - r * 1.2},{cy - r * 1.1 - 2 * d} L{cx + r * 1.2},{cy - r * 1.1 + 2 * d}", width=2.6)


def _crown(s, x, y, w=26):
    h = w * 0.6
    d = (f"M{x - w / 2},{y} L{x - w / 2},{y - h} L{x - w / 4},{y - h * 0.55} L{x},{y - h * 1.1} "
         f"L{x + w / 4},{y - h * 0.55} L{x + w / 2},{y - h} L{x + w / 2},{y} Z")
    s.piece(d, GOLD, shift=(-2, -3), width=2.6)
    s.flat(ellipse(x, y - h * 0.35, 2.6, 2.6), "#e8453c", width=1.8)
    s.shine(x - w / 3, y - h * 0.6, 1.2)


def _helmet(s, x, y, w=30):
    s.piece(f"M{x - w / 2},{y} Q{x - w / 2},{y - w * 0.7} {x},{y - w * 0.72} Q{x + w / 2},{y - w * 0.7} "
            f"{x + w / 2},{y} Z", STEEL, shift=(-3, -3), width=2.6,
            detail=f'<path d="M{x - w / 4},{y - w * 0.5} Q{x},{y - w * 0.62} {x + w / 5},{y - w * 0.55}" '
                   f'stroke="#fff" stroke-width="2" fill="none"/>')
    s.flat(rounded_rect(x - w / 2 - 2, y - 4, w + 4, 6, 2), STEEL[0], width=2.2)


def _horns(s, x, y, spread=10, size=10, ramp=WHITE):
    for side in (-1, 1):
        bx = x + side * spread
        s.piece(f"M{bx - 3},{y} Q{bx + side * 2},{y - size} {bx + side * 6},{y - size * 1.3} "
                f"Q{bx + side * 3},{y - size * 0.5} {bx + 4},{y} Z", ramp, width=2.2)


# ---- heads and bodies per species -------------------------------------------------------------------------------

def head(look, species, ramp, accessory, crowned):
    s = Sprite(f"{look}_head", (-46, -66, 40, 26))
    if species == "goblin":
        for d in ("M6,-20Q26,-34 34,-40Q28,-22 10,-10Z", "M-22,-18Q-42,-30 -46,-36Q-42,-18 -24,-8Z"):
            s.piece(d, ramp, width=2.6)
        s.piece("M-22,-8C-24,-36 18,-40 18,-12C18,4 8,10 -4,10C-16,10 -22,4 -22,-8Z", ramp, shift=(2, -3))
        _angry_eye(s, -12, -12, 4.4)
        _angry_eye(s, 4, -12, 3.8, flip=True)
        s.piece("M-22,-2Q-30,0 -28,6Q-22,6 -18,2Z", ramp, width=2.2)
        s.flat("M-16,2Q-6,8 4,2Q-2,6 -16,2Z", "#5c1420", width=2)
        s.flat("M-12,3L-10,7L-8,3Z", "#fff", width=1.2)
        if accessory:
            _helmet(s, -2, -22, 38)
        if crowned:
            _crown(s, -2, -30 if accessory else -30, 24)
    elif species == "skeleton":
        s.piece("M-20,-10C-22,-38 18,-40 18,-12Q18,0 8,2L8,10H-12L-12,2Q-20,0 -20,-10Z", ramp, shift=(2, -3))
        s.flat(ellipse(-10, -12, 5.5, 6.5), INK, width=0)
        s.flat(ellipse(5, -12, 4.5, 6), INK, width=0)
        s.add('<circle cx="-10" cy="-12" r="2" fill="#ff5040"/><circle cx="5" cy="-12" r="1.8" fill="#ff5040"/>')
        s.flat("M-4,-4L-2,0L0,-4Z", INK, width=0)
        s.line("M-10,4V9M-5,4V9M0,4V9M5,4V9", width=1.6)
        if accessory:
            _helmet(s, -1, -22, 40)
        if crowned:
            _crown(s, -1, -32, 24)
    elif species == "golem":
        s.piece(polygon([(-18, 6), (-22, -14), (-12, -28), (10, -28), (18, -14), (14, 6)]), ramp, shift=(3, -3))
        s.add('<rect x="-16" y="-16" width="10" height="5" rx="2" fill="#67f2ff" stroke="#2b1612" stroke-width="2"/>'
              '<rect x="0" y="-16" width="9" height="5" rx="2" fill="#67f2ff" stroke="#2b1612" stroke-width="2"/>')
        s.line("M-8,-4H6", width=2.6)
        if accessory:
            s.flat("M-20,-18Q-10,-30 12,-26Q16,-22 6,-20Q-8,-22 -20,-14Z", "#5cb040", width=2)
            s.flat(polygon([(8, -28), (12, -40), (16, -27)]), "#c08cff", width=2)
        if crowned:
            _crown(s, -2, -27, 26)
    elif species == "knight":
        s.piece("M-18,6C-22,-30 16,-34 16,-6L16,6Z", ramp, shift=(2, -3),
                detail='<path d="M-6,-28Q4,-30 10,-22" stroke="#fff" stroke-width="2.4" fill="none"/>')
        s.flat(rounded_rect(-20, -12, 28, 6, 2), INK, width=0)
        s.add('<circle cx="-12" cy="-9" r="1.8" fill="#ff5040"/><circle cx="0" cy="-9" r="1.6" fill="#ff5040"/>')
        s.line("M-16,0H10M-14,3H8", colour=ramp[0], width=1.6)
        if accessory:
            s.piece("M6,-26Q20,-44 34,-38Q28,-30 30,-22Q20,-30 10,-20Z", ("#7c1c28", "#a82836", "#e8453c"), width=2.4)
        if crowned:
            _crown(s, -2, -26, 24)
    elif species == "boar":
        s.piece("M14,-22Q22,-36 18,-44Q8,-38 6,-26Z", ramp, width=2.6)
        s.piece("M-30,0C-32,-30 16,-34 20,-6Q22,10 6,14Q-18,18 -30,0Z", ramp, shift=(2, -3))
        s.piece(ellipse(-30, 0, 9, 8), ("#b8607c", "#f49cb0", "#ffd0dc"), width=2.6)
        s.add('<ellipse cx="-33" cy="0" rx="1.8" ry="2.6" fill="#2b1612"/>'
              '<ellipse cx="-27" cy="0" rx="1.8" ry="2.6" fill="#2b1612"/>')
        _angry_eye(s, -14, -12, 3.8, iris="#ffd040")
        size = 9 if accessory else 6
        s.piece(f"M-24,8Q-30,{8 - size} -22,{6 - size * 1.4}Q-22,2 -18,8Z", WHITE, width=2.2)
        s.piece("M4,-28Q-8,-40 -20,-24Q-6,-30 4,-20Z", (ramp[0], ramp[0], ramp[1]), width=2.2)
        if crowned:
            _crown(s, -2, -26, 24)
    elif species in ("rabbit", "bear", "bull"):
        if species == "rabbit":
            for x, lean in ((2, -6), (12, 4)):
                s.piece(f"M{x - 5},-18 Q{x - 8 + lean},-50 {x + lean},-58 Q{x + 8 + lean},-50 {x + 5},-18 Z", ramp,
                        width=2.4, detail=f'<path d="M{x},-22 Q{x - 2 + lean},-46 {x + lean},-52" '
                                          f'stroke="#ff9cb0" stroke-width="4" fill="none"/>')
        elif species == "bear":
            for x in (-14, 10):
                s.piece(ellipse(x, -24, 8, 8), ramp, width=2.4)
        else:
            for side in (-1, 1):
                s.piece(f"M{-4 + 14 * side},-20 Q{-4 + 26 * side},-24 {-4 + 30 * side},-38 "
                        f"Q{-4 + 22 * side},-28 {-4 + 10 * side},-26 Z", WHITE, width=2.4)
        s.piece("M-26,2C-28,-26 14,-30 18,-6Q20,10 4,14Q-16,16 -26,2Z", ramp, shift=(2, -3))
        snout = ("#c8a088", "#f0d0b8", "#fff0e4") if species != "bull" else ("#b8607c", "#f49cb0", "#ffd0dc")
        s.piece(ellipse(-24, 2, 8 if species != "rabbit" else 6, 6), snout, width=2.4)
        s.add(f'<ellipse cx="-28" cy="0" rx="2.6" ry="2" fill="{INK}"/>')
        if species == "rabbit":
            eye(s, -12, -8, 3.6, 4.6, "#c84a6c")
            blush(s, -16, 4, 3, 1.8)
            s.flat("M-22,8 h4 v4 h-4 Z", "#fff", width=1.2)
        else:
            _angry_eye(s, -12, -10, 3.8)
        if species == "bull":
            s.add(f'<circle cx="-24" cy="9" r="3" fill="none" stroke="{GOLD[1]}" stroke-width="2"/>')
        if crowned:
            _crown(s, -2, -26 if species != "rabbit" else -30, 24)
    elif species == "lizard":
        s.piece("M-42,0Q-40,-10 -20,-14Q0,-20 16,-10Q22,0 14,8Q-10,12 -42,0Z", ramp, shift=(2, -3),
                detail=f'<path d="M-40,0Q-20,4 0,6" stroke="{ramp[2]}" stroke-width="3" fill="none"/>')
        for x in (0, 8, 16):
            s.flat(polygon([(x - 4, -14), (x, -22), (x + 4, -13)]), "#ffd460", width=1.8)
        s.add(f'<circle cx="-38" cy="-4" r="1.4" fill="{INK}"/>')
        _angry_eye(s, -16, -10, 3.6, iris="#ffe040")
        s.line("M-42,1Q-28,4 -18,2", width=2)
        if crowned:
            _crown(s, 4, -18, 22)
    elif species == "griffin":
        s.piece("M2,-16Q10,-40 26,-36Q18,-28 20,-18Z", ("#c8c0b0", "#f4f0e4", "#ffffff"), width=2.4)
        s.piece("M-20,2C-22,-26 14,-30 18,-6Q20,10 4,12Q-14,14 -20,2Z", ("#c8c0b0", "#f4f0e4", "#ffffff"),
                shift=(2, -3))
        s.piece("M-20,-8Q-36,-8 -40,0Q-34,2 -30,8Q-24,4 -18,4Z", GOLD, width=2.4)
        s.line("M-36,0H-24", width=1.6)
        _angry_eye(s, -8, -10, 3.8, iris="#ffd040")
        if crowned:
            _crown(s, 0, -24, 22)
    elif species == "wolf":
        for x in (4, 14):
            s.piece(f"M{x - 6},-20L{x},-40L{x + 6},-18Z", ramp, width=2.4)
        s.piece("M-40,2Q-38,-8 -22,-12Q-14,-26 4,-24Q20,-20 20,-2Q16,12 0,12Q-20,12 -40,2Z", ramp, shift=(2, -3),
                detail=f'<path d="M-40,2Q-24,4 -10,10" stroke="{WHITE[1]}" stroke-width="5" fill="none"/>')
        s.add(f'<ellipse cx="-39" cy="-1" rx="4" ry="3.2" fill="{INK}"/>')
        _angry_eye(s, -8, -12, 3.6, iris="#ffe040")
        s.flat("M-34,5L-30,10L-27,5Z", "#fff", width=1.4)
        if accessory:
            s.flat(rounded_rect(6, 2, 14, 8, 3), "#a82836", width=2.2)
            s.flat(polygon([(10, 10), (13, 16), (16, 10)]), STEEL[2], width=1.6)
        if crowned:
            _crown(s, 6, -22, 22)
    elif species == "ghost":
        pass
    else:
        return None
    return s.svg()


def biped_parts(look, species, ramp, accessory, crowned):
    out = {f"{look}_head": head(look, species, ramp, accessory, crowned)}
    bony = species == "skeleton"
    heavy = species == "golem"
    armour = STEEL if species == "knight" else None
    cloth = {"goblin": LEATHER, "skeleton": RUST, "golem": ramp, "knight": ramp}[species]
    # body
    s = Sprite(f"{look}_body", (-30, -40, 30, 12))
    if bony:
        s.piece("M-10,0Q-14,-16 -10,-30H10Q14,-16 10,0Z", DARK, shift=(0, 0), width=2.4)
        s.line("M-10,-24H10M-11,-18H11M-10,-12H10", colour=ramp[1], width=3)
        s.line("M0,-30V0", colour=ramp[1], width=3.4)
        s.flat(rounded_rect(-12, -4, 24, 8, 3), RUST[1], width=2.2)
    elif heavy:
        s.piece("M-24,4Q-30,-22 -16,-36Q0,-42 16,-36Q30,-22 24,4Z", ramp, shift=(3, -4),
                detail=f'<path d="M-12,-26L-4,-18L-10,-8M8,-30L12,-16" stroke="{ramp[0]}" stroke-width="2.4" '
                       'fill="none"/>')
        s.flat(star(0, -18, 7, 3, 4), "#67f2ff", width=2)
    else:
        s.piece("M-13,2Q-16,-14 -11,-28H11Q16,-14 13,2Z", armour or cloth, shift=(2, -3),
                detail=f'<path d="M-13,0H13" stroke="{(armour or cloth)[0]}" stroke-width="3"/>')
        if species == "goblin":
            s.line("M-6,-26L6,-4", colour=WOOD[2], width=2.4)
        s.flat(rounded_rect(-14, -6, 28, 6, 2), LEATHER[0], width=2.2)
    out[f"{look}_body"] = s.svg()
    # limbs
    lw = 14 if heavy else (5 if bony else 8)
    limb_ramp = ramp if not armour else armour
    for part, length, width in (("upper_arm", 13 * (1.3 if heavy else 1), lw),
                                ("forearm", 12 * (1.3 if heavy else 1), lw * 0.9),
                                ("thigh", 11 * (1.2 if heavy else 1), lw + 2), ("shin", 11 * (1.2 if heavy else 1),
                                                                                lw + 1)):
        s = Sprite(f"{look}_{part}", (-width - 8, -width, width + 8, length + width + 8))
        s.piece(capsule(length, width, 0.85), limb_ramp if part != "thigh" or not armour else DARK, shift=(2, -1),
                width=2.6)
        if part == "forearm":
            r = width * 0.75 + 1.5
            s.piece(ellipse(0, length + 1, r, r), ramp if not armour else STEEL, shift=(2, -2), width=2.4)
        if part == "shin":
            s.piece(f"M{-width / 2 - 1},{length - 3}H{width / 2}V{length + 5}H{-width - 6}Q{-width - 6},{length} "
                    f"{-width / 2 - 1},{length - 3}Z", limb_ramp if bony or heavy else LEATHER, width=2.4)
        out[f"{look}_{part}"] = s.svg()
    # weapon, held at the grip
    s = Sprite(f"{look}_weapon", (-16, -60, 16, 14))
    if species == "goblin":
        s.piece("M-3,8L-5,-20Q-10,-40 0,-46Q10,-40 5,-20L3,8Z", WOOD, shift=(-2, 0), width=2.6)
        if accessory:
            for y in (-36, -28):
                s.flat(polygon([(5, y), (11, y - 2), (6, y + 4)]), STEEL[2], width=1.6)
    elif species == "skeleton":
        s.piece("M-3,-6L-3,-44L0,-50L3,-44L3,-6Z", RUST, shift=(-2, 0), width=2.4)
        s.flat(rounded_rect(-9, -8, 18, 4, 1.5), WHITE[1], width=2)
    elif species == "knight":
        s.piece(rounded_rect(-2, -56, 4, 68, 2), WOOD, width=2.2)
        s.piece("M-5,-54L0,-66L5,-54L0,-48Z", STEEL, width=2.2)
        if accessory:
            s.flat("M2,-50L14,-46L2,-42Z", "#e8453c", width=1.8)
    else:
        return out
    out[f"{look}_weapon"] = s.svg()
    return out


def quad_parts(look, species, ramp, accessory, crowned):
    out = {f"{look}_head": head(look, species, ramp, accessory, crowned)}
    s = Sprite(f"{look}_body", (-40, -36, 40, 20))
    if species == "rabbit":
        s.piece("M-24,6C-28,-22 20,-30 28,-6Q30,12 14,14H-16Q-26,14 -24,6Z", ramp, shift=(3, -4))
    elif species in ("boar", "bull", "bear"):
        s.piece("M-30,4C-34,-26 24,-34 34,-8Q38,10 20,14H-20Q-32,14 -30,4Z", ramp, shift=(3, -4),
                detail=f'<path d="M-20,-20Q0,-30 24,-20" stroke="{ramp[0]}" stroke-width="7" fill="none"/>')
        if species == "boar":
            for x in range(-18, 22, 8):
                s.flat(polygon([(x, -22), (x + 3, -32), (x + 6, -22)]), ramp[0], width=2)
    else:
        s.piece("M-28,0Q-30,-22 -8,-22H20Q36,-20 34,-2Q32,12 16,12H-16Q-28,12 -28,0Z", ramp, shift=(3, -4),
                detail=f'<path d="M-22,8Q0,14 22,8" stroke="{WHITE[1]}" stroke-width="5" fill="none"/>')
        if species == "griffin":
            s.piece("M-16,-18Q10,-40 40,-34Q30,-26 34,-20Q22,-18 26,-12Q8,-10 -10,-8Z", WHITE, width=2.6,
                    detail='<path d="M0,-20Q16,-30 32,-30M2,-14Q16,-20 28,-20" stroke="#c8c0b0" stroke-width="2" '
                           'fill="none"/>')
    out[f"{look}_body"] = s.svg()
    for part, length, width in (("leg_up", 10, 10), ("leg_low", 10, 8)):
        s = Sprite(f"{look}_{part}", (-12, -8, 12, length + 10))
        s.piece(capsule(length, width, 0.85), ramp, shift=(2, -1), width=2.6)
        if part == "leg_low":
            s.flat(f"M-5,{length}H4Q5,{length + 5} 0,{length + 5}H-6Z", INK, width=1.6)
        out[f"{look}_{part}"] = s.svg()
    s = Sprite(f"{look}_tail", (-6, -24, 30, 8))
    if species == "rabbit":
        s.piece(ellipse(6, -4, 8, 7), WHITE, width=2.4)
    elif species in ("boar", "bull", "bear"):
        s.line("M0,0Q8,-4 10,-10Q14,-14 12,-6", colour=INK, width=5)
        s.line("M0,0Q8,-4 10,-10Q14,-14 12,-6", colour=ramp[1], width=2.5)
    else:
        s.piece("M0,-2Q12,-14 26,-16Q22,-6 14,0Q6,4 0,4Z", ramp, width=2.6,
                detail=f'<path d="M20,-14L26,-16L22,-10Z" fill="{WHITE[1]}"/>')
    out[f"{look}_tail"] = s.svg()
    return out


def flyer_parts(look, species, ramp, accessory, crowned):
    out = {}
    s = Sprite(f"{look}_body", (-30, -44, 30, 26))
    if species == "bat":
        for x in (-12, 10):
            s.piece(f"M{x - 7},-14L{x},-34L{x + 7},-12Z", ramp, width=2.4)
        s.piece(ellipse(0, -2, 17, 16), ramp, shift=(2, -3),
                detail=f'<ellipse cx="2" cy="4" rx="10" ry="8" fill="{ramp[2]}" opacity="0.6"/>')
        _angry_eye(s, -7, -6, 3.8, iris="#ff4040")
        _angry_eye(s, 6, -6, 3.4, iris="#ff4040", flip=True)
        s.flat("M-6,4Q0,8 6,4", "none", width=2)
        s.flat("M-4,4L-3,8L-2,4ZM2,4L3,8L4,4Z", "#fff", width=1.2)
        if accessory:
            _horns(s, 0, -14, 8, 8)
        if crowned:
            _crown(s, 0, -16, 20)
    elif species == "bird":
        s.piece("M-2,-16Q2,-30 10,-34Q8,-26 14,-22Q6,-20 4,-14Z", (ramp[0], ramp[0], ramp[1]), width=2.2)
        s.piece("M-18,2C-20,-18 0,-22 12,-14Q22,-4 16,10Q4,20 -8,16Q-18,12 -18,2Z", ramp, shift=(2, -3),
                detail=f'<path d="M-10,6Q2,14 14,6" stroke="{ramp[2]}" stroke-width="5" fill="none"/>')
        s.piece("M-16,-8L-30,-3L-16,0Z", GOLD, width=2.2)
        _angry_eye(s, -7, -8, 3.6, iris="#ffd040")
        if crowned:
            _crown(s, 2, -20, 20)
    else:  # imp
        s.piece("M-12,12Q-16,-4 -10,-12H10Q16,-4 12,12Z", ramp, shift=(2, -3))
        s.piece(ellipse(0, -22, 14, 13), ramp, shift=(2, -3))
        _angry_eye(s, -6, -24, 3.6)
        _angry_eye(s, 5, -24, 3.2, flip=True)
        s.flat("M-7,-15Q0,-10 7,-15Q0,-13 -7,-15Z", "#5c1420", width=1.8)
        _horns(s, 0, -32, 7, 8 if accessory else 5)
        if crowned:
            _crown(s, 0, -34, 18)
    out[f"{look}_body"] = s.svg()
    membrane = (ramp[0], ramp[0], ramp[1])
    feathered = species == "bird"
    wings = (("wing_in", "M0,-6Q12,-14 24,-10L22,0Q26,4 20,6Q10,4 0,6Z"),
             ("wing_out", "M0,-6Q16,-22 32,-16Q28,-10 32,-6Q26,-2 30,2Q22,2 24,6Q14,4 0,6Z")) if feathered else \
        (("wing_in", "M0,-4L22,-12L24,6Q12,2 0,6Z"), ("wing_out", "M0,-4L24,-18Q30,0 24,10Q18,4 12,8Q6,2 0,6Z"))
    for part, d in wings:
        s = Sprite(f"{look}_{part}", (-4, -24, 36, 14))
        s.piece(d, ramp if feathered else membrane, shift=(0, -2), width=2.4)
        if feathered:
            s.line("M6,-2Q14,-6 22,-4" if part == "wing_in" else "M6,-2Q16,-10 28,-10M8,2Q18,-2 26,0",
                   colour=ramp[0], width=1.6)
        else:
            s.line("M0,0L22,-10" if part == "wing_in" else "M0,0L24,-16M0,0L12,6", colour=INK, width=1.6)
        out[f"{look}_{part}"] = s.svg()
    s = Sprite(f"{look}_tail", (-6, -12, 30, 20))
    if feathered:
        for a in (-14, 0, 14):
            s.add(f'<g transform="rotate({a} 0 0)">')
            s.piece("M0,-3Q14,-6 24,0Q14,6 0,3Z", ramp, width=2)
            s.add("</g>")
        out[f"{look}_tail"] = s.svg()
        return out
    s.line("M0,0Q10,12 22,8", colour=INK, width=5)
    s.line("M0,0Q10,12 22,8", colour=ramp[1], width=2.5)
    if species == "imp":
        s.flat(polygon([(20, 3), (30, 8), (20, 13)]), ramp[1], width=2)
    out[f"{look}_tail"] = s.svg()
    if species == "imp":
        s = Sprite(f"{look}_weapon", (-14, -50, 14, 16))
        s.piece(rounded_rect(-1.8, -40, 3.6, 52, 1.6), DARK, width=2)
        s.flat("M-9,-44V-36Q0,-32 9,-36V-44M0,-48V-36", "none", width=2.6)
        s.line("M-9,-44V-36Q0,-32 9,-36V-44M0,-48V-36", colour=GOLD[1], width=1.4)
        out[f"{look}_weapon"] = s.svg()
    return out


def ghost_parts(look, ramp, accessory, crowned):
    out = {}
    s = Sprite(f"{look}_body", (-34, -52, 34, 40))
    s.glow(ramp[1], 0, -6, 40, 40, 0.5)
    s.piece("M-20,20Q-22,-40 0,-42Q22,-40 20,20Q14,14 10,22Q4,14 0,24Q-6,14 -10,22Q-14,14 -20,20Z", ramp,
            shift=(3, -4))
    s.flat(ellipse(-8, -16, 4, 6), INK, width=0)
    s.flat(ellipse(6, -16, 3.6, 5.6), INK, width=0)
    s.add('<circle cx="-9" cy="-19" r="1.6" fill="#fff"/><circle cx="5" cy="-19" r="1.4" fill="#fff"/>')
    s.flat(ellipse(-1, -4, 4, 5), INK, width=0)
    blush(s, -14, -8, 3.4, 2)
    if crowned:
        _crown(s, 0, -38, 20)
    out[f"{look}_body"] = s.svg()
    s = Sprite(f"{look}_arm", (-10, -6, 10, 18))
    s.piece(capsule(10, 8, 0.7), ramp, width=2.4)
    out[f"{look}_arm"] = s.svg()
    if accessory:
        s = Sprite(f"{look}_weapon", (-12, -6, 12, 30))
        s.line("M0,0V6", width=2)
        s.piece(rounded_rect(-7, 6, 14, 18, 3), GOLD, width=2.2)
        s.glow("#ffd040", 0, 15, 16, 16, 0.9)
        s.flat(ellipse(0, 15, 3.5, 5), "#fff7c8", width=0)
        out[f"{look}_weapon"] = s.svg()
    return out


def penguin_parts(look, ramp, crowned):
    out = {}
    s = Sprite(f"{look}_head", (-30, -40, 30, 10))
    s.piece("M-22,4Q-26,-30 0,-32Q26,-30 22,4Z", ramp, shift=(3, -4))
    s.piece("M-16,2Q-18,-16 -6,-20Q0,-14 6,-20Q18,-16 16,2Z", WHITE, width=2.2)
    eye(s, -8, -12, 2.8, 3.8, "#2c3448")
    eye(s, 5, -12, 2.6, 3.6, "#2c3448")
    s.piece("M-24,-4L-14,-8L-14,0Z", ("#c86c14", "#ffa028", "#ffd070"), width=2)
    if crowned:
        _crown(s, 0, -30, 20)
    out[f"{look}_head"] = s.svg()
    s = Sprite(f"{look}_body", (-24, -36, 24, 4))
    s.piece("M-18,0Q-22,-22 -12,-32H12Q22,-22 18,0Z", ramp, shift=(2, -3))
    s.piece("M-11,0Q-14,-18 -6,-28H6Q14,-18 11,0Z", WHITE, width=2)
    for side in (-1, 1):
        s.piece(f"M{17 * side},-26 Q{26 * side},-16 {22 * side},-6 Q{17 * side},-12 {15 * side},-18 Z", ramp, width=2)
    out[f"{look}_body"] = s.svg()
    s = Sprite(f"{look}_foot", (-10, -4, 10, 8))
    s.piece(ellipse(0, 2, 7, 4), ("#c86c14", "#ffa028", "#ffd070"), width=2.2)
    out[f"{look}_foot"] = s.svg()
    return out


def toad_parts(look, ramp, accessory, crowned):
    out = {}
    s = Sprite(f"{look}_head", (-40, -36, 40, 12))
    for x in (-16, 12):
        s.piece(ellipse(x, -20, 9, 9), ramp, width=2.4)
        s.add(f'<circle cx="{x}" cy="-20" r="5.5" fill="#ffe040" stroke="{INK}" stroke-width="2"/>'
              f'<rect x="{x - 4}" y="-21.5" width="8" height="3" rx="1.5" fill="{INK}"/>')
    s.piece("M-34,6Q-36,-18 0,-18Q36,-18 34,6Q0,14 -34,6Z", ramp, shift=(3, -4))
    s.line("M-26,2Q0,10 26,2", width=2.6)
    if accessory:
        for x, y in ((-20, -8), (4, -12), (20, -4)):
            s.flat(ellipse(x, y, 3, 2.4), ramp[0], width=0)
    if crowned:
        _crown(s, 0, -26, 22)
    out[f"{look}_head"] = s.svg()
    s = Sprite(f"{look}_body", (-30, -32, 30, 4))
    s.piece("M-26,0Q-30,-24 0,-28Q30,-24 26,0Z", ramp, shift=(2, -3))
    s.piece("M-16,0Q-18,-16 0,-18Q18,-16 16,0Z", ("#d8d8a0", "#f8f4d0", "#ffffff"), width=2)
    out[f"{look}_body"] = s.svg()
    s = Sprite(f"{look}_foot", (-14, -4, 14, 8))
    s.piece("M-12,4Q-12,-2 0,-2Q12,-2 12,4Q6,2 4,6Q0,2 -4,6Q-6,2 -12,4Z", ramp, width=2.2)
    out[f"{look}_foot"] = s.svg()
    return out


def mushroom_parts(look, ramp, accessory, crowned):
    out = {}
    s = Sprite(f"{look}_head", (-38, -40, 38, 10))
    s.piece("M-32,0Q-36,-34 0,-36Q36,-34 32,0Q0,-8 -32,0Z", ramp, shift=(3, -4))
    spots = [(-16, -20, 5), (4, -26, 4), (18, -14, 4.5)] + ([(-4, -12, 3), (-24, -10, 3), (12, -30, 3)]
                                                             if accessory else [])
    for x, y, r in spots:
        s.flat(ellipse(x, y, r, r * 0.8), "#fff4e4", width=1.8)
    if crowned:
        _crown(s, 0, -34, 22)
    out[f"{look}_head"] = s.svg()
    s = Sprite(f"{look}_body", (-20, -36, 20, 4))
    s.piece("M-14,0Q-18,-20 -10,-32H10Q18,-20 14,0Z", WHITE, shift=(2, -3))
    eye(s, -7, -18, 3, 4.4, "#5a3c20")
    eye(s, 4, -18, 2.8, 4.2, "#5a3c20")
    blush(s, -10, -10, 3, 1.8)
    s.flat("M-5,-9Q-1,-6 3,-9", "none", width=1.8)
    out[f"{look}_body"] = s.svg()
    s = Sprite(f"{look}_foot", (-10, -4, 10, 8))
    s.piece(ellipse(0, 2, 7, 4.5), WHITE, width=2.2)
    out[f"{look}_foot"] = s.svg()
    return out


def plant_parts(look, ramp, accessory, crowned, rooted=True):
    out = {}
    s = Sprite(f"{look}_base", (-30, -20, 30, 4))
    if not rooted:
        # a serpent rising out of a mound of its own ground
        s.piece("M-28,2Q-24,-16 0,-18Q24,-16 28,2Z", (ramp[0], ramp[0], ramp[1]), shift=(2, -3))
        for x, y in ((-14, -6), (6, -10), (16, -3)):
            s.flat(ellipse(x, y, 3.4, 2.4), ramp[0], width=1.4)
        out[f"{look}_base"] = s.svg()
        return _plant_head(out, look, ramp, accessory, crowned, stem=13)
    s.piece("M-22,0L-18,-16H18L22,0Z", ("#7c3c20", "#b8643c", "#e89c70"), shift=(2, -3))
    s.flat(rounded_rect(-20, -19, 40, 6, 2), "#e89c70", width=2.2)
    for x in (-14, 10):
        s.piece(f"M{x},-18Q{x - 10},-30 {x - 16},-24Q{x - 8},-20 {x},-16Z", ramp, width=2)
    out[f"{look}_base"] = s.svg()
    return _plant_head(out, look, ramp, accessory, crowned)


def _plant_head(out, look, ramp, accessory, crowned, stem=6):
    s = Sprite(f"{look}_stem", (-stem - 2, -stem, stem + 2, 26 + stem / 2))
    s.piece(capsule(20, stem, 0.9), ramp, width=2.4,
            detail="" if stem < 10 else f'<path d="M{-stem / 2},8 H{stem / 2} M{-stem / 2},14 H{stem / 2}" '
                                        f'stroke="{ramp[0]}" stroke-width="2"/>')
    if accessory:
        s.flat(polygon([(3, 6), (9, 8), (3, 10)]) + polygon([(-3, 14), (-9, 16), (-3, 18)]), "#f4f0e4", width=1.4)
    out[f"{look}_stem"] = s.svg()
    for part, d, teeth in (("jaw_top", "M0,0Q-8,-26 -34,-18Q-36,-6 -30,0Z", "M-30,0L-27,6L-24,0M-20,0L-17,6L-14,0"),
                           ("jaw_low", "M0,0Q-8,22 -30,14Q-34,6 -30,0Z", "M-28,0L-25,-6L-22,0M-18,0L-15,-6L-12,0")):
        s = Sprite(f"{look}_{part}", (-40, -30, 8, 26))
        s.piece(d, ramp, shift=(2, -3))
        s.flat(teeth, "#fff", width=1.4)
        if part == "jaw_top":
            s.flat("M-4,-2Q-10,-16 -28,-12", "none", width=0)
            _angry_eye(s, -14, -12, 3.6, iris="#ff4040")
            if crowned:
                _crown(s, -14, -20, 18)
        out[f"{look}_{part}"] = s.svg()
    return out


def crab_parts(look, ramp, accessory, crowned):
    out = {}
    s = Sprite(f"{look}_body", (-40, -40, 40, 12))
    for x in (-12, 4):
        s.line(f"M{x},-16V-28", width=5)
        s.line(f"M{x},-16V-28", colour=ramp[1], width=2.4)
        s.add(f'<circle cx="{x}" cy="-30" r="5" fill="#fff" stroke="{INK}" stroke-width="2"/>'
              f'<circle cx="{x - 1.5}" cy="-30" r="2.5" fill="{INK}"/>')
    s.piece("M-34,0Q-36,-22 0,-24Q36,-22 34,0Q0,8 -34,0Z", ramp, shift=(3, -4),
            detail=f'<path d="M-20,-14Q0,-20 20,-14" stroke="{ramp[2]}" stroke-width="3" fill="none"/>')
    s.flat("M-8,-4Q-4,0 0,-4", "none", width=1.8)
    if accessory:
        for x, y in ((16, -16), (22, -10), (10, -20)):
            s.flat(polygon([(x - 4, y + 3), (x, y - 4), (x + 4, y + 3)]), "#f4f0e4", width=1.6)
    if crowned:
        _crown(s, -4, -34, 20)
    out[f"{look}_body"] = s.svg()
    s = Sprite(f"{look}_claw_up", (-8, -4, 8, 18))
    s.piece(capsule(12, 7), ramp, width=2.4)
    out[f"{look}_claw_up"] = s.svg()
    s = Sprite(f"{look}_claw", (-18, -4, 14, 30))
    s.piece("M-6,0Q-14,10 -12,22Q-4,28 4,22L-2,16Q2,12 8,14Q10,4 6,0Z", ramp, shift=(2, -3))
    out[f"{look}_claw"] = s.svg()
    s = Sprite(f"{look}_legs", (-24, -4, 24, 14))
    for x in (-16, -6, 6, 16):
        s.line(f"M{x},0L{x + (3 if x > 0 else -3)},10", width=4.6)
        s.line(f"M{x},0L{x + (3 if x > 0 else -3)},10", colour=ramp[0], width=2.2)
    out[f"{look}_legs"] = s.svg()
    return out


def parts_for(look, species, ramp, accessory, crowned):
    shape = SPECIES[species][0]
    if shape == "biped":
        return biped_parts(look, species, ramp, accessory, crowned)
    if shape == "quad":
        return quad_parts(look, species, ramp, accessory, crowned)
    if shape == "flyer":
        return flyer_parts(look, species, ramp, accessory, crowned)
    if shape == "ghost":
        return ghost_parts(look, ramp, accessory, crowned)
    if shape == "blob":
        if species == "penguin":
            return penguin_parts(look, ramp, crowned)
        if species == "toad":
            return toad_parts(look, ramp, accessory, crowned)
        return mushroom_parts(look, ramp, accessory, crowned)
    if shape == "plant":
        return plant_parts(look, ramp, accessory, crowned, rooted=species == "plant")
    return crab_parts(look, ramp, accessory, crowned)


UNDYING = "training_colossus"


def undying_parts():
    """The undying monster's forms: a colossus that grows more armoured and more precious with each form."""
    ramps = [PALETTES["golem"][0], ("#3c4454", "#69718a", "#b4c0d6"), ("#7c5420", "#b8862c", "#f0c860"),
             ("#3c1f6a", "#7c4cc8", "#c8a8ff")]
    out = {}
    for form in range(1, UNDYING_FORMS + 1):
        out.update(biped_parts(f"{UNDYING}_{form}", "golem", ramps[form - 1], form >= 2, form >= 3))
    return out


def sprites():
    out = {}
    for look, species, ramp, accessory, crowned in looks():
        out.update(parts_for(look, species, ramp, accessory, crowned))
    out.update(undying_parts())
    return out
