"""Side-view landscapes in parallax layers, each 640 units wide and tiling seamlessly when scrolled.

Per map (named as the stage tables name it): `<map>_sky` (a narrow gradient strip the scene stretches), `<map>_high`
(the band of high sky a tall screen shows over the clouds, its top a little past the screen's edge), `<map>_clouds`, `<map>_far`,
`<map>_mid`, `<map>_near` (foreground props) and `<map>_ground` (the strip the fighters stand on, its top
edge at the pivot). Every layer's pivot is its bottom middle except the ground's, which is its top middle."""
import random

from figure_paint import INK, Sprite, fmt
from figure_scenery import (WIDTH, bush, cactus, cloud, crystal, dead_tree, palm, pine, reeds, ridge, ridge_line,
                            ridge_path, rock, round_tree, scatter, tombstone, tower)

GREEN = ("#2c7c34", "#48a848", "#8cd860")
DARK_GREEN = ("#1c5a30", "#2c7c3c", "#58b058")
SAND = ("#b8863c", "#e0b060", "#fbe0a0")
SNOW = ("#a8c0dc", "#dce8f8", "#ffffff")
ROCK = ("#5c5468", "#867c94", "#b8b0c8")
LAVA_ROCK = ("#2c1c24", "#4a3038", "#7c5058")
PURPLE = ("#3c2c68", "#5c4498", "#8c74d0")
TEAL = ("#1c5c5c", "#2c8c84", "#68c8b8")
AUTUMN = ("#a04c1c", "#e07c28", "#ffc060")

