"""Constants, the smith, the characters and their levels, currencies, chests, thrown-out objects, field pickups,
time-away steps, dungeon levels, the divine blessing and the runes."""

from .context import MONEY
from .model import Column, ContentError, Table


class EconomyBuilder:
    def __init__(self, ctx, book):
        self.ctx, self.book = ctx, book
        self.src = ctx.source("economy")

    def build(self, items_src):
        self.build_globals()
        self.build_smith()
        self.build_characters()
        self.build_levels(items_src["grades"])
        self.build_currencies()
        self.build_lucky_boxes()
        self.build_random_objects()
        self.build_field_drops()
        self.build_access_reward()
        self.build_dungeon_reinforce()
        self.build_divine()
        return self

    def build_globals(self):
        t = self.ctx.add_table(Table("Global_Variable", 46, [
            Column(0, "row"), Column(1, "key", "text"), Column(2, "note", "text"), Column(3, "value", "text")]))
        for row, (key, value) in enumerate(self.src["globals"]):
            t.add(row=row, key=key, note="", value=str(value))

    def build_smith(self):
        t = self.ctx.add_table(Table("Blacksmith", 2, [
            Column(0, "id"), Column(1, "label", "text"), Column(2, "nameid", ref="text"), Column(3, "stamina", lo=0),
            Column(4, "hammering_speed", "float"), Column(5, "hammering_exp", lo=1), Column(6, "stamina_reduction_per_time", lo=0),
            Column(7, "stamina_reduction_time_interval_second", "float")]))
        for row, s in enumerate(self.src["blacksmith"]):
            name = self.ctx.text("smith", self.ctx.part(f"smith.{s['key']}"), s["key"])
            t.add(id=row + 1, label=s["key"], nameid=name, **{k: v for k, v in s.items() if k != "key"})

    def build_characters(self):
        t = self.ctx.add_table(Table("Character", 4, [
            Column(0, "id", lo=1, hi=99), Column(1, "type", lo=1, hi=2), Column(2, "label", "text"), Column(3, "nameid", ref="text"),
            Column(4, "start_level", lo=1), Column(5, "max_level", lo=1, hi=220), Column(6, "is_evolve_able", "flag"),
            Column(7, "evolve_cost_type", lo=0, hi=6), Column(8, "evolve_cost", lo=0), Column(9, "evolve_change_id", ref="Character.id"),
            Column(10, "image", "text"), Column(11, "face_icon", "text"), Column(12, "be_attacked_sound", "text")]))
        for c in self.src["characters"]:
            name = self.ctx.text("character", self.ctx.part(f"char.{c['key']}"), c["key"])
            t.add(id=c["id"], type=c["type"], label=c["key"], nameid=name, start_level=1, max_level=c["max_level"],
                  is_evolve_able=1 if c["evolve"] else 0, evolve_cost_type=MONEY[c["cost_type"]] if c["evolve"] else 0,
                  evolve_cost=c["cost"], evolve_change_id=c["evolve"], image=self.ctx.asset("skeletons", c["image"]),
                  face_icon=self.ctx.asset("sprites", f"face_{c['image']}"),
                  be_attacked_sound=self.ctx.asset("sounds", "Effect_Fight_Hero_Hit"))

    def build_levels(self, grades):
        p = self.src["character_level"]
        cols = [Column(0, "level"), Column(1, "needExp", lo=1), Column(2, "hp", lo=1), Column(3, "atk", lo=1),
                Column(4, "criticalPer", "float"), Column(5, "criticalDmg", "float"), Column(6, "dodgePer", "float"),
                Column(7, "attackRangeHeight", "float"), Column(8, "attackRangeWidth", "float"),
                Column(9, "attackSpeed", "float", lo=1), Column(10, "moveSpeed", "float", lo=1),
                Column(11, "divine_bless_need_exp", "int64")]
        # An item's need is taken as a 32-bit number, so the grade columns must fit one.
        cols += [Column(12 + g, f"grade_{g + 1}_need_exp", "int32", lo=1) for g in range(10)]
        t = self.ctx.add_table(Table("Level", 220, cols))
        need = p["need0"]
        for row in range(220):
            level = row + 1
            if row:
                need *= p["need_growth"] if level <= p["late_from"] else p["need_growth_late"]
            cells = dict(level=level, needExp=int(need), hp=int(p["hp0"] * p["hp_growth"] ** row),
                         atk=int(p["atk0"] * p["atk_growth"] ** row), criticalPer=p["crit"], criticalDmg=p["crit_dmg"],
                         dodgePer=p["dodge"], attackRangeHeight=p["range"], attackRangeWidth=p["range"],
                         attackSpeed=p["attack_speed"], moveSpeed=p["move_speed"], divine_bless_need_exp=0)
            for g in range(10):
                cells[f"grade_{g + 1}_need_exp"] = int(grades["item_exp_base"][g] * grades["item_exp_growth"] ** min(row, 60))
            t.add(**cells)

    def build_currencies(self):
        t = self.ctx.add_table(Table("Currency", 6, [
            Column(0, "money_type", lo=1, hi=6), Column(1, "label", "text"), Column(2, "nameid", ref="text"),
            Column(4, "descid", ref="text"), Column(5, "icon", "text"), Column(11, "shortcut", lo=0, hi=5)]))
        for money, icon, shortcut in self.src["currencies"]:
            key = money.lower()
            name = self.ctx.text("currency", self.ctx.part(f"money.{key}"), money)
            desc = self.ctx.text("currency", self.ctx.template(f"money_desc.{key}"), money + " description")
            t.add(money_type=MONEY[money], label=money, nameid=name, descid=desc, icon=self.ctx.asset("sprites", icon),
                  shortcut=shortcut)

    def build_lucky_boxes(self):
        t = self.ctx.add_table(Table("Lucky_Box", 6, [
            Column(0, "id"), Column(1, "reward_type", lo=1, hi=6), Column(2, "reward_value", lo=1),
            Column(3, "appearance_percentage", lo=0, hi=100), Column(4, "lucky_box_image", "text")]))
        total = 0
        for row, (money, value, percent, image) in enumerate(self.src["lucky_boxes"]):
            t.add(id=row + 1, reward_type=MONEY[money], reward_value=value, appearance_percentage=percent,
                  lucky_box_image=self.ctx.asset("skeletons", image))
            total += percent
        if total != 100:
            raise ContentError(f"Lucky_Box column appearance_percentage: the chances add up to {total}, not 100")

    def build_random_objects(self):
        t = self.ctx.add_table(Table("User_Hammering_Random_Object", 24, [
            Column(0, "id"), Column(1, "type", lo=1, hi=8), Column(2, "skill_id", ref="Skill.id"), Column(3, "money_value", lo=0),
            Column(4, "exp_value", lo=0), Column(5, "appear_percentage", lo=0, hi=100), Column(6, "image", "text"),
            Column(7, "sound", "text")]))
        total = 0
        for row, (kind, skill, money, exp, percent, image, sound) in enumerate(self.src["random_objects"]):
            t.add(id=row + 1, type=kind, skill_id=skill, money_value=money, exp_value=exp, appear_percentage=percent,
                  image=self.ctx.asset("sprites", image), sound=self.ctx.asset("sounds", sound))
            total += percent
        if total != 100:
            raise ContentError(f"User_Hammering_Random_Object column appear_percentage: the chances add up to {total}, not 100")

    def build_field_drops(self):
        t = self.ctx.add_table(Table("Object", 5, [
            Column(0, "kind"), Column(1, "label", "text"), Column(2, "gain_type"), Column(3, "name", "text"),
            Column(4, "probability", "float"), Column(5, "count", lo=0), Column(6, "increase_per", lo=0), Column(7, "skill_id")]))
        for row, (key, gain, probability, count, increase) in enumerate(self.src["field_drops"]):
            t.add(kind=row, label=key, gain_type=gain, name=self.ctx.asset("sprites", f"drop_{key}"), probability=probability,
                  count=count, increase_per=increase, skill_id=0)

    def build_access_reward(self):
        a = self.src["access_reward"]
        t = self.ctx.add_table(Table("Access_Reward", 105, [
            Column(0, "id"), Column(1, "label", "text"), Column(2, "messageid", ref="text"), Column(3, "start_stage", lo=1),
            Column(4, "end_stage", lo=1), Column(5, "wait_minutes", lo=1), Column(6, "reward_type", lo=1, hi=6),
            Column(7, "reward_value", "int64", lo=1)]))
        bands = a["stage_bands"]
        for b, start in enumerate(bands):
            end = bands[b + 1] - 1 if b + 1 < len(bands) else 999999
            for minutes, money in a["waits"]:
                base, power = a["amounts"][money]
                value = int(base * (minutes / 30) ** 0.85 * start ** power) + 1
                message = self.ctx.shared_text("access", f"away.{money}", self.ctx.template(f"away.{money.lower()}"))
                t.add(id=len(t.rows) + 1, label=f"{minutes} min", messageid=message, start_stage=start, end_stage=end,
                      wait_minutes=minutes, reward_type=MONEY[money], reward_value=value)

    def build_dungeon_reinforce(self):
        d = self.src["dungeon_reinforce"]
        t = self.ctx.add_table(Table("Dungeon_Reinforce", 51, [
            Column(0, "level"), Column(2, "dungeon_cost_type", lo=1, hi=6), Column(4, "dungeon_cost", lo=0),
            Column(5, "portal_cost_type", lo=1, hi=6), Column(7, "portal_cost", lo=0)]))
        for level in range(51):
            t.add(level=level, dungeon_cost_type=MONEY[d["dungeon"][0]], dungeon_cost=int(d["dungeon"][1] * d["dungeon"][2] ** level),
                  portal_cost_type=MONEY[d["portal"][0]], portal_cost=int(d["portal"][1] * d["portal"][2] ** level))

    def build_divine(self):
        t = self.ctx.add_table(Table("Divine_Bless", 6, [
            Column(0, "id"), Column(1, "level", lo=1), Column(3, "nameid", ref="text"), Column(5, "descid", ref="text"),
            Column(6, "skill_id", ref="Skill.id"), Column(7, "iconImage", "text"), Column(8, "needExp", lo=0)]))
        for level, kind, value, need in self.src["divine_bless"]:
            name = self.ctx.text("divine", self.ctx.part(f"bless.{level}"), f"blessing {level}")
            skill = 0
            if kind:
                skill = self.book.effect_skill(303000 + level, kind, value)
                desc = self.book.skills[skill]["nameid"]
            else:
                desc = self.ctx.text("divine", self.ctx.template("bless.intro"), "blessing introduction")
            t.add(id=level, level=level, nameid=name, descid=desc, skill_id=skill,
                  iconImage=self.ctx.asset("sprites", f"icon_blessing_{level}"), needExp=need)
