"""The field dungeon's own pieces of the screen: the automatic play button and its glow, the soft shadow under
everything that stands on the floor, and the experience orbs in their other tints."""
from style import circle, glow, group, icon, inked, path, shadow, sparkle
from svg import Canvas

INK = "#2b1612"
BRASS = [(0, "#ffe39a"), (0.25, "#e6ac48"), (1, "#a86c26")]
ORBS = {"drop_exp_1": ("#3ca8f0", "#c8ecff", "#67f2ff"), "drop_exp_2": ("#a060f0", "#e8d4ff", "#bc48ff")}


def auto_button():
    """A brass ring around a glossy green face with two chasing white arrows; the word is the game's own label."""
    c = Canvas(120, 120)
    brass = c.linear(BRASS)
    face = c.clip('<circle cx="0" cy="0" r="47"/>')
    arrow = (path("M-27,-21A34,34 0 0 1 20,-28", stroke="#ffffff", width=5)
             + path("M31,-17L13,-21L25,-35Z", fill="#ffffff"))
    body = (circle(0, 3, 54, "#000000", stroke=None, opacity=0.35) + circle(0, 0, 54, brass, width=3)
            + circle(0, 0, 48, "#2c7c34", width=2.5)
            + group(circle(0, -7, 47, "#5cbf3a", stroke=None)
                    + '<ellipse cx="0" cy="-30" rx="42" ry="26" fill="#a4ec62" opacity="0.75"/>', clip_path=face)
            + group(arrow, opacity=0.55) + group(arrow, transform="rotate(180)", opacity=0.55))
    return icon(c, body, design=120).svg()


def auto_glow():
    c = Canvas(160, 160)
    c.add(glow(c, 80, 80, 80, 80, "#7bff71", 0.75))
    return c.svg()


def floor_shadow():
    c = Canvas(72, 26)
    c.add(shadow(36, 13, 34, 11, opacity=0.42))
    return c.svg()


def orb(core, light, halo):
    c = Canvas(56, 56)
    body = (glow(c, 0, 0, 20, 20, halo, 0.7) + circle(0, 0, 10, core, width=2.4)
            + circle(-3, -3, 3.6, light, stroke=None) + sparkle(7, -7, 3.6))
    return icon(c, body, design=48).svg()


def sprites():
    out = {"field_auto": auto_button(), "field_auto_glow": auto_glow(), "field_shadow": floor_shadow()}
    for name, (core, light, halo) in ORBS.items():
        out[name] = orb(core, light, halo)
    return out
