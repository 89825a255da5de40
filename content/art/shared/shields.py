"""Shield drawings: round, tri (heater) and tower. The outline is the line's; the palette gives the face's
material and the trim metal, and the grade a rim that thickens, an emblem that grows from a plain boss to a
winged star, and the grade ornaments. Drawn centred on the origin, about 60 units tall."""
from colour import dark, light
from grades import colour
from ornaments import aura, crescent, grade_gem, halo, rose, thorn_vine, twinkles, wings
from style import INK, WHITE, circle, gem, group, inked, path, shine, star_points
from svg import fmt

from grades import CHAIN_MATERIALS

WOOD_FACE = CHAIN_MATERIALS["oak"][0]  # oak faces are planked

# Outlines centred on the origin, about 60 units tall; scaled per grade so higher grades look heftier.
SHAPES = {
    "round": lambda s: (f"M0,{fmt(-27 * s)}A{fmt(27 * s)},{fmt(27 * s)} 0 1 1 0,{fmt(27 * s)}"
                        f"A{fmt(27 * s)},{fmt(27 * s)} 0 1 1 0,{fmt(-27 * s)}Z"),
    "tri": lambda s: (f"M{fmt(-24 * s)},{fmt(-26 * s)}Q0,{fmt(-31 * s)} {fmt(24 * s)},{fmt(-26 * s)}"
                      f"Q{fmt(26 * s)},{fmt(8 * s)} 0,{fmt(30 * s)}Q{fmt(-26 * s)},{fmt(8 * s)} {fmt(-24 * s)},"
                      f"{fmt(-26 * s)}Z"),
    "tower": lambda s: (f"M{fmt(-19 * s)},{fmt(-22 * s)}Q0,{fmt(-34 * s)} {fmt(19 * s)},{fmt(-22 * s)}"
                        f"V{fmt(24 * s)}Q0,{fmt(32 * s)} {fmt(-19 * s)},{fmt(24 * s)}Z"),
}


def face(c, shape, g, s, pal):
    (shade, lit), _, _ = pal
    outline = SHAPES[shape](s)
    fill = c.linear([(0, light(lit, 0.25)), (0.5, lit), (1, shade)], x1=0.2, y1=0, x2=0.8, y2=1)
    out = inked(outline, fill, width=3.2)
    clip = c.clip(path(outline))
    inner = ""
    if g == 1 or pal[0] == WOOD_FACE:
        inner += "".join(path(f"M{x},-40V40", stroke=dark(lit, 0.35), width=2) for x in (-12, 0, 12))
    if g == 10:
        inner += "".join(path(f"M0,0L{fmt(x)},{fmt(y)}", stroke="#fff6c0", width=5, opacity=0.7)
                         for x, y in ((-40, -40), (40, -40), (40, 40), (-40, 40), (0, -50), (0, 50), (-50, 0),
                                      (50, 0)))
    if g == 9:
        inner += "".join(circle(x, y, r, "#ffd0f0", stroke=None, opacity=0.8)
                         for x, y, r in ((-12, -14, 1.2), (14, -8, 1), (-6, 12, 0.9), (10, 16, 1.3)))
    inner += path("M-30,-20Q-10,-34 20,-30", stroke=WHITE, width=3.5, opacity=0.35)
    out += group(inner, clip_path=clip)
    return out, outline


def rim(shape, g, s, pal):
    """A trim band just inside the outline, in the grade's trim metal, thicker with the grade."""
    if g < 2:
        return ""
    (_, _), (trim_shade, trim_lit), _ = pal
    inset = 0.86 - g * 0.006
    outline = SHAPES[shape](s * inset)
    width = 2.5 + g * 0.35
    return (path(outline, stroke=INK, width=width + 3) + path(outline, stroke=trim_shade, width=width)
            + path(outline, stroke=trim_lit, width=width * 0.45, opacity=0.8))


def rivets(shape, g, s, pal):
    if g < 2 or g in (9, 10):
        return ""
    (_, _), (_, trim_lit), _ = pal
    points = {"round": [(0, -21), (21, 0), (0, 21), (-21, 0)], "tri": [(-17, -20), (17, -20), (0, 21)],
              "tower": [(-14, -19), (14, -19), (-14, 19), (14, 19)]}[shape]
    return "".join(circle(x * s, y * s, 1.9, trim_lit, width=1.4) for x, y in points)


