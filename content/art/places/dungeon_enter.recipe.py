"""Pieces of the dungeon entry banner: two stone gate leaves that part to show the dungeon's emblem in a ring."""
from figure_paint import GOLD, INK, Sprite, ellipse, polygon, rounded_rect, star

STONE = ("#3c3650", "#5c5474", "#8c84a8")
WIDTH = 320
EMBLEMS = {
    "slime_field": ("#6cc83c", "slime"), "crystal_cave": ("#9070e0", "crystal"),
    "sunken_shrine": ("#2c8ca0", "shell"), "training_colossus": ("#e6ac48", "fist"),
}


def leaf(name, side):
    s = Sprite(name, (-4 if side > 0 else -WIDTH - 4, -150, WIDTH + 4 if side > 0 else 4, 150))
    x0, x1 = (0, WIDTH) if side > 0 else (-WIDTH, 0)
    s.piece(f"M{x0},-146 H{x1} V146 H{x0} Z", STONE, shift=(-3 * side, -4), width=3.4,
            detail="".join(f'<path d="M{x0},{y} H{x1}" stroke="{STONE[0]}" stroke-width="3"/>'
                           for y in range(-110, 146, 36)))
    for y in (-100, 0, 100):
        s.piece(rounded_rect(min(x0, x1) + 14, y - 8, WIDTH - 28, 16, 5), GOLD, width=2.6)
    return s.svg()


def ring(name):
    s = Sprite(name, (-110, -110, 110, 110))
    s.glow("#fff4c0", 0, 0, 110, 110, 0.9)
    s.piece(ellipse(0, 0, 82, 82), GOLD, shift=(-4, -5), width=4)
    s.add(f'<circle cx="0" cy="0" r="64" fill="#241838" stroke="{INK}" stroke-width="3"/>')
    for i in range(8):
        s.add(f'<g transform="rotate({i * 45})">')
        s.flat(polygon([(0, -92), (6, -80), (-6, -80)]), GOLD[1], width=2)
        s.add("</g>")
    return s.svg()


def emblem(name, colour, kind):
    s = Sprite(name, (-60, -60, 60, 60))
    ramp = (INK, colour, "#ffffff")
    s.glow(colour, 0, 0, 60, 60, 0.7)
    if kind == "slime":
        s.piece("M-36,24 Q-36,-30 0,-32 Q36,-30 36,24 Q0,32 -36,24 Z", ramp, shift=(3, -4))
        s.add(f'<ellipse cx="-12" cy="-2" rx="5" ry="7" fill="{INK}"/><ellipse cx="12" cy="-2" rx="5" ry="7" '
              f'fill="{INK}"/><path d="M-8,12 Q0,18 8,12" fill="none" stroke="{INK}" stroke-width="3"/>')
    elif kind == "crystal":
        for dx, h, w in ((-18, 50, 12), (0, 70, 15), (18, 44, 11)):
            s.piece(polygon([(dx - w, 34), (dx - w, 34 - h * 0.7), (dx, 34 - h), (dx + w, 34 - h * 0.7),
                             (dx + w, 34)]), ramp, shift=(3, -3), width=2.6)
    elif kind == "shell":
        s.piece("M-40,26 Q-44,-30 0,-38 Q44,-30 40,26 Q0,16 -40,26 Z", ramp, shift=(3, -4),
                detail="".join(f'<path d="M0,20 L{x},-34" stroke="#1c5c6c" stroke-width="3"/>'
                               for x in (-30, -15, 0, 15, 30)))
    else:
        s.piece(rounded_rect(-30, -26, 60, 52, 14), ramp, shift=(-3, -4), width=3,
                detail='<path d="M-14,-26V-4M0,-26V-4M14,-26V-4" stroke="#a86c26" stroke-width="3"/>')
        s.flat(star(0, 10, 10, 4, 5), "#fff7c8", width=2)
    return s.svg()


def sprites():
    out = {"enter_leaf_l": leaf("enter_leaf_l", -1), "enter_leaf_r": leaf("enter_leaf_r", 1),
           "enter_ring": ring("enter_ring")}
    for key, (colour, kind) in EMBLEMS.items():
        out[f"enter_emblem_{key}"] = emblem(f"enter_emblem_{key}", colour, kind)
    return out
