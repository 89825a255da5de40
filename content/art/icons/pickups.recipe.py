"""What hammering throws out of the forge (purses of each currency, orbs of experience and bombs), what the field
dungeon's creatures drop (`drop_<kind>`), and the icons of the bomb skills."""
import props
from emblems import emblem
from style import circle, glow, group, icon, inked, sparkle
from svg import Canvas


def pouch(colour, content):
    return props.bag(colour) + group(content, transform="translate(0 4) scale(0.45)")


def orb(c, size):
    return (glow(c, 0, 0, 22 * size, 22 * size, "#7bff71", 0.7) + circle(0, 0, 11 * size, "#5cd23c", width=2.4)
            + circle(-3 * size, -3 * size, 4 * size, "#d0ffc0", stroke=None) + sparkle(8 * size, -8 * size, 4))


PICKUPS = {
    "gold_bag_small": lambda c: pouch("#a8683a", emblem("gold")),
    "gold_bag_big": lambda c: group(props.bag("#8a5a34"), transform="scale(1.2)") + props.coin(-12, 14, 6)
    + props.coin(12, 16, 6) + group(emblem("gold"), transform="translate(0 6) scale(0.5)"),
    "ruby_pouch": lambda c: pouch("#c8303c", emblem("ruby")),
    "crystal_pouch": lambda c: pouch("#7a4ac0", emblem("crystal")),
    "jelly_jar": lambda c: (inked("M-12,-10H12V12Q12,18 6,18H-6Q-12,18 -12,12Z", "#e8f8ff", width=2.6)
                            + group(emblem("jelly"), transform="translate(0 5) scale(0.55)")
                            + inked("M-14,-16H14V-10H-14Z", "#a8683a", width=2.2)),
    "medal_pouch": lambda c: pouch("#3a6ae8", emblem("medal")),
    "divine_flask": lambda c: emblem("divine_water"),
    "exp_orb_small": lambda c: orb(c, 0.8),
    "exp_orb_big": lambda c: orb(c, 1.2),
    "Object_Bomb_Small": lambda c: props.bomb(0.85),
    "Object_Bomb_Middle": lambda c: props.bomb(1.0),
    "Object_Bomb_Big": lambda c: props.bomb(1.25),
    "drop_gold": lambda c: emblem("gold", transform="scale(0.9)") + sparkle(12, -12, 4),
    "drop_ruby": lambda c: emblem("ruby", transform="scale(0.9)") + sparkle(12, -12, 4),
    "drop_crystal": lambda c: emblem("crystal", transform="scale(0.9)") + sparkle(12, -12, 4),
    "drop_exp": lambda c: orb(c, 0.9),
    "drop_potion": lambda c: emblem("potion", transform="scale(0.9)"),
}
BOMB_SKILLS = {"small": 0.85, "middle": 1.0, "big": 1.25}


def sprites():
    out = {}
    for name, draw in PICKUPS.items():
        c = Canvas(56, 56)
        out[name] = icon(c, draw(c), design=48).svg()
    for size, scale in BOMB_SKILLS.items():
        c = Canvas(72, 72)
        c.add(group(props.tile("#d89a2c", size=64, rx=14) + group(props.bomb(scale), transform="translate(0 2) scale(1.15)"),
                    transform="translate(36 36)"))
        out[f"skill_bomb_{size}"] = c.svg()
    return out
