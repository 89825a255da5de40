"""Delivery goods (`delivery_<key>`) and crafting materials (`material_<word>_<grade>`), each with its `_line`
outline. Goods are everyday things the town orders from the smith; materials are tailoring supplies whose colour
and finish rise with the grade."""
import props
from colour import dark, light
from emblems import emblem
from grades import GRADES, colour
from ornaments import aura, crescent, grade_gem, halo, twinkles
from outline import pair
from style import (BRASS, BRASS_DARK, BRASS_LIGHT, INK, STEEL, WHITE, WOOD, circle, ellipse, gem, group, inked, path,
    shine, star_points)

SIZE = 80
IRON, IRON_LIT = "#69718a", "#b8c2d4"


def bread_basket():
    return (inked("M-18,0H18L14,16H-14Z", "#c8905a", width=2.6) + path("M-16,6H16M-15,11H15", stroke="#8a5a34", width=2)
            + inked("M-14,0Q-14,-12 -2,-12Q6,-12 6,0Z", "#e8a850", width=2.2)
            + inked("M0,0Q0,-16 10,-16Q16,-14 16,0Z", "#f0b860", width=2.2)
            + path("M-10,-6l3,-3M-5,-6l3,-3M5,-8l3,-3M10,-8l3,-3", stroke="#a86c26", width=1.6))


def horse_shoe():
    d = "M-14,14V-2A14,14 0 0 1 14,-2V14H7V-2A7,7 0 0 0 -7,-2V14Z"
    return (inked(d, IRON_LIT, width=2.6) + "".join(circle(x, y, 1.6, INK, stroke=None)
                                                     for x, y in ((-10.5, 8), (-10.5, 0), (10.5, 8), (10.5, 0))))


def nail_box():
    nails = "".join(group(inked("M-1.2,0H1.2V14H-1.2Z", IRON_LIT, width=1.2) + inked("M-3,-2H3V1H-3Z", IRON_LIT, width=1.2),
                          transform=f"translate({x} -16) rotate({r})") for x, r in ((-8, -15), (-2, 5), (5, -8), (10, 18)))
    return nails + inked("M-16,-4H16V14H-16Z", "#a8683a", width=2.6) + path("M-16,3H16", stroke="#74412a", width=2)


def lantern():
    return (inked("M-9,-12H9V10H-9Z", "#ffe9a0", width=2.6) + emblem("flame", transform="scale(0.4)")
            + inked("M-12,10H12V15H-12ZM-11,-16H11L9,-12H-9Z", "#3a3440", width=2.2)
            + path("M-5,-16Q0,-26 5,-16", stroke=INK, width=2.4) + path("M-9,0H9", stroke="#3a3440", width=1.6))


def cooking_pot():
    return (inked("M-16,-4H16V8Q16,16 8,16H-8Q-16,16 -16,8Z", "#3a3440", width=2.6)
            + inked("M-18,-8H18V-3H-18Z", "#5a5660", width=2.2) + path("M-20,0H-16M16,0H20", stroke=INK, width=3)
            + path("M-6,-12Q-8,-18 -4,-22M2,-12Q0,-18 4,-22", stroke=WHITE, width=2, opacity=0.8)
            + shine("M-12,2V10", width=1.8, opacity=0.4))


def plough():
    return (inked("M-20,-14L8,6", WOOD, width=5) + path("M-20,-14L8,6", stroke="#c8905a", width=2)
            + inked("M2,2L18,4L12,16Q4,12 2,2Z", IRON_LIT, width=2.4) + inked("M-22,-18H-14V-12H-22Z", WOOD, width=2))


def anchor():
    return (inked("M-2,-14H2V14H-2Z", IRON, width=2.2) + circle(0, -17, 4, "none", stroke=IRON, width=3)
            + path("M-16,4Q-14,16 0,16Q14,16 16,4", stroke=INK, width=6) + path("M-16,4Q-14,16 0,16Q14,16 16,4",
                                                                               stroke=IRON_LIT, width=3)
            + inked("M-10,-6H10V-2H-10Z", IRON, width=2) + inked("M-19,6L-16,0L-13,6Z", IRON_LIT, width=1.6)
            + inked("M19,6L16,0L13,6Z", IRON_LIT, width=1.6))


def bell():
    return (inked("M-14,10Q-14,-16 0,-16Q14,-16 14,10H18V14H-18V10Z", BRASS, width=2.6)
            + circle(0, 17, 4, BRASS_DARK, width=2) + path("M-8,-8Q-10,0 -9,8", stroke=BRASS_LIGHT, width=2.4)
            + path("M0,-16V-21", stroke=INK, width=3))


def chandelier():
    arms = path("M-18,2Q0,12 18,2", stroke=BRASS_DARK, width=3)
    candles = "".join(inked(f"M{x - 2},-8H{x + 2}V2H{x - 2}Z", "#fff1d2", width=1.6)
                      + emblem("flame", transform=f"translate({x} -12) scale(0.18)") for x in (-16, 0, 16))
    return (path("M0,-22V-4", stroke=INK, width=2.4) + arms + candles + circle(0, 6, 4, BRASS, width=2)
            + gem(0, 14, 3, "#9cf4ff", width=1.4))


