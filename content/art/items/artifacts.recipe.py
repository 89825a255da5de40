"""Artifacts: `artifact_<key>_<step>` for the four steps of each ordinary artifact (its grades rise 1, 3, 5, 7)
and `artifact_<key>` for the rare ones, each with its `_line` outline. Every artifact is its own object; a step
up adds a glow, gems and gold trim rather than changing what it is, so the player recognises it as it grows."""
import props
from colour import mix
from emblems import emblem
from grades import colour
from ornaments import aura, grade_gem
from outline import pair
from style import (BRASS, BRASS_DARK, BRASS_LIGHT, INK, STEEL, WHITE, WOOD, circle, ellipse, gem, group, inked, path,
    shine, sparkle, star_points)
from svg import fmt

SIZE = 80
STEP_GRADES = [1, 3, 5, 7]


def banner(col="#c8303c"):
    return (inked("M-14,-20H14V14L0,6L-14,14Z", col, width=2.6) + inked("M-18,-22H18", BRASS, width=4)
            + path("M-18,-22H18", stroke=BRASS, width=2.5) + emblem("crown", transform="translate(0 -6) scale(0.35)"))


def turtle_shell():
    return (inked("M-18,6Q-18,-18 0,-18Q18,-18 18,6Z", "#5a9a3a", width=2.6)
            + path("M-8,-16L-6,-4L6,-4L8,-16M-6,-4L-12,4M6,-4L12,4M-18,4H18", stroke="#2e5a1e", width=2)
            + inked("M-22,6H22V10H-22Z", "#c8a060", width=2.2))


def owl_lens():
    eyes = circle(-9, -4, 8, "#ffe478", width=2.4) + circle(9, -4, 8, "#ffe478", width=2.4)
    eyes += circle(-9, -4, 3.5, INK, stroke=None) + circle(9, -4, 3.5, INK, stroke=None)
    return (inked("M-18,-12Q-18,16 0,18Q18,16 18,-12L10,-20L0,-12L-10,-20Z", "#8a5a34", width=2.6) + eyes
            + inked("M-3,4L0,9L3,4Z", "#f5ac2c", width=1.6))


def lucky_coin():
    return props.coin(0, 0, 17) + emblem("clover", transform="scale(0.45)")


def twin_hammer():
    return (group(props.hammer(), transform="rotate(-30) translate(-4 0)")
            + group(props.hammer("#ffd23e"), transform="rotate(30) translate(4 0)"))


def jar(content, lid=WOOD):
    return (inked("M-12,-12H12V12Q12,18 6,18H-6Q-12,18 -12,12Z", "#d8f4ff", width=2.6) + content
            + inked("M-14,-18H14V-12H-14Z", lid, width=2.2) + shine("M-8,-8V10", width=2))


def slime_jar():
    return jar(path("M-10,0Q-10,-6 0,-6Q10,-6 10,0V12Q10,16 6,16H-6Q-10,16 -10,12Z", fill="#5cbf3a")
               + circle(-3, 3, 1.8, INK, stroke=None) + circle(4, 3, 1.8, INK, stroke=None))


def feather_cloak():
    return (inked("M-8,-18H8L18,16Q0,22 -18,16Z", "#4a6ae0", width=2.6)
            + path("M-4,-10L-10,12M4,-10L10,12", stroke="#2a3a90", width=2)
            + group(props.feather("#ffffff"), transform="translate(8 -8) scale(0.55)")
            + circle(0, -16, 3, BRASS, width=1.8))


def war_drum():
    return (ellipse(0, -10, 17, 6, "#f0dcb8", stroke=INK, stroke_width=2.6)
            + inked("M-17,-10V10Q0,18 17,10V-10Q0,-2 -17,-10Z", "#c8303c", width=2.6)
            + path("M-17,-2L-8,8L0,-2L8,8L17,-2", stroke=BRASS, width=2)
            + inked("M6,-26L-4,-12", WOOD, width=3) + circle(6, -26, 3, "#f0dcb8", width=1.8))


def miner_lamp():
    return (inked("M-8,-18H8L10,-12H-10Z", "#69718a", width=2.2)
            + inked("M-11,-12H11V12H-11Z", "#ffe9a0", width=2.6)
            + emblem("flame", transform="translate(0 0) scale(0.45)")
            + path("M-11,-4H11M-11,4H11M-4,-12V12M4,-12V12", stroke="#69718a", width=1.6)
            + inked("M-13,12H13V17H-13Z", "#69718a", width=2.2) + path("M0,-18V-24", stroke=INK, width=3))


