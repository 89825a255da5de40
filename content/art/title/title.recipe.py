"""The title screen's own pictures: the forged wordmark over an anvil and hammer, the plate behind the
tap-to-start prompt, and the sparks and embers the title animates."""
from style import (BRASS, BRASS_DARK, BRASS_LIGHT, FIRE, INK, STEEL, WHITE, WOOD, circle, glow, group, inked, path,
    rect, sparkle)
from svg import Canvas, fmt

# Centre lines of the letters in a 28 x 56 box; drawn as thick strokes so every letter has the same weight.
LETTERS = {
    "K": "M0,0V56M26,0L5,30M10,24L28,56",
    "E": "M25,0H0V56H25M0,28H19",
    "L": "M0,0V56H25",
    "V": "M0,0L14,56L28,0",
    "A": "M0,56L14,0L28,56M6,36H22",
    "N": "M0,56V0L26,56V0",
    "D": "M0,0V56H8Q28,56 28,28Q28,0 8,0Z",
}
WORD = "KELVAND"
WIDTHS = {"K": 28, "E": 25, "L": 25, "V": 28, "A": 28, "N": 26, "D": 28}
GAP = 15
KERNING = {("L", "V"): -9, ("V", "A"): -6}
SCALE = 1.55
ANVIL = ("M-200,-34Q-150,-34 -118,-14V6H-64Q-44,14 -42,40H-84V58H84V40H42Q44,14 64,6H124V-34Z")


def wordmark(c):
    steel = c.linear([(0, WHITE), (0.35, STEEL), (0.62, "#8a9ab8"), (0.8, "#c8a0a0"), (1, "#ffb060")])
    rim = c.linear([(0, BRASS_LIGHT), (0.45, BRASS), (1, BRASS_DARK)])
    letters = ""
    x = 0
    for i, ch in enumerate(WORD):
        d = LETTERS[ch]
        if i:
            x += WIDTHS[WORD[i - 1]] + GAP + KERNING.get((WORD[i - 1], ch), 0)
        letters += group(path(d, stroke=INK, width=21, stroke_linejoin="miter", stroke_linecap="square")
                         + path(d, stroke=rim, width=15, stroke_linejoin="miter", stroke_linecap="square")
                         + path(d, stroke=steel, width=8.5, stroke_linejoin="miter", stroke_linecap="square")
                         + path(d, stroke=WHITE, width=2, opacity=0.75, transform="translate(-1.5 -2)"),
                         transform=f"translate({x} 0)")
    return letters, x + WIDTHS[WORD[-1]]


def logo():
    w, h = 540, 260
    c = Canvas(w, h)
    c.add(glow(c, w / 2, 140, 260, 100, FIRE, 0.55))
    # The hammer lies behind the word, the anvil below it: the smith's whole trade in one picture.
    hammer = (inked("M-7,-10H7V150H-7Z", WOOD, width=4) + path("M-2,0V140", stroke="#c8905a", width=3)
              + inked("M-46,-34H46V10H-46Z", c.linear([(0, WHITE), (0.5, STEEL), (1, "#69718a")]), width=4.5)
              + path("M-40,-26H30", stroke=WHITE, width=3, opacity=0.8)
              + inked("M-46,-34H-38V10H-46ZM38,-34H46V10H38Z", "#69718a", width=3))
    anvil = (inked(ANVIL, c.linear([(0, "#eef2f8"), (0.3, "#a8b4c8"), (1, "#4e566a")]), width=5)
             + path("M-190,-26Q-150,-26 -122,-8M-110,-26H116", stroke=WHITE, width=3.5, opacity=0.8)
             + path("M-60,46H60", stroke="#3a4050", width=3))
    c.add(group(anvil, transform=f"translate({w / 2 + 30} 190)"))
    c.add(group(hammer, transform=f"translate({w - 58} 150) rotate(48) scale(0.62)"))
    letters, width = wordmark(c)
    c.add(group(letters, transform=f"translate({fmt((w - width * SCALE) / 2)} 52) scale({SCALE})"))
    for x, y, s in ((40, 50, 9), (24, 160, 7), (110, 232, 6), (440, 236, 8), (300, 26, 5)):
        c.add(sparkle(x, y, s, "#fff6c0"))
    for x, y, r in ((90, 190, 3), (450, 180, 2.5), (160, 40, 2), (380, 36, 2.5), (500, 120, 2)):
        c.add(circle(x, y, r, "#ffb030", stroke=None), circle(x, y, r * 0.5, "#fff0a0", stroke=None))
    return c.svg()


def prompt_plate():
    """The dark plate behind "tap to start": sliced so it fits the text of every language."""
    c = Canvas(120, 56, border=(40, 20, 40, 20))
    c.add(rect(2, 4, 116, 50, INK, rx=25, stroke=None, opacity=0.35))
    c.add(rect(2, 2, 116, 48, c.linear([(0, "#4a3028"), (1, "#24161a")]), rx=24, width=3))
    c.add(rect(6, 6, 108, 40, "none", rx=20, stroke=BRASS, width=2))
    for x in (14, 106):
        c.add(circle(x, 26, 3.5, BRASS, width=1.8))
    return c.svg()


def spark():
    c = Canvas(32, 32)
    c.add(glow(c, 16, 16, 16, 16, "#ffb030", 0.8), sparkle(16, 16, 12, "#fff6c0"))
    return c.svg()


def ember():
    c = Canvas(16, 16)
    c.add(glow(c, 8, 8, 8, 8, FIRE, 0.9), circle(8, 8, 2.6, "#fff0a0", stroke=None))
    return c.svg()


def sprites():
    return {"logo_kelvand": logo(), "title_prompt_plate": prompt_plate(), "title_spark": spark(), "title_ember": ember()}
