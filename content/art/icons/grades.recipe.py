"""Grade frames and glows. Each grade has its own frame shape and ornaments as well as its colour, so that
neighbouring grades, and most of all the two highest, can be told apart without colour."""
from colour import light
from emblems import emblem
from grades import GRADES, colour
from ornaments import crescent
from style import (BRASS, BRASS_DARK, BRASS_LIGHT, INK, WHITE, circle, gem, glow, group, inked, path, rect,
    ring_points, sparkle)
from svg import Canvas, fmt

SIZE = 104       # canvas, with room for ornaments that stand out of the frame
BODY = 12        # the frame's square starts this far in: the frame itself is 80 units
BORDER = 36      # slices keep the corner ornaments whole
W = SIZE - 2 * BODY


def base(c, rim, fill, inner, rx=12, rim_width=3.4, cut=None):
    """The square every frame shares: outline, coloured rim and the dark well the item sits on."""
    x0, x1 = BODY, SIZE - BODY
    if cut:
        d = (f"M{x0 + cut},{x0}H{x1 - cut}L{x1},{x0 + cut}V{x1 - cut}L{x1 - cut},{x1}H{x0 + cut}"
             f"L{x0},{x1 - cut}V{x0 + cut}Z")
        c.add(inked(d, fill))
        s = 4.5
        di = (f"M{x0 + cut + 1},{x0 + s}H{x1 - cut - 1}L{x1 - s},{x0 + cut + 1}V{x1 - cut - 1}L{x1 - cut - 1},{x1 - s}"
              f"H{x0 + cut + 1}L{x0 + s},{x1 - cut - 1}V{x0 + cut + 1}Z")
        c.add(path(di, stroke=rim, width=rim_width))
        s = 8
        dw = (f"M{x0 + cut + 2},{x0 + s}H{x1 - cut - 2}L{x1 - s},{x0 + cut + 2}V{x1 - cut - 2}L{x1 - cut - 2},{x1 - s}"
              f"H{x0 + cut + 2}L{x0 + s},{x1 - cut - 2}V{x0 + cut + 2}Z")
        c.add(inked(dw, inner, width=1))
    else:
        c.add(rect(x0, x0, W, W, fill, rx=rx))
        c.add(rect(x0 + 3.5, x0 + 3.5, W - 7, W - 7, "none", rx=rx - 2.5, stroke=rim, width=rim_width))
        c.add(rect(x0 + 6.5, x0 + 6.5, W - 13, W - 13, inner, rx=max(2, rx - 5), width=1))
    c.add(path(f"M{x0 + 12},{x0 + 9.5}H{x1 - 12}", stroke=WHITE, width=1.6, opacity=0.22))


def at_corners(body):
    """`body` drawn at the top-left corner and mirrored to the other three."""
    c = SIZE / 2
    parts = []
    for sx, sy in ((1, 1), (-1, 1), (1, -1), (-1, -1)):
        parts.append(group(body, transform=f"translate({c} {c}) scale({sx} {sy}) translate({-c} {-c})"))
    return "".join(parts)


def at_sides(body, top=True, sides=True):
    """`body` drawn at the top-centre and turned to the other edges that are asked for."""
    c = SIZE / 2
    turns = ([0, 180] if top else []) + ([90, 270] if sides else [])
    return "".join(group(body, transform=f"rotate({t} {c} {c})") for t in turns)


def inner_glow(c, grade, strength):
    c.add(glow(c, SIZE / 2, SIZE / 2 + 3, 30, 30, colour(grade), strength))


def frame_1(c, g):
    base(c, "#8a8a8a", "#5a5a5a", "#2e2c2e", rx=8, rim_width=2.4)


def frame_2(c, g):
    base(c, "#f4f4f4", "#7a7a84", "#2e2c34", rx=10)
    c.add(at_corners(circle(BODY + 8, BODY + 8, 2.6, "#c8ccd8", width=1.6)))


def frame_3(c, g):
    base(c, colour(g), "#2e7a32", "#1c2e1e", rx=10)
    bracket = inked(f"M{BODY - 2},{BODY + 18}V{BODY + 4}Q{BODY - 2},{BODY - 2} {BODY + 4},{BODY - 2}H{BODY + 18}"
                    f"L{BODY + 14},{BODY + 3}H{BODY + 7}Q{BODY + 3},{BODY + 3} {BODY + 3},{BODY + 7}V{BODY + 14}Z",
                    "#b8f0a0", width=2)
    c.add(at_corners(bracket))


