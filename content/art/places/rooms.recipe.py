"""The title backdrop and logo, the forge interior, and the field dungeon's room pieces (floor tiles, walls, doors
and torches with their flame frames)."""
import math

from figure_paint import GOLD, INK, LEATHER, STEEL, WOOD, Sprite, ellipse, fmt, polygon, rounded_rect, star
from figure_scenery import bush, cloud, ridge, ridge_line, ridge_path, round_tree

BRICK = ("#6a2c24", "#9c4434", "#c8644c")
STONE = ("#4a4458", "#6c6480", "#948ca8")
FLOOR = ("#54506a", "#6c6884", "#8c88a4")
FLAME = [("#ff5a1c", "#ffa028", "#fff0a0")]


def _flame(s, x, y, k, phase):
    """A hand-drawn flame whose tips sway with `phase` (0..1)."""
    sway = math.sin(phase * math.tau) * 4 * k
    lean = math.cos(phase * math.tau) * 2 * k
    outer = (f"M{fmt(x - 12 * k)},{fmt(y)} Q{fmt(x - 16 * k)},{fmt(y - 16 * k)} {fmt(x - 6 * k + lean)},"
             f"{fmt(y - 26 * k)} Q{fmt(x - 4 * k)},{fmt(y - 16 * k)} {fmt(x + sway)},{fmt(y - 40 * k)} "
             f"Q{fmt(x + 6 * k)},{fmt(y - 20 * k)} {fmt(x + 9 * k - lean)},{fmt(y - 28 * k)} Q{fmt(x + 16 * k)},"
             f"{fmt(y - 12 * k)} {fmt(x + 12 * k)},{fmt(y)} Z")
    s.glow("#ff8a24", x, y - 18 * k, 34 * k, 34 * k, 0.8)
    s.flat(outer, "#ff6a1c", width=2.4)
    inner = (f"M{fmt(x - 6 * k)},{fmt(y)} Q{fmt(x - 8 * k)},{fmt(y - 10 * k)} {fmt(x - sway * 0.5)},"
             f"{fmt(y - 24 * k)} Q{fmt(x + 8 * k)},{fmt(y - 10 * k)} {fmt(x + 6 * k)},{fmt(y)} Z")
    s.flat(inner, "#ffc83a", width=0)
    s.flat(f"M{fmt(x - 3 * k)},{fmt(y)} Q{fmt(x)},{fmt(y - 14 * k)} {fmt(x + 3 * k)},{fmt(y)} Z", "#fff7c8", width=0)


def _bricks(s, x0, y0, w, h, ramp, bw=40, bh=20):
    s.add(f'<rect x="{x0}" y="{y0}" width="{w}" height="{h}" fill="{ramp[0]}"/>')
    row = 0
    y = y0
    while y < y0 + h:
        x = x0 - (bw / 2 if row % 2 else 0)
        while x < x0 + w:
            s.add(f'<rect x="{fmt(x + 1.5)}" y="{fmt(y + 1.5)}" width="{bw - 3}" height="{bh - 3}" rx="3" '
                  f'fill="{ramp[1]}"/><rect x="{fmt(x + 3)}" y="{fmt(y + 2.5)}" width="{bw - 10}" height="4" rx="2" '
                  f'fill="{ramp[2]}" opacity="0.5"/>')
            x += bw
        y += bh
        row += 1


# ---- title --------------------------------------------------------------------------------------------------

