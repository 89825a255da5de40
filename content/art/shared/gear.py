"""The gear the forge makes: six lines, each in five materials and ten grades, and how each piece is drawn as
the picture screens show (upright, grip or centre as pivot), its outline (for the grade-coloured rim screens
draw around it) and its list icon."""
import math

import shields
import weapons
from grades import CHAIN_MATERIALS, GRADES, gear_palette
from style import group
from svg import Canvas, fmt

# line: (the digit that ends its picture names, drawing)
LINES = {
    "sword": (0, "weapon"), "halberd": (1, "weapon"), "hammer": (2, "weapon"),
    "round": (0, "shield"), "tri": (1, "shield"), "tower": (2, "shield"),
}
ICON = 80
ICON_MARGIN = 3
OUTLINE = 3  # units the outline stands out of the picture
SHIELD_PICTURE = 88
# The halberd's icon shows the head and the upper shaft only, running off the corner, so the head reads large.
ICON_BOXES = {"halberd": (-16, -112, 36, -20)}


def image_name(line, material, grade):
    return f"{line}_{material}_{grade}_{LINES[line][0]}"


def pieces():
    """Every (line, material, grade) in a stable order."""
    return [(line, material, grade) for line in LINES for material in CHAIN_MATERIALS for grade in GRADES]


def _draw(c, line, material, grade):
    pal = gear_palette(material, grade)
    if LINES[line][1] == "weapon":
        draw, _ = weapons.LINES[line]
        return draw(c, grade, pal)
    return shields.shield(c, line, grade, pal)


def _weapon_box(line):
    return weapons.LINES[line][1]


def picture(line, material, grade, outline=False):
    """The upright picture, or with `outline` its rim: the silhouette grown by OUTLINE units, minus the picture."""
    if LINES[line][1] == "weapon":
        left, top, right, bottom = _weapon_box(line)
        half = max(-left, right) + 12
        c = Canvas(2 * half, bottom - top, pivot=(0.5, bottom / (bottom - top)))
        body = group(_draw(c, line, material, grade), transform=f"translate({fmt(half)} {-top})")
    else:
        c = Canvas(SHIELD_PICTURE, SHIELD_PICTURE)
        body = group(_draw(c, line, material, grade), transform=f"translate({SHIELD_PICTURE / 2} {SHIELD_PICTURE / 2})")
    if outline:
        c.plain = True
        body = group(_draw_plain(line, material, grade, c), filter=f"url(#{_outline_filter(c)})")
    c.add(body)
    return c.svg()


def _draw_plain(line, material, grade, c):
    """The picture without its glow, whose soft edge would swell the outline."""
    if LINES[line][1] == "weapon":
        left, top, right, bottom = _weapon_box(line)
        half = max(-left, right) + 12
        return group(_draw(c, line, material, grade), transform=f"translate({fmt(half)} {-top})")
    return group(_draw(c, line, material, grade), transform=f"translate({SHIELD_PICTURE / 2} {SHIELD_PICTURE / 2})")


def _outline_filter(c):
    def make(ident):
        return (f'<filter id="{ident}" filterUnits="userSpaceOnUse" x="0" y="0" width="{fmt(c.width)}" '
                f'height="{fmt(c.height)}"><feMorphology in="SourceAlpha" operator="dilate" radius="{OUTLINE}" '
                f'result="grown"/><feFlood flood-color="#ffffff"/><feComposite in2="grown" operator="in" '
                f'result="rim"/><feComposite in="rim" in2="SourceAlpha" operator="out"/></filter>')
    return c.define("outline", make)


def icon(line, material, grade):
    """The list icon: a weapon laid along the diagonal as large as fits, a shield upright; no glow, since the
    grade frame behind it glows already."""
    c = Canvas(ICON, ICON)
    c.plain = True
    if LINES[line][1] == "shield":
        c.add(group(_draw(c, line, material, grade), transform=f"translate({ICON / 2} {ICON / 2 + 2})"))
        return c.svg()
    left, top, right, bottom = ICON_BOXES.get(line, _weapon_box(line))
    turn = math.radians(45)
    corners = [(x * math.cos(turn) - y * math.sin(turn), x * math.sin(turn) + y * math.cos(turn))
               for x in (left, right) for y in (top, bottom)]
    xs, ys = [p[0] for p in corners], [p[1] for p in corners]
    scale = (ICON - 2 * ICON_MARGIN) / max(max(xs) - min(xs), max(ys) - min(ys))
    cx, cy = (max(xs) + min(xs)) / 2, (max(ys) + min(ys)) / 2
    c.add(group(_draw(c, line, material, grade),
                transform=f"translate({fmt(ICON / 2 - cx * scale)} {fmt(ICON / 2 - cy * scale)}) "
                          f"scale({fmt(scale)}) rotate(45)"))
    return c.svg()
