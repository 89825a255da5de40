"""Effect sprites and frame sequences for the particle systems and animators: forge sparks, level-up and rank-up
bursts, slashes, hits and explosions, the spirit's missile, laser and meteors, the bombs, the auras, and the damage
digits in three styles with the "critical" and "miss" marks.

Sequences are named <effect>_<frame>, frame 0 first."""
import math

from figure_paint import GOLD, INK, STEEL, Sprite, ellipse, fmt, polygon, star

FRAMES = 6
# Aura chains by the aura items' names; each has three tiers (low, middle and top grades) that grow in size and
# brightness, and the tiers of the top grades add a second ring.
AURAS = {"ember": "#ff7424", "tide": "#4cc8ff", "gale": "#7ce05c"}
AURA_TIERS = 3
DIGIT_STYLE = {
    # style: (fill stops, outline, size)
    "normal": ([(0, "#ffffff"), (1, "#e8ecf4")], INK, 34),
    "critical": ([(0.2, "#fff690"), (0.8, "#ff9020")], "#5c1c0c", 44),
    "hero": ([(0, "#ffb0a0"), (1, "#ff3c3c")], "#3c0c0c", 34),
}
FONT = 'font-family="Noto Sans CJK KR, Noto Sans CJK JP, sans-serif" font-weight="900" text-anchor="middle"'


def _arc(cx, cy, r, a0, a1):
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    large = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{fmt(x0)},{fmt(y0)} A{fmt(r)},{fmt(r)} 0 {large} {sweep} {fmt(x1)},{fmt(y1)}"


def spark(name, colour, length):
    s = Sprite(name, (-length / 2 - 4, -6, length / 2 + 4, 6))
    s.glow(colour, 0, 0, length / 2 + 4, 6, 0.9)
    s.flat(f"M{fmt(-length / 2)},0 Q0,-2.6 {fmt(length / 2)},0 Q0,2.6 {fmt(-length / 2)},0 Z", "#fff7c8", width=0)
    return s.svg()


def twinkle(name, colour, r):
    s = Sprite(name, (-r - 4, -r - 4, r + 4, r + 4))
    s.glow(colour, 0, 0, r + 4, r + 4, 0.8)
    s.flat(star(0, 0, r, r * 0.22), "#ffffff", width=0)
    return s.svg()


def burst(prefix, colour, rays, frames=FRAMES, size=90, ring=True, star_core=False):
    out = {}
    for f in range(frames):
        t = (f + 1) / (frames + 1)
        s = Sprite(f"{prefix}_{f}", (-size, -size, size, size))
        fade = 1 - t ** 1.5
        s.glow(colour, 0, 0, size * (0.4 + 0.6 * t), size * (0.4 + 0.6 * t), 0.9 * fade)
        if ring:
            r = size * (0.2 + 0.75 * t)
            s.add(f'<circle cx="0" cy="0" r="{fmt(r)}" fill="none" stroke="{colour}" '
                  f'stroke-width="{fmt(10 * (1 - t) + 2)}" opacity="{fmt(fade)}"/>')
            s.add(f'<circle cx="0" cy="0" r="{fmt(r)}" fill="none" stroke="#fff" stroke-width="{fmt(3 * (1 - t) + 1)}"'
                  f' opacity="{fmt(fade)}"/>')
        for i in range(rays):
            a = math.tau * i / rays + 0.3
            r0, r1 = size * (0.1 + 0.5 * t), size * (0.35 + 0.6 * t)
            w = 5 * (1 - t) + 1
            x0, y0, x1, y1 = r0 * math.cos(a), r0 * math.sin(a), r1 * math.cos(a), r1 * math.sin(a)
            nx, ny = -math.sin(a) * w, math.cos(a) * w
            s.add(f'<path d="M{fmt(x0 + nx)},{fmt(y0 + ny)} L{fmt(x1)},{fmt(y1)} L{fmt(x0 - nx)},{fmt(y0 - ny)} Z" '
                  f'fill="#fff7c8" opacity="{fmt(fade)}"/>')
        if star_core:
            k = 1 - abs(0.35 - t) * 1.2
            s.flat(star(0, 0, size * 0.45 * k, size * 0.12 * k, 5), GOLD[2], width=2.4 if k > 0.3 else 0,
                   opacity=max(0.0, fade))
        out[s.name] = s.svg()
    return out


