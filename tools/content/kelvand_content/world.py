"""The world: field stages and their monsters, the four dungeons and their floors, stage rewards and rune drops."""

from .context import MONEY, lang_join
from .model import Column, ContentError, Table

NPC_COLUMNS = [
    Column(0, "id"), Column(1, "statType"), Column(2, "type", lo=1, hi=5), Column(4, "nameid", ref="text"),
    Column(5, "level", "int64"), Column(6, "hp", "int64", lo=1), Column(7, "atk", "int64", lo=0),
    Column(8, "criticalPer", "float"), Column(9, "criticalDmg", "float"), Column(10, "dodgePer", "float"),
    Column(11, "criticalDefense", "float"), Column(12, "attackRangeHeight", "float"), Column(13, "attackRangeWidth", "float"),
    Column(14, "attackSpeed", "float", lo=1), Column(16, "moveSpeed", "float"), Column(17, "isFirstAttack", "flag"),
    Column(18, "isChaseAble", "flag"), Column(19, "chaseSpeed", "float"), Column(20, "weaknessSkillGroupId", "text"),
    Column(21, "weaknessSkillAddDamagePer", "float"), Column(22, "isConditionChangeApply", "flag"),
    Column(23, "imageName", "text"), Column(24, "deadEffect", "text"), Column(25, "attackSound", "text"),
    Column(26, "damageSound", "text"), Column(27, "deadSound", "text"), Column(28, "normalAttackId", ref="Skill.id"),
    Column(29, "skill_1_id"), Column(30, "skill_2_id"), Column(31, "normalAttackPer", "float"),
    Column(32, "skill_1_per", "float"), Column(33, "skill_2_per", "float"), Column(35, "face_icon", "text"),
    Column(36, "be_attacked_sound", "text"),
]
STAGE_COLUMNS = [
    Column(0, "id"), Column(1, "type_area", lo=1, hi=2), Column(2, "group"), Column(3, "sub_group", lo=0),
    Column(4, "group_name", "text"), Column(6, "type", "text"), Column(7, "field_start_num", lo=1),
    Column(8, "field_end_num", lo=0), Column(13, "increase_level"), Column(14, "increase_level_frequency"),
    Column(15, "increase_hp_per", "int64", lo=0), Column(16, "increase_atk_per", "int64", lo=0),
    Column(17, "increase_cri_def_per"), Column(18, "increase_boss_hp_per", "int64", lo=0),
    Column(19, "increase_boss_atk_per", "int64", lo=0), Column(20, "increase_frequency", lo=0), Column(21, "increase_range"),
    Column(22, "monster_quantity_min", lo=1), Column(23, "monster_quantity_max", lo=1), Column(24, "bossOverProbability", "float"),
] + [Column(25 + i, f"monster_{i}", ref="NPC.id") for i in range(10)] + [
    Column(35, "final_monster", ref="NPC.id"), Column(36, "reward_id", ref="Reward.id"), Column(37, "reward_frequency"),
    Column(38, "stage_image", "text"), Column(39, "stage_bgm", "text"), Column(40, "random_object_rate", "float"),
    Column(41, "lucky_box_rate", "float"), Column(42, "battle_area_count", lo=1), Column(43, "portal_cost_type", lo=0, hi=6),
    Column(44, "portal_cost", "int64", lo=0), Column(45, "auto_battle_cost_type", lo=0, hi=6),
    Column(46, "auto_battle_cost", "int64", lo=0), Column(47, "auto_battle_cost_increase_scale", "float"),
    Column(48, "auto_battle_cost_increase_frequency", lo=0),
]
REWARD_COLUMNS = [
    Column(0, "id"), Column(1, "type"), Column(2, "group"), Column(3, "desc", "text"), Column(4, "fixed_exp", lo=0),
    Column(5, "fixed_gold", lo=0), Column(6, "fixed_jelly", lo=0), Column(7, "fixed_medal", lo=0),
    Column(8, "fixed_crystal", lo=0), Column(9, "fixed_divine", lo=0), Column(10, "increase_exp_per", "float"),
    Column(11, "increase_money_per", "float"), Column(12, "increase_frequency", lo=0), Column(13, "fixed_ruby", lo=0),
    Column(14, "ruby_frequency"), Column(15, "require_damage", "bigint"), Column(16, "damage_ruby", lo=0),
    Column(17, "reward_rank", "text"), Column(18, "rank_icon", "text"),
    Column(19, "reward_item_group_id", ref="Reward_Item_Group.group_id"),
]
DUNGEON_COLUMNS = [
    Column(0, "id"), Column(1, "type", lo=1, hi=3), Column(2, "label", "text"), Column(4, "nameid", ref="text"),
    Column(6, "descid", ref="text"), Column(7, "image", "text"), Column(8, "normal_stage_group_id", ref="Stage.group"),
    Column(9, "boss_stage_group_id", ref="Stage.group"), Column(10, "boss_stage_frequency"),
    Column(11, "elevator_able_stage"), Column(12, "elevator_cost_per", "float"), Column(13, "stage_group_id", ref="Stage.group"),
    Column(14, "enter_limit", "flag"), Column(15, "enter_limit_num", lo=0), Column(18, "dungeon_reinforce_desc", "text"),
    Column(22, "elevator_reinforce_desc", "text"), Column(26, "elevator_config_desc", "text"),
    Column(31, "sweep_shop_id", ref="Shop.id"), Column(32, "open_achieve_id", ref="Achieve.id"), Column(33, "time_limit", lo=0),
    Column(34, "enter_asset_name", "text"),
]
RANKS = ["F", "E-", "E", "E+", "D-", "D", "D+", "C-", "C", "C+", "B-", "B", "B+", "A-", "A", "A+", "S", "SS", "SSS", "EX"]
FIELD_NORMAL_GROUP, FIELD_BOSS_GROUP = 1001, 1002