def title_top():
    s = Sprite("title_back_top", (-320, -569, 320, 0))
    sky = s.gradient([(0, "#2c6cd0"), (0.5, "#6cc0f0"), (0.85, "#ffe8b8"), (1, "#ffd490")])
    s.add(f'<rect x="-320" y="-569" width="640" height="569" fill="{sky}"/>')
    s.glow("#fff4c0", 120, -150, 220, 200, 0.9)
    for i in range(12):
        s.add(f'<path d="M120,-150 L{fmt(120 + 700 * math.cos(i * 0.52))},{fmt(-150 + 700 * math.sin(i * 0.52))} '
              f'L{fmt(120 + 700 * math.cos(i * 0.52 + 0.18))},{fmt(-150 + 700 * math.sin(i * 0.52 + 0.18))} Z" '
              f'fill="#fff8d8" opacity="0.14"/>')
    for x, y, k in ((-220, -470, 1.4), (-30, -520, 1.0), (210, -430, 1.6), (-150, -330, 1.1)):
        cloud(s, x, y, k)
    s.add('<g transform="translate(-320 0)">')
    far = ridge(-110, [(40, 2), (20, 5), (8, 9)], 5)
    s.flat(ridge_path(far, 2), "#8ca4d8", width=0)
    s.line(ridge_line(far), width=2.4, opacity=0.5)
    s.add("</g>")
    # castle on the far hill
    s.add('<g transform="translate(120 -150)">')
    for x, h in ((-40, 60), (-14, 90), (14, 70), (40, 56)):
        s.flat(rounded_rect(x - 12, -h, 24, h, 2), "#c8d0ec", width=2.4)
        s.flat(polygon([(x - 15, -h), (x, -h - 24), (x + 15, -h)]), "#5c74c8", width=2.4)
        s.flat(rounded_rect(x - 3, -h + 16, 6, 10, 3), "#ffd460", width=1.6)
    s.flat("M-52,0V-30H52V0Z", "#b8c0e0", width=2.4)
    s.flat("M-8,0V-16Q0,-24 8,-16V0Z", "#54301f", width=2)
    s.add("</g>")
    s.add('<g transform="translate(-320 0)">')
    near = ridge(-40, [(16, 2), (8, 5)], 9)
    s.flat(ridge_path(near, 2), "#6cb84c", width=0)
    s.line(ridge_line(near), width=2.6)
    s.add("</g>")
    return s.svg()


def title_bottom():
    s = Sprite("title_back_bottom", (-320, 0, 320, 569))
    grass = s.gradient([(0, "#6cb84c"), (0.5, "#4c9c3c"), (1, "#2c6c2c")])
    s.add(f'<rect x="-320" y="-1" width="640" height="570" fill="{grass}"/>')
    s.piece("M-40,0 Q-10,200 -120,569 H120 Q40,260 40,0Z", ("#b8864c", "#dcae6c", "#f8d8a0"), shift=(0, 0),
            outline=False)
    # the forge cottage
    s.add('<g transform="translate(170 170)">')
    s.piece("M-80,0V-70H80V0Z", ("#a08468", "#d8c0a0", "#f4e4c4"), shift=(-4, -3))
    s.piece("M-96,-66L0,-130L96,-66Z", BRICK, shift=(-3, -4))
    s.piece(rounded_rect(40, -150, 22, 56, 3), STONE, width=2.4)
    s.glow("#ff8a24", 51, -160, 30, 30, 0.7)
    s.flat("M-24,0V-44Q-24,-56 -12,-56H12Q24,-56 24,-44V0Z", LEATHER[1], width=2.6)
    s.glow("#ff8a24", 0, -22, 40, 30, 0.8)
    s.flat(rounded_rect(-66, -54, 28, 24, 3), "#ffc83a", width=2.4)
    s.line("M-52,-54V-30M-66,-42H-38", width=2.2)
    s.flat(rounded_rect(-10, -84, 20, 20, 10), GOLD[1], width=2.2)
    s.add("</g>")
    for x, y, k in ((-260, 120, 1.6), (-180, 80, 1.2), (280, 300, 1.8), (-280, 330, 2.0)):
        round_tree(s, x, y, k, ("#2c7c34", "#48a848", "#8cd860"))
    for x, y, k in ((-120, 200, 1.4), (80, 260, 1.2), (-220, 480, 2.2), (230, 500, 2.4), (-60, 420, 1.5)):
        bush(s, x, y, k, ("#1c5a30", "#2c7c3c", "#58b058"))
    for i in range(26):
        x, y = -300 + (i * 97) % 600, 40 + (i * 53) % 520
        s.add(f'<circle cx="{x}" cy="{y}" r="3" fill="{["#fff", "#ffd460", "#ff9cc0"][i % 3]}" stroke="{INK}" '
              f'stroke-width="1.2"/>')
    return s.svg()


