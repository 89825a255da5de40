"""The lucky-box chest's parts: a winged treasure chest whose lid swings open on a hinge at its back."""
from figure_paint import GOLD, INK, Sprite, ellipse, rounded_rect, star

WOOD_RED = ("#6a2418", "#a8442a", "#e07a48")
# Lucky-box looks by what they pay: (body ramp, band ramp, treasure ramp)
LOOKS = {
    "box": (WOOD_RED, GOLD, GOLD),
    "chest_wood": (("#5a3420", "#8a5430", "#c4844a"), ("#5c5468", "#867c94", "#b8b0c8"), GOLD),
    "chest_iron": (("#3c4454", "#69718a", "#b4c0d6"), GOLD, GOLD),
    "chest_ruby": (("#7c1c28", "#c8323c", "#ff7c80"), GOLD, ("#a01c3c", "#ff4a6a", "#ffc0cc")),
    "chest_crystal": (("#3c2c68", "#6a4cb8", "#a890f0"), ("#c8c0d8", "#f4f0fa", "#ffffff"),
                      ("#5c3ca0", "#9c7cf0", "#e0d4ff")),
    "chest_jelly": (("#2c7c34", "#48b048", "#9ce070"), GOLD, ("#3c9c3c", "#7ce05c", "#d0ffb0")),
    "chest_medal": (("#1f3f8a", "#2f5bb8", "#6c9cf0"), GOLD, ("#a86c26", "#e6ac48", "#fff0b0")),
}
WING = ("#c8c0d8", "#f4f0fa", "#ffffff")


def _base(name, body, band):
    s = Sprite(name, (-34, -34, 34, 4))
    s.piece(rounded_rect(-30, -30, 60, 30, 5), body, shift=(-3, -4), width=3,
            detail=f'<path d="M-30,-16H30" stroke="{body[0]}" stroke-width="2.4"/>')
    for x in (-22, 22):
        s.flat(rounded_rect(x - 4, -30, 8, 30, 2), band[1], width=2.4)
    s.flat(rounded_rect(-30, -32, 60, 6, 2), band[1], width=2.4)
    return s.svg()


def _lid(name, body, band, open_glint):
    """Hinged at its back edge (the origin); the lid reaches forward to the left."""
    s = Sprite(name, (-6, -26, 68, 6))
    s.piece("M0,0V-14Q0,-24 30,-24Q60,-24 60,-14V0Z", body, shift=(-3, -4), width=3)
    for x in (8, 52):
        s.flat(rounded_rect(x - 4, -22, 8, 22, 2), band[1], width=2.4)
    s.flat(rounded_rect(0, -3, 60, 5, 2), band[1], width=2.4)
    s.piece(rounded_rect(24, -8, 12, 12, 3), GOLD, width=2.4)
    s.add(f'<path d="M30,-4v5" stroke="{INK}" stroke-width="2.4"/>')
    if open_glint:
        s.flat(star(46, -14, 5, 1.6), "#fff", width=0)
    return s.svg()


def _inside(name, treasure):
    s = Sprite(name, (-30, -14, 30, 2))
    s.piece("M-28,0V-8Q0,-14 28,-8V0Z", ("#3c1c10", "#5c2a18", "#7c3c20"), width=2.4)
    for x, y, r in ((-14, -8, 6), (-2, -11, 7), (12, -9, 6), (20, -6, 5), (-22, -5, 5)):
        s.piece(ellipse(x, y, r, r * 0.8), treasure, width=2)
    return s.svg()


def _wing():
    s = Sprite("chest_wing", (-4, -30, 40, 8))
    s.piece("M0,0Q6,-22 36,-26Q32,-16 26,-14Q32,-10 24,-6Q26,0 16,2Q8,6 0,4Z", WING, shift=(0, -3), width=2.6)
    s.line("M6,-4Q16,-12 28,-16M6,0Q14,-4 22,-6", colour="#c8c0d8", width=1.8)
    return s.svg()


def _glow():
    s = Sprite("chest_glow", (-60, -70, 60, 20))
    s.glow("#ffe478", 0, -20, 56, 50, 0.95)
    for i, angle in enumerate(range(-150, -20, 26)):
        s.add(f'<path d="M0,-10 L{-6 + i},-70 L{6 + i},-70 Z" fill="#fff7c8" opacity="0.55" '
              f'transform="rotate({angle + 90} 0 -10)"/>')
    return s.svg()


def sprites():
    out = {"chest_wing": _wing(), "chest_glow": _glow()}
    for look, (body, band, treasure) in LOOKS.items():
        out[f"{look}_base"] = _base(f"{look}_base", body, band)
        out[f"{look}_lid"] = _lid(f"{look}_lid", body, band, False)
        out[f"{look}_lid_open"] = _lid(f"{look}_lid_open", body, band, True)
        out[f"{look}_inside"] = _inside(f"{look}_inside", treasure)
    return out
