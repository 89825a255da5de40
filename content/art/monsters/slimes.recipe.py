"""The field dungeon's six slimes as frame sequences (idle, hop, atk, hit, die, land), plain and crowned for boss
floors, and the shadowless pivot at the ground point under the slime.

Frame names: slime_<colour>_<clip>_<n>, and slime_king_<colour>_<clip>_<n> for the crowned boss."""
from figure_paint import GOLD, INK, Sprite, blush, ellipse, fmt, star

SLIMES = {
    "green": (("#3c8c2c", "#6cc83c", "#c4f088"), "happy"),
    "blue": (("#1f5cb0", "#3c94f0", "#a8d8ff"), "sleepy"),
    "pink": (("#c0407c", "#f478b0", "#ffc8e0"), "cute"),
    "gold": (("#c08c14", "#f4c830", "#fff0a0"), "cheeky"),
    "purple": (("#5c2ca0", "#9058dc", "#d4b4ff"), "grumpy"),
    "red": (("#a01c24", "#e8403c", "#ffa090"), "fierce"),
    # the marsh's bog slime of the side view
    "bog": (("#4a5a24", "#7c8c3c", "#c0cc80"), "grumpy"),
}
# Side-view monsters drawn as slimes: table image -> slime colour.
SIDE_VIEW = {"marsh_bog_slime": "bog"}

# (width scale, height scale, lift above the ground, lean in degrees, face override)
CLIPS = {
    "idle": [(1.0, 1.0, 0, 0, None), (1.04, 0.96, 0, 0, None), (1.08, 0.92, 0, 0, None), (1.04, 0.96, 0, 0, None)],
    "hop": [(1.2, 0.8, 0, 0, None), (0.84, 1.2, 4, 0, None), (0.94, 1.08, 14, 0, None), (1.0, 1.0, 18, 0, None),
            (0.94, 1.1, 10, 0, None), (1.26, 0.74, 0, 0, None), (0.95, 1.06, 0, 0, None), (1.02, 0.98, 0, 0, None)],
    "atk": [(1.26, 0.72, 0, 0, "angry"), (0.8, 1.25, 6, -10, "angry"), (0.9, 1.12, 16, -18, "angry"),
            (1.3, 0.7, 2, -8, "angry"), (1.0, 1.0, 0, 0, None)],
    "hit": [(0.86, 1.14, 2, 8, "hurt"), (1.1, 0.9, 0, -4, "hurt")],
    # the field slime's landing after a leap: a heavy squash that springs back
    "land": [(1.38, 0.64, 0, 0, "angry"), (1.2, 0.8, 0, 0, None), (0.9, 1.12, 2, 0, None), (1.02, 0.98, 0, 0, None)],
    "die": [(1.1, 0.9, 0, 0, "hurt"), (1.3, 0.68, 0, 0, "hurt"), (1.6, 0.42, 0, 0, "out"), (1.8, 0.26, 0, 0, "out"),
            (1.9, 0.16, 0, 0, None)],
}
W, H = 26.0, 34.0


def _face(s, mood, ramp):
    if mood in ("happy", "angry", "fierce", "grumpy"):
        for x in (-9, 8):
            s.add(f'<ellipse cx="{x}" cy="-16" rx="4.2" ry="5.6" fill="{INK}"/>'
                  f'<circle cx="{x - 1.4}" cy="-18" r="1.8" fill="#fff"/>')
    if mood == "happy":
        s.line("M-5,-7Q0,-2 5,-7", width=2.4)
        blush(s, -15, -9, 3.4, 2)
        blush(s, 14, -9, 3.4, 2)
    elif mood == "sleepy":
        for x in (-9, 8):
            s.add(f'<path d="M{x - 5},-16Q{x},-12 {x + 5},-16" fill="none" stroke="{INK}" stroke-width="2.4"/>')
        s.add(f'<ellipse cx="0" cy="-7" rx="2.4" ry="2" fill="{INK}"/>')
    elif mood == "cute":
        for x in (-9, 8):
            s.add(f'<ellipse cx="{x}" cy="-16" rx="4.6" ry="6" fill="{INK}"/>'
                  f'<circle cx="{x - 1.5}" cy="-18.5" r="2" fill="#fff"/><circle cx="{x + 1.5}" cy="-13.5" r="1" '
                  f'fill="#fff"/>')
        s.line("M-4,-7Q-2,-4 0,-7Q2,-4 4,-7", width=2)
        blush(s, -15, -9, 4, 2.4)
        blush(s, 14, -9, 4, 2.4)
    elif mood == "cheeky":
        s.add(f'<ellipse cx="-9" cy="-16" rx="4.2" ry="5.6" fill="{INK}"/><circle cx="-10.4" cy="-18" r="1.8" '
              f'fill="#fff"/>')
        s.line("M4,-16Q8,-19 12,-16", width=2.4)
        s.line("M-5,-8Q0,-4 5,-8", width=2.2)
        s.flat("M0,-6Q1,0 4,-1Q5,-4 3,-7Z", "#e8587c", width=1.6)
    elif mood == "grumpy":
        s.line("M-14,-23L-5,-20M13,-23L4,-20", width=2.6)
        s.line("M-5,-5Q0,-9 5,-5", width=2.4)
    elif mood == "fierce":
        s.line("M-15,-24L-4,-19M14,-24L3,-19", width=2.8)
        s.flat("M-7,-8Q0,-4 7,-8Q0,-2 -7,-8Z", "#5c1420", width=1.8)
        s.flat("M-5,-7L-4,-4L-3,-6.5ZM3,-6.5L4,-4L5,-7Z", "#fff", width=1)
    elif mood == "angry":
        s.line("M-15,-24L-4,-19M14,-24L3,-19", width=2.8)
        s.flat(ellipse(0, -6, 3.4, 2.6), "#5c1420", width=1.8)
    elif mood == "hurt":
        s.line("M-13,-20L-6,-16L-13,-12M12,-20L5,-16L12,-12", width=2.6)
        s.flat(ellipse(0, -6, 3, 3.4), "#5c1420", width=1.8)
    elif mood == "out":
        s.line("M-12,-19L-6,-13M-12,-13L-6,-19M5,-19L11,-13M5,-13L11,-19", width=2.4)


