"""The interface kit: panels, buttons, bars, toggles, tabs, frames and marks. Sliced sprites are drawn at the
smallest size that holds their corners; their borders are the corner sizes."""
from colour import dark, light, mix
from emblems import emblem
from style import (ACT, ALERT, BRASS, BRASS_DARK, BRASS_LIGHT, FIRE, INK, PANEL, PANEL_DEEP, STEEL, TEXT,
    UNAVAILABLE, WELL, WHITE, WOOD, circle, icon, inked, path, rect, shine)
from svg import Canvas, fmt, group

# name: (base, rim, gloss) for the glossy buttons.
BUTTONS = {
    "btn_primary": (ACT, "#2c7c34", "#8ede56"),
    "btn_buy": ("#ffc43a", "#b8741c", "#ffe27a"),
    "btn_secondary": ("#8a5634", "#4e2c1c", "#a8704a"),
    "btn_danger": (ALERT, "#8c1e24", "#ff7e6a"),
    "btn_disabled": (UNAVAILABLE, "#4e4a54", "#979398"),
}
BUTTON_W, BUTTON_H, BUTTON_LIP = 96, 64, 10


def button(base, rim, gloss, pressed=False, flat=False):
    """A glossy slab: a dark lip at the bottom gives it depth; pressed, it sinks onto the lip and loses its shine."""
    w, h, lip = BUTTON_W, BUTTON_H, BUTTON_LIP
    c = Canvas(w, h, border=(22, 18, 22, 22))
    top = lip - 4 if pressed else 1.5
    face = dark(base, 0.12) if pressed else base
    c.add(rect(1.5, top, w - 3, h - top - 1.5, rim, rx=14))
    c.add(rect(3, top + 1.5, w - 6, h - top - lip - 1.5 + (4 if pressed else 0), face, rx=12.5, stroke=None))
    if not flat:
        band = f"M5,{fmt(top + 26)}V{fmt(top + 13)}q0,-9 9,-9H{w - 14}q9,0 9,9V{fmt(top + 26)}Q{w / 2},{fmt(top + 32)} 5,{fmt(top + 26)}Z"
        c.add(path(band, fill=mix(face, gloss, 0.35 if pressed else 1.0)))
        c.add(shine(f"M10,{fmt(top + 14)}q1,-6 8,-6h4m6,0h1", width=3, opacity=0.25 if pressed else 0.75))
    c.add(rect(1.5, top, w - 3, h - top - 1.5, "none", rx=14))
    return c.svg()


def buttons():
    out = {}
    for name, (base, rim, gloss) in BUTTONS.items():
        out[name] = button(base, rim, gloss, flat=name == "btn_disabled")
        if name != "btn_disabled":
            out[name + "_pressed"] = button(base, rim, gloss, pressed=True)
    return out


def brass_frame(c, x, y, w, h, rx, inner_fill, inset=5):
    """A brass rim with a panel inside, the look of every framed surface."""
    brass = c.linear([(0, BRASS_LIGHT), (0.25, BRASS), (1, BRASS_DARK)])
    c.add(rect(x, y + 3, w, h, INK, rx=rx, stroke=None, opacity=0.3))
    c.add(rect(x, y, w, h, brass, rx=rx))
    c.add(rect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, inner_fill, rx=max(2, rx - 4), width=2))
    c.add(path(f"M{x + rx},{y + inset + 3.5}H{x + w - rx}", stroke=WHITE, width=2, opacity=0.1))


def corner(x, y, turn, size=1.0):
    body = (inked("M-2,22V8Q-2,-2 8,-2H22Q22,7 14,8Q15,15 8,14Q7,22 -2,22Z", BRASS, width=2.4)
            + path("M2,12V8Q2,2 8,2H13", stroke=BRASS_LIGHT, width=1.8)
            + circle(7.5, 7.5, 2.2, BRASS_DARK, stroke=None))
    return group(body, transform=f"translate({fmt(x)} {fmt(y)}) rotate({turn}) scale({fmt(size)})")


def panel():
    c = Canvas(96, 96, border=(26, 26, 26, 26))
    brass_frame(c, 1.5, 1.5, 93, 90, 12, c.linear([(0, PANEL), (1, PANEL_DEEP)]))
    c.add(corner(1.5, 1.5, 0), corner(94.5, 1.5, 90), corner(94.5, 91.5, 180), corner(1.5, 91.5, 270))
    return c.svg()


