"""Costume icons, `icon_costume_<key>`: the hero's face in each outfit's headwear and collar, so every costume is
told apart by its silhouette first and its colours second."""
from emblems import emblem
from style import INK, SKIN, STEEL, WHITE, circle, ellipse, group, inked, path, sparkle, star_points
from svg import Canvas

HAIR = "#ffd060"


def face(hair=HAIR, eyes="#3a6ae8"):
    return (inked("M-15,2Q-15,-14 0,-14Q15,-14 15,2Q15,16 0,17Q-15,16 -15,2Z", SKIN, width=2.6)
            + ellipse(-5.5, 4, 2.2, 3, INK) + ellipse(5.5, 4, 2.2, 3, INK)
            + circle(-6, 3, 0.9, WHITE, stroke=None) + circle(5, 3, 0.9, WHITE, stroke=None)
            + ellipse(-9, 9, 2.5, 1.5, "#ff9a86", opacity=0.7) + ellipse(9, 9, 2.5, 1.5, "#ff9a86", opacity=0.7)
            + path("M-2,11Q0,13 2,11", stroke=INK, width=1.6)
            + inked("M-15,-2Q-14,-14 0,-15Q14,-14 15,-2Q8,-8 2,-6Q-6,-10 -15,-2Z", hair, width=2.2))


def collar(colour):
    return inked("M-14,15Q0,22 14,15L18,24H-18Z", colour, width=2.4)


def hat(d, fill, width=2.6):
    return inked(d, fill, width=width)


