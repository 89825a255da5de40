"""One icon per stat the character and forge screens list, 48 units, each a different object so a column of
them reads without labels."""
import props
from emblems import emblem
from style import FIRE, MAGIC, group, icon
from svg import Canvas


def corner(mark):
    """A small badge in the lower right: what the stat does to the object (faster, more experience)."""
    return group(mark, transform="translate(11 11) scale(0.55)")


STATS = {
    "stamina": lambda: emblem("bolt", transform="scale(1.2)"),
    "license": lambda: props.certificate(),
    "hammer_spd": lambda: group(props.hammer(), transform="rotate(-30) translate(4 2)") + props.speed_lines(-8, 8),
    "weapon_spd": lambda: group(props.sword(), transform="rotate(35) translate(4 -2)") + props.speed_lines(-10, 8),
    "armor_spd": lambda: group(props.shield(), transform="translate(4 -2)") + props.speed_lines(-12, 8),
    "plus_exp": lambda: props.star("#7bff71", 15) + corner(props.plus()),
    "weapon_exp": lambda: group(props.sword(), transform="rotate(35) translate(0 -2)") + corner(props.arrow_up()),
    "armor_exp": lambda: group(props.shield(), transform="translate(-2 -3)") + corner(props.arrow_up()),
    "attack": lambda: emblem("attack", transform="scale(1.3)"),
    "hp": lambda: emblem("heart", transform="scale(1.2)"),
    "attack_spd": lambda: group(props.sword("#ffd0c0", "#e8453c"), transform="rotate(35) translate(4 -2)")
    + props.speed_lines(-10, 8, "#ffd0c0"),
    "move_spd": lambda: props.boot(),
    "crit_rate": lambda: props.burst(FIRE, points=8, outer=18, inner=8) + props.burst("#ffe478", 8, 10, 5),
    "dodge_rate": lambda: props.feather(MAGIC) + props.speed_lines(10, 10),
}


def sprites():
    return {f"stat_{name}": icon(Canvas(48, 48), draw(), design=44).svg() for name, draw in STATS.items()}
