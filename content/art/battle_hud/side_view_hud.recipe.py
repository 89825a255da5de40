"""The side view's interface pictures: the stage banner with its progress points and the boss mark, the fighters'
name plates, the skill-button cool-down shade and lock, the boss warning emblems and the fall-back banner."""
from style import ALERT, BRASS, BRASS_DARK, BRASS_LIGHT, INK, PANEL, PANEL_DEEP, WHITE, circle, inked, path, rect, shine
from svg import Canvas, group

NAVY = "#24385c"
NAVY_LIGHT = "#3c5a8c"
NAVY_DEEP = "#16223a"


def stage_banner():
    """A hanging pennant: brass-rimmed navy cloth with a pointed foot (sliced along its middle)."""
    c = Canvas(200, 100, border=(40, 40, 40, 30))
    body = "M6,4H194V66L100,96L6,66Z"
    c.add(path(body, fill=INK))
    c.add(path("M10,8H190V63L100,91L10,63Z", fill=c.linear([(0, NAVY_LIGHT), (1, NAVY_DEEP)])))
    c.add(path("M10,8H190V63L100,91L10,63Z", stroke=BRASS, width=3.5))
    c.add(path("M16,14H184", stroke="#6c8cc8", width=2, opacity=0.8))
    return c.svg()


def point(fill, lit, size=20):
    c = Canvas(size, size)
    r = size / 2 - 1.5
    c.add(circle(size / 2, size / 2, r, fill, width=2.5))
    c.add(circle(size / 2 - r * 0.3, size / 2 - r * 0.3, r * 0.32, lit, stroke=None, opacity=0.8))
    return c.svg()


def boss_point():
    """A small skull for the last block."""
    c = Canvas(30, 30)
    skull = ("M15,4C8,4 4,9 4,14C4,18 6,20 8,21V25H22V21C24,20 26,18 26,14C26,9 22,4 15,4Z")
    c.add(inked(skull, "#f4ecdc", width=2.4))
    c.add(circle(10.5, 14, 3.2, INK, stroke=None), circle(19.5, 14, 3.2, INK, stroke=None))
    c.add(path("M15,17L13.5,20H16.5Z", fill=INK), path("M12,25V22M15,25V22M18,25V22", stroke=INK, width=1.6))
    return c.svg()


def point_marker():
    c = Canvas(34, 34)
    c.add(circle(17, 17, 14, "none", stroke="#ffe478", width=3, opacity=0.9))
    c.add(circle(17, 17, 10.5, "none", stroke=WHITE, width=1.4, opacity=0.6))
    return c.svg()


def plate():
    """A fighter's name plate: dark wood with a brass rim (sliced)."""
    c = Canvas(120, 80, border=(24, 24, 24, 24))
    c.add(rect(2, 2, 116, 76, INK, rx=18, stroke=None))
    c.add(rect(5, 5, 110, 70, c.linear([(0, PANEL), (1, PANEL_DEEP)]), rx=15, stroke=BRASS_DARK, width=3))
    c.add(path("M20,10H100", stroke=BRASS_LIGHT, width=1.6, opacity=0.45))
    return c.svg()


def face_ring():
    c = Canvas(84, 84)
    c.add(circle(42, 42, 39, "none", stroke=INK, width=6))
    c.add(circle(42, 42, 38, "none", stroke=BRASS, width=3.5))
    c.add(path("M18,24Q26,12 42,10", stroke=BRASS_LIGHT, width=2, opacity=0.8))
    return c.svg()


def face_back():
    c = Canvas(84, 84)
    c.add(circle(42, 42, 38, c.radial([(0, "#5c7cb8"), (1, "#1c2844")]), stroke=None))
    return c.svg()


def skill_shade():
    """The cool-down cover over a skill button, cut radially by the time left."""
    c = Canvas(72, 72)
    c.add(circle(36, 36, 33, "#000000", stroke=None, opacity=0.6))
    return c.svg()


def skill_ring():
    c = Canvas(84, 84)
    c.add(circle(42, 42, 39, "none", stroke=INK, width=5))
    c.add(circle(42, 42, 37, "none", stroke=BRASS, width=4))
    c.add(shine("M18,28Q26,12 44,9", width=2.4))
    return c.svg()


def skill_back():
    c = Canvas(76, 76)
    c.add(circle(38, 38, 35, c.radial([(0, "#6a4a8c"), (1, "#221634")], fx=0.4, fy=0.35), stroke=None))
    return c.svg()


BOSS_TINTS = [("#e8453c", "#ff9a86"), ("#ff7424", "#ffc060"), ("#b048e8", "#e8a8ff")]


def boss_alarm(fill, lit):
    """Crossed blades behind a horned skull on a burst."""
    c = Canvas(200, 160)
    burst = []
    import math
    for i in range(24):
        a = math.radians(i * 15)
        r = 78 if i % 2 == 0 else 56
        burst.append(f"{100 + r * math.cos(a):.1f},{80 + r * 0.8 * math.sin(a):.1f}")
    c.add(inked("M" + "L".join(burst) + "Z", fill, width=3.5))
    c.add(path("M" + "L".join(burst) + "Z", stroke=lit, width=2, opacity=0.7))
    for turn in (-35, 35):
        blade = inked("M-5,-62L5,-62L4,30H-4Z", "#dbe6f0", width=2.6) + inked("M-16,30H16V37H-16Z", BRASS, width=2.4)
        c.add(group(blade, transform=f"translate(100 84) rotate({turn})"))
    skull = "M100,42C80,42 70,56 70,70C70,82 76,88 82,91V104H118V91C124,88 130,82 130,70C130,56 120,42 100,42Z"
    c.add(inked("M74,56L60,36L82,48Z", "#f4ecdc", width=2.6), inked("M126,56L140,36L118,48Z", "#f4ecdc", width=2.6))
    c.add(inked(skull, "#f4ecdc", width=3))
    c.add(circle(88, 72, 8, INK, stroke=None), circle(112, 72, 8, INK, stroke=None))
    c.add(circle(88, 72, 3, lit, stroke=None), circle(112, 72, 3, lit, stroke=None))
    c.add(path("M100,80L96,88H104Z", fill=INK), path("M90,104V97M100,104V97M110,104V97", stroke=INK, width=2.2))
    return c.svg()


def fall_banner():
    """A torn red cloth behind the fall-back message (sliced)."""
    c = Canvas(160, 64, border=(40, 20, 40, 20))
    c.add(path("M4,10L18,4H142L156,10L150,32L156,54L142,60H18L4,54L10,32Z", fill=INK))
    c.add(path("M9,12L20,8H140L151,12L146,32L151,52L140,56H20L9,52L14,32Z",
               fill=c.linear([(0, "#c0392f"), (1, "#6c1812")])))
    c.add(path("M22,14H138", stroke="#ff9a86", width=1.6, opacity=0.6))
    return c.svg()


def sprites():
    out = {
        "stage_banner": stage_banner(),
        "black_point": point("#2a2430", "#6c6478"),
        "boss_point": boss_point(),
        "point_marker": point_marker(),
        "side_plate": plate(),
        "side_face_ring": face_ring(),
        "side_face_back": face_back(),
        "side_skill_shade": skill_shade(),
        "side_skill_ring": skill_ring(),
        "side_skill_back": skill_back(),
        "side_fall_banner": fall_banner(),
        "side_death_mark": point(ALERT, "#ff9a86", 28),
    }
    for i, (fill, lit) in enumerate(BOSS_TINTS):
        out[f"boss_alarm_{i + 1}"] = boss_alarm(fill, lit)
    return out
