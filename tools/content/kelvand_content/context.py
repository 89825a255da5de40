"""Shared state of one generation run: the sources, the texts, the name parts and the asset names."""

import json
import os

from .model import ContentError
from .texts import Parts, Texts, read_rows, LANGS

MONEY = {"None": 0, "Gold": 1, "Ruby": 2, "Crystal": 3, "Jelly": 4, "Medal": 5, "Divine": 6}
KIND = {"NONE": 0, "WEAPON": 1, "SHIELD": 2, "ACC": 3, "ARTIFACT": 4, "DELIVERY": 5, "CRAFT": 6, "COSTUME": 7,
        "RARE_ARTIFACT": 8, "RUNE": 9}
CATEGORY = {"None": 0, "Sword": 1, "Halberd": 2, "Hammer": 3, "Round": 4, "Tri": 5, "Tower": 6, "Ring": 7, "Aura": 8,
            "Earring": 9, "Artifact": 10, "Delivery": 11, "Craft": 12, "Costume": 13, "RareArtifact": 14,
            "RuneTriangle": 15, "RuneSquare": 16}

# Text id ranges of the table texts; the interface texts keep their own fixed ids below 200000.
TEXT_BASE = {"item_name": 2000000, "item_desc": 3000000, "npc": 4000000, "effect": 5000000, "main_skill": 5100000,
             "achieve": 6000000, "route": 6900000, "shop": 7000000, "goods": 7100000, "dungeon": 7200000,
             "tutorial": 7300000, "currency": 7400000, "rune": 7500000, "ability": 7600000, "divine": 7700000,
             "access": 7800000, "character": 7900000, "smith": 7950000, "tooltip": 7960000}


class Context:
    def __init__(self, src):
        self.src = src
        self.texts = Texts()
        self.parts = Parts(read_rows(os.path.join(src, "texts", "parts.txt")))
        self.templates = Parts(read_rows(os.path.join(src, "texts", "game.txt")))
        for key, langs, number in read_rows(os.path.join(src, "texts", "ui.txt")):
            self.texts.add(int(key), langs, f"ui.txt line {number}")
        self.names = {"sprites": set(), "sounds": set(), "skeletons": set(), "maps": set(), "effects": set()}
        self.tables = {}
        self.counters = {}

    def source(self, name):
        with open(os.path.join(self.src, "tables", name + ".json"), encoding="utf-8") as f:
            return json.load(f)

    def text(self, range_name, langs, origin, offset=None):
        """Adds a text in a range; with no offset the next free id of the range is taken."""
        base = TEXT_BASE[range_name]
        if offset is None:
            offset = self.counters.get(range_name, 0) + 1
        self.counters[range_name] = max(self.counters.get(range_name, 0), offset)
        return self.texts.add(base + offset, langs, origin)

    def shared_text(self, range_name, key, langs):
        """One text for every table row that shows the same words."""
        cache = self.__dict__.setdefault("_shared", {})
        if (range_name, key) not in cache:
            cache[(range_name, key)] = self.text(range_name, langs, key)
        return cache[(range_name, key)]

    def template(self, key):
        return self.templates[key]

    def part(self, key):
        return self.parts[key]

    def asset(self, kind, name):
        if not name or name == "0":
            return name
        if not all(ch.isascii() and (ch.isalnum() or ch == "_") for ch in name):
            raise ContentError(f"asset name {name!r} is not plain ASCII words")
        self.names[kind].add(name)
        return name

    def add_table(self, table):
        if table.name in self.tables:
            raise ContentError(f"table {table.name} is built twice")
        self.tables[table.name] = table
        return table


def lang_join(*pieces, sep=None):
    """Joins name parts per language; sep maps a language to its separator (default a space, none in CJK)."""
    sep = sep or {"KR": " ", "JP": "", "US": " ", "CN": "", "TW": ""}
    out = {}
    for lang in LANGS:
        out[lang] = sep[lang].join(p[lang] for p in pieces if p and p[lang])
    return out