THEMES = {
    "field_meadow": {"sky": ["#3c9cec", "#8cd8f8", "#fff4d0"], "far": ("#6c8cc8", "#94b4e4"), "snowcaps": True,
               "mid": ("round", GREEN), "hills": "#5cb04c", "near": ("bush", DARK_GREEN),
               "ground": ("#3c9c3c", "#7ccc48", "#8c5a30", "#b07848")},
    "field_forest": {"sky": ["#4ca4d8", "#a8e0f0", "#f0f8d8"], "far": ("#3c6c7c", "#5c8c94"), "snowcaps": False,
               "mid": ("pine", DARK_GREEN), "hills": "#2c7c4c", "near": ("bush", GREEN),
               "ground": ("#2c7c34", "#5cac3c", "#6c4428", "#8c5a30")},
    "dungeon_training_ground": {"sky": ["#e8a05c", "#f8d498", "#fff0d0"], "far": ("#a0646c", "#c4888c"), "snowcaps": False,
               "mid": ("round", AUTUMN), "hills": "#c88038", "near": ("bush", AUTUMN),
               "ground": ("#a86c24", "#dca040", "#6c4428", "#8c5a30")},
    "field_canyon": {"sky": ["#f0a048", "#f8d080", "#fff4d8"], "far": ("#c47c4c", "#e0a070"), "snowcaps": False,
               "mid": ("cactus", GREEN), "hills": "#e4b468", "near": ("rock", SAND),
               "ground": ("#c8903c", "#f0c068", "#b07c3c", "#d8a058")},
    "field_glacier": {"sky": ["#6c9cd8", "#b8d8f4", "#f4f8ff"], "far": ("#8ca4cc", "#b8cce8"), "snowcaps": True,
             "mid": ("snowpine", DARK_GREEN), "hills": "#e8f0fc", "near": ("rock", SNOW),
             "ground": ("#b8cce4", "#f4f8ff", "#7c8cac", "#a0b0cc")},
    "dungeon_sunken_shrine": {"sky": ["#2c9ce8", "#80d8f8", "#e8fcff"], "far": ("#3c8cc8", "#68b8e8"), "snowcaps": False,
              "mid": ("palm", GREEN), "hills": "#f4d890", "near": ("rock", ROCK),
              "ground": ("#e0b868", "#fce0a0", "#c8985c", "#e8c080")},
    "field_marsh": {"sky": ["#4c6c68", "#8cb0a0", "#d8e8c8"], "far": ("#3c5c54", "#5c7c6c"), "snowcaps": False,
              "mid": ("dead", "#4a3c40"), "hills": "#4c7c54", "near": ("reeds", GREEN),
              "ground": ("#3c5c34", "#6c8c44", "#4a3c2c", "#6c5a3c")},
    "field_volcano": {"sky": ["#3c1c2c", "#a03c2c", "#f8904c"], "far": ("#2c1c24", "#4a2c34"), "snowcaps": False,
                "mid": ("rock", LAVA_ROCK), "hills": "#3c2830", "near": ("rock", LAVA_ROCK),
                "ground": ("#4a2c2c", "#7c3c2c", "#2c1c1c", "#4a2c2c"), "lava": True},
    "field_sky": {"sky": ["#8cc8f8", "#d4ecff", "#fff8f0"], "far": ("#d8e4f8", "#f0f4ff"), "snowcaps": False,
                  "mid": ("round", ("#c86ca0", "#f098c8", "#ffd0e8")), "hills": "#e8f0ff", "near": ("bush", SNOW),
                  "ground": ("#c8d8f0", "#ffffff", "#a8c0e4", "#d4e2f8")},
    "field_abyss": {"sky": ["#0c0818", "#24143c", "#4c2c5c"], "far": ("#1c1030", "#2c1c48"), "snowcaps": False,
                    "mid": ("crystal", TEAL), "hills": "#241838", "near": ("dead", "#4c2c5c"),
                    "ground": ("#2c1c3c", "#44305c", "#1c1028", "#2c1c3c"), "moon": True},
    "field_citadel": {"sky": ["#3c2c5c", "#a0607c", "#f8b088"], "far": ("#4c3c5c", "#6c5474"), "snowcaps": False,
                      "mid": ("tower", ROCK), "hills": "#5c4c68", "near": ("rock", ROCK),
                      "ground": ("#5c5468", "#867c94", "#3c3448", "#5c5468")},
    # dungeons
    "dungeon_crystal_cave": {"sky": ["#140c20", "#2c1c44", "#4c3468"], "far": ("#241838", "#382850"), "snowcaps": False,
             "mid": ("crystal", PURPLE), "hills": "#2c2044", "near": ("crystal", TEAL),
             "ground": ("#3c3050", "#5c4c74", "#2c2438", "#3c3050"), "ceiling": True},
    "field_ruins": {"sky": ["#1c1c2c", "#3c3c58", "#6c6c8c"], "far": ("#2c2c40", "#44445c"), "snowcaps": False,
              "mid": ("tomb", ROCK), "hills": "#34344c", "near": ("dead", "#3c3448"),
              "ground": ("#44405c", "#6c6884", "#2c2838", "#44405c"), "moon": True},
}

PROPS = {
    "round": lambda s, x, y, k, v, ramp: round_tree(s, x, y, k * 1.1, ramp),
    "pine": lambda s, x, y, k, v, ramp: pine(s, x, y, k, ramp),
    "snowpine": lambda s, x, y, k, v, ramp: pine(s, x, y, k, ramp, snow=True),
    "cactus": lambda s, x, y, k, v, ramp: cactus(s, x, y, k, ramp),
    "palm": lambda s, x, y, k, v, ramp: palm(s, x, y, k, ramp),
    "dead": lambda s, x, y, k, v, ramp: dead_tree(s, x, y, k * 1.2, ramp if isinstance(ramp, str) else ramp[1]),
    "rock": lambda s, x, y, k, v, ramp: rock(s, x, y, k * 1.3, ramp),
    "crystal": lambda s, x, y, k, v, ramp: crystal(s, x, y, k, ramp),
    "tomb": lambda s, x, y, k, v, ramp: tombstone(s, x, y, k * 1.2, ramp),
    "bush": lambda s, x, y, k, v, ramp: bush(s, x, y, k * 1.3, ramp),
    "reeds": lambda s, x, y, k, v, ramp: reeds(s, x, y, k, ramp),
    "tower": lambda s, x, y, k, v, ramp: tower(s, x, y, k * 1.1, ramp),
}


def _mix(colour, other, f):
    a = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(other[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * f):02x}" for x, y in zip(a, b))