def slash(prefix, core, edge, frames=5, r=70, width=26):
    """A crescent smear that sweeps down and fades: the hero's blade arc."""
    out = {}
    for f in range(frames):
        t = (f + 1) / (frames + 1)
        s = Sprite(f"{prefix}_{f}", (-r - 20, -r - 20, r + 20, r + 20))
        a1 = -80 + 170 * min(1.0, t * 1.6)
        a0 = max(-80, a1 - 150 + 140 * max(0.0, t - 0.4))
        fade = 1 - max(0.0, t - 0.5) * 2
        w = width * (1 - 0.6 * t)
        outer = _arc(0, 0, r, a0, a1)
        inner_r = r - w
        x1, y1 = inner_r * math.cos(math.radians(a1)), inner_r * math.sin(math.radians(a1))
        d = outer + f" Q{fmt((r - w * 0.3) * math.cos(math.radians(a1 + 6)))},{fmt((r - w * 0.3) * math.sin(math.radians(a1 + 6)))} {fmt(x1)},{fmt(y1)} " + \
            _arc(0, 0, inner_r, a1, a0).replace("M", "L", 1) + " Z"
        fill = s.gradient([(0, edge, 0), (0.6, edge, 0.8), (1, core, 1)], x2=1, y2=0)
        s.add(f'<path d="{d}" fill="{fill}" opacity="{fmt(fade)}"/>')
        s.add(f'<path d="{outer}" fill="none" stroke="#ffffff" stroke-width="{fmt(3 * (1 - t) + 1)}" '
              f'opacity="{fmt(fade)}"/>')
        out[s.name] = s.svg()
    return out


def hit(prefix, colour, frames=5, size=44):
    out = {}
    for f in range(frames):
        t = (f + 1) / (frames + 1)
        s = Sprite(f"{prefix}_{f}", (-size, -size, size, size))
        fade = 1 - t
        k = 0.5 + 0.6 * math.sin(min(1.0, t * 1.6) * math.pi / 2)
        s.glow(colour, 0, 0, size * k, size * k, fade)
        s.flat(star(0, 0, size * 0.9 * k, size * 0.3 * k, 8, 0.2), "#fff7c8", width=2.4 * fade + 0.5,
               opacity=fade)
        s.flat(star(0, 0, size * 0.5 * k, size * 0.16 * k, 4), "#ffffff", width=0, opacity=fade)
        out[s.name] = s.svg()
    return out


def explosion(prefix, frames=7, size=80, smoke=False):
    out = {}
    for f in range(frames):
        t = (f + 1) / (frames + 1)
        s = Sprite(f"{prefix}_{f}", (-size, -size, size, size))
        fade = 1 - max(0.0, t - 0.45) / 0.55
        s.glow("#ffffff" if smoke else "#ff8a24", 0, 0, size * (0.5 + 0.5 * t), size * (0.5 + 0.5 * t), fade)
        puffs = [(0, 0, 34), (-24, 10, 22), (24, 8, 24), (-10, -22, 22), (16, -20, 20), (0, 22, 18)]
        for i, (x, y, r) in enumerate(puffs):
            grow = 0.4 + 0.9 * t
            colour = "#ffd460" if t < 0.3 else ("#ff8a24" if t < 0.6 else "#6c5c64")
            if smoke:
                colour = "#f4f0fa" if t < 0.5 else "#b8b0c8"
            s.flat(ellipse(x * grow, y * grow - t * 14, r * grow, r * grow), colour, width=2.6 * fade,
                   opacity=max(0.0, fade))
            if t < 0.6:
                s.flat(ellipse(x * grow - r * 0.3, y * grow - t * 14 - r * 0.3, r * grow * 0.4, r * grow * 0.35),
                       "#fff7c8", width=0, opacity=fade)
        out[s.name] = s.svg()
    return out


def missile(name, colour, k):
    s = Sprite(name, (-60 * k, -18 * k, 20 * k, 18 * k))
    trail = s.gradient([(0, colour, 0), (1, colour, 0.9)], x2=1, y2=0)
    s.add(f'<path d="M{fmt(-58 * k)},0 Q{fmt(-20 * k)},{fmt(-12 * k)} 0,{fmt(-8 * k)} V{fmt(8 * k)} '
          f'Q{fmt(-20 * k)},{fmt(12 * k)} {fmt(-58 * k)},0 Z" fill="{trail}"/>')
    s.glow(colour, 0, 0, 20 * k, 18 * k, 0.9)
    s.piece(ellipse(0, 0, 10 * k, 8 * k), (colour, "#fff7c8", "#ffffff"), shift=(-1, -2), width=2.4)
    return s.svg()


def bomb(name, k, fuse_colour):
    s = Sprite(name, (-22 * k, -30 * k, 22 * k, 22 * k))
    s.piece(ellipse(0, 0, 18 * k, 18 * k), ("#1c1824", "#35303f", "#6c6480"), shift=(-3, -4), width=3,
            detail=f'<ellipse cx="{fmt(-6 * k)}" cy="{fmt(-7 * k)}" rx="{fmt(5 * k)}" ry="{fmt(3.5 * k)}" '
                   f'fill="#fff" opacity="0.7"/>')
    s.piece(f"M{fmt(-5 * k)},{fmt(-16 * k)} h{fmt(10 * k)} v{fmt(-6 * k)} h{fmt(-10 * k)} Z", STEEL, width=2.2)
    s.line(f"M0,{fmt(-22 * k)} Q{fmt(6 * k)},{fmt(-28 * k)} {fmt(10 * k)},{fmt(-26 * k)}", colour="#c4844a",
           width=2.6)
    s.flat(star(10 * k, -26 * k, 6, 2), fuse_colour, width=0)
    return s.svg()


