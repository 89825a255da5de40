"""Painting kit for the figures, places and effects: the game's cartoon look in small reusable calls.

Every filled shape is painted the same way: a base colour, the same outline shifted and filled with the lit colour
inside a clip of the shape (so the lit side and the shadow side follow the silhouette), optional extra detail inside
the clip, then the dark outline on top. Sprites are drawn in a local frame whose origin is the pivot (the joint a
bone turns around); `Sprite.svg()` works out the view box and the `data-pivot` fractions from the bounds given."""

INK = "#2b1612"

# Palette ramps: (shadow, base, light) per material.
SKIN = ("#d4845c", "#eda177", "#ffd3a6")
STEEL = ("#69718a", "#93a5c0", "#dbe6f0")
GOLD = ("#a86c26", "#e6ac48", "#ffe39a")
LEATHER = ("#54301f", "#74412a", "#a8683a")
WOOD = ("#5a3420", "#8a5430", "#c4844a")
CLOTH_RED = ("#7c1c28", "#a82836", "#e8453c")
CLOTH_BLUE = ("#1f3f8a", "#2f5bb8", "#4f8ff0")
CLOTH_GREEN = ("#2c5c2a", "#3f8a3a", "#7cc850")
CLOTH_PURPLE = ("#3c1f6a", "#5f34a0", "#9a6ae0")
CLOTH_WHITE = ("#b8b0c8", "#e4e0ee", "#ffffff")
CLOTH_BLACK = ("#1c1824", "#35303f", "#5c566c")
HAIR_BLOND = ("#b87418", "#e89c30", "#ffd460")
HAIR_BROWN = ("#4a2a18", "#744428", "#a8683a")
HAIR_RED = ("#8a2a14", "#c44a22", "#f08040")


def fmt(value):
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


class Sprite:
    """One sprite's drawing: `add` pieces in local units (y down, origin at the pivot), then `svg()`."""

    def __init__(self, name, bounds):
        self.name = name
        self.bounds = bounds  # (x0, y0, x1, y1) in local units, the pivot being (0, 0)
        self.parts = []
        self.defs = []
        self._ids = 0

    def uid(self, what):
        self._ids += 1
        return f"{self.name}-{what}{self._ids}"

    def add(self, text):
        self.parts.append(text)
        return self

    def define(self, text):
        self.defs.append(text)

    def gradient(self, stops, x2=0, y2=1, radial=False, **attrs):
        """Defines a gradient from (offset, colour[, opacity]) stops and answers its url()."""
        gid = self.uid("g")
        extra = "".join(f' {k.replace("_", "-")}="{v}"' for k, v in attrs.items())
        rows = "".join(
            f'<stop offset="{fmt(s[0])}" stop-color="{s[1]}"'
            + (f' stop-opacity="{fmt(s[2])}"' if len(s) > 2 else "") + "/>" for s in stops)
        if radial:
            self.define(f'<radialGradient id="{gid}"{extra}>{rows}</radialGradient>')
        else:
            self.define(f'<linearGradient id="{gid}" x2="{fmt(x2)}" y2="{fmt(y2)}"{extra}>{rows}</linearGradient>')
        return f"url(#{gid})"

    def glow(self, colour, cx, cy, rx, ry=None, opacity=0.8):
        """A soft radial light."""
        fill = self.gradient([(0, colour, 0.9), (0.4, colour, 0.42), (0.72, colour, 0.11), (1, colour, 0)],
                             radial=True)
        self.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry or rx)}" fill="{fill}" '
                 f'opacity="{fmt(opacity)}"/>')

    def piece(self, d, ramp, shift=(2, -3), detail="", width=3, outline=True, shade_in=True):
        """A filled shape with its lit side, optional detail clipped inside, and its outline.

        `ramp` is (shadow, base, light); the base colour fills the shape and the light fills the same outline moved
        by `shift`, so the uncovered rim reads as the shadow side."""
        dark, base, light = ramp
        self.add(f'<path d="{d}" fill="{dark if shade_in else base}"/>')
        clip = self.uid("c")
        self.add(f'<clipPath id="{clip}"><path d="{d}"/></clipPath>')
        inner = f'<path d="{d}" fill="{base}" transform="translate({fmt(shift[0] * 0.4)} {fmt(shift[1] * 0.4)})"/>'
        inner += f'<path d="{d}" fill="{light}" opacity="0.55" transform="translate({fmt(shift[0])} {fmt(shift[1])})"/>'
        self.add(f'<g clip-path="url(#{clip})">{inner}{detail}</g>')
        if outline:
            self.add(f'<path d="{d}" fill="none" stroke="{INK}" stroke-width="{fmt(width)}"/>')
        return self

    def flat(self, d, fill, width=2.4, opacity=None):
        op = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
        stroke = f' stroke="{INK}" stroke-width="{fmt(width)}"' if width else ""
        self.add(f'<path d="{d}" fill="{fill}"{stroke}{op}/>')
        return self

    def line(self, d, colour=INK, width=2.2, opacity=None):
        op = f' opacity="{fmt(opacity)}"' if opacity is not None else ""
        self.add(f'<path d="{d}" fill="none" stroke="{colour}" stroke-width="{fmt(width)}"{op}/>')
        return self

    def shine(self, cx, cy, r=1.8):
        self.add(f'<circle cx="{fmt(cx)}" cy="{fmt(cy)}" r="{fmt(r)}" fill="#fff" opacity="0.9"/>')

    def svg(self):
        x0, y0, x1, y1 = self.bounds
        w, h = x1 - x0, y1 - y0
        px, py = (0 - x0) / w, (y1 - 0) / h
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        body = "\n ".join(self.parts)
        return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{fmt(w)}" height="{fmt(h)}" '
                f'viewBox="{fmt(x0)} {fmt(y0)} {fmt(w)} {fmt(h)}" data-pivot="{px:.4f},{py:.4f}" '
                f'stroke-linejoin="round" stroke-linecap="round">{defs}\n {body}\n</svg>\n')


