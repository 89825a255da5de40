"""Expands the design sources into the game's tables, its text file and the list of asset names."""

import json
import os

from .achieve import AchieveBuilder, build_tutorial
from .context import Context
from .economy import EconomyBuilder
from .items import ItemBuilder
from .mainskills import build_skills
from .model import ContentError, write_csv
from .runes import build_runes
from .shop import ShopBuilder
from .skills import SkillBook
from .world import WorldBuilder

TABLES = ("Access_Reward", "Achieve", "Blacksmith", "Character", "Currency", "Delivery_Item", "Divine_Bless", "Dungeon",
          "Dungeon_Reinforce", "Global_Variable", "Goods", "Grade", "Item", "Item_Rune", "Level", "Lucky_Box", "Main_Aartifact",
          "Main_Skill", "NPC", "Object", "Reward", "Reward_Item_Group", "Rune_Ability", "Shop", "Skill", "Skill_Effect",
          "Stage", "Tutorial", "User_Hammering_Random_Object")
SWEEP_SHOP = {1: 40001, 2: 40002, 3: 40003}


def build(src):
    ctx = Context(src)
    book = ctx.book = SkillBook(ctx)
    build_runes(ctx)
    items = ItemBuilder(ctx, book).build()
    EconomyBuilder(ctx, book).build(items.src)
    build_skills(ctx, book)
    ctx.sweep_shop = SWEEP_SHOP
    achieve = AchieveBuilder(ctx, items)
    # The dungeons open with the tutorial rows that the achievements define; their ids are fixed by the source order.
    rows = achieve.src["tutorial_rows"]
    ctx.open_achieve = {d: 3000001 + [r[0] for r in rows].index(f"dungeon_{d}") for d in (1, 2, 3, 4)}
    WorldBuilder(ctx, book).build()
    ShopBuilder(ctx, items).build()
    achieve.build()
    build_tutorial(ctx, achieve)
    skill, effect = book.tables()
    ctx.add_table(skill)
    ctx.add_table(effect)
    check(ctx)
    return ctx


def check(ctx):
    missing = set(TABLES) - set(ctx.tables)
    if missing:
        raise ContentError(f"tables not built: {', '.join(sorted(missing))}")
    for table in ctx.tables.values():
        table.check_fields()
    check_references(ctx)
    ctx.texts.check()
    check_rules(ctx)


def check_references(ctx):
    keys = {}

    def key_set(ref):
        if ref not in keys:
            name, column = ref.split(".")
            keys[ref] = set(ctx.tables[name].values(column))
        return keys[ref]

    for table in ctx.tables.values():
        for y, row in enumerate(table.rows):
            for c in table.columns:
                if not c.ref:
                    continue
                value = row.get(c.name, 0)
                if not value:
                    continue
                known = ctx.texts.by_id if c.ref == "text" else key_set(c.ref)
                if value not in known:
                    what = "text" if c.ref == "text" else c.ref
                    raise ContentError(f"{table.where(y, c.name)}: {value} names no {what}")