def laser(prefix):
    out = {}
    s = Sprite(f"{prefix}_beam", (0, -26, 400, 26))
    s.add('<rect x="0" y="-26" width="400" height="52" fill="#67f2ff" opacity="0.25"/>')
    s.add('<rect x="0" y="-14" width="400" height="28" rx="14" fill="#67f2ff" opacity="0.7"/>')
    s.add('<rect x="0" y="-6" width="400" height="12" rx="6" fill="#ffffff"/>')
    out[s.name] = s.svg()
    for f in range(4):
        s = Sprite(f"{prefix}_muzzle_{f}", (-34, -34, 34, 34))
        s.glow("#67f2ff", 0, 0, 34, 34, 1.0)
        s.flat(star(0, 0, 22 + 6 * (f % 2), 6, 6, f * 0.3), "#ffffff", width=0)
        out[s.name] = s.svg()
    return out


def meteor(name):
    s = Sprite(name, (-30, -30, 80, 30))
    trail = s.gradient([(0, "#ff7424", 0.95), (1, "#ff7424", 0)], x2=1, y2=0)
    s.add(f'<path d="M0,-16 Q40,-14 78,-2 Q40,14 0,16 Z" fill="{trail}"/>')
    s.add('<path d="M0,-8 Q30,-6 60,0 Q30,6 0,8 Z" fill="#ffe478" opacity="0.8"/>')
    s.glow("#ff8a24", 0, 0, 30, 30, 0.9)
    s.piece(polygon([(-16, -4), (-8, -15), (6, -14), (15, -3), (10, 12), (-6, 14), (-15, 6)]),
            ("#3c1c14", "#6c3c28", "#a8683a"), shift=(-2, -3), width=2.8,
            detail='<path d="M-6,-4L2,2L8,-6" stroke="#ffa028" stroke-width="2.4" fill="none"/>')
    return s.svg()


def aura(chain, colour, tier):
    """Ring on the ground, rising column and floating mote of one aura tier (1..AURA_TIERS)."""
    out = {}
    k = 0.85 + 0.15 * tier
    prefix = f"fx_aura_{chain}_{tier}"
    s = Sprite(f"{prefix}_ring", (-70 * k, -24 * k, 70 * k, 24 * k))
    s.glow(colour, 0, 0, 70 * k, 24 * k, 0.6 + 0.15 * tier)
    for r in ([52] if tier < AURA_TIERS else [52, 38]):
        s.add(f'<ellipse cx="0" cy="0" rx="{fmt(r * k)}" ry="{fmt(r * k * 0.27)}" fill="none" stroke="{colour}" '
              f'stroke-width="{fmt(3 + tier)}" opacity="0.9"/><ellipse cx="0" cy="0" rx="{fmt(r * k)}" '
              f'ry="{fmt(r * k * 0.27)}" fill="none" stroke="#fff" stroke-width="1.6" opacity="0.9"/>')
    out[s.name] = s.svg()
    s = Sprite(f"{prefix}_column", (-50 * k, -130 * k, 50 * k, 4))
    fill = s.gradient([(0, colour, 0), (0.6, colour, 0.2 + 0.1 * tier), (0.9, colour, 0.5 + 0.1 * tier), (1, colour, 0)])
    s.add(f'<path d="M{fmt(-44 * k)},0 Q{fmt(-50 * k)},{fmt(-60 * k)} {fmt(-30 * k)},{fmt(-126 * k)} '
          f'H{fmt(30 * k)} Q{fmt(50 * k)},{fmt(-60 * k)} {fmt(44 * k)},0 Z" fill="{fill}"/>')
    out[s.name] = s.svg()
    s = Sprite(f"{prefix}_mote", (-10, -10, 10, 10))
    s.glow(colour, 0, 0, 10, 10, 1.0)
    if tier == AURA_TIERS:
        s.flat(star(0, 0, 6, 1.6), "#fff", width=0)
    else:
        s.add('<circle cx="0" cy="0" r="2.6" fill="#fff"/>')
    out[s.name] = s.svg()
    return out