def _layer(name, height, pivot_top=False):
    s = Sprite(name, (-WIDTH / 2, 0 if pivot_top else -height, WIDTH / 2, height if pivot_top else 0))
    s.add(f'<g transform="translate({fmt(-WIDTH / 2)} 0)">')
    return s


def _done(s):
    s.add("</g>")
    return s.svg()


def sky(theme, t):
    h = 440
    s = Sprite(f"{theme}_sky", (-4, -h, 4, 0))
    fill = s.gradient([(0, t["sky"][0]), (0.55, t["sky"][1]), (1, t["sky"][2])])
    s.add(f'<rect x="-4" y="{-h}" width="8" height="{h}" fill="{fill}"/>')
    return s.svg()


def clouds(theme, t, seed):
    s = _layer(f"{theme}_clouds", 150)
    if t.get("ceiling"):
        pts = ridge(-120, [(14, 3), (8, 7), (4, 13)], seed)
        s.flat("M-2,-150 " + " ".join(f"L{fmt(x)},{fmt(y)}" for x, y in pts) + " L642,-150 Z", t["far"][0],
               width=2.6)
        for i in range(16):
            x = i * 40 + 12
            y = min(-112, pts[int(x / 8)][1] - 2)
            s.flat(f"M{x - 6},{fmt(y)} L{x},{fmt(y + 18 + (i * 7) % 14)} L{x + 6},{fmt(y)} Z", t["far"][0], width=2)
        return _done(s)
    if t.get("moon"):
        s.glow("#e8e8ff", 480, -100, 60, 60, 0.6)
        s.add('<circle cx="480" cy="-100" r="24" fill="#f4f4ff" stroke="#2b1612" stroke-width="2.4"/>'
              '<circle cx="472" cy="-106" r="4" fill="#d8d8ec"/><circle cx="488" cy="-94" r="6" fill="#d8d8ec"/>')
    count = 3 if t.get("lava") else 5
    scatter(s, count, seed, lambda s, x, k, v: cloud(s, x, -40 - 70 * v, k * (1.3 if v > 0.5 else 1.0)))
    if t.get("lava"):
        s.add('<rect x="0" y="-150" width="640" height="150" fill="#2c1418" opacity="0.25"/>')
    return _done(s)


HIGH = 400
# Its lowest pixels hold nothing but the fading tint, so the band may sink that far over the low clouds' layer.
HIGH_CLEAR_FOOT = 40


def _wisp(s, x, y, length, opacity):
    """A thin streak of high cloud, drawn across the wrap seam when it reaches it."""
    for copy in (x - WIDTH, x, x + WIDTH):
        if copy + length < -4 or copy - length > WIDTH + 4:
            continue
        s.add(f'<ellipse cx="{fmt(copy)}" cy="{fmt(y)}" rx="{fmt(length)}" ry="{fmt(length * 0.09)}" '
              f'fill="#ffffff" opacity="{fmt(opacity)}"/>')
        s.add(f'<ellipse cx="{fmt(copy + length * 0.25)}" cy="{fmt(y - length * 0.07)}" rx="{fmt(length * 0.55)}" '
              f'ry="{fmt(length * 0.06)}" fill="#ffffff" opacity="{fmt(opacity * 0.8)}"/>')


