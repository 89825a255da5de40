"""Skill icons, `skill_<key>`: a tile in the colour of whose skill it is (the hero's red, the smith's brass, the
spirit's blue) carrying what the skill improves, so the three skill pages read apart at a glance and the icons
within a page differ by their object."""
import props
from emblems import emblem
from style import FIRE, MAGIC, WHITE, circle, group, inked, path, sparkle, star_points
from svg import Canvas

OWNERS = {"hero": "#d8503c", "smith": "#d89a2c", "spirit": "#4a7ae0"}


def badge(mark):
    return group(mark, transform="translate(10 10) scale(0.5)")


def minus_tag():
    return (inked("M-12,-8H8L14,0L8,8H-12Z", "#5cbf3a", width=2.2) + path("M-7,0H4", stroke=WHITE, width=3))


def missile():
    return (path("M-16,14L4,-6", stroke="#c89cff", width=8, opacity=0.6) + path("M-14,12L2,-4", stroke=WHITE, width=2.5)
            + circle(6, -8, 8, "#b060ff", width=2.4) + circle(4, -10, 3, WHITE, stroke=None))


def ray():
    return (path("M-18,12L18,-12", stroke="#ff62c8", width=12, opacity=0.7) + path("M-18,12L18,-12", stroke=WHITE,
                                                                                    width=4)
            + circle(-16, 11, 6, "#ffe0f6", width=2.2))


def meteors():
    one = (path("M-8,-8L4,4", stroke=FIRE, width=6, opacity=0.7) + circle(6, 6, 6, "#a0502c", width=2.2)
           + circle(4, 4, 2, "#ffb060", stroke=None))
    return (group(one, transform="translate(-8 -6) scale(0.8)") + group(one, transform="translate(6 2)")
            + group(one, transform="translate(-10 10) scale(0.6)"))


def sword_speed():
    return group(props.sword(), transform="rotate(35) translate(4 -2)") + props.speed_lines(-10, 8)


SKILLS = {
    # key: (owner, drawing)
    "power": ("hero", lambda: emblem("attack", transform="scale(1.1)")),
    "vigor": ("hero", lambda: emblem("heart")),
    "keen_eye": ("hero", lambda: props.target()),
    "footwork": ("hero", lambda: props.feather(MAGIC) + props.speed_lines(10, 10)),
    "rhythm": ("hero", sword_speed),
    "fierce": ("hero", lambda: emblem("flame", transform="scale(0.9)") + badge(emblem("attack"))),
    "iron_skin": ("hero", lambda: props.shield("#93a5c0", "#dbe6f0")),
    "stride": ("hero", lambda: props.boot()),
    "bounty": ("hero", lambda: props.coin(-4, -2, 12) + props.coin(8, 8, 9)),
    "slayer": ("hero", lambda: emblem("skull") + badge(emblem("attack"))),
    "forge_pride": ("hero", lambda: emblem("anvil", transform="scale(0.85)") + badge(props.arrow_up())),
    "weapon_craft": ("smith", lambda: group(props.sword(), transform="rotate(35)") + badge(props.arrow_up())),
    "shield_craft": ("smith", lambda: props.shield() + badge(props.arrow_up())),
    "delivery_craft": ("smith", lambda: emblem("parcel", transform="scale(0.8)") + badge(props.arrow_up())),
    "quick_hands": ("smith", sword_speed),
    "steady_hands": ("smith", lambda: group(props.shield(), transform="translate(4 -2)") + props.speed_lines(-12, 8)),
    "brisk_packing": ("smith", lambda: emblem("parcel", transform="translate(4 -2) scale(0.7)")
                      + props.speed_lines(-12, 8)),
    "thrift": ("smith", lambda: group(props.sword(), transform="rotate(35)") + badge(minus_tag())),
    "frugal": ("smith", lambda: props.shield() + badge(minus_tag())),
    "haggle": ("smith", lambda: props.coin(0, -2, 13) + badge(minus_tag())),
    "stamina": ("smith", lambda: emblem("bolt") + badge(props.plus())),
    "second_wind": ("smith", lambda: emblem("bolt", transform="translate(-4 0)")
                    + path("M4,-12Q18,-8 14,4M8,-4Q16,0 12,8", stroke=WHITE, width=2.6)),
    "missile_focus": ("spirit", lambda: missile() + badge(props.clock())),
    "ray_focus": ("spirit", lambda: ray() + badge(props.clock())),
    "meteor_focus": ("spirit", lambda: meteors() + badge(props.clock())),
    "spirit_might": ("spirit", lambda: inked(star_points(0, 0, 16, 7), "#ffe478", width=2.4)
                     + badge(emblem("attack"))),
    "spirit_vigor": ("spirit", lambda: emblem("heart") + sparkle(12, -12, 5)),
    "spirit_grace": ("spirit", lambda: props.burst("#c89cff", 8, 17, 8) + sparkle(0, 0, 6)),
    "spirit_swift": ("spirit", lambda: emblem("ornament_wing", transform="translate(-10 8) scale(0.9)")
                     + props.speed_lines(10, 10)),
    "magic_missile": ("spirit", missile),
    "atomic_ray": ("spirit", ray),
    "meteor_rain": ("spirit", meteors),
}


def skill_icon(owner, draw):
    c = Canvas(72, 72)
    c.add(group(props.tile(OWNERS[owner], size=64, rx=14) + group(draw(), transform="scale(1.2)"),
                transform="translate(36 36)"))
    return c.svg()


def sprites():
    return {f"skill_{key}": skill_icon(owner, draw) for key, (owner, draw) in SKILLS.items()}
