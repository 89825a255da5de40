"""Weapon drawings: swords, halberds and hammers. Each line keeps its silhouette; the grade makes the blade or
head larger and more elaborate and adds the grade ornaments, and the palette (grades.gear_palette) gives the
material. Drawn upright with the grip at the origin, in units of the held piece."""

from colour import dark, light, mix
from grades import colour
from ornaments import aura, crescent, grade_gem, halo, rose, thorn_vine, twinkles, wings, wrap
from style import WHITE, circle, inked, mirrored, path, rect, shine
from svg import fmt

GRIP_TOP, GRIP_BOTTOM = -8, 14

# Right halves of the sword blades (open along x = 0), growing with the grade; the top two are this game's own
# high-grade shapes: a flame-edged moon blade and a long winged blade.
SWORD_BLADES = {
    1: "M0,-10H6V-36L3.5,-39L6,-42V-54L0,-63",
    2: "M0,-10H7V-62L0,-74",
    3: "M0,-10H6Q6,-40 10,-58Q8,-70 0,-80",
    4: "M0,-10H10L7.5,-22L9,-70L0,-86",
    5: "M0,-10H7L13,-25L7,-31L10,-72L0,-90",
    6: "M0,-10H12L9,-30L10,-66L15,-72L0,-93",
    7: "M0,-10H8Q16,-24 9,-34Q18,-46 10,-56Q17,-70 7,-80Q2,-86 0,-96",
    8: "M0,-10H9L16,-31L9,-29L17,-50L10,-47L17,-70L10,-67L0,-98",
    9: "M0,-10H8Q14,-30 9,-44Q18,-56 12,-70Q20,-78 11,-88Q5,-96 0,-102",
    10: "M0,-10H10L19,-36L11,-33L12,-60L20,-76L10,-75L0,-106",
}
SWORD_GUARDS = {
    1: "M0,-6H11V-12H0",
    2: "M0,-6H15Q18,-9 15,-13H0",
    3: "M0,-5Q10,-6 18,-10Q20,-16 15,-16Q8,-12 0,-13",
    4: "M0,-4L13,-7L19,-3L23,-11L18,-18L13,-13L0,-15",
    5: "M0,-3Q18,-4 23,-24Q14,-12 0,-16",
    6: "M0,-3L11,-6Q22,-4 26,-18L18,-15L20,-25Q10,-13 0,-18",
    7: "M0,-2L10,-6L19,0Q19,-7 25,-10Q28,-19 24,-29Q20,-17 14,-16L0,-20",
    8: "M0,-2L11,-6L17,3L19,-7L28,-8L22,-15L27,-33Q16,-15 0,-21",
    9: "M0,-1Q8,-6 14,0Q22,2 26,-8Q20,-6 18,-12Q28,-16 30,-30Q20,-20 12,-18L0,-23",
    10: "M0,0L9,-5L15,4L18,-6L28,-6L22,-14L29,-24L14,-18L0,-26",
}


def grip(g, pal, length=GRIP_BOTTOM - GRIP_TOP, pommel=True):
    (_, _), (trim_shade, trim_lit), grip_colour = pal
    out = rect(-4, GRIP_TOP, 8, length, grip_colour, rx=3, width=2.5)
    out += wrap(0, GRIP_TOP + 5, GRIP_TOP + length - 2, g, light(grip_colour, 0.45) if g != 6 else "#ffd23e")
    if pommel:
        y = GRIP_TOP + length + 3
        if g >= 3:
            out += grade_gem(0, y + 2, 4.2 + g * 0.15, g)
        else:
            out += circle(0, y, 4.5, trim_lit, width=2.5)
    return out