def title_logo():
    s = Sprite("title_logo", (-270, -110, 270, 110))
    s.glow("#ffe478", 0, 0, 260, 110, 0.7)
    # crossed hammer and sword behind the word
    s.add('<g transform="rotate(-30)">')
    s.piece(rounded_rect(-6, -100, 12, 200, 5), WOOD, width=3)
    s.piece(rounded_rect(-34, -110, 68, 34, 6), STEEL, shift=(-3, -4), width=3)
    s.add("</g><g transform=\"rotate(30)\">")
    s.piece("M-7,80V-80L0,-100L7,-80V80Z", STEEL, shift=(-3, 0), width=3)
    s.piece(rounded_rect(-26, 54, 52, 10, 4), GOLD, width=3)
    s.add("</g>")
    fill = s.gradient([(0, "#fff7c8"), (0.4, "#ffd460"), (1, "#e07c28")])
    style = ('font-family="Noto Sans CJK KR, Noto Sans CJK JP, sans-serif" font-weight="900" font-size="104" '
             'text-anchor="middle"')
    s.add(f'<text x="0" y="38" {style} fill="none" stroke="{INK}" stroke-width="20" stroke-linejoin="round">'
          f'KELVAND</text>')
    s.add(f'<text x="0" y="38" {style} fill="{fill}" stroke="#a84c1c" stroke-width="4">KELVAND</text>')
    s.add(f'<text x="0" y="34" {style} fill="none" stroke="#fff" stroke-width="2" opacity="0.5">KELVAND</text>')
    for x, y in ((-236, -50), (226, -40), (190, 62)):
        s.flat(star(x, y, 14, 4), "#fff", width=0)
    return s.svg()


# ---- forge --------------------------------------------------------------------------------------------------

FORGE_BRICK = ("#2c1c1c", "#4a3030", "#6c4840")
FORGE_BRICK_SIZE = (48, 24)


def _forge_wall(s, left, width):
    """The forge's brick wall from `left` (a whole number of bricks from the room's edge, so the courses meet), with
    the soot at its top."""
    _bricks(s, left, -420, width, 420, FORGE_BRICK, *FORGE_BRICK_SIZE)
    shade = s.gradient([(0, "#140810", 0.6), (1, "#140810", 0)])
    s.add(f'<rect x="{left}" y="-420" width="{width}" height="120" fill="{shade}"/>')


def _forge_floor(s, left, width):
    floor = s.gradient([(0, "#3c2820"), (1, "#241812")])
    s.add(f'<rect x="{left}" y="-30" width="{width}" height="30" fill="{floor}"/>')


def forge_wall():
    """The bare wall and floor behind the room, three bricks wider on each side: squat screens show more of it."""
    s = Sprite("forge_wall", (-464, -420, 464, 0))
    _forge_wall(s, -464, 928)
    _forge_floor(s, -464, 928)
    return s.svg()