def armillary():
    return (circle(0, -4, 15, "none", stroke=INK, width=5) + circle(0, -4, 15, "none", stroke=BRASS, width=2.4)
            + ellipse(0, -4, 15, 5, "none", stroke=BRASS_DARK, stroke_width=2.4)
            + ellipse(0, -4, 5, 15, "none", stroke=BRASS_DARK, stroke_width=2.4)
            + circle(0, -4, 4, "#3a6ae8", width=1.8) + inked("M-3,11H3V16H-3ZM-10,16H10V20H-10Z", WOOD, width=2))


def gate_hinge():
    return (inked("M-18,-10H6L16,-4V4L6,10H-18Z", "#3a3440", width=2.6) + circle(-12, 0, 2.2, IRON_LIT, width=1.4)
            + circle(-2, 0, 2.2, IRON_LIT, width=1.4) + inked("M14,-14H20V14H14Z", IRON, width=2.2))


def clock_tower():
    return (inked("M-10,-8H10V20H-10Z", "#c8a070", width=2.6) + inked("M-13,-8L0,-22L13,-8Z", "#c8303c", width=2.4)
            + group(props.clock(), transform="translate(0 2) scale(0.45)") + inked("M-4,12H4V20H-4Z", "#5a3c30", width=1.6))


def crown_mould():
    return (inked("M-18,-2H18V14H-18Z", "#8a8690", width=2.6)
            + inked("M-12,-2L-12,-12L-6,-6L0,-14L6,-6L12,-12L12,-2Z", "#ffd23e", width=2.2)
            + path("M-18,4H18", stroke="#5a5660", width=1.6))


GOODS = {
    "bread_basket": bread_basket, "horse_shoe": horse_shoe, "nail_box": nail_box, "lantern": lantern,
    "cooking_pot": cooking_pot, "plough": plough, "anchor": anchor, "bell": bell, "chandelier": chandelier,
    "armillary": armillary, "gate_hinge": gate_hinge, "clock_tower": clock_tower, "crown_mould": crown_mould,
}


def cloth(tone):
    return (inked("M-18,-4Q-8,-14 4,-10Q16,-6 18,4Q8,0 -4,4Q-14,8 -18,-4Z", tone, width=2.6)
            + inked("M-18,4Q-8,-4 4,0Q16,4 18,12Q8,8 -4,12Q-14,16 -18,4Z", dark(tone, 0.2), width=2.6)
            + path("M-12,-4Q-2,-10 8,-6", stroke=light(tone, 0.5), width=2))


def thread(tone):
    return (inked("M-12,-16H12V-11H-12ZM-12,11H12V16H-12Z", WOOD, width=2.2)
            + inked("M-9,-11H9V11H-9Z", tone, width=2.4)
            + path("M-9,-6H9M-9,-1H9M-9,4H9", stroke=dark(tone, 0.3), width=1.4)
            + path("M9,4Q18,8 14,18", stroke=tone, width=2.2) + shine("M-6,-8V8", width=1.6, opacity=0.5))


def pattern(tone):
    return (inked("M-16,-16H10L16,-10V16H-16Z", "#fff1d2", width=2.6) + inked("M10,-16V-10H16Z", "#e0d0b0", width=1.8)
            + path("M-10,10Q-12,-8 0,-10Q12,-8 10,10Z", stroke=tone, width=2.4, stroke_dasharray="3 3")
            + group(inked("M-2,0L6,-10L8,-8L0,2Z", STEEL, width=1.4), transform="translate(4 10)"))


def charm(tone):
    return (path("M0,-20Q-8,-14 0,-10Q8,-14 0,-20", stroke="#c8303c", width=2.4)
            + inked(star_points(0, 4, 15, 8, points=6), tone, width=2.6) + circle(0, 4, 5, light(tone, 0.5), width=1.8))


MATERIALS = {"cloth": cloth, "thread": thread, "pattern": pattern, "charm": charm}


def material_tone(g):
    return {1: "#c8b090", 2: "#e8e8f0"}.get(g, colour(g))


def graded(c, body, g):
    out = aura(c, 0, 0, 30, 30, g) + group(body, transform="scale(1.2)")
    if g >= 3:
        out += grade_gem(18, 20, 3 + g * 0.15, g)
    if g == 9:
        out += crescent(-20, -20, 0.7, turn=-40)
    if g == 10:
        out += halo(0, -28, 10) + twinkles([(-22, -16, 0.8), (22, -20, 0.6)])
    return out


def sprites():
    out = {}
    for key, draw in GOODS.items():
        picture, line = pair(SIZE, SIZE, lambda c, d=draw: group(d(), transform="translate(40 40) scale(1.3)"))
        out[f"delivery_{key}"], out[f"delivery_{key}_line"] = picture, line
    for word, draw in MATERIALS.items():
        for g in GRADES:
            picture, line = pair(SIZE, SIZE, lambda c, d=draw, gr=g: group(graded(c, d(material_tone(gr)), gr),
                                                                           transform="translate(40 40)"))
            out[f"material_{word}_{g}"], out[f"material_{word}_{g}_line"] = picture, line
    return out