def echo_anvil():
    return (emblem("anvil", transform="scale(0.9) translate(0 4)")
            + path("M-20,-14Q-24,-8 -20,-2M-26,-18Q-32,-8 -26,2M20,-14Q24,-8 20,-2M26,-18Q32,-8 26,2",
                   stroke="#9cf4ff", width=2.2))


def ruby_geode():
    return (inked("M-18,8Q-20,-10 -4,-16Q14,-18 18,-2Q20,14 0,16Q-16,18 -18,8Z", "#7a6a66", width=2.6)
            + inked("M-10,4Q-10,-8 0,-9Q10,-8 10,4Q6,10 0,10Q-6,10 -10,4Z", "#3a1a20", width=1.8)
            + gem(-3, 0, 4, "#e8203c", width=1.4) + gem(4, 1, 3, "#ff4a5c", width=1.4) + gem(0, 5, 2.5, "#e8203c", 1.2))


def iron_vow():
    """An iron shield bound by a chain and a padlock: a promise that holds."""
    chain = "".join(circle(x, y, 2.6, "none", stroke="#93a5c0", width=1.8) for x, y in
                    ((-14, -6), (-9, -2), (-4, 1), (4, 1), (9, -2), (14, -6)))
    return (props.shield("#69718a", "#dbe6f0") + chain
            + emblem("lock", transform="translate(0 5) scale(0.6)"))


def honey_spoon():
    return (inked("M-2,-2L16,18", WOOD, width=6) + path("M-2,-2L16,18", stroke="#c8905a", width=2.5)
            + ellipse(-8, -10, 10, 8, "#ffb020", stroke=INK, stroke_width=2.6)
            + path("M-14,-12Q-10,-16 -4,-15", stroke="#fff0a0", width=2.2) + inked("M-12,-3Q-12,6 -9,8Q-7,4 -8,-3Z",
                                                                               "#ffb020", width=1.6))


def wind_chime():
    bars = "".join(inked(f"M{x - 2},{-6}H{x + 2}V{-6 + h}H{x - 2}Z", STEEL, width=1.8)
                   for x, h in ((-10, 16), (-4, 22), (2, 19), (8, 14)))
    return (inked("M-16,-12Q0,-22 16,-12Z", BRASS, width=2.4) + path("M0,-18V-24", stroke=INK, width=2.4)
            + path("M-10,-12V-6M-4,-14V-6M2,-14V-6M8,-12V-6", stroke=INK, width=1.4) + bars)


def crystal_seed():
    return (inked("M-16,12Q0,4 16,12Q14,18 0,18Q-14,18 -16,12Z", "#8a5a34", width=2.4)
            + emblem("crystal", transform="translate(0 -4) scale(0.7)")
            + inked("M-4,10Q-10,4 -14,6Q-10,10 -4,10Z", "#5cbf3a", width=1.6))


def laurel_wreath():
    leaves = ""
    for i in range(7):
        for side in (1, -1):
            leaves += group(inked("M0,0Q4,-6 0,-12Q-4,-6 0,0Z", "#5cbf3a" if i % 2 else "#8ede56", width=1.6),
                            transform=f"scale({side} 1) rotate({-150 + i * 22}) translate(0 -16)")
    return leaves + inked("M-4,14L0,20L4,14Z", "#e8453c", width=1.6)


def boots_of_dust():
    return (group(props.boot("#c8a070", wing=False), transform="translate(-2 0)")
            + "".join(circle(x, y, r, "#e8dcc8", width=1.4) for x, y, r in ((-16, 14, 3), (-22, 8, 2.2), (-20, 16, 1.8))))


def veteran_badge():
    return (inked("M-8,-22H8L4,-6H-4Z", "#3a6ae8", width=2) + inked(star_points(0, 4, 15, 7), BRASS, width=2.6)
            + circle(0, 4, 5, "#fff0a0", width=1.6))


def holy_chalice():
    return emblem("artifact", transform="scale(0.95)")


def dragon_fang():
    return (inked("M-6,-18Q8,-16 10,0Q8,14 -4,20Q2,6 -2,-4Q-4,-12 -6,-18Z", "#fff1d2", width=2.6)
            + path("M-2,-12Q4,-6 4,4", stroke="#c8b090", width=2) + inked("M-10,-20H6V-14H-10Z", "#c8303c", width=2))