def popup_frame():
    c = Canvas(128, 128, border=(40, 40, 40, 40))
    brass_frame(c, 2, 2, 124, 120, 16, c.linear([(0, "#563a30"), (1, PANEL_DEEP)]), inset=7)
    c.add(path("M12,16H116", stroke=light(PANEL, 0.2), width=2, opacity=0.4))
    for x, y, turn in ((2, 2, 0), (126, 2, 90), (126, 122, 180), (2, 122, 270)):
        c.add(corner(x, y, turn, 1.3))
    for x, y in ((20, 20), (108, 20), (108, 104), (20, 104)):
        c.add(circle(x, y, 4, BRASS, width=2), circle(x - 1, y - 1, 1.4, BRASS_LIGHT, stroke=None))
    return c.svg()


def panel_well():
    c = Canvas(48, 48, border=(14, 14, 14, 14))
    c.add(rect(1.5, 1.5, 45, 45, WELL, rx=10, stroke=mix(PANEL, INK, 0.3), width=2))
    c.add(path("M6,6.5Q6,4 10,4H38", stroke=INK, width=3, opacity=0.7))
    c.add(path("M8,44.5H40", stroke=light(PANEL, 0.25), width=1.6, opacity=0.6))
    return c.svg()


def row():
    c = Canvas(96, 64, border=(18, 18, 18, 18))
    c.add(rect(1.5, 3, 93, 59.5, INK, rx=10, stroke=None, opacity=0.35))
    c.add(rect(1.5, 1.5, 93, 58, c.linear([(0, "#5a3c30"), (1, "#3e2822")]), rx=10, stroke=INK, width=2.5))
    c.add(rect(4.5, 4.5, 87, 52, "none", rx=7.5, stroke="#8a6248", width=1.6))
    c.add(path("M12,8H84", stroke=WHITE, width=1.6, opacity=0.14))
    return c.svg()


def ribbon():
    """The title ribbon: a red band over two folded tails; the band stretches, the tails stay."""
    w, h = 200, 76
    c = Canvas(w, h, border=(60, 18, 60, 18))
    red, deep = "#c8303c", "#661a28"
    for mirror in ("", f"translate({w} 0) scale(-1 1)"):
        tail = inked("M4,22H46V66H4L16,44Z", mix(red, INK, 0.2)) + inked("M46,66V54L30,58Z", deep)
        c.add(group(tail, transform=mirror or None))
    c.add(inked(f"M30,10H{w - 30}V58H30Z", c.linear([(0, "#ee5560"), (0.5, red), (1, "#9e2430")])))
    c.add(path(f"M34,16H{w - 34}", stroke=WHITE, width=2.4, opacity=0.45))
    c.add(path(f"M34,52H{w - 34}", stroke=deep, width=2, opacity=0.7))
    return c.svg()


def dim():
    c = Canvas(8, 8, border=(2, 2, 2, 2))
    c.add(rect(0, 0, 8, 8, WHITE, stroke=None))
    return c.svg()


def pill(w, h, fill, rim=INK, width=2.5, gloss=True):
    c = Canvas(w, h, border=(h / 2, h / 2 - 1, h / 2, h / 2 - 1))  # a thin middle row so it can grow taller
    r = h / 2 - 1.5
    c.add(rect(1.5, 1.5, w - 3, h - 3, fill, rx=r, stroke=rim, width=width))
    if gloss:
        c.add(path(f"M{fmt(r + 2)},{fmt(h * 0.3)}H{fmt(w - r - 2)}", stroke=WHITE, width=1.6, opacity=0.15))
    return c.svg()


def round_button(size, face, rim, mark):
    c = Canvas(size, size)
    r = size / 2 - 2
    cx = cy = size / 2
    c.add(circle(cx, cy + 2, r, INK, stroke=None, opacity=0.3))
    c.add(circle(cx, cy, r, c.linear([(0, light(face, 0.35)), (0.45, face), (1, dark(face, 0.35))])))
    c.add(circle(cx, cy, r - 4, "none", stroke=rim, width=2))
    c.add(path(f"M{fmt(cx - r * 0.6)},{fmt(cy - r * 0.35)}Q{fmt(cx - r * 0.35)},{fmt(cy - r * 0.7)} "
               f"{fmt(cx)},{fmt(cy - r * 0.72)}", stroke=WHITE, width=2.4, opacity=0.7))
    c.add(group(mark, transform=f"translate({fmt(cx)} {fmt(cy)}) scale({fmt(size / 56)})"))
    return c.svg()


def cross():
    arm = "M-9,-9L9,9M9,-9L-9,9"
    return path(arm, stroke=INK, width=9) + path(arm, stroke=TEXT, width=4.5)


