"""Grade ornaments shared by every equipment line, so a grade reads the same on a sword, a hammer or a shield:
wraps and gems from the middle grades, a glow from grade 5, and the two highest grades' own motifs: thorned rose
vines under a crescent moon for grade 9, feathered wings, a halo and sparkles for grade 10."""
from emblems import emblem
from grades import colour
from style import INK, WHITE, circle, gem, glow, group, inked, path, sparkle
from svg import fmt


def aura(canvas, cx, cy, rx, ry, grade):
    """The glow behind an item; none below grade 5, stronger with each grade. A canvas marked `plain` (an icon,
    which sits on a grade frame that glows already) gets none."""
    if grade < 5 or getattr(canvas, "plain", False):
        return ""
    strength = {5: 0.35, 6: 0.45, 7: 0.5, 8: 0.55, 9: 0.7, 10: 0.75}[grade]
    tone = "#ff3ab8" if grade == 9 else colour(grade)
    out = glow(canvas, cx, cy, rx, ry, tone, strength)
    if grade == 10:
        out += glow(canvas, cx, cy, rx * 0.55, ry * 0.55, WHITE, 0.55)
    return out


def wrap(x, y0, y1, grade, colour_line):
    """Criss-cross binding on a grip from grade 2."""
    if grade < 2:
        return ""
    step = 5
    d = "".join(f"M{fmt(x - 3)},{fmt(y)}L{fmt(x + 3)},{fmt(y + 2)}" for y in range(int(y0), int(y1) - 1, step))
    return path(d, stroke=colour_line, width=1.6)


def grade_gem(x, y, r, grade):
    return gem(x, y, r, colour(grade) if grade != 2 else "#c8d8ff")


def thorn_vine(points, width=2.2):
    """A rose vine along a polyline with thorns, for grade 9."""
    d = "M" + " ".join(f"{fmt(x)},{fmt(y)}" for x, y in points)
    out = path(d, stroke=INK, width=width + 2.5) + path(d, stroke="#7a1a5e", width=width)
    for (x0, y0), (x1, y1) in zip(points, points[1:]):
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        out += inked(f"M{fmt(mx - 1.5)},{fmt(my)}L{fmt(mx + 2.5)},{fmt(my - 4)}L{fmt(mx + 1.5)},{fmt(my + 1)}Z",
                     "#c0308e", width=1.2)
    return out


def rose(x, y, r=5):
    return (circle(x, y, r, "#c0308e", width=1.8)
            + path(f"M{fmt(x - r * .6)},{fmt(y)}q{fmt(r * .6)},{fmt(-r * .8)} {fmt(r * 1.2)},0"
                   f"q{fmt(-r * .6)},{fmt(r * .6)} {fmt(-r * 1.2)},0", stroke="#5a0a40", width=1.2)
            + circle(x - r * .35, y - r * .4, r * .25, "#ffb0e4", stroke=None))


def crescent(x, y, size=1.0, turn=-20):
    moon = (inked("M3,-10.6A11,11 0 1 0 3,10.6A13,13 0 0 1 3,-10.6Z", "#ffe0f6", width=2.2)
            + path("M-4,-6Q-7,0 -3,6", stroke=WHITE, width=1.6, opacity=0.9))
    return group(moon, transform=f"translate({fmt(x)} {fmt(y)}) rotate({turn}) scale({fmt(size)})")


def wings(x, y, spread, size=1.0, turn=-8):
    """A pair of feathered wings, for grade 10."""
    one = emblem("ornament_wing", transform=f"translate({fmt(spread)} 0) rotate({turn}) scale({fmt(size)})")
    return group(one, transform=f"translate({fmt(x)} {fmt(y)})") + group(
        one, transform=f"translate({fmt(x)} {fmt(y)}) scale(-1 1)")


def halo(x, y, r):
    return (circle(x, y, r, "none", stroke="#ffe98a", width=2.8)
            + circle(x, y, r, "none", stroke=WHITE, width=1, opacity=0.8))


def twinkles(points, size=5):
    return "".join(sparkle(x, y, size * s) for x, y, s in points)
