"""Rune icons, `rune_<shape>_<kind>_<grade>` (shape triangle or square): a carved stone, triangular or square by the rune's shape, with its kind's
glyph glowing in the kind's colour. Higher grades are cut from finer stone, glow brighter and gain a trim and
corner gems."""
from colour import dark, light
from grades import colour
from ornaments import grade_gem
from style import glow, group, inked, path, shine, star_points
from svg import Canvas, fmt

SHAPES = {"flame": "triangle", "storm": "triangle", "blade": "triangle", "star": "triangle",
          "stone": "square", "tide": "square", "leaf": "square"}
KIND_COLOURS = {"flame": "#ff7424", "storm": "#ffe040", "blade": "#e8f0ff", "star": "#ffd0ff", "stone": "#d8b070",
                "tide": "#40c8ff", "leaf": "#70e060"}
GLYPHS = {
    "flame": "M0,10Q-8,6 -5,-2Q-3,2 -1,1Q-3,-6 3,-10Q2,-4 6,-1Q8,6 0,10Z",
    "storm": "M3,-11L-5,1H1L-3,11L6,-2H0Z",
    "blade": "M0,-11L3,4H-3ZM-6,4H6M0,4V10",
    "star": star_points(0, 0, 10, 4.2),
    "stone": "M-8,8L-4,-6L2,-2L8,-8L6,8Z",
    "tide": "M-10,2Q-6,-6 0,-2Q6,2 10,-6M-10,9Q-6,1 0,5Q6,9 10,1",
    "leaf": "M-8,8Q-8,-8 8,-8Q8,8 -8,8ZM-8,8L4,-4",
}
FILLED = {"flame", "storm", "star", "stone"}
STONES = {1: "#8a8690", 2: "#9aa0aa", 3: "#a8b4b0", 4: "#c8c0d8", 5: "#5a4a6a", 6: "#3a2e48"}
GRADES = range(1, 7)


def outline(shape):
    if shape == "triangle":
        return "M0,-26L25,18Q26,22 21,22H-21Q-26,22 -25,18Z"
    return "M-20,-22H20Q23,-22 23,-19V19Q23,22 20,22H-20Q-23,22 -23,19V-19Q-23,-22 -20,-22Z"


def rune(c, kind, g):
    shape = SHAPES[kind]
    stone = STONES[g]
    glyph_colour = KIND_COLOURS[kind]
    body = outline(shape)
    out = glow(c, 0, 2, 30, 30, glyph_colour, 0.2 + g * 0.1)
    out += inked(body, c.linear([(0, light(stone, 0.3)), (1, dark(stone, 0.3))]), width=3)
    out += path(body, stroke=light(stone, 0.5), width=1.4, transform="scale(0.86) translate(0 1)", opacity=0.8)
    if g >= 3:
        out += path(body, stroke=colour(g + 2), width=2.2, transform="scale(0.8) translate(0 1.5)")
    cy = 5 if shape == "triangle" else 0
    glyph = GLYPHS[kind]
    carved = (path(glyph, fill=dark(stone, 0.5) if kind in FILLED else "none",
                   stroke=dark(stone, 0.5), width=4.5)
              + path(glyph, fill=glyph_colour if kind in FILLED else "none", stroke=glyph_colour, width=2.2))
    out += group(carved, transform=f"translate(0 {cy}) scale({fmt(1.1 + g * 0.04)})")
    out += shine("M-14,-14Q-10,-18 -4,-18" if shape == "square" else "M-6,-14L-3,-19", width=2, opacity=0.6)
    if g >= 4:
        corners = ([(-18, 17), (18, 17), (0, -18)] if shape == "triangle"
                   else [(-17, -16), (17, -16), (-17, 16), (17, 16)])
        for x, y in corners:
            out += grade_gem(x, y, 2.6, g + 2)
    return out


def sprites():
    out = {}
    for kind in SHAPES:
        for g in GRADES:
            c = Canvas(64, 64)
            c.add(group(rune(c, kind, g), transform="translate(32 31) scale(1.1)"))
            out[f"rune_{SHAPES[kind]}_{kind}_{g}"] = c.svg()
    return out
