"""The house style: ink outlines, two-tone mirrored shading lit from the upper left, gloss, gems, sparkles, glows.
Every drawing helper returns markup centred on the origin unless it says otherwise."""
from colour import dark, light
from svg import fmt, group, tag

INK = "#2b1612"
LINE = 3  # the outline weight at icon scale
WHITE = "#ffffff"

# Interface palette (shared with the kit).
PANEL = "#48302a"
PANEL_DEEP = "#2f1e1c"
WELL = "#1d1214"
BRASS = "#e6ac48"
BRASS_LIGHT = "#ffe39a"
BRASS_DARK = "#a86c26"
WOOD = "#a8683a"
IRON = "#69718a"
TEXT = "#fff1d2"
ACT = "#5cbf3a"
BUY = "#f5ac2c"
ALERT = "#e8453c"
UNAVAILABLE = "#7c787f"
MAGIC = "#9cf4ff"
FIRE = "#ff7424"
STEEL = "#dbe6f0"
SKIN = "#ffd3a6"


def path(d, fill="none", stroke=None, width=None, **extra):
    return tag("path", d=d, fill=fill, stroke=stroke, stroke_width=width, **extra)


def inked(d, fill, width=LINE, **extra):
    """A filled shape with the house outline."""
    return path(d, fill=fill, stroke=INK, width=width, **extra)


def mirrored(half, shade, lit, width=LINE):
    """A symmetric shape from its right half (x >= 0, path open along x = 0): the right half in `shade`, the
    mirrored left half in `lit`, and one outline around both."""
    closed = half + "Z"
    return (path(closed, fill=shade)
            + group(path(closed, fill=lit) + path(half, stroke=INK, width=width), transform="scale(-1 1)")
            + path(half, stroke=INK, width=width))


def circle(cx, cy, r, fill, stroke=INK, width=LINE, **extra):
    return tag("circle", cx=cx, cy=cy, r=r, fill=fill, stroke=stroke if stroke else None,
               stroke_width=width if stroke else None, **extra)


def ellipse(cx, cy, rx, ry, fill, **extra):
    return tag("ellipse", cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **extra)


def rect(x, y, w, h, fill, rx=0, stroke=INK, width=LINE, **extra):
    return tag("rect", x=x, y=y, width=w, height=h, rx=rx or None, fill=fill, stroke=stroke if stroke else None,
               stroke_width=width if stroke else None, **extra)


def gem(x, y, r, colour, width=2):
    """A cut gem: a rhombus with a lit facet and a glint."""
    top, mid = y - r * 1.25, y
    d = f"M{fmt(x)},{fmt(top)}l{fmt(r)},{fmt(r * 1.25)}l{fmt(-r)},{fmt(r * 1.25)}l{fmt(-r)},{fmt(-r * 1.25)}Z"
    facet = f"M{fmt(x)},{fmt(top)}l{fmt(-r)},{fmt(r * 1.25)}h{fmt(r)}Z"
    return (path(d, fill=colour) + path(facet, fill=light(colour, 0.45))
            + path(f"M{fmt(x)},{fmt(mid)}l{fmt(r)},0l{fmt(-r)},{fmt(r * 1.25)}Z", fill=dark(colour, 0.3))
            + path(d, stroke=INK, width=width)
            + tag("circle", cx=x - r * 0.35, cy=top + r * 0.7, r=max(0.6, r * 0.22), fill=WHITE, opacity=0.9))


def round_gem(x, y, r, colour, width=2):
    return (circle(x, y, r, colour, width=width)
            + tag("circle", cx=x + r * 0.2, cy=y + r * 0.25, r=r * 0.55, fill=dark(colour, 0.25))
            + tag("circle", cx=x - r * 0.35, cy=y - r * 0.35, r=r * 0.32, fill=WHITE, opacity=0.9))


def sparkle(x, y, size, colour=WHITE, opacity=1.0):
    s = size
    d = (f"M{fmt(x)},{fmt(y - s)}Q{fmt(x + s * .15)},{fmt(y - s * .15)} {fmt(x + s)},{fmt(y)}"
         f"Q{fmt(x + s * .15)},{fmt(y + s * .15)} {fmt(x)},{fmt(y + s)}Q{fmt(x - s * .15)},{fmt(y + s * .15)} "
         f"{fmt(x - s)},{fmt(y)}Q{fmt(x - s * .15)},{fmt(y - s * .15)} {fmt(x)},{fmt(y - s)}Z")
    return path(d, fill=colour, opacity=opacity if opacity < 1 else None)


def glow(canvas, cx, cy, rx, ry, colour, strength=0.9):
    fill = canvas.radial([(0, colour, strength), (0.4, colour, strength * 0.47), (0.72, colour, strength * 0.12),
                          (1, colour, 0)])
    return ellipse(cx, cy, rx, ry, fill)


def shine(d, width=2.2, opacity=0.9):
    """A white highlight stroke along a curve, the glossy edge catching the light."""
    return path(d, stroke=WHITE, width=width, opacity=opacity)


def star_points(cx, cy, outer, inner, points=5, turn=-90):
    import math
    coords = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(turn + i * 180 / points)
        coords.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return "M" + "L".join(coords) + "Z"


def ring_points(cx, cy, r, count, turn=-90):
    import math
    return [(cx + r * math.cos(math.radians(turn + i * 360 / count)),
             cy + r * math.sin(math.radians(turn + i * 360 / count))) for i in range(count)]


def shadow(cx, cy, rx, ry, opacity=0.28):
    return ellipse(cx, cy, rx, ry, INK, opacity=opacity)


def icon(canvas, body, design=64):
    """Places a drawing made for a `design`-unit box centred on the origin into the canvas, scaled to fit."""
    scale = min(canvas.width, canvas.height) / design
    canvas.add(group(body, transform=f"translate({fmt(canvas.width / 2)} {fmt(canvas.height / 2)}) "
                                      f"scale({fmt(scale)})"))
    return canvas
