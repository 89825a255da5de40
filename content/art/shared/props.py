"""Small objects that many icons combine: weapons in miniature, arrows, speed lines, clocks, coins and tiles.
Drawn centred on the origin in a box of about 40 units, like the emblems."""
from colour import dark, light
from style import (ACT, BRASS, BRASS_DARK, BRASS_LIGHT, INK, STEEL, WHITE, WOOD, circle, gem, group, inked,
                   mirrored, path, rect, shine, sparkle, star_points)
from svg import fmt


def sword(blade="#dbe6f0", shade="#93a5c0", hilt=BRASS):
    return (rect(-2.5, 8, 5, 12, WOOD, rx=2, width=2)
            + mirrored("M0,9H4V-14L0,-21", shade, blade, width=2.4)
            + inked("M-10,6H10V10H-10Z", hilt, width=2.2)
            + circle(0, 22, 2.6, hilt, width=1.8))


def shield(face="#3a8ad0", rim=BRASS):
    d = "M-14,-15Q0,-19 14,-15Q15,5 0,18Q-15,5 -14,-15Z"
    return (inked(d, face, width=2.6) + path("M-10,-11Q0,-14 10,-11Q11,3 0,13Q-11,3 -10,-11Z", stroke=rim,
                                              width=2.4)
            + circle(0, -1, 3.5, rim, width=1.8) + shine("M-9,-9Q-4,-12 2,-12", width=1.8, opacity=0.6))


def hammer(head=STEEL, handle=WOOD):
    return (inked("M-2.5,-4H2.5V20H-2.5Z", handle, width=2.2)
            + inked("M-12,-14H12V-2H-12Z", head, width=2.6)
            + path("M-10,-11H4", stroke=WHITE, width=1.8, opacity=0.8)
            + path("M8,-12V-4", stroke=dark(head, 0.35), width=2))


def arrow_up(colour=ACT, x=0, y=0, size=1.0):
    d = "M0,-12L11,0H5V11H-5V0H-11Z"
    return group(inked(d, colour, width=2.4) + path("M-6,-1L0,-8", stroke=light(colour, 0.6), width=2),
                 transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(size)})")


def plus(colour=ACT, x=0, y=0, size=1.0):
    d = "M-3.5,-11H3.5V-3.5H11V3.5H3.5V11H-3.5V3.5H-11V-3.5H-3.5Z"
    return group(inked(d, colour, width=2.2), transform=f"translate({fmt(x)} {fmt(y)}) scale({fmt(size)})")


def speed_lines(x=0, y=0, colour=WHITE):
    d = "M-8,-6H4M-12,0H2M-8,6H4"
    return group(path(d, stroke=INK, width=4.5) + path(d, stroke=colour, width=2),
                 transform=f"translate({fmt(x)} {fmt(y)})")


def clock(face="#fff1d2", rim=BRASS, hand=INK):
    return (circle(0, 0, 16, rim, width=2.8) + circle(0, 0, 12, face, width=1.6)
            + path("M0,0V-8M0,0L6,3", stroke=hand, width=2.6)
            + "".join(circle(x, y, 1, INK, stroke=None) for x, y in ((0, -10), (10, 0), (0, 10), (-10, 0))))


def hourglass(sand="#ffd23e", frame=WOOD):
    return (inked("M-12,-18H12V-14H-12ZM-12,14H12V18H-12Z", frame, width=2.2)
            + inked("M-9,-14H9Q9,-4 2,0Q9,4 9,14H-9Q-9,4 -2,0Q-9,-4 -9,-14Z", "#d8f4ff", width=2.2)
            + path("M-6,-10H6Q5,-5 0,-2Q-5,-5 -6,-10Z", fill=sand)
            + path("M-7,13Q0,5 7,13Z", fill=sand)
            + shine("M-5,-12V-8", width=1.6))


def coin(x=0, y=0, r=9, face="#ffd23e", rim="#e08f1c"):
    return (circle(x, y, r, rim, width=2.2) + circle(x - 1, y - 1, r - 2.5, face, stroke=None)
            + path(star_points(x, y, r * 0.5, r * 0.22), fill="#fff0a0"))


def tile(colour, size=40, rx=9):
    """The rounded square behind skill and boost icons: a lit top, a darker base and an ink rim."""
    h = size / 2
    return (rect(-h, -h, size, size, dark(colour, 0.35), rx=rx, width=3)
            + rect(-h + 3, -h + 3, size - 6, size - 9, colour, rx=rx - 2, stroke=None)
            + path(f"M{fmt(-h + 6)},{fmt(-h + 8)}Q{fmt(-h + 7)},{fmt(-h + 4)} {fmt(-h + 12)},{fmt(-h + 4)}H{fmt(h - 12)}",
                   stroke=WHITE, width=2, opacity=0.4))