def forge_back():
    s = Sprite("forge_back", (-320, -420, 320, 0))
    _forge_wall(s, -320, 640)
    # hearth on the right
    s.add('<g transform="translate(200 -60)">')
    s.piece("M-90,60V-150Q-90,-230 0,-230Q90,-230 90,-150V60Z", BRICK, shift=(-4, -4), width=3)
    fire = s.gradient([(0, "#5c1414"), (0.5, "#d83c18"), (1, "#ffa028")])
    s.add(f'<path d="M-60,60V-120Q-60,-180 0,-180Q60,-180 60,-120V60Z" fill="{fire}" stroke="{INK}" '
          f'stroke-width="3"/>')
    s.piece(rounded_rect(-100, 20, 200, 40, 6), STONE, width=3)
    s.piece(rounded_rect(-40, -420 + 60, 80, 180, 4), BRICK, width=3)
    s.add("</g>")
    # tool rack and hanging tools
    s.piece(rounded_rect(-300, -330, 200, 14, 4), WOOD, width=2.6)
    for x in (-270, -220, -170, -130):
        s.line(f"M{x},-316V-290", colour=STEEL[1], width=3)
    s.piece(rounded_rect(-276, -292, 12, 40, 4), STEEL, width=2.2)
    s.piece("M-230,-292 L-210,-292 L-214,-250 L-226,-250 Z", STEEL, width=2.2)
    s.line("M-176,-292 L-166,-240 M-164,-292 L-174,-240", width=4)
    s.piece(ellipse(-130, -272, 16, 18), ("#1f3f8a", "#3f74d8", "#7cb0ff"), width=2.6)
    s.piece(ellipse(-130, -272, 5, 5), GOLD, width=2)
    # barrel with swords and a crate
    s.piece(rounded_rect(-300, -110, 70, 110, 16), WOOD, shift=(-4, -3), width=3,
            detail='<path d="M-300,-84H-230M-300,-26H-230" stroke="#54301f" stroke-width="5"/>')
    for x, a in ((-280, -12), (-254, 10)):
        s.add(f'<g transform="translate({x} -110) rotate({a})">')
        s.piece("M-3,0V-60L0,-68L3,-60V0Z", STEEL, width=2.2)
        s.piece(rounded_rect(-9, -4, 18, 5, 2), GOLD, width=2)
        s.add("</g>")
    s.piece(rounded_rect(-220, -70, 80, 70, 6), ("#5a3420", "#8a5430", "#c4844a"), width=3,
            detail='<path d="M-220,-70L-140,0M-140,-70L-220,0" stroke="#5a3420" stroke-width="4"/>')
    _forge_floor(s, -320, 640)
    return s.svg()


def forge_anvil():
    s = Sprite("forge_anvil", (-110, -130, 110, 4))
    s.piece("M-60,0L-50,-40H50L60,0Z", WOOD, shift=(-4, -3), width=3)
    s.piece("M-40,-40V-64H40V-40Z", STEEL, width=3)
    s.piece("M-96,-104Q-60,-96 -40,-92V-64H50Q76,-80 100,-104Q40,-124 -96,-104Z", ("#3c4454", "#69718a", "#b4c0d6"),
            shift=(-3, -5), width=3.2, detail='<path d="M-80,-108Q0,-118 90,-106" stroke="#eef3fa" stroke-width="4" '
                                               'fill="none"/>')
    s.flat(star(8, -84, 8, 3), "#dbe6f0", width=0)
    return s.svg()


def forge_fire(frame, frames=4):
    s = Sprite(f"forge_fire_{frame}", (-70, -100, 70, 6))
    phase = frame / frames
    for x, k, p in ((-30, 1.1, 0.0), (0, 1.6, 0.33), (30, 1.2, 0.66)):
        _flame(s, x, 0, k, phase + p)
    return s.svg()


def forge_glow():
    s = Sprite("forge_glow", (-200, -200, 200, 200))
    s.glow("#ff8a24", 0, 0, 200, 200, 0.85)
    return s.svg()


# ---- field dungeon room ------------------------------------------------------------------------------------

def floor_tile(i):
    s = Sprite(f"dungeon_floor_{i}", (-32, -32, 32, 32))
    s.add(f'<rect x="-32" y="-32" width="64" height="64" fill="{FLOOR[0]}"/>')
    s.add(f'<rect x="-30" y="-30" width="60" height="60" rx="6" fill="{FLOOR[1]}"/>')
    s.add(f'<rect x="-28" y="-29" width="48" height="5" rx="2.5" fill="{FLOOR[2]}" opacity="0.6"/>')
    if i == 1:
        s.line("M-18,-10L-6,0L-10,12M-6,0L8,4", colour=FLOOR[0], width=2)
    if i == 2:
        s.flat("M-20,20 a6,3 0 1 0 12,0 a6,3 0 1 0 -12,0Z", "#5ca048", width=0)
        s.flat("M8,-12 a8,6 0 1 0 16,0 a8,6 0 1 0 -16,0Z", FLOOR[0], width=0, opacity=0.5)
    return s.svg()


