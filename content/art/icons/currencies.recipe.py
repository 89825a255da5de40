"""The six currencies, as the icon every price and counter shows and under the names reward lists and the
currency table use, plus the heaps the shop sells them in, `shop_<currency>_<tier>`, which grow from one piece
to a pile with each of the six price tiers."""
from emblems import emblem
from style import INK, icon, sparkle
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
TIERS = 6
ALSO_NAMED = {"divine": "icon_divine_water"}


def heap_layout(tier):
    """Pieces of a heap in rows, bottom row widest: one piece for the first tier, a pile of fifteen for the last."""
    rows = {1: [1], 2: [2, 1], 3: [3, 2], 4: [3, 2, 1], 5: [4, 3, 2], 6: [5, 4, 3, 2, 1]}[tier]
    size = {1: 1.35, 2: 1.0, 3: 0.85, 4: 0.8, 5: 0.64, 6: 0.54}[tier]
    spots = []
    for level, count in enumerate(rows):
        for i in range(count):
            x = (i - (count - 1) / 2) * 30 * size
            spots.append((x, 14 - level * 20 * size, size))
    return spots


def single(name):
    return icon(Canvas(56, 56), emblem(name), design=42).svg()


def heap(name, tier):
    body = "".join(emblem(name, transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(s)})")
                   for x, y, s in heap_layout(tier))
    shadow = f'<ellipse cx="0" cy="28" rx="{14 + tier * 4}" ry="5" fill="{INK}" opacity="0.3"/>'
    if tier >= 4:
        body += sparkle(-24, -14, 5) + sparkle(24, -8, 4)
    return icon(Canvas(80, 80), shadow + body, design=84).svg()


def sprites():
    out = {}
    for name, (emb, reward_name) in CURRENCIES.items():
        out[f"icon_{name}"] = single(emb)
        out[reward_name] = out[f"icon_{name}"]
        if name in ALSO_NAMED:
            out[ALSO_NAMED[name]] = out[f"icon_{name}"]
        for tier in range(1, TIERS + 1):
            out[f"shop_{name}_{tier}"] = heap(emb, tier)
    return out