def glyph(style, char, name):
    stops, outline, size = DIGIT_STYLE[style]
    w = size * (0.72 if char not in "+-" else 0.6)
    s = Sprite(name, (-w / 2 - 4, -size * 0.8, w / 2 + 4, size * 0.3))
    fill = s.gradient(stops)
    text = {"plus": "+", "minus": "-"}.get(char, char)
    s.add(f'<text x="0" y="{fmt(size * 0.15)}" {FONT} font-size="{size}" fill="none" stroke="{outline}" '
          f'stroke-width="{fmt(size * 0.2)}" stroke-linejoin="round">{text}</text>')
    s.add(f'<text x="0" y="{fmt(size * 0.15)}" {FONT} font-size="{size}" fill="{fill}">{text}</text>')
    return s.svg()


def word(name, text, stops, outline, size):
    w = size * 0.62 * len(text) + 20
    s = Sprite(name, (-w / 2, -size * 0.85, w / 2, size * 0.35))
    fill = s.gradient(stops)
    s.add(f'<text x="0" y="{fmt(size * 0.15)}" {FONT} font-size="{size}" fill="none" stroke="{outline}" '
          f'stroke-width="{fmt(size * 0.22)}" stroke-linejoin="round">{text}</text>')
    s.add(f'<text x="0" y="{fmt(size * 0.15)}" {FONT} font-size="{size}" fill="{fill}">{text}</text>')
    return s.svg()


def sprites():
    out = {}
    for i, (colour, length) in enumerate((("#ffa028", 18), ("#ffd460", 12), ("#ff7424", 24))):
        out[f"fx_spark_{i}"] = spark(f"fx_spark_{i}", colour, length)
    out["fx_twinkle"] = twinkle("fx_twinkle", "#ffe478", 10)
    out["fx_twinkle_blue"] = twinkle("fx_twinkle_blue", "#67f2ff", 10)
    out["fx_ember"] = twinkle("fx_ember", "#ff7424", 5)
    out.update(burst("fx_levelup", "#67f2ff", 10, size=90))
    out.update(burst("fx_rankup", "#ffd460", 14, size=120, star_core=True))
    out.update(burst("fx_tap", "#ffe478", 6, frames=4, size=40))
    # weapon hits by line: the sword's arc, the halberd's wide sweep, the hammer's shock ring
    out.update(slash("hit_sword", "#ffffff", "#b4ecff"))
    out.update(slash("hit_halberd", "#fff7c8", "#9cf4ff", r=96, width=30))
    out.update(burst("hit_hammer", "#ffd460", 8, frames=5, size=70))
    # shield bashes by line: round, kite and tower
    out.update(hit("hit_round", "#7cb0ff", frames=4))
    out.update(hit("hit_tri", "#ff7060", frames=4))
    out.update(burst("hit_tower", "#b4c0d6", 6, frames=4, size=54))
    out.update(slash("fx_slash_critical", "#fff7c8", "#ffb052", r=90, width=34))
    out.update(hit("hit_spark", "#ffe478"))
    out.update(hit("fx_hit_critical", "#ff8a24", size=64))
    out.update(hit("fx_hit_magic", "#67f2ff"))
    out.update(explosion("enemy_dead", smoke=True))
    out.update(burst("fx_skill_cast", "#bc48ff", 12, frames=5, size=60))
    for i, size in enumerate((70, 95, 125), start=1):
        out.update(explosion(f"player_boom_{i}", size=size))
    out["fx_skill_magic_missile"] = missile("fx_skill_magic_missile", "#67f2ff", 1.0)
    out["enemy_spit"] = missile("enemy_spit", "#7ce05c", 0.8)
    out["enemy_fireball"] = missile("enemy_fireball", "#ff7424", 1.0)
    out["boss_bolt"] = missile("boss_bolt", "#bc48ff", 1.3)
    for i, (colour, k) in enumerate((("#ffb052", 0.8), ("#ff7424", 1.0), ("#ff4040", 1.25)), start=1):
        out[f"player_missile_{i}"] = missile(f"player_missile_{i}", colour, k)
    out.update(laser("fx_skill_atomic_ray"))
    out["fx_skill_meteor_rain"] = meteor("fx_skill_meteor_rain")
    out.update(burst("fx_skill_meteor_rain_impact", "#ff8a24", 8, frames=5, size=70))
    for chain, colour in AURAS.items():
        for tier in range(1, AURA_TIERS + 1):
            out.update(aura(chain, colour, tier))
    for style in DIGIT_STYLE:
        for char in [str(d) for d in range(10)] + ["plus", "minus"]:
            name = f"font_{style}_{char}"
            out[name] = glyph(style, char, name)
    out["critical_font"] = word("critical_font", "CRITICAL!", [(0.2, "#fff690"), (0.8, "#ff9020")], "#5c1c0c", 40)
    out["miss"] = word("miss", "MISS", [(0, "#ffffff"), (1, "#b8c4d8")], INK, 30)
    return out