def burst(colour="#ffe478", points=8, outer=18, inner=9):
    return inked(star_points(0, 0, outer, inner, points=points), colour, width=2.4)


def boot(colour="#a8683a", wing=True):
    out = inked("M-8,-14H4V2L14,6Q16,12 12,14H-10Q-12,0 -8,-14Z", colour, width=2.6)
    out += path("M-9,-8H4", stroke=dark(colour, 0.35), width=2) + shine("M-5,-11V-2", width=1.6, opacity=0.6)
    if wing:
        out += inked("M-8,-10Q-22,-16 -24,-4Q-18,-6 -16,-2Q-13,-6 -9,-4Z", WHITE, width=2)
    return out


def target(colour="#e8453c"):
    return (circle(0, 0, 16, WHITE, width=2.6) + circle(0, 0, 11, colour, width=1.6)
            + circle(0, 0, 6, WHITE, width=1.6) + circle(0, 0, 2.5, colour, stroke=None))


def feather(colour="#9cf4ff"):
    return (inked("M10,-16Q-8,-10 -10,10Q0,8 4,0Q-2,0 -1,-2Q8,-4 10,-16Z", colour, width=2.4)
            + path("M-10,12L6,-10", stroke=INK, width=1.6))


def flask(colour="#5cbf3a"):
    return (inked("M-4,-16H4V-7Q13,0 11,9Q9,16 0,16Q-9,16 -11,9Q-13,0 -4,-7Z", "#e8f8ff", width=2.6)
            + path("M-10,3Q0,0 10,3Q10,14 0,14Q-10,14 -10,3Z", fill=colour)
            + inked("M-6,-19H6V-15H-6Z", WOOD, width=2) + sparkle(-4, 6, 3))


def bag(colour="#a8683a"):
    return (inked("M-6,-12Q-14,-18 -8,-20H8Q14,-18 6,-12Q18,-2 14,12Q10,18 0,18Q-10,18 -14,12Q-18,-2 -6,-12Z",
                  colour, width=2.6)
            + path("M-7,-12H7", stroke=BRASS, width=3) + shine("M-9,-2Q-10,6 -7,11", width=2, opacity=0.6))


def gem_big(colour):
    return gem(0, 0, 12, colour, width=2.6)


def star(colour="#ffe478", r=14):
    return inked(star_points(0, 0, r, r * 0.45), colour, width=2.6) + shine(f"M{fmt(-r * .3)},{fmt(-r * .4)}l2,-3",
                                                                          width=1.8)


def brass_gradient_stops():
    return [(0, BRASS_LIGHT), (0.4, BRASS), (1, BRASS_DARK)]


def certificate(seal="#e8453c"):
    """A smith's licence: a parchment sheet with lines of text and a wax seal on ribbons."""
    return (inked("M-14,-18H14V14H-14Z", "#fff1d2", width=2.6)
            + path("M-9,-11H9M-9,-5H9M-9,1H3", stroke="#b89a74", width=2.2)
            + inked("M4,10L2,22L7,18L10,22L10,10Z", "#3a8ad0", width=1.8)
            + circle(7, 8, 6.5, seal, width=2.2) + circle(5.5, 6.5, 2, "#ff9a86", stroke=None))


def bomb(size=1.0, spark=True):
    """A round black bomb with a brass cap and a lit fuse; bigger bombs get bands."""
    r = 13 * size
    out = (circle(0, 4, r, "#2e2a34", width=2.8) + circle(-r * 0.35, 4 - r * 0.4, r * 0.3, "#6a6474", stroke=None)
           + inked(f"M{fmt(-5 * size)},{fmt(4 - r - 3)}H{fmt(5 * size)}V{fmt(4 - r + 2)}H{fmt(-5 * size)}Z", BRASS,
                   width=2))
    if size > 1.05:
        out += path(f"M{fmt(-r)},4Q0,{fmt(4 + r * 0.5)} {fmt(r)},4", stroke="#e8453c", width=3)
    fuse_top = 4 - r - 3
    out += path(f"M0,{fmt(fuse_top)}Q4,{fmt(fuse_top - 6)} 9,{fmt(fuse_top - 5)}", stroke="#c8a070", width=2.4)
    if spark:
        out += sparkle(10, fuse_top - 6, 5, "#ffe478") + circle(10, fuse_top - 6, 2, "#ff7424", stroke=None)
    return out


def video_badge():
    return (rect(-12, -9, 24, 18, "#2e2224", rx=4, width=2.2) + inked("M-3,-5L6,0L-3,5Z", WHITE, width=1.2))
