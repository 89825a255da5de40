"""The divine blessing's six levels, `icon_blessing_<level>`: a drop of divine water that gathers a halo,
then wings, then rays and a crown as the blessing deepens."""
from emblems import emblem
from ornaments import halo, wings
from style import glow, group, path, sparkle
from svg import Canvas, fmt

LEVELS = 6


def blessing(c, level):
    out = glow(c, 0, 0, 16 + level * 3, 16 + level * 3, "#9cf4ff", 0.3 + level * 0.08)
    if level >= 5:
        out += "".join(path(f"M0,0L{fmt(x)},{fmt(y)}", stroke="#fff6c0", width=4, opacity=0.5)
                       for x, y in ((0, -30), (22, -22), (30, 0), (22, 22), (0, 30), (-22, 22), (-30, 0), (-22, -22)))
    if level >= 3:
        out += wings(0, 2, 10, 0.55 + level * 0.05, turn=-10)
    if level >= 2:
        out += halo(0, -18, 7 + level)
    out += emblem("divine_water", transform=f"scale({fmt(0.8 + level * 0.05)})")
    if level >= 4:
        out += sparkle(-16, -14, 4) + sparkle(16, -8, 3)
    if level >= 6:
        out += emblem("crown", transform="translate(0 -26) scale(0.3)")
    return out


def sprites():
    out = {}
    for level in range(1, LEVELS + 1):
        c = Canvas(72, 72)
        c.add(group(blessing(c, level), transform="translate(36 40) scale(1.05)"))
        out[f"icon_blessing_{level}"] = c.svg()
    return out