def spring_urn():
    return (inked("M-8,-16H8L6,-10Q16,-4 14,8Q12,18 0,18Q-12,18 -14,8Q-16,-4 -6,-10Z", "#3aa8d0", width=2.6)
            + path("M-12,2H12", stroke=BRASS, width=3) + path("M-4,-20Q0,-28 4,-20", stroke="#9cf4ff", width=2.4)
            + sparkle(6, -4, 4))


def jeweler_loupe():
    """A ruby seen through a brass-rimmed lens: the jeweller's eye for stones."""
    return (inked("M8,8L19,19", "#5a3c30", width=7) + path("M8,8L19,19", stroke="#8a5a34", width=3)
            + circle(-3, -3, 15, "#d8f4ff", width=2.6) + gem(-3, -3, 7.5, "#e8203c", width=2)
            + circle(-3, -3, 15, "none", stroke=BRASS, width=3.5) + circle(-3, -3, 15, "none", stroke=INK, width=1)
            + path("M-13,-9Q-10,-15 -4,-16", stroke=WHITE, width=2.4, opacity=0.9))


def giant_heart():
    return emblem("heart", transform="scale(1.1)") + path("M-8,-8Q-4,-12 0,-8", stroke=WHITE, width=2.4)


def prism():
    return (inked("M0,-18L16,12H-16Z", "#e8f8ff", width=2.6) + path("M0,-18L-4,12", stroke="#9cc8e0", width=1.6)
            + "".join(path(f"M10,{y}L22,{y + d}", stroke=c, width=2.2)
                      for y, d, c in ((0, -4, "#e8453c"), (3, 0, "#ffe478"), (6, 4, "#5cbf3a"), (9, 8, "#3a6ae8"))))


def clockwork_smith():
    return (emblem("gear", transform="translate(-6 2) scale(0.7)")
            + emblem("gear", transform="translate(12 -10) scale(0.45) rotate(15)")
            + group(props.hammer(), transform="translate(8 8) rotate(35) scale(0.6)"))


def jelly_mold():
    return (inked("M-16,8Q-16,-14 0,-14Q16,-14 16,8Z", "#c8a070", width=2.6)
            + path("M-10,8V-6M0,8V-12M10,8V-6", stroke="#8a6a44", width=2)
            + inked("M-20,8H20V13H-20Z", "#8a6a44", width=2.2)
            + emblem("jelly", transform="translate(10 12) scale(0.4)"))


def hawk_eye():
    return (inked("M-20,0Q0,-18 20,0Q0,18 -20,0Z", "#fff1d2", width=2.6) + circle(0, 0, 8, "#f5ac2c", width=2)
            + circle(0, 0, 3.5, INK, stroke=None) + circle(-2, -3, 1.6, WHITE, stroke=None)
            + path("M-20,0L-26,-6M20,0L26,-6", stroke=INK, width=2.4))


def trophy_case():
    return (inked("M-16,-18H16V18H-16Z", "#8a5a34", width=2.6) + inked("M-12,-14H12V12H-12Z", "#c8f0ff", width=1.8)
            + emblem("artifact", transform="translate(0 -1) scale(0.45)") + shine("M-9,-10V0", width=1.8))


def storm_horn():
    return (inked("M-18,10Q-10,-14 14,-16Q18,-12 16,-6Q0,-6 -10,14Z", "#f0dcb8", width=2.6)
            + path("M-12,6Q-4,-8 12,-10", stroke="#c8b090", width=2) + emblem("bolt", transform="translate(14 6) scale(0.4)"))


def angel_tear():
    return (inked("M0,-20Q14,0 12,8Q10,18 0,18Q-10,18 -12,8Q-14,0 0,-20Z", "#9cf4ff", width=2.6)
            + path("M-6,4Q-6,12 0,13", stroke=WHITE, width=2.4)
            + emblem("ornament_wing", transform="translate(8 -2) scale(0.45)")
            + group(emblem("ornament_wing"), transform="translate(-8 -2) scale(-0.45 0.45)"))


def bastion_stone():
    return (inked("M-16,16V-6L-10,-16H10L16,-6V16Z", "#8a8690", width=2.6)
            + path("M-16,0H16M-6,-16V0M6,0V16", stroke="#5a5660", width=2)
            + inked("M-5,-6H5V4H-5Z", "#9cf4ff", width=1.6))


def shadow_veil():
    return (inked("M-16,-16Q0,-22 16,-16Q20,4 12,18Q6,10 0,18Q-6,10 -12,18Q-20,4 -16,-16Z", "#3a2a4a", width=2.6)
            + circle(-5, -4, 2.5, "#c89cff", stroke=None) + circle(5, -4, 2.5, "#c89cff", stroke=None))