def frame_4(c, g):
    base(c, colour(g), "#1e6a8a", "#142a36", cut=12)
    c.add(at_corners(gem(BODY + 7, BODY + 9, 3.6, colour(g))))


def frame_5(c, g):
    base(c, colour(g), "#5a1e8a", "#221430", rx=12)
    c.add(rect(BODY + 9.5, BODY + 9.5, W - 19, W - 19, "none", rx=5, stroke=light(colour(g), 0.4), width=1.2,
               opacity=0.7))
    c.add(at_corners(gem(BODY + 3, BODY + 5, 5, light(colour(g), 0.15))))
    inner_glow(c, g, 0.35)


def flourish(fill=BRASS, pin=BRASS_DARK):
    return (inked("M4,26V12Q4,4 12,4H26Q26,12 18,13Q19,20 12,19Q11,26 4,26Z", fill, width=2.2)
            + path("M8,16V12Q8,8 12,8H17", stroke=BRASS_LIGHT, width=1.6)
            + circle(11.5, 11.5, 2.2, pin, stroke=None))


def frame_6(c, g):
    base(c, colour(g), "#a87a10", "#2e2614", rx=12)
    inner_glow(c, g, 0.45)
    c.add(at_corners(flourish()))
    c.add(at_sides(gem(SIZE / 2, BODY + 1.5, 4, colour(g)), top=False))


def frame_7(c, g):
    base(c, colour(g), "#8a4a10", "#2e1c12", cut=8)
    inner_glow(c, g, 0.5)
    flame = (inked("M0,8Q-7,2 -3,-6Q-2,-1 0,-2Q-1,-9 4,-14Q3,-6 7,-2Q9,4 0,8Z", "#ff7424", width=1.8)
             + path("M0,5Q-3,2 -1,-2Q1,1 2,0Q3,3 0,5Z", fill="#ffe08a"))
    c.add(at_corners(group(flame, transform=f"translate({BODY + 6} {BODY + 2}) rotate(-45) scale(1.2)")))
    c.add(at_sides(gem(SIZE / 2, BODY + 1, 4.4, colour(g)), top=True, sides=False))


def frame_8(c, g):
    base(c, colour(g), "#3a2a3e", "#1e1018", rx=6, rim_width=3.8)
    inner_glow(c, g, 0.5)
    thorns = inked(f"M{BODY + 4},{BODY + 10}L{BODY - 7},{BODY - 7}L{BODY + 10},{BODY + 4}Z", "#6a5470", width=2)
    spike = inked(f"M{BODY + 14},{BODY + 1}L{BODY + 8},{BODY - 7}L{BODY + 20},{BODY + 1}Z"
                  f"M{BODY + 1},{BODY + 14}L{BODY - 7},{BODY + 8}L{BODY + 1},{BODY + 20}Z", "#4e3a5c", width=1.8)
    c.add(at_corners(spike + thorns + gem(BODY + 5, BODY + 6, 3.2, colour(g))))


def frame_9(c, g):
    """Eternal: night. An obsidian frame with thorned rose vines, a crescent moon crest and a starry well."""
    rim = colour(g)
    base(c, rim, "#3a0e34", c.radial([(0, "#6a1658"), (1, "#1a0618")]), rx=14, rim_width=3.6)
    for x, y, s in ((30, 34, 1.6), (66, 30, 1.2), (62, 66, 1.8), (34, 62, 1.1), (48, 42, 1.0)):
        c.add(sparkle(x, y, s * 1.6, "#ffd0f0", 0.7))
    vine = (path(f"M{BODY - 1},{BODY + 30}Q{BODY - 3},{BODY - 3} {BODY + 30},{BODY - 1}", stroke=INK, width=5)
            + path(f"M{BODY - 1},{BODY + 30}Q{BODY - 3},{BODY - 3} {BODY + 30},{BODY - 1}", stroke="#7a1a5e",
                   width=2.6))
    for x, y, t in ((BODY - 2, BODY + 18, 200), (BODY + 4, BODY + 4, 225), (BODY + 18, BODY - 2, 250)):
        vine += group(inked("M-2,0L0,-7L2,0Z", "#c0308e", width=1.4), transform=f"translate({x} {y}) rotate({t})")
    rose = (circle(BODY + 3, BODY + 3, 6.5, "#c0308e", width=2)
            + path(f"M{BODY},{BODY + 3}q3,-4 6,0q-3,3 -6,0M{BODY + 3},{BODY - 1}q2,4 0,8", stroke="#5a0a40",
                   width=1.4)
            + circle(BODY + 1.5, BODY + 1, 1.4, "#ffb0e4", stroke=None))
    c.add(at_corners(vine + rose))
    c.add(crescent(SIZE / 2, BODY, 1.2, turn=-70))
    c.add(gem(SIZE / 2, SIZE - BODY + 1, 4.5, rim))