def high(theme, t, seed):
    """The high sky: deeper in tone toward the top, with wisps (by day) or stars (by night) and a few far puffs.
    Its foot fades into the sky below, so wherever the screen puts it no edge shows."""
    s = _layer(f"{theme}_high", HIGH)
    rng = random.Random(seed * 5 + 3)
    if t.get("ceiling"):
        # A cave has rock overhead: the band carries the ceiling up to the screen's edge.
        rock_top = s.gradient([(0, _mix(t["far"][0], "#000000", 0.35)), (1, t["far"][0])])
        # Its foot is a ragged rim with teeth, so where the band ends above the ceiling it reads as rock, not a cut.
        pts = ridge(-24, [(10, 3), (6, 7)], seed + 5)
        s.flat(f"M-2,{-HIGH} " + " ".join(f"L{fmt(x)},{fmt(y)}" for x, y in pts) + f" L642,{-HIGH} Z", rock_top,
               width=0)
        s.line(ridge_line(pts), colour=INK, width=2.4, opacity=0.6)
        for i in range(10):
            x = i * 64 + 20 + (seed * 13 + i * 29) % 24
            y = pts[min(len(pts) - 1, int(x / 8))][1] - 2
            s.flat(f"M{x - 7},{fmt(y)} L{x},{fmt(y + 14 + (i * 5) % 12)} L{x + 7},{fmt(y)} Z", t["far"][0], width=2)
        for i in range(9):
            x = (i * 71 + seed * 3) % 640
            for copy in (x - 640, x, x + 640):
                s.flat(f"M{copy},{-60 - (i * 37) % 150} a{10 + i % 3 * 4},6 0 1 0 {20 + i % 3 * 8},0 "
                       f"a{10 + i % 3 * 4},6 0 1 0 {-20 - i % 3 * 8},0 Z", t["far"][1], width=1.6, opacity=0.5)
        return _done(s)
    night = t.get("moon") or t.get("lava") or t["sky"][0] in ("#0c0818", "#140c20", "#1c1c2c")
    tint = s.gradient([(0, _mix(t["sky"][0], "#000000", 0.22), 0.6), (0.55, t["sky"][0], 0), (1, t["sky"][0], 0)])
    s.add(f'<rect x="-2" y="{-HIGH}" width="644" height="{HIGH}" fill="{tint}"/>')
    if night:
        for _ in range(34):
            x, y = rng.uniform(4, 636), rng.uniform(-HIGH + 8, -HIGH_CLEAR_FOOT - 20)
            r = rng.choice((1.2, 1.6, 2.2))
            s.add(f'<circle cx="{fmt(x)}" cy="{fmt(y)}" r="{fmt(r)}" fill="#fff8e8" '
                  f'opacity="{fmt(rng.uniform(0.45, 0.95))}"/>')
        for _ in range(3):
            x, y = rng.uniform(20, 620), rng.uniform(-HIGH + 30, -140)
            s.add(f'<path d="M{fmt(x)},{fmt(y - 6)} L{fmt(x + 1.6)},{fmt(y)} L{fmt(x)},{fmt(y + 6)} '
                  f'L{fmt(x - 1.6)},{fmt(y)} Z M{fmt(x - 6)},{fmt(y)} L{fmt(x)},{fmt(y - 1.6)} L{fmt(x + 6)},{fmt(y)} '
                  f'L{fmt(x)},{fmt(y + 1.6)} Z" fill="#ffffff" opacity="0.9"/>')
        for i in range(3):
            _wisp(s, rng.uniform(0, 640), rng.uniform(-120, -60), rng.uniform(50, 90), 0.12)
        return _done(s)
    for i in range(6):
        _wisp(s, (i + rng.uniform(0.1, 0.9)) * 640 / 6, rng.uniform(-190, -90), rng.uniform(40, 80), 0.5)
    # A few small puffs, far off and pale, lower down where the band meets the clouds' sky.
    scatter(s, 3, seed + 7, lambda s, x, k, v: cloud(s, x, -HIGH_CLEAR_FOOT - 10 - 30 * v, k * 0.7), margin=30)
    return _done(s)