# Shape helpers: path data for common outlines.

def capsule(length, width, taper=1.0):
    """A limb segment from the joint (0, 0) down to (0, length), rounded at both ends; `taper` narrows the far end."""
    r0, r1 = width / 2, width / 2 * taper
    return (f"M{fmt(-r0)},0 A{fmt(r0)},{fmt(r0)} 0 0 1 {fmt(r0)},0 L{fmt(r1)},{fmt(length)} "
            f"A{fmt(r1)},{fmt(r1)} 0 0 1 {fmt(-r1)},{fmt(length)} Z")


def ellipse(cx, cy, rx, ry):
    return (f"M{fmt(cx - rx)},{fmt(cy)} a{fmt(rx)},{fmt(ry)} 0 1 0 {fmt(2 * rx)},0 "
            f"a{fmt(rx)},{fmt(ry)} 0 1 0 {fmt(-2 * rx)},0 Z")


def rounded_rect(x, y, w, h, r):
    return (f"M{fmt(x + r)},{fmt(y)} h{fmt(w - 2 * r)} q{fmt(r)},0 {fmt(r)},{fmt(r)} v{fmt(h - 2 * r)} "
            f"q0,{fmt(r)} {fmt(-r)},{fmt(r)} h{fmt(-(w - 2 * r))} q{fmt(-r)},0 {fmt(-r)},{fmt(-r)} "
            f"v{fmt(-(h - 2 * r))} q0,{fmt(-r)} {fmt(r)},{fmt(-r)} Z")


def star(cx, cy, r_out, r_in, points=4, turn=0.0):
    import math
    pts = []
    for i in range(points * 2):
        r = r_out if i % 2 == 0 else r_in
        a = math.pi * i / points + turn - math.pi / 2
        pts.append(f"{fmt(cx + r * math.cos(a))},{fmt(cy + r * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def polygon(points):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in points) + " Z"


def eye(s, cx, cy, rx=3.6, ry=5.4, iris="#4f9cf0"):
    """The big glossy cartoon eye of the look."""
    s.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="{INK}"/>')
    s.add(f'<ellipse cx="{fmt(cx + 0.2)}" cy="{fmt(cy + ry * 0.45)}" rx="{fmt(rx * 0.66)}" ry="{fmt(ry * 0.42)}" '
          f'fill="{iris}"/>')
    s.add(f'<circle cx="{fmt(cx - rx * 0.25)}" cy="{fmt(cy - ry * 0.38)}" r="{fmt(rx * 0.48)}" fill="#fff"/>')


def closed_eye(s, cx, cy, w=4.0):
    s.line(f"M{fmt(cx - w)},{fmt(cy)} Q{fmt(cx)},{fmt(cy + w * 0.7)} {fmt(cx + w)},{fmt(cy)}", width=2.2)


def blush(s, cx, cy, rx=4.0, ry=2.4):
    s.add(f'<ellipse cx="{fmt(cx)}" cy="{fmt(cy)}" rx="{fmt(rx)}" ry="{fmt(ry)}" fill="#ff8a7a" opacity="0.65"/>')
