"""Plain attacks, the spirit's three active skills, the bombs thrown out by hammering and the main skills of the
skill tab."""

from .context import MONEY
from .model import Column, Table

# Main-skill effect kinds beyond the item ones: (effect type, percentage type, target stat, percentage column, text key).
MAIN_KINDS = {
    "gold": (6, 0, 0, False, "fx.gold"),
    "count_boss": (9, 22, 0, False, "fx.count_boss"),
    "count_levelup": (11, 24, 0, False, "fx.count_levelup"),
    "weapon_exp": (38, 29, 0, False, "fx.weapon_exp"),
    "shield_exp": (39, 29, 0, False, "fx.shield_exp"),
    "delivery_exp": (40, 29, 0, False, "fx.delivery_exp"),
    "weapon_speed": (41, 30, 0, False, "fx.weapon_speed"),
    "shield_speed": (42, 30, 0, False, "fx.shield_speed"),
    "delivery_speed": (43, 30, 0, False, "fx.delivery_speed"),
    "discount_weapon": (44, 31, 0, False, "fx.discount_weapon"),
    "discount_shield": (45, 32, 0, False, "fx.discount_shield"),
    "discount_rankup": (46, 33, 0, False, "fx.discount_rankup"),
    "stamina_max": (49, 36, 0, False, "fx.stamina_max"),
    "stamina_drain": (50, 37, 0, False, "fx.stamina_drain"),
    "cool_missile": (54, 0, 10, False, "fx.cool_missile"),
    "cool_ray": (55, 0, 10, False, "fx.cool_ray"),
    "cool_meteor": (56, 0, 10, False, "fx.cool_meteor"),
}


def build_skills(ctx, book):
    from .skills import KINDS
    src = ctx.source("skills")
    for skill_id, key, distance, cool, prefab, cast, hit in src["attacks"]:
        name = ctx.shared_text("effect", f"attack.{key}", ctx.part(f"attack.{key}"))
        # A plain attack deals its striker's whole attack: 100 percent (the field's blades scale by the percentage).
        plain = {"type": 1, "value": 100, "percentage": 100, "desc": key}
        book.add(skill_id, plain, type=1, distanceType=distance, nameid=name, descid=name,
                 target_type=1 if skill_id == 103001 else 2, cool_time=cool, luncher_range=3 if distance == 2 else 0,
                 luncher_speed=1.5 if distance == 2 else 0, collision_type=1,
                 effect_prefab=ctx.asset("effects", prefab) if prefab else "", cast_sound=ctx.asset("sounds", cast),
                 hit_sound=ctx.asset("sounds", hit))
    main_rows = []
    for a in src["actives"]:
        name = ctx.text("main_skill", ctx.part(f"skill.{a['key']}"), a["key"])
        desc = ctx.shared_text("effect", f"fx.active.{a['key']}", ctx.template(f"fx.active.{a['key']}"))
        tip = ctx.template("tooltip.spirit_level").fill(n=str(a["unlock"]))
        book.add(a["id"], {"type": 1, "value": a["value"], "Increase_value": a["inc"], "desc": a["key"]}, type=1,
                 distanceType=2, nameid=name, descid=desc, target_type=1, cool_time=a["cool"], duration_time=a["duration"],
                 luncher_range=a["range"], luncher_speed=a["speed"], collision_type=a["collision"], reinforce_able=1,
                 costType=MONEY["Jelly"], reinforce_cost=a["cost"], reinforce_cost_increse_per=a["growth"],
                 max_reinforce=a["max"], image=ctx.asset("sprites", f"skill_{a['key']}"),
                 effect_prefab=ctx.asset("effects", f"skill_{a['key']}"), cast_sound=ctx.asset("sounds", "Effect_Skill_" + a["key"].title().replace("_", "")),
                 hit_sound=ctx.asset("sounds", "Effect_Skill_Hit"), unlock_type=2, unlock_level=a["unlock"],
                 unlock_tooltip=tip["US"], effect_cast_prefab=ctx.asset("effects", "skill_cast"))
        main_rows.append((3, a["id"]))
    for skill_id, key, value in src["bombs"]:
        name = ctx.text("main_skill", ctx.part(f"skill.{key}"), key)
        book.add(skill_id, {"type": 1, "value": value, "desc": key}, type=1, distanceType=2, nameid=name, descid=name,
                 target_type=1, cool_time=0, image=ctx.asset("sprites", f"skill_{key}"))
    for n, (key, page, target, kind, value, inc, money, cost, growth, top) in enumerate(src["main"]):
        skill_id = 401001 + n
        name = ctx.text("main_skill", ctx.part(f"skill.{key}"), key)
        if kind in KINDS:
            etype, ptype, stat, in_percent, text_key = KINDS[kind]
        else:
            etype, ptype, stat, in_percent, text_key = MAIN_KINDS[kind]
        desc = ctx.shared_text("effect", text_key, ctx.template(text_key))
        effect = {"type": etype, "percentage_type": ptype, "target_stat": stat, "desc": kind}
        effect.update({"percentage": value, "Increase_percentage": inc} if in_percent else {"value": value, "Increase_value": inc})
        book.add(skill_id, effect, type=2, nameid=name, descid=desc, target_type=target, reinforce_able=1,
                 costType=MONEY[money], reinforce_cost=cost, reinforce_cost_increse_per=growth, max_reinforce=top,
                 image=ctx.asset("sprites", f"skill_{key}"))
        main_rows.append((page, skill_id))
    main_rows.sort(key=lambda r: (r[0], 0 if r[1] < 400000 else 1, r[1]))
    t = ctx.add_table(Table("Main_Skill", 32, [Column(0, "id"), Column(1, "type", lo=1, hi=3), Column(2, "skill_id", ref="Skill.id")]))
    for n, (page, skill_id) in enumerate(main_rows):
        t.add(id=n + 1, type=page, skill_id=skill_id)
