"""Pieces for the side-view landscapes: periodic ridges and scattered props that tile seamlessly across 640 units.

A ridge is a sum of sines whose periods divide the layer width, so its two ends meet; a prop near an edge is drawn
again one width over, so it continues on the next tile."""
import math
import random

from figure_paint import INK, ellipse, fmt, polygon

WIDTH = 640.0


def ridge(base, waves, seed, step=8.0, width=WIDTH):
    """Points of a periodic skyline: `waves` are (amplitude, whole cycles per width)."""
    rng = random.Random(seed)
    phases = [rng.uniform(0, math.tau) for _ in waves]
    pts = []
    x = 0.0
    while x <= width + 0.01:
        y = base + sum(a * math.sin(math.tau * k * x / width + p) for (a, k), p in zip(waves, phases))
        pts.append((x, y))
        x += step
    return pts


def ridge_path(pts, bottom):
    d = f"M{fmt(pts[0][0] - 2)},{fmt(bottom)} " + " ".join(f"L{fmt(x)},{fmt(y)}" for x, y in pts)
    return d + f" L{fmt(pts[-1][0] + 2)},{fmt(bottom)} Z"


def ridge_line(pts):
    return "M" + " L".join(f"{fmt(x)},{fmt(y)}" for x, y in pts)


def height_at(pts, x):
    x = x % WIDTH
    for (x0, y0), (x1, y1) in zip(pts, pts[1:]):
        if x0 <= x <= x1:
            return y0 + (y1 - y0) * (x - x0) / (x1 - x0)
    return pts[-1][1]


def scatter(s, count, seed, draw, margin=60, spacing=None):
    """Places `count` props at random x (evenly spread with jitter), drawing copies across the wrap seam."""
    rng = random.Random(seed)
    gap = WIDTH / count
    for i in range(count):
        x = (i + rng.uniform(0.15, 0.85)) * gap
        scale = rng.uniform(0.75, 1.2)
        variant = rng.random()
        for copy in (x - WIDTH, x, x + WIDTH):
            if -margin <= copy <= WIDTH + margin:
                draw(s, copy, scale, variant)


# ---- props: each drawn standing on (x, y) -------------------------------------------------------------------------

def pine(s, x, y, k, ramp, snow=False):
    s.flat(f"M{fmt(x - 3 * k)},{fmt(y)} h{fmt(6 * k)} v{fmt(-12 * k)} h{fmt(-6 * k)} Z", "#5a3420", width=2)
    for i, (w, h) in enumerate(((22, 26), (17, 22), (11, 18))):
        top = y - (10 + i * 14) * k
        d = polygon([(x - w * k, top), (x, top - h * k - 8 * k), (x + w * k, top)])
        s.piece(d, ramp, shift=(3, -3), width=2.4)
        if snow:
            s.flat(polygon([(x - w * k * 0.5, top - h * k * 0.55), (x, top - h * k - 8 * k),
                            (x + w * k * 0.45, top - h * k * 0.55)]), "#f4fbff", width=0)


def round_tree(s, x, y, k, ramp, trunk="#74412a"):
    s.flat(f"M{fmt(x - 4 * k)},{fmt(y)} L{fmt(x - 3 * k)},{fmt(y - 26 * k)} L{fmt(x + 3 * k)},{fmt(y - 26 * k)} "
           f"L{fmt(x + 4 * k)},{fmt(y)} Z", trunk, width=2.2)
    blob = (f"M{fmt(x - 26 * k)},{fmt(y - 34 * k)} a{fmt(14 * k)},{fmt(14 * k)} 0 0 1 {fmt(12 * k)},{fmt(-22 * k)} "
            f"a{fmt(16 * k)},{fmt(16 * k)} 0 0 1 {fmt(28 * k)},{fmt(2 * k)} a{fmt(12 * k)},{fmt(12 * k)} 0 0 1 "
            f"{fmt(12 * k)},{fmt(20 * k)} a{fmt(10 * k)},{fmt(10 * k)} 0 0 1 {fmt(-10 * k)},{fmt(14 * k)} "
            f"h{fmt(-32 * k)} a{fmt(10 * k)},{fmt(10 * k)} 0 0 1 {fmt(-10 * k)},{fmt(-14 * k)} Z")
    s.piece(blob, ramp, shift=(4, -5), width=2.6)


def bush(s, x, y, k, ramp):
    d = (f"M{fmt(x - 18 * k)},{fmt(y)} a{fmt(9 * k)},{fmt(9 * k)} 0 0 1 {fmt(6 * k)},{fmt(-14 * k)} "
         f"a{fmt(11 * k)},{fmt(11 * k)} 0 0 1 {fmt(20 * k)},{fmt(-4 * k)} a{fmt(8 * k)},{fmt(8 * k)} 0 0 1 "
         f"{fmt(10 * k)},{fmt(18 * k)} Z")
    s.piece(d, ramp, shift=(3, -4), width=2.4)


def rock(s, x, y, k, ramp):
    d = polygon([(x - 16 * k, y), (x - 12 * k, y - 12 * k), (x - 2 * k, y - 18 * k), (x + 12 * k, y - 12 * k),
                 (x + 17 * k, y)])
    s.piece(d, ramp, shift=(3, -3), width=2.4)


def cactus(s, x, y, k, ramp):
    s.piece(f"M{fmt(x - 6 * k)},{fmt(y)} V{fmt(y - 40 * k)} a{fmt(6 * k)},{fmt(6 * k)} 0 0 1 {fmt(12 * k)},0 "
            f"V{fmt(y)} Z", ramp, shift=(2, -2), width=2.4)
    s.piece(f"M{fmt(x + 6 * k)},{fmt(y - 18 * k)} h{fmt(8 * k)} V{fmt(y - 30 * k)} a{fmt(4 * k)},{fmt(4 * k)} 0 0 1 "
            f"{fmt(8 * k)},0 V{fmt(y - 14 * k)} h{fmt(-16 * k)} Z", ramp, width=2.2)


