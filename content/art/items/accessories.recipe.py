"""Rings and auras in ten grades: `<key>_<grade>` and its outline `<key>_<grade>_line`. A ring's stone is its
kind; a larger cut, side stones and filigree come with the grade. An aura is a swirl of its element that gains
rings of light with the grade. The top two grades carry the same motifs as the gear."""
from colour import dark, light, mix
from grades import GRADES, TRIMS
from ornaments import aura, crescent, grade_gem, halo, rose, twinkles, wings
from outline import pair
from style import INK, WHITE, circle, gem, group, inked, path, shine, sparkle
from svg import fmt

SIZE = 80
STONES = {"ring_ruby": "#e8203c", "ring_sapphire": "#2a6ae8", "ring_onyx": "#3a3440"}
ELEMENTS = {
    # key: (deep, bright, the swirl's shape)
    "aura_ember": ("#e8541c", "#ffd060", "flame"),
    "aura_tide": ("#1e7ad0", "#9cf4ff", "wave"),
    "aura_gale": ("#3aa86a", "#d0ffd8", "wind"),
}


def top_grade_marks(g, top):
    if g == 9:
        return crescent(-14, top - 2, 0.8, turn=-40) + rose(15, top + 4, 5)
    if g == 10:
        return halo(0, top - 4, 12) + twinkles([(-22, -18, 0.8), (22, 20, 0.6)])
    return ""


def ring(c, key, g):
    shade, lit = TRIMS[g]
    stone = STONES[key]
    out = aura(c, 0, -4, 32, 32, g)
    if g == 10:
        out += wings(0, -8, 12, 0.75, turn=-10)
    band = 18 + g * 0.3
    out += circle(0, 8, band, "none", stroke=INK, width=10)
    out += circle(0, 8, band, "none", stroke=shade, width=6)
    out += path(f"M{fmt(-band * 0.85)},{fmt(8 - band * 0.4)}A{fmt(band)},{fmt(band)} 0 0 1 {fmt(band * 0.2)},"
                f"{fmt(8 - band)}", stroke=lit, width=2.6)
    if g >= 6:
        for side in (1, -1):
            out += group(inked("M0,0Q6,-4 10,2Q6,0 4,6Q2,2 0,0Z", lit, width=1.6),
                         transform=f"translate({fmt(side * 8)} {fmt(-10 + g * 0.2)}) scale({side} 1)")
    r = 8 + g * 0.55
    top = -14 - g * 0.3
    out += inked(f"M{fmt(-r * 0.8)},{fmt(top + r * 0.6)}H{fmt(r * 0.8)}L{fmt(r * 0.5)},{fmt(top + r * 1.3)}"
                 f"H{fmt(-r * 0.5)}Z", shade, width=2.2)
    if g >= 4:
        for side in (1, -1):
            out += gem(side * (r + 3), top + r * 0.6, 3 + g * 0.15, light(stone, 0.2), width=1.6)
    out += gem(0, top + r * 0.2, r, stone, width=2.4)
    if g >= 3:
        out += grade_gem(0, 8 + band, 3 + g * 0.2, g)
    return out + top_grade_marks(g, top - r)


def swirl(kind, deep, bright, scale):
    if kind == "flame":
        d = "M0,16Q-14,10 -9,-4Q-7,3 -3,2Q-6,-10 4,-18Q3,-6 10,-2Q14,10 0,16Z"
        inner = "M0,11Q-6,7 -3,0Q0,4 2,3Q4,8 0,11Z"
    elif kind == "wave":
        d = "M-16,6Q-16,-14 2,-16Q14,-16 16,-4Q10,-10 2,-8Q-6,-6 -4,2Q-2,8 6,6Q2,14 -6,14Q-16,14 -16,6Z"
        inner = "M-10,4Q-10,-8 0,-10Q-4,-4 -4,2Q-6,6 -10,4Z"
    else:
        d = "M-16,-6Q-4,-16 10,-10Q16,-6 12,0Q8,4 2,0Q8,-2 6,-6Q0,-10 -8,-4Q-2,2 12,6Q4,14 -8,10Q-16,6 -16,-6Z"
        inner = "M-12,-4Q-6,-10 2,-8Q-4,-4 -12,-4Z"
    return group(inked(d, deep, width=2.4) + path(inner, fill=bright), transform=f"scale({fmt(scale)})")


def aura_picture(c, key, g):
    deep, bright, kind = ELEMENTS[key]
    out = aura(c, 0, 0, 34, 34, g)
    if g == 10:
        out += wings(0, -2, 14, 0.75, turn=-10)
    orb = 14 + g * 0.7
    fill = c.radial([(0, bright), (0.55, mix(deep, bright, 0.4)), (1, deep)], cx=0.4, cy=0.35)
    out += circle(0, 2, orb, fill, width=2.8)
    out += swirl(kind, dark(deep, 0.1), WHITE, 0.75 + g * 0.03)
    out += shine(f"M{fmt(-orb * 0.6)},{fmt(-orb * 0.4)}Q{fmt(-orb * 0.4)},{fmt(-orb * 0.8)} 0,{fmt(-orb * 0.75)}",
                 width=2.4)
    rings = min(3, (g + 1) // 3)
    for i in range(rings):
        rx, ry = orb + 6 + i * 5, 6 + i * 2
        out += group(path(f"M{fmt(-rx)},0A{fmt(rx)},{fmt(ry)} 0 0 0 {fmt(rx)},0", stroke=INK, width=4.5)
                     + path(f"M{fmt(-rx)},0A{fmt(rx)},{fmt(ry)} 0 0 0 {fmt(rx)},0", stroke=bright, width=2),
                     transform=f"translate(0 {fmt(4 + i * 2)}) rotate({-12 + i * 12})")
    if g >= 5:
        out += sparkle(orb - 2, -orb + 2, 4) + sparkle(-orb + 1, orb - 4, 3)
    if g >= 3:
        out += grade_gem(0, orb + 5, 3 + g * 0.2, g)
    return out + top_grade_marks(g, -orb - 2)


def sprites():
    out = {}
    for key in list(STONES) + list(ELEMENTS):
        draw = ring if key in STONES else aura_picture
        for g in GRADES:
            picture, line = pair(SIZE, SIZE, lambda c, d=draw, k=key, gr=g: group(d(c, k, gr),
                                                                                  transform="translate(40 42)"))
            out[f"{key}_{g}"] = picture
            out[f"{key}_{g}_line"] = line
    return out