def kings_seal():
    return (circle(0, 4, 15, "#c8303c", width=2.6) + circle(0, 4, 10, "none", stroke="#8a1a24", width=2)
            + emblem("crown", transform="translate(0 4) scale(0.3)") + inked("M-4,-20H4V-11H-4Z", "#8a5a34", width=2)
            + inked("M-8,-24H8V-19H-8Z", "#8a5a34", width=2))


def world_root():
    return (inked("M-4,-2H4L6,12Q12,16 18,16H-18Q-12,16 -6,12Z", "#8a5a34", width=2.6)
            + circle(0, -10, 14, "#5cbf3a", width=2.6) + circle(-5, -13, 6, "#8ede56", stroke=None)
            + circle(6, -6, 2, "#ffe478", stroke=None) + circle(-6, -4, 2, "#ffe478", stroke=None))


def quicksilver():
    return (inked("M-14,8Q-16,-4 -4,-6Q0,-16 10,-12Q18,-6 14,4Q16,14 4,14Q-10,18 -14,8Z", "#c8d0dc", width=2.6)
            + path("M-6,-2Q0,-8 8,-6", stroke=WHITE, width=2.4) + props.speed_lines(-18, 6))


def comet_tail():
    return (path("M-18,14L6,-6", stroke="#ffd060", width=10, opacity=0.6)
            + path("M-22,8L4,-8M-12,18L8,-2", stroke="#fff0a0", width=3)
            + circle(8, -8, 9, "#ffe478", width=2.6) + circle(6, -10, 3, WHITE, stroke=None))


def sun_crown():
    rays = "".join(group(inked("M-3,0L0,-10L3,0Z", "#ffb020", width=1.6), transform=f"rotate({a}) translate(0 -14)")
                   for a in range(-75, 76, 25))
    return rays + emblem("crown", transform="translate(0 4) scale(0.75)")


def moon_mirror():
    return (circle(0, -4, 14, "#c8c0ff", width=2.8) + circle(0, -4, 14, "none", stroke="#d0d8f0", width=3)
            + path("M2,-14A9,9 0 1 0 8,4A11,11 0 0 1 2,-14Z", fill="#fff8e0")
            + inked("M-3,10H3V20H-3Z", "#93a5c0", width=2) + inked("M-9,18H9V22H-9Z", "#93a5c0", width=2))


def void_blade():
    return group(props.sword("#9a68e0", "#3a1a6a", "#2a1a2e"), transform="rotate(40) scale(1.2)") + sparkle(-12, -10, 4, "#c89cff")


def aegis_core():
    return (props.shield("#3aa8d0", BRASS_LIGHT) + circle(0, -1, 7, "#9cf4ff", width=2) + sparkle(0, -1, 4))


def fate_dice():
    face = inked("M-12,-6L0,-14L12,-6V8L0,16L-12,8Z", WHITE, width=2.6)
    return (face + path("M-12,-6L0,2L12,-6M0,2V16", stroke=INK, width=2)
            + "".join(circle(x, y, 1.8, c, stroke=None) for x, y, c in
                      ((0, -6, "#e8453c"), (-7, 3, INK), (-4, 9, INK), (6, 4, INK), (9, -1, INK), (4, 10, INK))))


def mist_lantern():
    return (inked("M-10,-14H10L12,12H-12Z", "#b8e8d8", width=2.6, opacity=0.95) + path("M-12,-2H12", stroke="#69718a",
                                                                                       width=2)
            + circle(0, 0, 5, "#e8fff8", stroke=None) + inked("M-6,-20H6V-14H-6Z", "#69718a", width=2)
            + path("M-16,16Q-4,10 8,16Q16,20 20,14", stroke="#d8f4ff", width=3, opacity=0.8))


def time_gear():
    return emblem("gear", transform="scale(0.95)") + group(props.clock(), transform="scale(0.4)")


def tempest_wing():
    return (emblem("ornament_wing", transform="translate(-12 10) scale(1.1)")
            + emblem("bolt", transform="translate(10 -2) scale(0.45)"))


def phoenix_plume():
    return (group(props.feather("#ff7424"), transform="scale(1.25)")
            + emblem("flame", transform="translate(-8 8) scale(0.35)"))