def far(theme, t, seed):
    s = _layer(f"{theme}_far", 200)
    back, front = t["far"]
    pts = ridge(-110, [(34, 2), (18, 5), (8, 11)], seed)
    s.flat(ridge_path(pts, 2), back, width=0)
    if t["snowcaps"]:
        caps = [(x, y) for x, y in pts]
        for (x0, y0), (x1, y1), (x2, y2) in zip(caps, caps[1:], caps[2:]):
            if y1 < y0 and y1 < y2 and y1 < -128:
                s.flat(f"M{fmt(x1 - 22)},{fmt(y1 + 16)} L{fmt(x1)},{fmt(y1)} L{fmt(x1 + 22)},{fmt(y1 + 16)} "
                       f"L{fmt(x1 + 10)},{fmt(y1 + 12)} L{fmt(x1)},{fmt(y1 + 18)} L{fmt(x1 - 10)},{fmt(y1 + 12)} Z",
                       "#f4fbff", width=0)
    s.line(ridge_line(pts), colour=INK, width=2.4, opacity=0.5)
    pts2 = ridge(-60, [(20, 3), (10, 7)], seed + 1)
    s.flat(ridge_path(pts2, 2), front, width=0)
    s.line(ridge_line(pts2), colour=INK, width=2.2, opacity=0.5)
    if t.get("lava"):
        s.glow("#ff7424", 200, -150, 60, 40, 0.8)
        s.add('<path d="M196,-150 Q204,-120 192,-90 Q206,-60 200,-20" fill="none" stroke="#ff9c2c" '
              'stroke-width="5" opacity="0.9"/>')
    haze = s.gradient([(0, t["sky"][2], 0), (1, t["sky"][2], 0.55)])
    s.add(f'<rect x="0" y="-200" width="640" height="200" fill="{haze}"/>')
    return _done(s)


def mid(theme, t, seed):
    s = _layer(f"{theme}_mid", 170)
    pts = ridge(-40, [(10, 2), (6, 5)], seed)
    s.piece(ridge_path(pts, 2), (_mix(t["hills"], "#000000", 0.18), t["hills"], _mix(t["hills"], "#ffffff", 0.3)),
            shift=(0, 6), outline=False)
    s.line(ridge_line(pts), width=2.6)
    kind, ramp = t["mid"]
    scatter(s, 7, seed + 2, lambda s, x, k, v: PROPS[kind](s, x, -28 + 10 * v, k, v, ramp))
    return _done(s)


def near(theme, t, seed):
    s = _layer(f"{theme}_near", 100)
    kind, ramp = t["near"]
    scatter(s, 5, seed + 3, lambda s, x, k, v: PROPS[kind](s, x, -2, k * 0.9, v, ramp))
    return _done(s)


def ground(theme, t, seed):
    s = _layer(f"{theme}_ground", 100, pivot_top=True)
    edge_dark, edge, soil_dark, soil = t["ground"]
    s.add(f'<rect x="-2" y="8" width="644" height="94" fill="{soil}"/>')
    for i in range(12):
        x = (i * 53 + seed * 7) % 640
        for copy in (x - 640, x, x + 640):
            s.flat(f"M{copy},{40 + (i * 13) % 40} a8,5 0 1 0 16,0 a8,5 0 1 0 -16,0 Z", soil_dark, width=1.6)
    if t.get("lava"):
        s.add('<path d="M-2,70 Q160,60 320,72 T642,70 V102 H-2 Z" fill="#ff7424"/>'
              '<path d="M-2,74 Q160,64 320,76 T642,74" fill="none" stroke="#ffd460" stroke-width="3"/>')
    pts = ridge(10, [(3, 4), (2, 9)], seed)
    d = "M-2,-2 " + " ".join(f"L{fmt(x)},{fmt(y)}" for x, y in pts) + " L642,-2 Z"
    s.add(f'<path d="M-2,-2 H642 V{fmt(12)} H-2 Z" fill="{edge}"/>')
    s.add(f'<path d="{d}" fill="{edge}"/>')
    s.line(ridge_line(pts), colour=edge_dark, width=3)
    s.add('<path d="M-2,1 H642" stroke="#ffffff" stroke-width="2" opacity="0.35"/>')
    return _done(s)


def sprites():
    out = {}
    for i, (theme, t) in enumerate(THEMES.items()):
        seed = 11 + i * 17
        out[f"{theme}_sky"] = sky(theme, t)
        out[f"{theme}_high"] = high(theme, t, seed)
        out[f"{theme}_clouds"] = clouds(theme, t, seed)
        out[f"{theme}_far"] = far(theme, t, seed)
        out[f"{theme}_mid"] = mid(theme, t, seed)
        out[f"{theme}_near"] = near(theme, t, seed)
        out[f"{theme}_ground"] = ground(theme, t, seed)
    return out