def frame_10(c, g):
    """Superior: day. A radiant white-gold frame with a prism rim, feathered wings, a crown and a halo of rays."""
    cx = SIZE / 2
    import math
    for i in range(16):
        a = math.radians(i * 22.5 + 11.25)
        reach = 52 if i % 2 else 47
        tip = (cx + reach * math.cos(a), cx + reach * math.sin(a))
        side = [(cx + 36 * math.cos(a + d), cx + 36 * math.sin(a + d)) for d in (-0.09, 0.09)]
        c.add(path(f"M{fmt(side[0][0])},{fmt(side[0][1])}L{fmt(tip[0])},{fmt(tip[1])}L{fmt(side[1][0])},"
                   f"{fmt(side[1][1])}Z", fill="#ffe98a", opacity=0.85, stroke=INK, width=1.2))
    prism = c.linear([(0, "#ffb0f0"), (0.35, "#fff6c0"), (0.65, "#b0f4ff"), (1, "#d0a0ff")], x2=1, y2=1)
    base(c, prism, c.linear([(0, "#fff8e0"), (1, "#e8b0f0")]),
         c.radial([(0, "#8a3aa8"), (0.7, "#4a1a6a"), (1, "#2a0e40")]), rx=18, rim_width=4)
    inner_glow(c, g, 0.6)
    wing = emblem("ornament_wing", transform="scale(0.95)")
    for side in (1, -1):
        c.add(group(wing, transform=f"translate({cx} {cx}) scale({side} 1) translate({W / 2 - 10} -12) rotate(-12)"))
    c.add(emblem("crown", transform=f"translate({cx} {BODY + 2}) scale(0.55)"))
    for x, y in ((BODY + 2, BODY + 2), (SIZE - BODY - 2, BODY + 2)):
        c.add(sparkle(x, y, 6, WHITE))
    c.add(gem(cx, SIZE - BODY + 1, 5, "#fd32ff"))
    c.add(star_frame_marks(c))


def star_frame_marks(c):
    return "".join(sparkle(x, y, 2.2, "#ffffff", 0.85) for x, y in ((34, 60), (62, 36), (60, 64)))


DRAW = {1: frame_1, 2: frame_2, 3: frame_3, 4: frame_4, 5: frame_5, 6: frame_6, 7: frame_7, 8: frame_8,
        9: frame_9, 10: frame_10}


def glow_sprite(g):
    """The halo behind an item of the grade. Higher grades glow harder; the top two add their own motifs."""
    c = Canvas(SIZE, SIZE)
    cx = SIZE / 2
    strength = 0.35 + 0.06 * g
    if g == 10:
        for i, (x1, y1) in enumerate(ring_points(cx, cx, 44, 12)):
            c.add(path(f"M{cx},{cx}L{fmt(x1)},{fmt(y1)}", stroke="#fff0ff", width=6 if i % 2 else 3, opacity=0.22))
    c.add(glow(c, cx, cx, 46, 46, colour(g), strength))
    if g == 9:
        c.add(circle(cx, cx, 36, "none", stroke="#ff80e0", width=2.5, opacity=0.55, stroke_dasharray="4 7"))
        c.add(glow(c, cx, cx, 22, 22, "#5a0a48", 0.6))
    if g == 10:
        c.add(glow(c, cx, cx, 20, 20, WHITE, 0.8))
    return c.svg()


def sprites():
    out = {}
    for g in GRADES:
        c = Canvas(SIZE, SIZE, border=(BORDER,) * 4)
        DRAW[g](c, g)
        out[f"frame_grade_{g}"] = c.svg()
        out[f"glow_grade_{g}"] = glow_sprite(g)
    return out