def titan_bone():
    return group(inked("M-16,-3H16V3H-16Z", "#f0e6d0", width=2.6)
                 + inked("M-16,-2a5,5 0 1 1 -4,-8a5,5 0 1 1 4,8ZM-16,2a5,5 0 1 0 -4,8a5,5 0 1 0 4,-8Z"
                         "M16,-2a5,5 0 1 0 4,-8a5,5 0 1 0 -4,8ZM16,2a5,5 0 1 1 4,8a5,5 0 1 1 -4,-8Z",
                         "#f0e6d0", width=2.4), transform="rotate(-35)")


NORMAL = {
    "lion_banner": banner, "turtle_shell": turtle_shell, "owl_lens": owl_lens, "lucky_coin": lucky_coin,
    "twin_hammer": twin_hammer, "slime_jar": slime_jar, "feather_cloak": feather_cloak, "war_drum": war_drum,
    "miner_lamp": miner_lamp, "echo_anvil": echo_anvil, "ruby_geode": ruby_geode, "iron_vow": iron_vow,
    "honey_spoon": honey_spoon, "wind_chime": wind_chime, "crystal_seed": crystal_seed,
    "laurel_wreath": laurel_wreath, "boots_of_dust": boots_of_dust, "veteran_badge": veteran_badge,
    "holy_chalice": holy_chalice, "dragon_fang": dragon_fang, "spring_urn": spring_urn,
    "jeweler_loupe": jeweler_loupe, "giant_heart": giant_heart, "prism": prism, "clockwork_smith": clockwork_smith,
    "jelly_mold": jelly_mold, "hawk_eye": hawk_eye, "trophy_case": trophy_case, "storm_horn": storm_horn,
    "angel_tear": angel_tear, "bastion_stone": bastion_stone, "shadow_veil": shadow_veil, "kings_seal": kings_seal,
    "world_root": world_root, "quicksilver": quicksilver, "comet_tail": comet_tail,
}
RARE = {
    "sun_crown": (sun_crown, 6), "moon_mirror": (moon_mirror, 6), "void_blade": (void_blade, 6),
    "aegis_core": (aegis_core, 6), "fate_dice": (fate_dice, 7), "mist_lantern": (mist_lantern, 7),
    "time_gear": (time_gear, 7), "tempest_wing": (tempest_wing, 7), "phoenix_plume": (phoenix_plume, 8),
    "titan_bone": (titan_bone, 8),
}


def dressed(c, body, grade, step):
    """The object raised by its step: a glow and a plinth at the second, a gilded ring behind it and sparkles at
    the third, laurel sprigs and a gem on the plinth at the fourth."""
    tone = colour(grade)
    out = aura(c, 0, 0, 34, 34, max(grade, 5) if step >= 2 else grade)
    if step >= 3:
        out += circle(0, -2, 27, "none", stroke=INK, width=5, opacity=0.6)
        out += circle(0, -2, 27, "none", stroke=mix(BRASS_LIGHT, tone, 0.25), width=2.6)
    if step >= 2:
        out += inked("M-20,20H20L16,26H-16Z", mix(BRASS, tone, 0.3), width=2.2)
    out += group(body, transform="translate(0 -2) scale(1.4)")
    if step >= 3:
        out += sparkle(-24, -22, 4.5) + sparkle(24, -16, 3.5)
    if step >= 4:
        for side in (1, -1):
            sprig = "".join(group(inked("M0,0Q3,-4 0,-8Q-3,-4 0,0Z", "#8ede56", width=1.4),
                                  transform=f"translate({fmt(6 + i * 5)} {fmt(-i * 3)}) rotate({40 + i * 10})")
                            for i in range(3))
            out += group(sprig, transform=f"translate({side * 14} 22) scale({side} 1)")
        out += grade_gem(0, 23, 3.6, grade)
    return out


def sprites():
    out = {}
    for key, draw in NORMAL.items():
        for step, grade in enumerate(STEP_GRADES, start=1):
            picture, line = pair(SIZE, SIZE, lambda c, d=draw, g=grade, s=step: group(dressed(c, d(), g, s),
                                                                                      transform="translate(40 38)"))
            out[f"artifact_{key}_{step}"], out[f"artifact_{key}_{step}_line"] = picture, line
    for key, (draw, grade) in RARE.items():
        picture, line = pair(SIZE, SIZE, lambda c, d=draw, g=grade: group(dressed(c, d(), g, 4),
                                                                          transform="translate(40 38)"))
        out[f"artifact_{key}"], out[f"artifact_{key}_line"] = picture, line
    return out