def sword(c, g, pal):
    (blade_shade, blade_lit), (trim_shade, trim_lit), _ = pal
    blade = SWORD_BLADES[g]
    out = aura(c, 0, -50, 34, 64, g)
    if g == 10:
        out += halo(0, -70, 24) + wings(0, -14, 8, 0.9)
    out += grip(g, pal)
    if g == 9:
        out += thorn_vine([(-10, -14), (4, -30), (-7, -48), (5, -66), (-2, -84)])
    out += mirrored(blade, blade_shade, blade_lit)
    tip = -float(blade.split(",")[-1])
    if g >= 4:
        out += path(f"M0,-24V{fmt(-tip + 24)}", stroke=colour(g) if g != 8 else "#ff4a5c", width=2.6)
    elif g >= 2:
        out += path(f"M-2,-18V{fmt(-tip + 20)}", stroke=WHITE, width=1.6, opacity=0.7)
    out += mirrored(SWORD_GUARDS[g], trim_shade, trim_lit, width=2.6)
    if g >= 3:
        out += grade_gem(0, -9 - min(g, 8) * 0.6, 3.6 + g * 0.22, g)
    if g >= 7:
        out += grade_gem(0, -tip + 22, 2.8, g)
    if g == 9:
        out += rose(-12, -16, 5) + rose(11, -6, 4) + crescent(0, -tip - 4, 0.85, turn=160)
    if g == 10:
        out += twinkles([(-20, -92, 0.9), (22, -76, 0.7), (-16, -40, 0.5)])
    return out


def halberd(c, g, pal):
    (blade_shade, blade_lit), (trim_shade, trim_lit), grip_colour = pal
    out = aura(c, 4, -58, 40, 62, g)
    if g == 10:
        out += halo(0, -86, 20) + wings(0, -52, 6, 0.8)
    shaft = "#6a4a2a" if g < 5 else grip_colour
    out += rect(-3, -70, 6, 92, shaft, rx=2.5, width=2.5)
    out += wrap(0, -4, 16, g, light(shaft, 0.45))
    if g >= 4:
        out += path("M-3,-56H3M-3,-50H3", stroke=trim_lit, width=2.2)
    # The axe: a bearded blade on a narrow neck, its cutting edge bulging outwards; it widens with the grade and
    # from grade 6 splits into two lobes.
    reach = 16 + g * 1.6
    top, low = -84 - g * 0.8, -48 + g * 0.6
    mid = (top + low) / 2
    neck_top, neck_low = mid - 7, mid + 7
    if g >= 6:
        edge = (f"Q{fmt(reach + 5)},{fmt((top + mid) / 2)} {fmt(reach - 5)},{fmt(mid)}"
                f"Q{fmt(reach + 5)},{fmt((mid + low) / 2)} {fmt(reach)},{fmt(low + 4)}")
    else:
        edge = f"Q{fmt(reach + 7)},{fmt(mid)} {fmt(reach)},{fmt(low + 4)}"
    axe = (f"M2,{fmt(neck_top)}Q{fmt(reach * 0.45)},{fmt(neck_top - 2)} {fmt(reach)},{fmt(top)}{edge}"
           f"Q{fmt(reach * 0.45)},{fmt(neck_low + 2)} 2,{fmt(neck_low)}Z")
    out += inked(axe, c.linear([(0, blade_lit), (0.55, mix(blade_lit, blade_shade, 0.4)), (1, blade_shade)],
                               x2=1, y2=0.3))
    out += path(f"M{fmt(reach)},{fmt(top)}{edge}", stroke=light(blade_lit, 0.6), width=2, opacity=0.9,
                transform="translate(-2.5 0)")
    out += shine(f"M6,{fmt(neck_top - 2)}Q{fmt(reach * 0.5)},{fmt(neck_top - 5)} {fmt(reach - 3)},{fmt(top + 4)}",
                 width=1.8)
    if g >= 3:
        spike_len = 8 + g * 1.1
        out += inked(f"M-2,{fmt(-66)}L{fmt(-spike_len)},{fmt(-70 - g * 0.4)}L-2,{fmt(-74)}Z", trim_lit, width=2.2)
    spear = f"M0,-68L{fmt(3.5 + g * 0.45)},{fmt(-75.6 - g * 0.6)}L0,{fmt(-86 - g * 2.3)}"
    out += mirrored(spear, blade_shade, blade_lit, width=2.6)
    out += mirrored("M0,-64H7V-71H0", trim_shade, trim_lit, width=2.2)
    if g >= 4:
        ribbon = colour(g) if g not in (2, 8) else "#e8453c"
        out += inked("M-3,-62Q-12,-58 -10,-46Q-7,-52 -3,-54Z", ribbon, width=2)
    if g >= 5:
        out += grade_gem(0, -67.5, 3.2 + g * 0.15, g)
    if g == 9:
        out += thorn_vine([(-2, -40), (8, -28), (-5, -16), (6, -4)]) + rose(4, -46, 5)
        out += crescent(reach - 2, top - 8, 0.7, turn=40)
    if g == 10:
        out += twinkles([(-16, -96, 0.8), (24, -98, 0.6), (-10, -30, 0.5)])
    return out