def plus_mark(vertical=True):
    d = "M-9,0H9" + ("M0,-9V9" if vertical else "")
    return path(d, stroke=INK, width=9) + path(d, stroke=WHITE, width=4.5)


def bars():
    out = {}
    c = Canvas(64, 28, border=(14, 13, 14, 13))
    c.add(rect(1.5, 1.5, 61, 25, "#1a0f10", rx=12.5, stroke=INK, width=3))
    c.add(path("M10,6H54", stroke=INK, width=3, opacity=0.8))
    out["bar_track"] = c.svg()
    fills = {"green": ("#5cd23c", "#a4f26a"), "red": ("#e8453c", "#ff9a86"), "yellow": ("#f5b82c", "#ffe478"),
             "blue": ("#3aa8ff", "#9ce0ff")}
    for name, (base, high) in fills.items():
        c = Canvas(60, 22, border=(11, 10, 11, 10))
        c.add(rect(0.5, 0.5, 59, 21, c.linear([(0, high), (0.45, base), (1, dark(base, 0.3))]), rx=10.5,
                   stroke=dark(base, 0.5), width=1))
        c.add(rect(6, 3.5, 48, 5, WHITE, rx=2.5, stroke=None, opacity=0.45))
        out[f"bar_fill_{name}"] = c.svg()
    return out


def toggles():
    out = {}
    for name, base, high in (("toggle_on", "#48b83c", "#a4f26a"), ("toggle_off", "#5a5660", "#8a8690")):
        c = Canvas(96, 44, border=(22, 21, 22, 21))
        c.add(rect(1.5, 1.5, 93, 41, base, rx=20.5))
        c.add(rect(10, 6, 76, 10, high, rx=5, stroke=None, opacity=0.55))
        c.add(path("M10,36H86", stroke=dark(base, 0.4), width=2, opacity=0.6))
        out[name] = c.svg()
    c = Canvas(40, 40)
    c.add(circle(20, 21.5, 17, INK, stroke=None, opacity=0.3), circle(20, 20, 17, "#d9b98c"))
    c.add(circle(18, 17, 13, "#fff1d2", stroke=None), circle(20, 20, 17, "none"))
    c.add(shine("M9,14Q12,8 18,7", width=2.5, opacity=0.9))
    out["toggle_knob"] = c.svg()
    c = Canvas(44, 44)
    c.add(circle(22, 23.5, 19, INK, stroke=None, opacity=0.3))
    c.add(circle(22, 22, 19, c.linear([(0, BRASS_LIGHT), (0.4, BRASS), (1, BRASS_DARK)])))
    c.add(circle(22, 22, 8, dark(BRASS_DARK, 0.2), width=2), shine("M9,15Q13,8 21,7", width=2.5))
    out["slider_thumb"] = c.svg()
    return out


def input_field():
    c = Canvas(64, 56, border=(18, 18, 18, 18))
    c.add(rect(1.5, 1.5, 61, 53, "#e8d2b0", rx=12, width=3))
    c.add(rect(5.5, 5.5, 53, 45, "#241618", rx=8.5, stroke="#5a3c30", width=1.5))
    c.add(path("M10,9.5H54", stroke=INK, width=3, opacity=0.9))
    return c.svg()


def caret():
    c = Canvas(4, 32)
    c.add(rect(0.5, 0.5, 3, 31, WHITE, rx=1.5, stroke=None))
    return c.svg()


def scroll_bar():
    c = Canvas(12, 48, border=(5, 6, 5, 6))
    c.add(rect(1, 1, 10, 46, "#c8a27a", rx=5, stroke=INK, width=2))
    c.add(path("M4,7V41", stroke=WHITE, width=1.6, opacity=0.4))
    return c.svg()