def palm(s, x, y, k, ramp, trunk="#a8683a"):
    s.line(f"M{fmt(x)},{fmt(y)} Q{fmt(x + 10 * k)},{fmt(y - 30 * k)} {fmt(x + 4 * k)},{fmt(y - 56 * k)}",
           colour=INK, width=9 * k)
    s.line(f"M{fmt(x)},{fmt(y)} Q{fmt(x + 10 * k)},{fmt(y - 30 * k)} {fmt(x + 4 * k)},{fmt(y - 56 * k)}",
           colour=trunk, width=5 * k)
    tx, ty = x + 4 * k, y - 56 * k
    for angle in (-160, -120, -60, -20, 200):
        a = math.radians(angle)
        ex, ey = tx + 26 * k * math.cos(a), ty + 26 * k * math.sin(a) + 10 * k
        mx, my = tx + 14 * k * math.cos(a), ty + 14 * k * math.sin(a) - 8 * k
        s.piece(f"M{fmt(tx)},{fmt(ty)} Q{fmt(mx)},{fmt(my - 6 * k)} {fmt(ex)},{fmt(ey)} Q{fmt(mx)},{fmt(my + 4 * k)} "
                f"{fmt(tx)},{fmt(ty)} Z", ramp, width=2)


def dead_tree(s, x, y, k, colour="#4a3040"):
    d = (f"M{fmt(x)},{fmt(y)} L{fmt(x)},{fmt(y - 40 * k)} M{fmt(x)},{fmt(y - 26 * k)} L{fmt(x - 14 * k)},"
         f"{fmt(y - 40 * k)} M{fmt(x)},{fmt(y - 34 * k)} L{fmt(x + 12 * k)},{fmt(y - 48 * k)} M{fmt(x)},{fmt(y - 40 * k)} "
         f"L{fmt(x - 4 * k)},{fmt(y - 54 * k)}")
    s.line(d, colour=INK, width=7 * k)
    s.line(d, colour=colour, width=3.6 * k)


def crystal(s, x, y, k, ramp):
    for dx, h, w in ((-8, 26, 7), (4, 36, 8), (14, 20, 6)):
        d = polygon([(x + (dx - w) * k, y), (x + (dx - w) * k, y - h * 0.7 * k), (x + dx * k, y - h * k),
                     (x + (dx + w) * k, y - h * 0.7 * k), (x + (dx + w) * k, y)])
        s.piece(d, ramp, shift=(3, -3), width=2.2)


def tombstone(s, x, y, k, ramp):
    s.piece(f"M{fmt(x - 10 * k)},{fmt(y)} V{fmt(y - 18 * k)} a{fmt(10 * k)},{fmt(10 * k)} 0 0 1 {fmt(20 * k)},0 "
            f"V{fmt(y)} Z", ramp, shift=(2, -2), width=2.2)
    s.line(f"M{fmt(x)},{fmt(y - 20 * k)} v{fmt(10 * k)} M{fmt(x - 4 * k)},{fmt(y - 16 * k)} h{fmt(8 * k)}",
           colour="#4a4458", width=2)


def reeds(s, x, y, k, ramp):
    for dx, h in ((-6, 26), (0, 34), (6, 24)):
        s.line(f"M{fmt(x + dx * k)},{fmt(y)} Q{fmt(x + dx * k + 3)},{fmt(y - h * k * 0.6)} {fmt(x + dx * k + 2)},"
               f"{fmt(y - h * k)}", colour=INK, width=4.4)
        s.line(f"M{fmt(x + dx * k)},{fmt(y)} Q{fmt(x + dx * k + 3)},{fmt(y - h * k * 0.6)} {fmt(x + dx * k + 2)},"
               f"{fmt(y - h * k)}", colour=ramp[1], width=2)
    s.flat(ellipse(x + 2 * k, y - 30 * k, 2.6 * k, 6 * k), "#7c4a2a", width=1.6)


def cloud(s, x, y, k):
    d = (f"M{fmt(x - 30 * k)},{fmt(y)} a{fmt(12 * k)},{fmt(12 * k)} 0 0 1 {fmt(10 * k)},{fmt(-16 * k)} "
         f"a{fmt(16 * k)},{fmt(16 * k)} 0 0 1 {fmt(28 * k)},{fmt(-6 * k)} a{fmt(12 * k)},{fmt(12 * k)} 0 0 1 "
         f"{fmt(20 * k)},{fmt(10 * k)} a{fmt(8 * k)},{fmt(8 * k)} 0 0 1 {fmt(2 * k)},{fmt(12 * k)} Z")
    s.piece(d, ("#c8dcf0", "#eef6ff", "#ffffff"), shift=(-2, -4), width=0)


def tower(s, x, y, k, ramp):
    w, h = 16 * k, 60 * k
    s.piece(f"M{fmt(x - w)},{fmt(y)} V{fmt(y - h)} h{fmt(w * 0.5)} v{fmt(-6 * k)} h{fmt(w * 0.5)} v{fmt(6 * k)} "
            f"h{fmt(w * 0.5)} v{fmt(-6 * k)} h{fmt(w * 0.5)} v{fmt(6 * k)} V{fmt(y)} Z", ramp, shift=(3, -3), width=2.4)
    s.flat(f"M{fmt(x - 3 * k)},{fmt(y - h * 0.6)} v{fmt(-10 * k)} a{fmt(3 * k)},{fmt(3 * k)} 0 0 1 {fmt(6 * k)},0 "
           f"v{fmt(10 * k)} Z", "#ffd460", width=1.6)
