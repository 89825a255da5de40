"""Colour arithmetic for palettes: mixing towards white or black keeps a family's hues related."""


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    if len(h) == 3:
        h = "".join(c * 2 for c in h)
    return [int(h[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join(f"{max(0, min(255, round(c))):02x}" for c in rgb)


def mix(a, b, amount):
    """`a` moved `amount` (0..1) of the way to `b`."""
    ca, cb = _rgb(a), _rgb(b)
    return _hex([x + (y - x) * amount for x, y in zip(ca, cb)])


def light(colour, amount):
    return mix(colour, "#ffffff", amount)


def dark(colour, amount):
    return mix(colour, "#1d1214", amount)