COSTUMES = {
    "forester": ("#3a8a3a", lambda: hat("M-17,2Q-18,-22 0,-22Q18,-22 17,2Q10,-10 0,-10Q-10,-10 -17,2Z", "#3a8a3a")
                 + inked("M6,-22Q14,-28 16,-20Q10,-18 6,-22Z", "#8ede56", width=1.8)),
    "fisher": ("#f5c02c", lambda: hat("M-22,-2Q-20,-6 -14,-8Q-12,-22 0,-22Q12,-22 14,-8Q24,-4 22,2Q0,-4 -22,-2Z",
                                      "#ffd23e")),
    "miner": ("#8a5a34", lambda: hat("M-17,-4Q-16,-20 0,-20Q16,-20 17,-4H20V0H-20V-4Z", "#f5ac2c")
              + circle(0, -12, 4.5, "#fff6b0", width=2) + path("M-4,-12H-12", stroke="#fff6b0", width=2, opacity=0.6)),
    "baker": ("#f0f0f4", lambda: hat("M-12,-6V-14Q-20,-18 -14,-26Q-8,-32 0,-28Q8,-32 14,-26Q20,-18 12,-14V-6Z",
                                     WHITE) + path("M-12,-10H12", stroke="#c8c8d0", width=1.6)),
    "knight": ("#93a5c0", lambda: hat("M-16,4Q-17,-20 0,-20Q17,-20 16,4H10V-4H-10V4Z", STEEL)
               + inked("M0,-20Q8,-32 18,-28Q10,-24 4,-18Z", "#e8453c", width=2) + path("M-10,-4H10", stroke=INK,
                                                                                          width=2)),
    "ranger": ("#5a7a2a", lambda: hat("M-18,-4Q-10,-22 6,-20Q16,-18 20,-6Q2,-10 -18,-4Z", "#5a8a2a")
               + inked("M8,-18Q18,-30 24,-26Q18,-20 10,-16Z", "#e8453c", width=1.8)),
    "mage": ("#3a4ab0", lambda: hat("M-22,-2Q0,-10 22,-2L12,-8L4,-34L-10,-8Z", "#3a4ab0")
             + inked(star_points(2, -16, 4, 1.8), "#ffe478", width=1.4)),
    "pirate": ("#3a2a2a", lambda: hat("M-22,-6Q-12,-12 0,-6Q12,-12 22,-6Q18,-24 0,-22Q-18,-24 -22,-6Z", "#2e2224")
               + emblem("skull", transform="translate(0 -13) scale(0.22)")),
    "samurai": ("#b0303c", lambda: hat("M-17,-2Q-17,-20 0,-20Q17,-20 17,-2L22,2H-22Z", "#3a3440")
                + path("M-10,-18Q0,-40 10,-18", stroke=INK, width=5) + path("M-10,-18Q0,-40 10,-18", stroke="#ffd23e",
                                                                             width=2.6)
                + circle(0, -14, 3, "#e8453c", width=1.6)),
    "monk": ("#f5a030", lambda: inked("M-15,-2Q-14,-14 0,-15Q14,-14 15,-2Q0,-8 -15,-2Z", SKIN, width=2.2)
             + path("M-15,-4Q0,-10 15,-4", stroke="#e8453c", width=3) + circle(0, -7.5, 2, "#ffe478", width=1.2)),
    "dragon": ("#c8303c", lambda: hat("M-18,4Q-18,-22 0,-22Q18,-22 18,4Q10,-8 0,-8Q-10,-8 -18,4Z", "#c8303c")
               + inked("M-10,-18L-16,-32L-4,-20Z", "#fff1d2", width=1.8) + inked("M10,-18L16,-32L4,-20Z", "#fff1d2",
                                                                                   width=1.8)
               + path("M-6,-20L-3,-14L0,-20L3,-14L6,-20", stroke="#ffd23e", width=1.6)),
    "angel": ("#fff1d2", lambda: circle(0, -22, 10, "none", stroke="#ffe98a", width=3)
              + emblem("ornament_wing", transform="translate(10 8) scale(0.55)")
              + group(emblem("ornament_wing"), transform="translate(-10 8) scale(-0.55 0.55)")),
    "winter": ("#e8453c", lambda: hat("M-16,-2Q-16,-24 0,-24Q16,-24 16,-2Z", "#e8453c")
               + inked("M-17,-6H17V0H-17Z", WHITE, width=2) + circle(0, -26, 5, WHITE, width=2)),
    "summer": ("#ffb0c0", lambda: hat("M-24,-4Q-22,-10 -12,-10Q-10,-22 0,-22Q10,-22 12,-10Q22,-10 24,-4Q0,-2 -24,-4Z",
                                      "#f0d080") + path("M-12,-10Q0,-8 12,-10", stroke="#e8453c", width=2.4)
               + circle(10, -12, 3.5, "#ff6a9a", width=1.4)),
    "festival": ("#e8453c", lambda: hat("M-10,-10L0,-36L10,-10Z", "#5cbf3a")
                 + path("M-7,-18H7M-4,-26H4", stroke="#ffe478", width=2.4) + circle(0, -36, 3, "#e8453c", width=1.4)
                 + "".join(circle(x, y, 1.6, c, stroke=None) for x, y, c in
                           ((-16, -16, "#ffe478"), (16, -20, "#3aa8ff"), (-20, -6, "#ff6a9a")))),
    "royal": ("#7a3ac0", lambda: emblem("crown", transform="translate(0 -18) scale(0.45)")),
    "shadow": ("#2e2234", lambda: hat("M-17,6Q-18,-22 0,-22Q18,-22 17,6Q12,10 12,2H-12Q-12,10 -17,6Z", "#2e2234")
               + inked("M-14,6H14V17Q0,22 -14,17Z", "#2e2234", width=2.2)),
    "sea": ("#3a6ae8", lambda: hat("M-16,-4Q-16,-18 0,-18Q16,-18 16,-4Z", WHITE)
            + path("M-16,-8H16", stroke="#3a6ae8", width=3) + inked("M-18,-4H18V0H-18Z", "#1e3a80", width=2)),
    "star": ("#ffd23e", lambda: inked(star_points(0, -22, 12, 5.5), "#ffe478", width=2.4)
             + sparkle(-16, -20, 4) + sparkle(16, -14, 3)),
    "flame": ("#e8541c", lambda: inked("M-15,-2Q-20,-16 -8,-30Q-8,-20 -2,-18Q-2,-30 8,-36Q6,-24 12,-20Q20,-14 15,-2Z",
                                       "#ff7424", width=2.4) + path("M-6,-8Q-6,-18 0,-20Q2,-12 6,-10", fill="#ffe08a")),
    "ice": ("#9cd8ff", lambda: "".join(group(inked("M-2.5,0L0,-12L2.5,0Z", "#d8f4ff", width=1.6),
                                             transform=f"translate({x} -14) rotate({r})")
                                       for x, r in ((-10, -25), (-4, -8), (4, 8), (10, 25)))),
}
HAIRLESS = {"shadow", "monk"}
HAIR_COLOURS = {"flame": "#ff9a40", "ice": "#e8f8ff", "dragon": "#c8303c", "star": "#fff0a0"}


def costume_icon(key):
    tone, headwear = COSTUMES[key]
    body = collar(tone) + face(HAIR_COLOURS.get(key, HAIR))
    if key == "angel":
        body = headwear() + body
    else:
        body += headwear()
    if key == "shadow":
        body = collar(tone) + face() + headwear() + ellipse(-5.5, 4, 2.2, 2.6, "#c89cff") + ellipse(5.5, 4, 2.2, 2.6,
                                                                                                   "#c89cff")
    c = Canvas(80, 80)
    c.add(group(body, transform="translate(40 44) scale(1.35)"))
    return c.svg()


def sprites():
    return {f"icon_costume_{key}": costume_icon(key) for key in COSTUMES}