def wall_strip():
    s = Sprite("dungeon_wall", (-320, -160, 320, 0))
    _bricks(s, -320, -160, 640, 160, STONE, 64, 32)
    s.add(f'<rect x="-320" y="-16" width="640" height="16" fill="{STONE[0]}"/>')
    s.line("M-320,-16H320", width=3)
    for x in (-240, 240):
        s.piece(rounded_rect(x - 24, -140, 48, 80, 4), ("#3c1f6a", "#6a3ca8", "#a07ce8"), width=2.6)
        s.flat(polygon([(x - 24, -60), (x, -44), (x + 24, -60)]), "#6a3ca8", width=2.6)
        s.flat(star(x, -104, 10, 4, 5), GOLD[1], width=2)
    return s.svg()


def wall_side():
    s = Sprite("dungeon_wall_side", (-32, -32, 32, 32))
    _bricks(s, -32, -32, 64, 64, STONE, 32, 32)
    return s.svg()


def door(kind, frame, frames=4):
    """Frame 0 is shut; the leaves swing open over the frames (the back door leads on, the front door home)."""
    s = Sprite(f"door_{kind}_{frame}", (-64, -150, 64, 6))
    s.piece("M-60,0V-96Q-60,-146 0,-146Q60,-146 60,-96V0Z", STONE, shift=(-3, -4), width=3)
    inner = "M-42,0V-92Q-42,-128 0,-128Q42,-128 42,-92V0Z"
    glow = "#67f2ff" if kind == "back" else "#ffd460"
    open_part = frame / (frames - 1)
    s.flat(inner, "#140c20", width=2.4)
    if open_part > 0:
        s.glow(glow, 0, -60, 50 * open_part + 10, 70 * open_part + 10, 0.9)
        if kind == "front":
            for i in range(5):
                s.flat(rounded_rect(-34 + i * 3, -20 - i * 20, 68 - i * 6, 14, 2), STONE[2], width=2)
    w = 42 * (1 - open_part * 0.8)
    for side in (-1, 1):
        x_hinge = 42 * side
        x_edge = x_hinge - side * w
        top = -92 - 36 * (1 - open_part * 0.5)
        d = f"M{fmt(x_hinge)},0 V-92 Q{fmt(x_hinge)},{fmt(top)} {fmt(x_edge)},{fmt(top + 8)} V0 Z"
        s.piece(d, WOOD, shift=(-2 * side, -3), width=2.6,
                detail=f'<path d="M{fmt(x_hinge)},-30H{fmt(x_edge)}M{fmt(x_hinge)},-80H{fmt(x_edge)}" '
                       f'stroke="{STEEL[0]}" stroke-width="5"/>')
    if frame == 0:
        s.piece(rounded_rect(-10, -64, 20, 18, 4), GOLD, width=2.4)
        s.add(f'<path d="M-6,-64V-72Q0,-80 6,-72V-64" fill="none" stroke="{INK}" stroke-width="3"/>')
    s.flat(ellipse(0, -140, 10, 9), "#f4f0e4" if kind == "back" else "#67f2ff", width=2.4)
    return s.svg()


def torch(frame, frames=4):
    s = Sprite(f"torch_{frame}", (-28, -80, 28, 20))
    s.piece("M-8,16L-10,-10H10L8,16Z", WOOD, width=2.4)
    s.piece(rounded_rect(-13, -16, 26, 10, 3), STEEL, width=2.4)
    _flame(s, 0, -14, 0.9, frame / frames)
    return s.svg()