def hammer(c, g, pal):
    (head_shade, head_lit), (trim_shade, trim_lit), grip_colour = pal
    out = aura(c, 0, -40, 40, 54, g)
    if g == 10:
        out += halo(0, -48, 28) + wings(0, -46, 22, 0.8)
    out += rect(-3.5, -34, 7, 56, grip_colour if g >= 5 else "#8a5a34", rx=3, width=2.5)
    out += wrap(0, 2, 20, g, light(grip_colour, 0.45))
    w = 14 + g * 1.1          # half width of the head
    h = 10 + g * 0.8          # half height
    cy = -46
    bev = 2 + g * 0.4
    half = (f"M0,{fmt(cy + h)}H{fmt(w - bev)}L{fmt(w)},{fmt(cy + h - bev)}V{fmt(cy - h + bev)}"
            f"L{fmt(w - bev)},{fmt(cy - h)}H0")
    if g >= 7:
        half = (f"M0,{fmt(cy + h)}H{fmt(w * 0.4)}L{fmt(w * 0.55)},{fmt(cy + h + 6)}L{fmt(w * 0.7)},{fmt(cy + h)}"
                f"H{fmt(w)}V{fmt(cy - h)}H{fmt(w * 0.7)}L{fmt(w * 0.55)},{fmt(cy - h - 7)}L{fmt(w * 0.4)},{fmt(cy - h)}H0")
    if g >= 4:
        spike = f"M0,{fmt(cy - h)}H6L0,{fmt(cy - h - 10 - g * 1.3)}"
        out += mirrored(spike, trim_shade, trim_lit, width=2.4)
    out += mirrored(half, head_shade, head_lit)
    # Faces: the striking ends are banded from grade 2, studded from grade 5.
    if g >= 2:
        for side in (1, -1):
            x = side * (w - 4)
            out += path(f"M{fmt(x)},{fmt(cy - h + 2)}V{fmt(cy + h - 2)}", stroke=dark(head_shade, 0.3), width=2.2)
    if g >= 3:
        out += mirrored(f"M0,{fmt(cy + h - 2)}H{fmt(w * 0.35)}V{fmt(cy - h + 2)}H0", trim_shade, trim_lit, width=2)
    out += shine(f"M{fmt(-w + 4)},{fmt(cy - h + 4)}H{fmt(-w * 0.45)}", width=2)
    if g >= 5:
        out += grade_gem(0, cy, 3.5 + g * 0.25, g)
    elif g >= 3:
        out += circle(0, cy, 3, trim_lit, width=2)
    if g >= 6:
        for side in (1, -1):
            out += circle(side * (w - 8.5), cy - h + 4.5, 1.8, trim_lit, width=1.2)
            out += circle(side * (w - 8.5), cy + h - 4.5, 1.8, trim_lit, width=1.2)
    if g == 9:
        out += thorn_vine([(-4, -28), (6, -18), (-5, -6), (5, 6)]) + rose(-w + 2, cy - h, 5.5)
        out += crescent(0, cy - h - 22, 0.9, turn=0)
    if g == 10:
        out += twinkles([(-w - 8, cy - 20, 0.8), (w + 6, cy + 18, 0.6), (0, cy - h - 26, 0.7)])
    if g >= 8 and g != 10:
        out += circle(0, 24, 4.5, trim_lit, width=2.2)
    return out


LINES = {
    # line: (drawing, its box (left, top, right, bottom) in design units with the grip at the origin)
    "sword": (sword, (-24, -106, 24, 24)),
    "halberd": (halberd, (-16, -112, 36, 22)),
    "hammer": (hammer, (-30, -88, 30, 24)),
}
