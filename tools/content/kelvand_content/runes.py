"""Rune kinds of two shapes and six grades, and the ability groups their three abilities are drawn from."""

from .context import MONEY
from .model import Column, ContentError, Table

SHAPES = (("RuneTriangle", 15, 181, "triangle"), ("RuneSquare", 16, 182, "square"))


def build_runes(ctx):
    r = ctx.source("economy")["runes"]
    kinds = ctx.add_table(Table("Item_Rune", 42, [
        Column(0, "id"), Column(1, "type", lo=9, hi=9), Column(2, "category", lo=15, hi=16), Column(3, "grade", lo=1, hi=10),
        Column(4, "label", "text"), Column(5, "nameid", ref="text"), Column(6, "sortOrder"), Column(7, "beginningLevel", lo=0),
        Column(8, "maxLevel", lo=1, hi=10), Column(10, "descid", ref="text"), Column(11, "abilityGroupId", ref="Rune_Ability.groupId"),
        Column(12, "reinforceCostType", lo=1, hi=6)] + [Column(13 + i, f"cost_{i + 1}", "int64", lo=0) for i in range(10)] + [
        Column(23, "sellCostType", lo=1, hi=6), Column(24, "sellCost", "int64", lo=0), Column(25, "icon", "text")]))
    abilities = ctx.add_table(Table("Rune_Ability", 96, [
        Column(0, "id"), Column(1, "type", lo=1, hi=11), Column(2, "groupId"), Column(3, "label", "text"),
        Column(4, "nameid", ref="text"), Column(5, "valueType", lo=1, hi=2)] + [Column(6 + i, f"value_{i + 1}", "float") for i in range(10)]))
    ids = {}
    for shape, category, prefix, key in SHAPES:
        ids[shape] = []
        variants = r[key]
        for g, grade in enumerate(r["grades"]):
            group = prefix * 100 + grade
            table = r[f"{key}_abilities"]
            if len(table) < 3:
                raise ContentError(f"Rune_Ability group {group}: a rune draws 3 different abilities, the group has {len(table)}")
            for a, (atype, vtype, unit) in enumerate(table):
                scale = unit * (1 + 0.8 * g)
                values = [round(scale * f, 2) for f in (0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.4, 1.6)]
                name = ctx.shared_text("ability", f"ability.{atype}.{vtype}", ctx.template(f"ability.{atype}.{vtype}"))
                abilities.add(id=group * 10 + a, type=atype, groupId=group, label=f"{key} {grade}", nameid=name, valueType=vtype,
                              **{f"value_{i + 1}": v for i, v in enumerate(values)})
            ids[shape].append([])
            top = r["max_level"][g]
            if top > 10:
                raise ContentError(f"Item_Rune grade {grade} column maxLevel: a rune takes at most 10 enchants")
            for v, variant in enumerate(variants):
                rune_id = prefix * 1000 + grade * 10 + v + 1
                name = ctx.template("pattern.rune").fill(v=ctx.part(f"rune.{variant}"), s=ctx.part(f"shape.{key}"))
                name_id = ctx.text("rune", name, f"rune {rune_id}")
                desc_id = ctx.shared_text("rune", f"rune_desc.{key}", ctx.template(f"rune_desc.{key}"))
                costs = {f"cost_{i + 1}": int(r["enchant_cost0"][g] * r["enchant_growth"] ** i) if i < top else 0 for i in range(10)}
                kinds.add(id=rune_id, type=9, category=category, grade=grade, label=name["US"], nameid=name_id,
                          sortOrder=prefix * 100 + grade * 10 + v, beginningLevel=0, maxLevel=top, descid=desc_id,
                          abilityGroupId=group, reinforceCostType=MONEY["Jelly"], **costs, sellCostType=MONEY["Jelly"],
                          sellCost=r["sell"][g], icon=ctx.asset("sprites", f"rune_{key}_{variant}_{grade}"))
                ids[shape][-1].append(rune_id)
    ctx.rune_ids = ids