def brazier(frame, frames=4):
    s = Sprite(f"brazier_{frame}", (-40, -96, 40, 4))
    s.piece("M-10,0L-6,-40H6L10,0Z", STEEL, width=2.4)
    s.piece(rounded_rect(-20, -4, 40, 6, 2), STEEL, width=2.2)
    s.piece("M-30,-40Q-28,-58 0,-58Q28,-58 30,-40Z", GOLD, width=2.6)
    _flame(s, 0, -54, 1.1, frame / frames)
    return s.svg()


def props():
    """Set dressing for the room's edges: barrel, clay pots, bones, glowing mushrooms and rubble."""
    out = {}
    s = Sprite("dungeon_barrel", (-22, -50, 22, 4))
    s.piece(rounded_rect(-18, -46, 36, 46, 10), WOOD, shift=(-3, -3), width=3,
            detail='<path d="M-18,-34H18M-18,-12H18" stroke="#54301f" stroke-width="4"/>')
    s.flat(ellipse(0, -46, 16, 4), "#5a3420", width=2.4)
    out[s.name] = s.svg()
    s = Sprite("dungeon_pot", (-18, -34, 18, 4))
    s.piece("M-8,-30H8V-26Q16,-20 14,-8Q10,2 0,2Q-10,2 -14,-8Q-16,-20 -8,-26Z", ("#8c4a2c", "#c8784c", "#f0b080"),
            shift=(-2, -3), width=2.6, detail='<path d="M-13,-14Q0,-10 13,-14" stroke="#8c4a2c" stroke-width="2.4"/>')
    out[s.name] = s.svg()
    s = Sprite("dungeon_bones", (-26, -16, 26, 4))
    s.piece(ellipse(-12, -8, 8, 7), ("#c8c0b0", "#f4f0e4", "#ffffff"), width=2.4)
    s.add(f'<circle cx="-15" cy="-9" r="2" fill="{INK}"/><circle cx="-9" cy="-9" r="1.8" fill="{INK}"/>')
    s.line("M0,-2L20,-8", colour=INK, width=6)
    s.line("M0,-2L20,-8", colour="#f4f0e4", width=3)
    out[s.name] = s.svg()
    s = Sprite("dungeon_mushrooms", (-22, -26, 22, 4))
    for x, h, k in ((-10, 14, 1.0), (4, 20, 1.3), (14, 10, 0.8)):
        s.glow("#67f2ff", x, -h, 12 * k, 10 * k, 0.7)
        s.flat(f"M{x - 2},0 V{-h} h4 V0 Z", "#e4f4f0", width=1.8)
        s.piece(f"M{x - 9 * k},{-h} Q{x},{-h - 12 * k} {x + 9 * k},{-h} Z", ("#1c8c9c", "#38c8d8", "#a8f4ff"), width=2)
    out[s.name] = s.svg()
    s = Sprite("dungeon_rubble", (-26, -16, 26, 4))
    for x, y, r in ((-14, -4, 8), (2, -6, 10), (16, -3, 6)):
        s.piece(polygon([(x - r, y + 4), (x - r * 0.6, y - r * 0.6), (x + r * 0.4, y - r * 0.8), (x + r, y + 4)]),
                STONE, width=2.2)
    s.flat("M-24,2 q4,-6 8,0 z", "#5ca048", width=1.4)
    out[s.name] = s.svg()
    return out


def sprites():
    out = {"title_back_top": title_top(), "title_back_bottom": title_bottom(), "title_logo": title_logo(),
           "forge_back": forge_back(), "forge_wall": forge_wall(), "forge_anvil": forge_anvil(),
           "forge_glow": forge_glow(),
           "dungeon_wall": wall_strip(), "dungeon_wall_side": wall_side()}
    for i in range(4):
        out[f"forge_fire_{i}"] = forge_fire(i)
        out[f"door_back_{i}"] = door("back", i)
        out[f"door_front_{i}"] = door("front", i)
        out[f"torch_{i}"] = torch(i)
        out[f"brazier_{i}"] = brazier(i)
    for i in range(3):
        out[f"dungeon_floor_{i}"] = floor_tile(i)
    out.update(props())
    return out