def tabs():
    out = {}
    c = Canvas(96, 112, border=(8, 8, 8, 24))
    c.add(rect(0, 8, 96, 104, c.linear([(0, "#3a2622"), (1, "#1f1416")]), stroke=None))
    c.add(rect(-2, 3, 100, 9, c.linear([(0, BRASS_LIGHT), (0.4, BRASS), (1, BRASS_DARK)]), stroke=INK, width=2.5))
    c.add(path("M0,16H96", stroke=INK, width=2, opacity=0.6))
    out["tab_bar"] = c.svg()
    for name, selected in (("tab_button", False), ("tab_button_selected", True)):
        c = Canvas(80, 96, border=(20, 20, 20, 28))
        if selected:
            c.add(rect(2, 2, 76, 92, c.linear([(0, "#ffb052"), (1, FIRE)]), rx=14, width=3))
            c.add(rect(6.5, 6.5, 67, 83, c.linear([(0, "#7a4a30"), (1, "#4a2c22")]), rx=10, stroke=INK, width=2))
            c.add(path("M14,12H66", stroke="#ffd9a0", width=2, opacity=0.6))
        else:
            c.add(rect(2, 8, 76, 86, c.linear([(0, "#4e3430"), (1, "#2e1e1c")]), rx=12, stroke=INK, width=2.5))
            c.add(path("M12,14H68", stroke=WHITE, width=1.6, opacity=0.1))
        out[name] = c.svg()
    for name, face, rim in (("page_tab", "#4e3430", "#6e4c3e"), ("page_tab_selected", ACT, "#2c7c34")):
        c = Canvas(96, 56, border=(20, 12, 20, 24))
        c.add(inked("M1.5,54.5V16Q1.5,2 16,2H80Q94.5,2 94.5,16V54.5Z", rim, width=2.5))
        c.add(path("M5,54.5V18Q5,6 17,6H79Q91,6 91,18V54.5Z", fill=face))
        c.add(path("M14,12H82", stroke=WHITE, width=2, opacity=0.35 if face == ACT else 0.12))
        out[name] = c.svg()
    return out


def frames():
    out = {}
    c = Canvas(64, 64, border=(20, 20, 20, 20))
    c.add(rect(1.5, 1.5, 61, 61, "#6a5a56", rx=10))
    c.add(rect(5, 5, 54, 54, "#2e2224", rx=7, stroke="#9a8a84", width=2))
    c.add(path("M10,9H54", stroke=WHITE, width=1.6, opacity=0.15))
    out["icon_frame"] = c.svg()
    c = Canvas(64, 64, border=(20, 20, 20, 20))
    c.add(rect(2, 2, 60, 60, "none", rx=10, stroke="#fff6b0", width=4))
    c.add(rect(2, 2, 60, 60, "none", rx=10, stroke="#ffe478", width=1.5))
    for x, y, t in ((0, 0, 0), (64, 0, 90), (64, 64, 180), (0, 64, 270)):
        c.add(group(inked("M0,14V4Q0,0 4,0H14L10,5H5V10Z", "#fff6b0", width=1.8),
                    transform=f"translate({x} {y}) rotate({t})"))
    out["icon_select"] = c.svg()
    return out


def marks():
    out = {}
    c = Canvas(40, 48)
    out["mark_lock"] = icon(c, emblem("lock"), design=34).svg()
    c = Canvas(40, 40)
    tick = "M-12,1L-4,9L12,-9"
    c.add(group(path(tick, stroke=INK, width=11) + path(tick, stroke=ACT, width=6)
                + path("M-10,0L-4,6", stroke="#a4f26a", width=2.2), transform="translate(20 20)"))
    out["mark_check"] = c.svg()
    c = Canvas(24, 24)
    c.add(circle(12, 12, 9.5, ALERT, width=2.5), circle(9.5, 9, 3, "#ff9a86", stroke=None))
    out["badge_dot"] = c.svg()
    out["red_point"] = out["badge_dot"]
    c = Canvas(56, 28)
    c.add(rect(1.5, 1.5, 53, 25, ALERT, rx=8, width=2.5))
    c.add(rect(5, 4, 46, 7, "#ff8a7c", rx=3.5, stroke=None, opacity=0.7))
    letters = ("M11,20V8L19,20V8" "M25,8H32M25,14H31M25,20H32M25,8V20" "M36,8L38.5,20L41.5,11L44.5,20L47,8")
    c.add(path(letters, stroke=INK, width=5.2), path(letters, stroke=WHITE, width=2.4))
    out["badge_new"] = c.svg()
    for name, w, h in (("count_pill", 40, 24), ("chip", 64, 40), ("price_well", 48, 26)):
        out[name] = pill(w, h, "#1d1214", rim=INK)
    out["toast"] = pill(96, 48, "#2b1c1c", rim="#6e4c3e", width=2)
    return out


def arrows():
    out = {}
    for name, flip in (("arrow_right", 1), ("arrow_left", -1)):
        c = Canvas(48, 56)
        head = "M-12,-20L14,0L-12,20L-6,0Z"
        body = (path(head, fill=INK, transform="translate(1 2)", opacity=0.3)
                + inked(head, c.linear([(0, BRASS_LIGHT), (0.4, BRASS), (1, BRASS_DARK)]))
                + path("M-9,-14L6,-2", stroke=WHITE, width=2, opacity=0.7))
        c.add(group(body, transform=f"translate(24 28) scale({flip} 1)"))
        out[name] = c.svg()
    return out


