"""The six currencies, as the icon every price and counter shows and under the names reward lists use, plus the
heaps the shop sells them in, which grow from a handful to a chest."""
import props
from emblems import emblem
from style import INK, group, icon, sparkle
from svg import Canvas, fmt

CURRENCIES = {
    # name: (emblem, the reward-list name)
    "gold": ("gold", "Icon_Achieve_Reward_Gold"),
    "ruby": ("ruby", "Icon_Achieve_Reward_Ruby"),
    "crystal": ("crystal", "Icon_Achieve_Reward_Crystal"),
    "jelly": ("jelly", "Icon_Achieve_Reward_Jelly"),
    "medal": ("medal", "Icon_Achieve_Reward_Medal"),
    "divine": ("divine_water", "Icon_Achieve_Reward_Divine_Water"),
}
# How many pieces each heap size shows, and where, in a 64-unit box.
HEAPS = {
    1: [(0, 2, 1.35)],
    2: [(-10, 8, 0.85), (10, 8, 0.85), (0, -6, 0.95)],
    3: [(-16, 12, 0.75), (0, 14, 0.8), (16, 12, 0.75), (-8, 0, 0.8), (8, 0, 0.8), (0, -12, 0.9)],
}


def single(name):
    return icon(Canvas(56, 56), emblem(name), design=42).svg()


def heap(name, size):
    body = "".join(emblem(name, transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")
                   for x, y, s in HEAPS[size])
    shadow = f'<ellipse cx="0" cy="26" rx="{14 + size * 6}" ry="5" fill="{INK}" opacity="0.3"/>'
    if size == 3:
        body += sparkle(-22, -16, 5) + sparkle(22, -10, 4)
    return icon(Canvas(80, 80), shadow + body, design=70).svg()


def sprites():
    out = {}
    for name, (emb, reward_name) in CURRENCIES.items():
        out[f"icon_{name}"] = single(emb)
        out[reward_name] = out[f"icon_{name}"]
        for size in HEAPS:
            out[f"shop_{name}_{size}"] = heap(emb, size)
    return out
