"""One badge per family of achievement, `quest_<family>`, 64 units: what the row counts, readable at a glance in a
long list (the forge, monsters, bosses, stages, gear, the hero, skills, time, orders, dungeons, artifacts, and a
scroll for the rest)."""
import props
from emblems import emblem
from style import group, icon
from svg import Canvas

QUESTS = {
    "forge": lambda: emblem("anvil", transform="scale(1.15)"),
    "monster": lambda: emblem("attack", transform="scale(1.25)"),
    "boss": lambda: emblem("skull", transform="scale(1.2)"),
    "stage": lambda: props.boot(),
    "gear": lambda: group(props.shield(), transform="translate(-5 2)")
    + group(props.sword(), transform="rotate(35) translate(8 -4)"),
    "hero": lambda: emblem("helm", transform="scale(1.2)"),
    "skill": lambda: emblem("book", transform="scale(1.2)"),
    "clock": lambda: props.clock(),
    "delivery": lambda: emblem("parcel", transform="scale(1.25)"),
    "dungeon": lambda: emblem("gate", transform="scale(1.15)"),
    "artifact": lambda: emblem("artifact", transform="scale(1.15)"),
    "scroll": lambda: emblem("scroll", transform="scale(1.2)"),
}


def sprites():
    return {f"quest_{name}": icon(Canvas(64, 64), draw(), design=44).svg() for name, draw in QUESTS.items()}