def tab_icons():
    """One emblem per town tab, on a soft disc so they read at a glance on the dark bar."""
    emblems = {"forge": "anvil", "skill": "book", "artifact": "artifact", "hero": "helm", "dungeon": "gate",
               "shop": "shop", "quests": "scroll", "delivery": "parcel"}
    out = {}
    for tab, name in emblems.items():
        c = Canvas(64, 64)
        body = emblem(name, transform="scale(1.2)")
        if tab == "forge":
            body = emblem("anvil", transform="translate(0 6) scale(1.15)") + hammer_over()
        out[f"tab_icon_{tab}"] = icon(c, body, design=64).svg()
    return out


def hammer_over():
    """A small hammer tilted over the anvil, so the forge tab says 'hammering' rather than 'anvil'."""
    head = inked("M-10,-6H10V6H-10Z", STEEL, width=2.5) + path("M-8,-3H8", stroke=WHITE, width=1.6, opacity=0.8)
    handle = inked("M-2.5,5H2.5V26H-2.5Z", WOOD, width=2.5)
    return group(handle + head, transform="translate(12 -18) rotate(38)")


def stick():
    """The field dungeon's on-screen stick: a translucent ring with direction marks, and the brass knob that
    follows the finger inside it."""
    out = {}
    c = Canvas(176, 176)
    body = (circle(0, 0, 84, "#100a20", stroke=None, opacity=0.55)
            + circle(0, 0, 84, "none", stroke=TEXT, width=4, opacity=0.65)
            + circle(0, 0, 56, "none", stroke=TEXT, width=2, opacity=0.2))
    for turn in (0, 90, 180, 270):
        body += group(path("M0,-76L10,-63H-10Z", fill=TEXT, opacity=0.8), transform=f"rotate({turn})")
    c.add(group(body, transform="translate(88 88)"))
    out["stick_base"] = c.svg()
    c = Canvas(84, 84)
    brass = c.linear([(0, BRASS_LIGHT), (0.25, BRASS), (1, BRASS_DARK)])
    steel = c.radial([(0, "#d4dcea"), (0.6, "#93a0b8"), (1, "#69718a")], cx=0.4, cy=0.3)
    knob = (circle(0, 3, 38, INK, stroke=None, opacity=0.35) + circle(0, 0, 38, brass)
            + circle(0, 0, 31, steel, width=2.5) + shine("M-20,-8Q-16,-20 -4,-22", width=4, opacity=0.8)
            + inked("M0,-13L3.5,-3.5L13,0L3.5,3.5L0,13L-3.5,3.5L-13,0L-3.5,-3.5Z", BRASS, width=2))
    c.add(group(knob, transform="translate(42 41)"))
    out["stick_knob"] = c.svg()
    return out


def settings():
    return {"icon_settings": icon(Canvas(56, 56), emblem("gear"), design=44).svg()}


def legacy_buttons(out):
    """The small buttons older screens name directly: green, grey and gold, each with its pressed form."""
    out["small_botton"] = out["btn_primary"]
    out["small_botton_1"] = out["btn_primary_pressed"]
    out["small_botton_gray"] = out["btn_disabled"]
    out["small_botton_gray_1"] = button(*BUTTONS["btn_disabled"], pressed=True, flat=True)
    out["small_gold_botton"] = out["btn_buy"]
    out["small_gold_botton_1"] = out["btn_buy_pressed"]


def sprites():
    out = {}
    out.update(buttons())
    out["panel"] = panel()
    out["popup_frame"] = popup_frame()
    out["panel_well"] = panel_well()
    out["row"] = row()
    out["popup_ribbon"] = ribbon()
    out["dim"] = dim()
    out["btn_close"] = round_button(56, BRASS, BRASS_DARK, cross())
    out["btn_round"] = round_button(72, "#8a6a3a", "#5a3c22", "")
    out["btn_plus"] = round_button(44, ACT, "#2c7c34", plus_mark())
    out["btn_minus"] = round_button(44, ALERT, "#8c1e24", plus_mark(vertical=False))
    out.update(bars())
    out.update(toggles())
    out["input_field"] = input_field()
    out["caret"] = caret()
    out["scroll_bar"] = scroll_bar()
    out.update(tabs())
    out.update(frames())
    out.update(marks())
    out.update(arrows())
    out.update(tab_icons())
    out.update(settings())
    out.update(stick())
    legacy_buttons(out)
    return out
