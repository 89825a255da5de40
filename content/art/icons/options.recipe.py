"""The options button's gear: steel teeth lit from the upper left around a dark hub."""
import math

from style import INK, STEEL, circle, group, path
from svg import Canvas, fmt

TEETH = 8
OUTER, INNER = 20.5, 14.0


def gear_outline():
    """A gear of TEETH flat-topped teeth, as one closed path centred on the origin."""
    points = []
    step = 2 * math.pi / TEETH
    for i in range(TEETH):
        middle = i * step
        for angle, radius in ((middle - step * 0.32, INNER), (middle - step * 0.17, OUTER),
                              (middle + step * 0.17, OUTER), (middle + step * 0.32, INNER)):
            points.append(f"{fmt(radius * math.cos(angle))},{fmt(radius * math.sin(angle))}")
    return "M" + "L".join(points) + "Z"


def gear():
    outline = gear_outline()
    c = Canvas(64, 64)
    body = (path(outline, "#93a5c0")
            + path(outline, STEEL, transform="translate(-2 -3) scale(0.86)")
            + path(outline, "none", stroke=INK, width=3)
            + circle(0, 0, 6.5, "#3a2620", width=3))
    c.add(group(body, transform="translate(32 32) scale(1.35)"))
    return c.svg()


def sprites():
    return {"icon_options": gear()}