def curve(p, key, s):
    return p[key + "0"] * (1 + s / p[key + "_div"]) ** p[key + "_pow"]


def linear_fit(a, b, ga, gb):
    """Base and percent-per-stage growth that the reward rows apply from stage 1, fitted to the range [a, b].

    The rows grow linearly from stage 1, so a curve that rises faster than that over the range is followed as
    closely as a base of at least ten allows."""
    r = gb / ga
    den = (b - 1) - r * (a - 1)
    if den > 0 and r > 1:
        x = (r - 1) / den
    elif a > 1:
        x = max(0.0, (ga / 10 - 1) / (a - 1))
    else:
        x = 0.0
    return ga / (1 + x * (a - 1)), round(x * 100, 4)


class WorldBuilder:
    def __init__(self, ctx, book):
        self.ctx, self.book = ctx, book
        self.src = ctx.source("world")
        self.npc = ctx.add_table(Table("NPC", 1020, NPC_COLUMNS))
        self.stage = ctx.add_table(Table("Stage", 196, STAGE_COLUMNS))
        self.reward = ctx.add_table(Table("Reward", 82, REWARD_COLUMNS))
        self.groups = ctx.add_table(Table("Reward_Item_Group", 174, [
            Column(0, "group_id", lo=1), Column(1, "item_id", ref="Item_Rune.id"), Column(2, "drop_percentage", lo=1, hi=10000)]))
        self.dungeon = ctx.add_table(Table("Dungeon", 4, DUNGEON_COLUMNS))
        self.field_rows = []

    def monster_name(self, key, area=None, role=None):
        base = self.ctx.part(f"mon.{key}")
        name = lang_join(self.ctx.part(f"area.{area}.adj"), base) if area else dict(base)
        if role and role != "grunt":
            name = self.ctx.template("pattern.role").fill(n=name, r=self.ctx.part(f"role.{role}"))
        return self.ctx.shared_text("npc", f"{area}.{key}.{role}", name)

    def add_npc(self, npc_id, kind, name_id, hp, atk, image, ranged=False, boss=False, attack=None, speed=100):
        skeleton = self.ctx.asset("skeletons", f"enemy_{image}")
        attack = attack or (103003 if ranged else 103002)
        if boss:
            attack = 103005 if ranged else 103004
        reach = 300 if ranged else 100
        self.npc.add(id=npc_id, statType=1, type=kind, nameid=name_id, level=1, hp=max(1, int(hp)), atk=max(1, int(atk)),
                     criticalPer=5 if boss else 2, criticalDmg=150, dodgePer=2 if boss else 0, criticalDefense=0,
                     attackRangeHeight=reach, attackRangeWidth=reach, attackSpeed=speed, moveSpeed=100,
                     isChaseAble=1, chaseSpeed=100, imageName=skeleton, deadEffect=self.ctx.asset("effects", "enemy_dead"),
                     attackSound=self.ctx.asset("sounds", "Effect_Fight_Enemy_Attack"),
                     damageSound=self.ctx.asset("sounds", "Effect_Fight_Enemy_Hit"),
                     deadSound=self.ctx.asset("sounds", "Effect_Fight_Enemy_Dead"), normalAttackId=attack,
                     normalAttackPer=100, face_icon=self.ctx.asset("sprites", f"face_{image}"),
                     be_attacked_sound=self.ctx.asset("sounds", "Effect_Fight_Enemy_Hit"))
        return npc_id

    def build(self):
        self.build_field()
        self.build_field_dungeon()
        self.build_side_dungeons()
        self.build_damage_dungeon()
        return self

    def field_ranges(self):
        ranges, start = [], 1
        for length, count in self.src["row_lengths"]:
            for _ in range(count):
                end = start + length - 1 if length else self.src["last_row_end"]
                ranges.append((start, end))
                start = end + 1
        return ranges

    def build_field(self):
        p = self.src["monster"]
        ranges = self.field_ranges()
        areas = [a for a in self.src["areas"] for _ in range(a["rows"])]
        if len(ranges) != len(areas):
            raise ContentError(f"Stage: {len(ranges)} field ranges for {len(areas)} area rows")
        # Rows share reward rows: one each up to stage 500, then a few rows each.
        per_reward = [1] * 20
        rest = len(ranges) - 20
        left = self.src["field_rewards"] - 20
        per_reward += [rest // left + (1 if i < rest % left else 0) for i in range(left)]
        reward_of, index = [], 0
        for n, count in enumerate(per_reward):
            a, b = ranges[index][0], ranges[index + count - 1][1]
            self.add_reward(n + 1, a, b, gold=lambda s: curve(p, "gold", s), exp=lambda s: curve(p, "exp", s),
                            ruby=(self.src["ruby_amount"] + n // 4, self.src["ruby_every"]))
            reward_of += [n + 1] * count
            index += count
        area_row = {}
        for row, ((a, b), area) in enumerate(zip(ranges, areas)):
            key = area["key"]
            area_row[key] = area_row.get(key, -1) + 1
            hp_a, hp_b = curve(p, "hp", a), curve(p, "hp", b + 1)
            atk_a, atk_b = curve(p, "atk", a), curve(p, "atk", b + 1)
            n = b - a + 1
            inc_hp, inc_atk = (hp_b - hp_a) / n, (atk_b - atk_a) / n
            ids = []
            for s, species in enumerate(area["species"]):
                for r, (role, fhp, fatk, ranged) in enumerate(self.src["roles"]):
                    npc_id = 200000 + row * 10 + s * 3 + r
                    ids.append(self.add_npc(npc_id, 1, self.monster_name(species, key, role), hp_a * fhp - inc_hp,
                                            atk_a * fatk - inc_atk, f"{key}_{species}", ranged=bool(ranged)))
            boss_id = self.add_npc(200000 + row * 10 + 9, 2, self.monster_name(area["boss"], key), hp_a * p["boss_hp"] - inc_hp * p["boss_hp"],
                                   atk_a * p["boss_atk"] - inc_atk * p["boss_atk"], f"{key}_{area['boss']}", boss=True,
                                   speed=p["boss_attack_speed"])
            blocks = 3 if row < 10 else 4
            area_name = self.ctx.part(f"area.{key}")
            self.stage.add(id=1 + row, type_area=1, group=100 + self.src["areas"].index(area), sub_group=area_row[key],
                           group_name=area_name["US"], type="field", field_start_num=a, field_end_num=b,
                           increase_hp_per=int(inc_hp), increase_atk_per=int(inc_atk),
                           increase_boss_hp_per=int(inc_hp * p["boss_hp"]), increase_boss_atk_per=int(inc_atk * p["boss_atk"]),
                           increase_frequency=1, monster_quantity_min=1 if row < 5 else 2, monster_quantity_max=2 if row < 5 else 3,
                           bossOverProbability=0, **{f"monster_{i}": m for i, m in enumerate(ids)}, final_monster=boss_id,
                           reward_id=reward_of[row], reward_frequency=1, stage_image=self.ctx.asset("maps", f"field_{key}"),
                           stage_bgm=self.ctx.asset("sounds", f"BGM_Field_{key.capitalize()}"),
                           random_object_rate=round(100 * curve(p, "gold", a) / curve(p, "gold", 1), 2), lucky_box_rate=100,
                           battle_area_count=blocks, auto_battle_cost_type=0)
            self.field_rows.append((a, b, key))

    def add_reward(self, reward_id, a, b, gold=None, exp=None, ruby=(0, 0), group=0, **fixed):
        row = {"id": reward_id, "type": 1, "desc": f"stages {a}-{b}", "reward_item_group_id": group}
        if exp:
            base, pct = linear_fit(a, b, exp(a), exp(b))
            row.update(fixed_exp=int(base), increase_exp_per=pct)
        money_pct = 0.0
        if gold:
            base, money_pct = linear_fit(a, b, gold(a), gold(b))
            row["fixed_gold"] = int(base)
        for key, value in fixed.items():
            row[key] = int(value)
        row.update(increase_money_per=money_pct, increase_frequency=1 if (row.get("increase_exp_per") or money_pct) else 0,
                   fixed_ruby=ruby[0], ruby_frequency=ruby[1])
        if row["increase_frequency"] == 0:
            row["increase_exp_per"] = 0.0
        return self.reward.add(**row)

    def rune_group(self, group_id, runes, chances):
        for rune, chance in zip(runes, chances):
            self.groups.add(group_id=group_id, item_id=rune, drop_percentage=chance)
        return group_id

    def build_field_dungeon(self):
        fd = self.src["field_dungeon"]
        tiers, freq = fd["tiers"], fd["floors_per_boss"]
        runes = self.ctx.rune_ids
        for pair in range((tiers + 1) // 2):
            scale = fd["growth"] ** (2 * pair)
            tri = [runes["RuneTriangle"][min(5, pair // 2)][v] for v in range(4)]
            sq = [runes["RuneSquare"][min(5, pair // 2)][v] for v in range(2)]
            g_n = self.rune_group(1000 + pair, tri[:3] + sq[:1] + tri[3:] + sq[1:], [250, 250, 250, 250, 150, 150])
            g_b = self.rune_group(1100 + pair, tri[:3] + sq[:1] + tri[3:] + sq[1:], [1200, 1200, 1200, 1200, 800, 800])
            self.add_reward(101 + pair, 1, freq, group=g_n, fixed_exp=fd["exp0"] * scale, fixed_jelly=fd["jelly0"] * scale,
                            fixed_gold=fd["gold0"] * scale)
            self.add_reward(121 + pair, 1, freq, group=g_b, fixed_exp=fd["exp0"] * scale * 3, fixed_jelly=fd["jelly0"] * scale * 2,
                            fixed_medal=fd["medal0"] * scale)
        # A level's rows are those of its sub_group; the player starts at level 1, and level 0 (what a player who
        # has cleared nothing yet is paid on a first floor) has level 1's numbers.
        for tier in range(tiers):
            step = max(0, tier - 1)
            hp = fd["hp0"] * fd["hp_tier"] ** step
            atk = fd["atk0"] * fd["hp_tier"] ** step
            slimes = [self.add_npc(300000 + tier * 10 + i, 1, self.monster_name(f"slime_{c}"), hp * (1 + 0.2 * i),
                                   atk * (1 + 0.1 * i), f"slime_{c}") for i, c in enumerate(fd["slimes"])]
            if tier >= fd["late_slime_tier"]:
                c = fd["late_slime"]
                slimes.append(self.add_npc(300000 + tier * 10 + 3, 1, self.monster_name(f"slime_{c}"), hp * 1.8, atk * 1.4,
                                           f"slime_{c}"))
            king = fd["boss_slimes"][min(3, tier // 6)]
            boss = self.add_npc(300000 + tier * 10 + 9, 2, self.monster_name(f"slime_{king}"), hp * fd["boss_hp"],
                                atk * 2, f"slime_{king}", boss=True, speed=80)
            cost = int(fd["auto_cost0"] * fd["growth"] ** step)
            common = dict(type_area=2, sub_group=tier, group_name="slime field", type="dungeon",
                          increase_hp_per=int(hp * 0.08), increase_atk_per=int(atk * 0.05), increase_frequency=1,
                          stage_image=self.ctx.asset("maps", "dungeon_slime_field"), random_object_rate=100,
                          lucky_box_rate=0, battle_area_count=1, auto_battle_cost_type=MONEY["Gold"], auto_battle_cost=cost,
                          auto_battle_cost_increase_scale=10, auto_battle_cost_increase_frequency=1)
            pair = tier // 2
            self.stage.add(id=1001 + tier, group=FIELD_NORMAL_GROUP, field_start_num=1, field_end_num=freq - 1,
                           monster_quantity_min=4, monster_quantity_max=6, bossOverProbability=0,
                           **{f"monster_{i}": m for i, m in enumerate(slimes)}, reward_id=101 + pair,
                           stage_bgm=self.ctx.asset("sounds", "BGM_Dungeon_Slime"), **common)
            self.stage.add(id=1101 + tier, group=FIELD_BOSS_GROUP, field_start_num=freq, field_end_num=freq,
                           monster_quantity_min=1, monster_quantity_max=2, bossOverProbability=70, monster_0=boss,
                           reward_id=121 + pair, stage_bgm=self.ctx.asset("sounds", "BGM_Dungeon_Boss"),
                           increase_boss_hp_per=int(hp * fd["boss_hp"] * 0.1), increase_boss_atk_per=int(atk * 0.1),
                           **common)
        name = self.dungeon_texts("slime_field")
        self.dungeon.add(id=1, type=2, label="slime field", nameid=name[0], descid=name[1],
                         image=self.ctx.asset("sprites", "dungeon_slime_field"), normal_stage_group_id=FIELD_NORMAL_GROUP,
                         boss_stage_group_id=FIELD_BOSS_GROUP, boss_stage_frequency=freq, elevator_able_stage=0,
                         stage_group_id=0, enter_limit=0, enter_limit_num=0, sweep_shop_id=self.ctx.sweep_shop[1],
                         open_achieve_id=self.ctx.open_achieve[1], time_limit=0,
                         enter_asset_name=self.ctx.asset("skeletons", "dungeon_enter_slime_field"))

    def dungeon_texts(self, key):
        return (self.ctx.text("dungeon", self.ctx.part(f"dungeon.{key}"), f"dungeon {key}"),
                self.ctx.text("dungeon", self.ctx.template(f"dungeon_desc.{key}"), f"dungeon {key} description"))

    def build_side_dungeons(self):
        runes = self.ctx.rune_ids
        for d in self.src["side_dungeons"]:
            money = d["currency"]
            field = {"Crystal": "fixed_crystal", "Divine": "fixed_divine"}[money]
            floors = d["floors"]
            for block in range(floors // 5):
                amount = d["amount0"] * d["growth"] ** (block * 5)
                group = 0
                if money == "Divine":
                    grade = min(5, block)
                    group = self.rune_group(2000 + block, runes["RuneTriangle"][grade] + runes["RuneSquare"][grade],
                                            [150, 150, 150, 150, 150, 150, 150])
                self.add_reward(d["id"] * 100 + 1 + block, 1 + block * 5, 5 + block * 5, group=group,
                                exp=lambda s: 30 * 1.15 ** s, **{field: amount})
            for floor in range(1, floors + 1):
                hp = d["hp0"] * d["hp_growth"] ** (floor - 1)
                atk = d["atk0"] * d["hp_growth"] ** (floor - 1)
                base = 400000 + d["id"] * 1000 + floor * 10
                ids = [self.add_npc(base + i, 1, self.monster_name(s), hp * (1 + 0.3 * i), atk, s, ranged=i == 1)
                       for i, s in enumerate(d["species"])]
                boss = self.add_npc(base + 9, 2, self.monster_name(d["boss"]), hp * 5, atk * 2, d["boss"], boss=True, speed=80)
                self.stage.add(id=d["id"] * 1000 + floor, type_area=2, group=d["group"], sub_group=0, group_name=d["key"],
                               type="dungeon", field_start_num=floor, field_end_num=floor, increase_frequency=0,
                               monster_quantity_min=2, monster_quantity_max=3, **{f"monster_{i}": m for i, m in enumerate(ids)},
                               final_monster=boss, reward_id=d["id"] * 100 + 1 + (floor - 1) // 5,
                               stage_image=self.ctx.asset("maps", f"dungeon_{d['key']}"),
                               stage_bgm=self.ctx.asset("sounds", "BGM_Dungeon_Boss" if floor % 5 == 0 else "BGM_Dungeon_Deep"),
                               random_object_rate=100, lucky_box_rate=0, battle_area_count=2,
                               portal_cost_type=MONEY["Ruby"], portal_cost=d["portal_cost"] + (floor - 1) // 5 * 5)
            name = self.dungeon_texts(d["key"])
            self.dungeon.add(id=d["id"], type=2, label=d["key"], nameid=name[0], descid=name[1],
                             image=self.ctx.asset("sprites", f"dungeon_{d['key']}"), stage_group_id=d["group"],
                             enter_limit=1, enter_limit_num=d["limit"], sweep_shop_id=self.ctx.sweep_shop[d["id"]],
                             open_achieve_id=self.ctx.open_achieve[d["id"]], time_limit=d["time_limit"],
                             enter_asset_name=self.ctx.asset("skeletons", f"dungeon_enter_{d['key']}"))

    def build_damage_dungeon(self):
        d = self.src["damage_dungeon"]
        forms = [self.add_npc(500001 + i, 5, self.monster_name(d["key"]), 1, 10 + 5 * i, f"{d['key']}_{i % 4 + 1}",
                              attack=103008, speed=100) for i in range(d["forms"])]
        for rank in range(d["ranks"]):
            reward_id = 401 + rank
            self.reward.add(id=reward_id, type=2, desc=f"rank {RANKS[rank]}", require_damage=int(d["damage0"] * d["damage_growth"] ** rank),
                            damage_ruby=int(d["ruby0"] * d["ruby_growth"] ** rank), reward_rank=RANKS[rank],
                            rank_icon=self.ctx.asset("sprites", f"rank_{rank + 1}"))
            monsters = {f"monster_{i}": m for i, m in enumerate(forms[:10])}
            self.stage.add(id=4001 + rank, type_area=2, group=d["group"], sub_group=0, group_name=d["key"], type="damage",
                           field_start_num=1, field_end_num=1, monster_quantity_min=1, monster_quantity_max=1,
                           **monsters, reward_id=reward_id, stage_image=self.ctx.asset("maps", "dungeon_training_ground"),
                           stage_bgm=self.ctx.asset("sounds", "BGM_Dungeon_Damage"), random_object_rate=100,
                           lucky_box_rate=0, battle_area_count=1)
        name = self.dungeon_texts(d["key"])
        self.dungeon.add(id=d["id"], type=3, label=d["key"], nameid=name[0], descid=name[1],
                         image=self.ctx.asset("sprites", f"dungeon_{d['key']}"), stage_group_id=d["group"],
                         enter_limit=1, enter_limit_num=d["limit"], sweep_shop_id=0, open_achieve_id=self.ctx.open_achieve[d["id"]],
                         time_limit=d["time_limit"], enter_asset_name=self.ctx.asset("skeletons", f"dungeon_enter_{d['key']}"))