TOPPERS = {"green": "sprout", "blue": "icicles", "red": "horns", "purple": "horns", "pink": "bow", "gold": "star",
           "bog": "sprout"}


def colour_of(ramp):
    return next(c for c, (r, _) in SLIMES.items() if r == ramp)


def _topper(s, colour, h):
    """What each slime wears on its top, so the six tell apart by shape as well as colour."""
    kind, top = TOPPERS[colour], -h
    if kind == "sprout":
        s.line(f"M0,{fmt(top + 2)} V{fmt(top - 8)}", colour="#3c8c2c", width=3)
        for side in (-1, 1):
            s.piece(f"M0,{fmt(top - 8)} Q{8 * side},{fmt(top - 18)} {14 * side},{fmt(top - 10)} "
                    f"Q{8 * side},{fmt(top - 4)} 0,{fmt(top - 8)} Z", ("#3c8c2c", "#6cc83c", "#c4f088"), width=2)
    elif kind == "icicles":
        for x, hh in ((-8, 9), (0, 13), (8, 9)):
            s.piece(f"M{x - 4},{fmt(top + 4)} L{x},{fmt(top - hh)} L{x + 4},{fmt(top + 4)} Z",
                    ("#7cc0f0", "#c8ecff", "#ffffff"), width=2)
    elif kind == "horns":
        for side in (-1, 1):
            s.piece(f"M{10 * side},{fmt(top + 6)} Q{16 * side},{fmt(top - 4)} {12 * side},{fmt(top - 10)} "
                    f"Q{8 * side},{fmt(top - 2)} {4 * side},{fmt(top + 3)} Z", ("#c8c0b0", "#f4f0e4", "#ffffff"),
                    width=2)
    elif kind == "bow":
        s.flat(f"M0,{fmt(top + 1)} L-12,{fmt(top - 7)} L-12,{fmt(top + 7)} Z M0,{fmt(top + 1)} L12,{fmt(top - 7)} "
               f"L12,{fmt(top + 7)} Z", "#ff5a9c", width=2)
        s.flat(ellipse(0, top + 1, 3.4, 3.4), "#ffd0e8", width=1.8)
    else:
        s.flat(star(0, top - 4, 9, 4, 5), "#fff07c", width=2)


def _frame(name, ramp, mood, crowned, sx, sy, lift, lean):
    s = Sprite(name, (-56, -76, 56, 8))
    w, h = W * sx, H * sy
    body = f"M{fmt(-w)},0 Q{fmt(-w)},{fmt(-h * 0.95)} 0,{fmt(-h)} Q{fmt(w)},{fmt(-h * 0.95)} {fmt(w)},0 Q0,{fmt(h * 0.16)} {fmt(-w)},0 Z"
    s.add(f'<g transform="translate(0 {fmt(-lift)}) rotate({fmt(lean)} 0 0)">')
    s.piece(body, ramp, shift=(3, -4),
            detail=f'<ellipse cx="{fmt(-w * 0.45)}" cy="{fmt(-h * 0.7)}" rx="{fmt(w * 0.22)}" ry="{fmt(h * 0.14)}" '
                   f'fill="#fff" opacity="0.85"/><path d="M{fmt(w * 0.6)},{fmt(-h * 0.5)} Q{fmt(w * 0.8)},'
                   f'{fmt(-h * 0.25)} {fmt(w * 0.7)},{fmt(-h * 0.05)}" fill="none" stroke="{ramp[2]}" '
                   f'stroke-width="2.4"/>')
    if mood:
        k = min(1.0, sy * 1.1)
        s.add(f'<g transform="translate(0 {fmt(-h * 0.5 + 16 * k)}) scale({fmt(min(1.15, sx))} {fmt(k)})">')
        _face(s, mood, ramp)
        s.add("</g>")
    if not crowned:
        _topper(s, colour_of(ramp), h)
    if crowned:
        cw = 22
        top = -h - 2
        d = (f"M{-cw / 2},{top + 4} L{-cw / 2},{top - 10} L{-cw / 4},{top - 4} L0,{top - 14} L{cw / 4},{top - 4} "
             f"L{cw / 2},{top - 10} L{cw / 2},{top + 4} Z")
        s.piece(d, GOLD, shift=(-2, -3), width=2.4)
        s.flat(ellipse(0, top - 2, 2.4, 2.4), "#e8453c", width=1.6)
    s.add("</g>")
    return s.svg()


def sprites():
    out = {}
    for colour, (ramp, mood) in SLIMES.items():
        for crowned in (False, True):
            prefix = f"slime_king_{colour}" if crowned else f"slime_{colour}"
            for clip, frames in CLIPS.items():
                for i, (sx, sy, lift, lean, face) in enumerate(frames):
                    name = f"{prefix}_{clip}_{i}"
                    face = mood if face is None and not (clip == "die" and i == len(frames) - 1) else face
                    if face == "angry" and mood in ("fierce", "grumpy"):
                        face = mood
                    out[name] = _frame(name, ramp, face, crowned and not (clip == "die" and i >= 3), sx, sy, lift,
                                       lean)
    return out