def emblem(g, s, pal):
    """The device on the face: plainer at the low grades, richer and brighter up the line."""
    col = colour(g)
    (_, _), (trim_shade, trim_lit), _ = pal
    if g <= 2:
        return circle(0, 0, 7 * s, trim_lit if g == 2 else "#857a74", width=2.5) + circle(-2, -2, 2, WHITE,
                                                                                        stroke=None, opacity=0.7)
    if g == 3:
        return (inked(f"M{fmt(-4 * s)},{fmt(-20 * s)}H{fmt(4 * s)}V{fmt(20 * s)}H{fmt(-4 * s)}Z", trim_lit, width=2)
                + inked(f"M{fmt(-18 * s)},{fmt(-4 * s)}H{fmt(18 * s)}V{fmt(4 * s)}H{fmt(-18 * s)}Z", trim_lit, width=2)
                + grade_gem(0, 0, 4.5, g))
    if g == 4:
        return inked(star_points(0, 0, 13 * s, 6 * s), light(col, 0.5), width=2.4) + grade_gem(0, 1, 3.8, g)
    if g == 5:
        return (inked(star_points(0, 0, 15 * s, 5 * s, points=4), trim_lit, width=2.4)
                + inked(star_points(0, 0, 10 * s, 4 * s, points=4, turn=-45), light(col, 0.4), width=1.8)
                + grade_gem(0, 1, 4.5, g))
    if g == 6:
        return (inked(star_points(0, 0, 17 * s, 10 * s, points=12), trim_lit, width=2.2)
                + circle(0, 0, 9 * s, "#fff6c0", width=2.2) + grade_gem(0, 1, 4.5, g))
    if g == 7:
        flame = "M0,15Q-13,8 -7,-6Q-5,1 -1,0Q-4,-10 4,-18Q3,-8 9,-3Q13,7 0,15Z"
        return (inked(flame, "#ffb030", width=2.4, transform=f"scale({fmt(s * 1.1)})")
                + path("M0,10Q-5,6 -2,0Q1,3 3,2Q5,7 0,10Z", fill="#fff0a0", transform=f"scale({fmt(s * 1.1)})")
                + grade_gem(0, 4, 3.6, g))
    if g == 8:
        horns = ("M-6,-6Q-16,-10 -18,-22Q-10,-16 -4,-12Z" "M6,-6Q16,-10 18,-22Q10,-16 4,-12Z")
        return (inked(horns, "#e6dcc8", width=2, transform=f"scale({fmt(s)})")
                + circle(0, 2, 11 * s, trim_shade, width=2.4) + gem(0, 2, 5 * s, col))
    if g == 9:
        return crescent(-2, -2, 1.3 * s, turn=-20) + rose(8 * s, 9 * s, 5.5) + gem(10 * s, -8 * s, 3.2, col)
    return (inked(star_points(0, 0, 17 * s, 7 * s), "#ffe98a", width=2.4) + gem(0, 1, 5.5 * s, "#fd32ff"))


def extras(c, shape, g, s, top):
    """What stands out of the outline: spikes for grade 8, thorned vines and bat wings for 9, feathered wings,
    a crown and a halo for 10."""
    out = ""
    if g == 8:
        for angle in (0, 60, 120, 180, 240, 300):
            out += group(inked("M-4,0L0,-10L4,0Z", "#86708c", width=2),
                         transform=f"rotate({angle + 30}) translate(0 {fmt(-25 * s)})")
    if g == 9:
        bat = ("M0,0Q8,-14 26,-16Q22,-10 24,-6Q18,-8 16,-2Q12,-6 8,2Z")
        for side in (1, -1):
            out += group(inked(bat, "#3a1640", width=2.2) + path("M4,-2Q12,-10 22,-13", stroke="#a04a9a", width=1.4),
                         transform=f"scale({side} 1) translate({fmt(14 * s)} {fmt(-8 * s)}) scale(0.85)")
    if g == 10:
        out += halo(0, top + 2, 14)
        out += wings(0, -6 * s, 14 * s, 0.8, turn=-14)
    return out


def shield(c, shape, g, pal):
    s = 0.9 + g * 0.012
    top = {"round": -27, "tri": -28, "tower": -30}[shape] * s
    out = aura(c, 0, 0, 36, 38, g)
    out += extras(c, shape, g, s, top)
    body, outline = face(c, shape, g, s, pal)
    out += body + rim(shape, g, s, pal) + rivets(shape, g, s, pal) + emblem(g, s, pal)
    if g == 9:
        out += thorn_vine([(-20 * s, 18 * s), (-8 * s, 24 * s), (6 * s, 22 * s), (18 * s, 14 * s)], width=1.8)
    if g == 10:
        from emblems import emblem as crest
        out += crest("crown", transform=f"translate(0 {fmt(top + 3)}) scale(0.36)")
        out += twinkles([(-26, -24, 0.8), (26, 22, 0.6)])
    if g >= 6 and g != 9:
        out += shine(f"M{fmt(-14 * s)},{fmt(-18 * s)}Q{fmt(-6 * s)},{fmt(-22 * s)} {fmt(4 * s)},{fmt(-22 * s)}",
                     width=2)
    return out