def check_rules(ctx):
    """Rules the game takes for granted of its tables."""
    t = ctx.tables
    skills = {r["id"]: r for r in t["Skill"].rows}
    if 103001 not in skills:
        raise ContentError("Skill: the characters' plain attack 103001 is missing")
    achieve_ids = [r["id"] for r in t["Achieve"].rows]
    if len(set(achieve_ids)) != len(achieve_ids):
        raise ContentError("Achieve: two rows share an id")
    marker = next((r for r in t["Achieve"].rows if r["id"] == 1018582), None)
    if not marker or marker.get("rewardType") or any(r.get("beforeAchieveId") == 1018582 for r in t["Achieve"].rows):
        raise ContentError("Achieve row 1018582 must exist, pay nothing and gate nothing")
    if t["Achieve"].rows[0]["type"] != 1:
        raise ContentError("Achieve row 0: the mission chain comes first")
    if any(r["id"] in (101057, 102057) for r in t["Item"].rows):
        raise ContentError("Item: ids 101057 and 102057 stay unused")
    chars = {r["id"] for r in t["Character"].rows}
    if chars & {r["id"] for r in t["NPC"].rows}:
        raise ContentError("Character ids must differ from monster ids")
    for y, r in enumerate(t["NPC"].rows):
        if r.get("normalAttackId", 0) not in skills:
            raise ContentError(f"{t['NPC'].where(y, 'normalAttackId')}: no attack skill")
    for y, r in enumerate(t["Item"].rows):
        if r["type"] in (1, 2) and not all(r.get(f"skill_{i}") for i in (1, 2, 3)):
            raise ContentError(f"{t['Item'].where(y, 'skill_1')}: weapons and shields carry three skills")
        if r["type"] in (1, 2) and not r["imageName"][-1].isdigit():
            raise ContentError(f"{t['Item'].where(y, 'imageName')}: the name must end in its animation digit")
        if r["type"] in (4, 8) and not r.get("skill_1"):
            raise ContentError(f"{t['Item'].where(y, 'skill_1')}: an artifact needs a skill")
    starters = [r for r in t["Item"].rows if r.get("beginning") == 2]
    if {r["type"] for r in starters} != {1, 2}:
        raise ContentError("Item: a new game owns one weapon and one shield")
    check_offers(ctx)
    check_achievements(ctx)
    npc = {r["id"]: r for r in t["NPC"].rows}
    for y, r in enumerate(t["Stage"].rows):
        if r["group"] == 1002 and any(npc[r.get(f"monster_{i}")]["type"] != 2 for i in range(10) if r.get(f"monster_{i}")):
            raise ContentError(f"{t['Stage'].where(y, 'monster_0')}: a boss floor holds only bosses")
        if r["group"] in (1001, 1002) and not r.get("field_end_num"):
            raise ContentError(f"{t['Stage'].where(y, 'field_end_num')}: a field-dungeon row needs its last floor")
    rewards = [r["reward_id"] for r in t["Stage"].rows if r["group"] == 4001]
    if len(rewards) != len(set(rewards)):
        raise ContentError("Stage: two damage ladder rows share a reward_id")


def write(ctx, out):
    table_dir = os.path.join(out, "table")
    os.makedirs(table_dir, exist_ok=True)
    for name in TABLES:
        with open(os.path.join(table_dir, name + ".u8csv"), "w", encoding="utf-8", newline="") as f:
            f.write(write_csv(ctx.tables[name]))
    with open(os.path.join(table_dir, "String_Kelvand.json"), "w", encoding="utf-8", newline="") as f:
        f.write(ctx.texts.json())
    names = {kind: sorted(n for n in values if n) for kind, values in ctx.names.items()}
    with open(os.path.join(out, "names.json"), "w", encoding="utf-8", newline="") as f:
        json.dump(names, f, indent=1, sort_keys=True)
        f.write("\n")


PERMANENT_GOODS = {8, 9, 10, 11}


def check_offers(ctx):
    shop, goods = ctx.tables["Shop"], {g["id"]: g for g in ctx.tables["Goods"].rows}
    for y, r in enumerate(shop.rows):
        kinds = {goods[r[f"goods_{i}"]]["type"] for i in range(6) if r.get(f"goods_{i}")}
        if kinds & PERMANENT_GOODS and (r["package_type"] != 6 or r.get("is_rebuy_able")):
            raise ContentError(f"{shop.where(y, 'goods_0')}: goods owned for good belong in one-time video-page offers")
        if r["package_type"] in (2, 3, 4, 5) and (r.get("is_rebuy_able") or r.get("daily_buy_count")):
            raise ContentError(f"{shop.where(y, 'is_rebuy_able')}: package rows are one-time with no daily count")
        if r["buy_type"] == 1 and r.get("is_rebuy_able") and not r.get("daily_buy_count"):
            raise ContentError(f"{shop.where(y, 'buy_type')}: an offer for real money must be one-time or limited per day")


def check_achievements(ctx):
    t = ctx.tables["Achieve"]
    delivery = {r["id"] for r in ctx.tables["Item"].rows if r["type"] == 5}
    for y, r in enumerate(t.rows):
        if not r.get("descid"):
            raise ContentError(f"{t.where(y, 'descid')}: every achievement needs a title")
        if r["category"] == 20 and r["type"] != 3:
            raise ContentError(f"{t.where(y, 'category')}: taps count only while a tutorial plays")
        if r["category"] in (1, 2, 11) and r.get("targetItemId") in delivery:
            raise ContentError(f"{t.where(y, 'targetItemId')}: delivery goods report no level or ownership")
