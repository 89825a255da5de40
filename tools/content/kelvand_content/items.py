"""Items: weapons and shields in rank-up chains, accessories, artifacts, delivery goods, crafting recipes and costumes."""

from .context import CATEGORY, KIND, MONEY, lang_join
from .model import Column, ContentError, Table

ITEM_COLUMNS = [
    Column(0, "id"), Column(1, "type", lo=0, hi=9), Column(2, "category", lo=0, hi=16), Column(3, "grade", lo=1, hi=10),
    Column(4, "label", "text"), Column(6, "nameid", ref="text"), Column(7, "sort_order"), Column(8, "beginning", lo=0, hi=2),
    Column(9, "GainSkill_id", ref="Skill.id"), Column(10, "GainSkill_level", lo=0), Column(11, "BuyMoneyType", lo=0, hi=6),
    Column(12, "BuyCost", "int64", lo=0), Column(13, "GainItem_id", ref="Item.id"), Column(14, "GainItem_level", lo=0),
    Column(15, "beginningLevel", lo=0), Column(16, "gain_desc", "text"), Column(19, "descid", ref="text"),
    Column(20, "rankup_item_id", ref="Item.id"), Column(21, "hp_real", "int64", lo=0), Column(22, "atk_real", "int64", lo=0),
    Column(23, "criticalPer", "float"), Column(24, "dodgePer", "float"), Column(25, "attackRangeHeight", "float"),
    Column(26, "attackRangeWidth", "float"), Column(27, "attackSpeed_real", "float"), Column(28, "moveSpeed_real", "float"),
    Column(30, "isLevelUpAble", "flag"), Column(32, "LevelUpCostType", lo=0, hi=6), Column(33, "isLevelUpAuto", "flag"),
    Column(34, "isRankupAble", "flag"), Column(35, "RankupCostType", lo=0, hi=6), Column(36, "normalSkill", ref="Skill.id"),
    Column(37, "skill_1", ref="Skill.id"), Column(38, "skill_2", ref="Skill.id"), Column(39, "skill_3", ref="Skill.id"),
    Column(40, "imageName", "text"), Column(41, "iconName", "text"), Column(42, "AttackEffect", "text"),
    Column(43, "HitEffect", "text"), Column(44, "isAni", "flag"), Column(45, "AniFrameCount", lo=0),
    Column(46, "need_exp_reduction", lo=0, hi=100), Column(47, "GainType", lo=0, hi=2),
]
GRADE_COLUMNS = [
    Column(0, "grade", lo=1, hi=10), Column(1, "label", "text"), Column(2, "icon_file_name", "text"),
    Column(3, "max_level", lo=1, hi=219), Column(4, "is_rankup_able", "flag"), Column(5, "rankup_cost_ruby", lo=0),
    Column(6, "rankup_cost_divine", lo=0), Column(7, "increase_hp", lo=0), Column(8, "increase_atk", lo=0),
    Column(9, "levelup_cost_gold", lo=0), Column(10, "levelup_cost_gold_increase_per", "float"),
    Column(11, "levelup_cost_divine", lo=0), Column(12, "levelup_cost_divine_increase", lo=0),
    Column(13, "artifact_gain_divine_exp", lo=0), Column(14, "stamina_cost", lo=0), Column(15, "levelup_cost_jelly", lo=0),
    Column(16, "levelup_cost_jelly_increase", lo=0), Column(17, "levelup_cost_crystal", lo=0),
    Column(18, "levelup_cost_crystal_increase", lo=0), Column(19, "levelup_cost_medal", lo=0),
    Column(20, "levelup_cost_medal_increase", lo=0),
]
ARTIFACT_COLUMNS = [Column(0, "id"), Column(1, "type", lo=1, hi=2), Column(2, "item_id", ref="Item.id"),
                    Column(3, "costType", lo=0, hi=6), Column(4, "cost", lo=0)]
PLAIN_ATTACK = 103001
# Kinds shown as item cells in the equipment lists, which draw an outline picture beside the item's own.
LISTED_KINDS = {KIND["WEAPON"], KIND["SHIELD"], KIND["ACC"], KIND["DELIVERY"], KIND["COSTUME"]}


class ItemBuilder:
    def __init__(self, ctx, book):
        self.ctx, self.book = ctx, book
        self.src = ctx.source("items")
        self.table = ctx.add_table(Table("Item", 590, ITEM_COLUMNS))
        self.grades = self.src["grades"]
        self.by_id = {}

    def max_level(self, grade):
        return self.grades["max_level"][grade - 1]

    def name(self, item_id, langs, desc):
        name_id = self.ctx.text("item_name", langs, f"item {item_id}", offset=item_id)
        desc_id = self.ctx.text("item_desc", desc, f"item {item_id} description", offset=item_id)
        return name_id, desc_id

    def add(self, **row):
        row.setdefault("normalSkill", PLAIN_ATTACK)
        row.setdefault("isLevelUpAble", 1)
        self.ctx.asset("sprites", row["imageName"])
        if row["type"] in LISTED_KINDS:
            self.ctx.asset("sprites", row["imageName"] + "_line")
        if row.get("iconName"):
            self.ctx.asset("sprites", row["iconName"])
        self.by_id[row["id"]] = self.table.add(**row)
        return row

    def grade_name(self, grade):
        return self.ctx.part(f"grade.{grade}")

    def build(self):
        self.build_grades()
        self.build_gear()
        self.build_accessories()
        self.build_artifacts()
        self.build_deliveries()
        self.build_recipes()
        self.build_shop_costumes()
        self.check_chains()
        return self

    # Grade table: the level gain of a grade is set so that a chain's next item at level 0 still beats the last
    # at its top level (checked again per chain in check_chains).
    def build_grades(self):
        g, gear = self.grades, self.src["gear"]
        table = self.ctx.add_table(Table("Grade", 10, GRADE_COLUMNS))
        self.increase = {}
        for grade in range(1, 11):
            step = gear["grade_step"] ** (grade - 1)
            span = gear["grade_step"] - 1
            share = 0.55 * (gear["grade_step"] - 1) * step / self.max_level(grade)
            inc_atk = int(gear["weapon_atk_low"] * share)
            inc_hp = int(gear["shield_hp_low"] * share)
            self.increase[grade] = (max(1, inc_atk), max(1, inc_hp))
            i = grade - 1
            table.add(grade=grade, label=f"grade {grade}", icon_file_name=self.ctx.asset("sprites", f"item_box_line_{grade}"),
                      max_level=self.max_level(grade), is_rankup_able=1 if grade < 10 else 0,
                      rankup_cost_ruby=g["rankup_cost_ruby"][i], rankup_cost_divine=g["rankup_cost_divine"][i],
                      increase_hp=self.increase[grade][1], increase_atk=self.increase[grade][0],
                      levelup_cost_gold=g["levelup_cost_gold"][i], levelup_cost_gold_increase_per=g["levelup_cost_gold_increase_per"][i],
                      levelup_cost_divine=g["levelup_cost_divine"][i], levelup_cost_divine_increase=g["levelup_cost_divine_increase"][i],
                      artifact_gain_divine_exp=g["artifact_gain_divine_exp"][i], stamina_cost=g["stamina_cost"][i],
                      levelup_cost_jelly=g["levelup_cost_jelly"][i], levelup_cost_jelly_increase=g["levelup_cost_jelly_increase"][i],
                      levelup_cost_crystal=g["levelup_cost_crystal"][i], levelup_cost_crystal_increase=g["levelup_cost_crystal_increase"][i],
                      levelup_cost_medal=g["levelup_cost_medal"][i], levelup_cost_medal_increase=g["levelup_cost_medal_increase"][i])

    def gear_name(self, material, category, grade):
        epithet = self.ctx.part(f"epithet.{grade}") if grade > 1 else {lang: "" for lang in self.ctx.part("mat.tin")}
        name = self.ctx.template("pattern.gear").fill(e=epithet, m=self.ctx.part(f"mat.{material}"),
                                                     t=self.ctx.part(f"cat.{category}"))
        return {lang: " ".join(text.split()) for lang, text in name.items()}

    def build_gear(self):
        gear = self.src["gear"]
        values = gear["skill_values"]
        for cat_name, cat in gear["categories"].items():
            kind = cat["kind"]
            shared = {}
            for grade in range(1, 11):
                scale = 1 + 0.6 * (grade - 1)
                for slot in (1, 2):
                    skill_id = (slot + 1) * 1000000 + cat["id"] * 100 + grade
                    k = cat["skills"][slot]
                    shared[(slot, grade)] = self.book.effect_skill(skill_id, k, values[k][slot] * scale)
            for chain, material in enumerate(gear["materials"][cat_name]):
                sort_order = cat["id"] * 10 + chain
                for grade in range(1, 11):
                    item_id = cat["id"] * 1000 + chain * 100 + grade
                    if item_id in (101057, 102057):
                        raise ContentError(f"Item id {item_id} must stay unused")
                    base = gear["chain_step"] ** chain * gear["grade_step"] ** (grade - 1) * cat["stat"]
                    k = cat["skills"][0]
                    s1 = self.book.effect_skill(1000000 + item_id, k, values[k][0] * (1 + 0.6 * (grade - 1)) * (1 + 0.15 * chain))
                    image = f"{cat_name.lower()}_{material}_{grade}_{cat['digit']}"
                    name = self.gear_name(material, cat_name, grade)
                    desc = self.ctx.template(f"desc.{kind.lower()}").fill(name=name)
                    name_id, desc_id = self.name(item_id, name, desc)
                    first = grade == 1
                    starter = chain == 0 and first and cat_name in ("Sword", "Round")
                    prev_first = cat["id"] * 1000 + (chain - 1) * 100 + 1
                    self.add(id=item_id, type=KIND[kind], category=CATEGORY[cat_name], grade=grade, label=name["US"],
                             nameid=name_id, descid=desc_id, sort_order=sort_order, beginning=2 if starter else 0,
                             BuyMoneyType=MONEY["Gold"] if first and not starter else 0,
                             BuyCost=gear["buy_price"][chain] if first and not starter else 0,
                             GainItem_id=prev_first if first and chain > 0 else 0,
                             GainItem_level=gear["chain_gain_item_level"][chain] if first and chain > 0 else 0,
                             rankup_item_id=item_id + 1 if grade < 10 else 0,
                             atk_real=int(gear["weapon_atk_low"] * base) if kind == "WEAPON" else 0,
                             hp_real=int(gear["shield_hp_low"] * base) if kind == "SHIELD" else 0,
                             criticalPer=cat["crit"], dodgePer=cat["dodge"], attackRangeHeight=cat["range"][0],
                             attackRangeWidth=cat["range"][1], attackSpeed_real=cat["aspd"], moveSpeed_real=cat["mspd"],
                             LevelUpCostType=MONEY["Gold"], isRankupAble=1 if grade < 10 else 0, RankupCostType=MONEY["Ruby"],
                             skill_1=s1, skill_2=shared[(1, grade)], skill_3=shared[(2, grade)], imageName=image,
                             AttackEffect=self.ctx.asset("effects", f"hit_{cat_name.lower()}"),
                             HitEffect=self.ctx.asset("effects", "hit_spark"), GainType=1 if first and not starter else 0)

    def build_accessories(self):
        for cat_name, acc in self.src["accessories"].items():
            for chain, key in enumerate(acc["chains"]):
                for grade in range(1, 11):
                    item_id = acc["id"] * 1000 + chain * 100 + grade
                    s1 = self.book.effect_skill(1000000 + item_id, acc["skills"][chain],
                                                acc["values"][chain] * (1 + 0.8 * (grade - 1)))
                    name = self.rank_name(self.ctx.part(f"acc.{key}"), grade)
                    name_id, desc_id = self.name(item_id, name, self.ctx.template("desc.acc").fill(name=name))
                    self.add(id=item_id, type=KIND["ACC"], category=CATEGORY[cat_name], grade=grade, label=name["US"],
                             nameid=name_id, descid=desc_id, sort_order=acc["id"] * 10 + chain,
                             BuyMoneyType=MONEY[acc["price_type"]] if grade == 1 else 0,
                             BuyCost=acc["price"][chain] if grade == 1 else 0, rankup_item_id=item_id + 1 if grade < 10 else 0,
                             LevelUpCostType=MONEY["Medal"], isRankupAble=1 if grade < 10 else 0,
                             RankupCostType=MONEY["Ruby"], skill_1=s1, imageName=f"{key}_{grade}",
                             GainType=1 if grade == 1 else 0)

    def rank_name(self, base, grade):
        if grade == 1:
            return dict(base)
        return self.ctx.template("pattern.ranked").fill(n=base, e=self.ctx.part(f"epithet.{grade}"))

    def build_artifacts(self):
        art = self.src["artifacts"]
        table = self.ctx.add_table(Table("Main_Aartifact", 46, ARTIFACT_COLUMNS))
        grades = art["grades"]
        for row, (kind, key, value, inc) in enumerate(art["normal"]):
            first_id = 131000 + row * 10 + 1
            for step, grade in enumerate(grades):
                item_id = first_id + step
                if step:
                    top = value + inc * self.max_level(grades[step - 1])
                    grow = 0.9 if value > top or inc < 0 else 1.1
                    ratio = top * grow / value
                    value, inc = top * grow, inc * ratio
                period_end = value + inc * self.max_level(grade)
                if kind in ("auto_ruby", "auto_crystal", "auto_jelly", "auto_medal", "auto_divine", "auto_levelup") and period_end <= 0:
                    raise ContentError(f"Item row {item_id} column skill_1: a production period reaches {period_end:.1f} s")
                quantity = {"auto_ruby": 1, "auto_crystal": 5, "auto_jelly": 5, "auto_medal": 3, "auto_divine": 1}.get(kind, 0)
                s1 = self.book.effect_skill(1000000 + item_id, kind, value, inc, quantity=quantity * (step + 1))
                name = self.rank_name(self.ctx.part(f"art.{key}"), grade)
                name_id, desc_id = self.name(item_id, name, self.ctx.template("desc.artifact").fill(name=name))
                self.add(id=item_id, type=KIND["ARTIFACT"], category=CATEGORY["Artifact"], grade=grade, label=name["US"],
                         nameid=name_id, descid=desc_id, sort_order=1310 + row, beginningLevel=1,
                         BuyMoneyType=0, rankup_item_id=item_id + 1 if step < len(grades) - 1 else 0,
                         LevelUpCostType=MONEY["Crystal"], isRankupAble=1 if step < len(grades) - 1 else 0,
                         RankupCostType=MONEY["Divine"], skill_1=s1, imageName=f"artifact_{key}_{step + 1}",
                         iconName=f"artifact_{key}_{step + 1}")
            table.add(id=row + 1, type=1, item_id=first_id, costType=MONEY[art["price_type"]],
                      cost=int(art["price_first"] * art["price_growth"] ** row))
        for row, (kind, key, value, inc) in enumerate(art["rare"]):
            item_id = 141001 + row
            grade = art["rare_grades"][row]
            s1 = self.book.effect_skill(1000000 + item_id, kind, value, inc)
            name = dict(self.ctx.part(f"art.{key}"))
            name_id, desc_id = self.name(item_id, name, self.ctx.template("desc.rare_artifact").fill(name=name))
            self.add(id=item_id, type=KIND["RARE_ARTIFACT"], category=CATEGORY["RareArtifact"], grade=grade, label=name["US"],
                     nameid=name_id, descid=desc_id, sort_order=1410 + row, beginningLevel=1, LevelUpCostType=0,
                     skill_1=s1, imageName=f"artifact_{key}", iconName=f"artifact_{key}")
            table.add(id=101 + row, type=2, item_id=item_id, costType=MONEY["Divine"], cost=0)

    def build_deliveries(self):
        table = self.ctx.add_table(Table("Delivery_Item", 13, [
            Column(0, "id"), Column(1, "in_use", "flag"), Column(2, "item_id", ref="Item.id"),
            Column(3, "reward_type", lo=1, hi=6), Column(4, "reward_value", lo=1), Column(5, "isLimit", "flag"),
            Column(6, "daily_limit_value", lo=1)]))
        for row, (key, grade, money, amount, limit) in enumerate(self.src["deliveries"]):
            item_id = 151001 + row
            name = dict(self.ctx.part(f"deliv.{key}"))
            name_id, desc_id = self.name(item_id, name, self.ctx.template("desc.delivery").fill(name=name))
            # Delivery goods level themselves and report no level or ownership to the achievements.
            self.add(id=item_id, type=KIND["DELIVERY"], category=CATEGORY["Delivery"], grade=grade, label=name["US"],
                     nameid=name_id, descid=desc_id, sort_order=1510 + row, beginning=1, LevelUpCostType=MONEY["Gold"],
                     isLevelUpAuto=1, imageName=f"delivery_{key}")
            table.add(id=row + 1, in_use=1, item_id=item_id, reward_type=MONEY[money], reward_value=amount, isLimit=1,
                      daily_limit_value=limit)

    def build_recipes(self):
        words = self.src["recipe_materials"]
        for row, (key, grade, k1, v1, k2, v2) in enumerate(self.src["recipes"]):
            sort_order = 1610 + row
            costume_id = 171001 + row
            count = len(words) + (1 if grade >= 5 else 0)
            mats = words + ["charm"] if count > len(words) else words
            stem = self.ctx.part(f"cos.{key}")
            costume = self.ctx.template("pattern.costume").fill(c=stem)
            for m, word in enumerate(mats):
                item_id = 161000 + row * 10 + m + 1
                mgrade = max(1, grade - (count - m))
                name = self.ctx.template("pattern.material").fill(c=stem, w=self.ctx.part(f"mat.{word}"))
                name_id, desc_id = self.name(item_id, name, self.ctx.template("desc.material").fill(name=costume))
                self.add(id=item_id, type=KIND["CRAFT"], category=CATEGORY["Craft"], grade=mgrade, label=name["US"],
                         nameid=name_id, descid=desc_id, sort_order=sort_order, beginning=1 if m == 0 else 0,
                         rankup_item_id=item_id + 1 if m < count - 1 else costume_id, LevelUpCostType=MONEY["Jelly"],
                         isLevelUpAuto=1, isRankupAble=1, imageName=f"material_{word}_{mgrade}")
            s1 = self.book.effect_skill(1000000 + costume_id, k1, v1)
            s2 = self.book.effect_skill(2000000 + costume_id, k2, v2)
            name_id, desc_id = self.name(costume_id, costume, self.ctx.template("desc.costume").fill(name=costume))
            self.add(id=costume_id, type=KIND["COSTUME"], category=CATEGORY["Craft"], grade=grade, label=costume["US"],
                     nameid=name_id, descid=desc_id, sort_order=sort_order, LevelUpCostType=0, isLevelUpAble=0,
                     skill_1=s1, skill_2=s2, imageName=self.ctx.asset("skeletons", f"hero_{key}"),
                     iconName=f"icon_{key}", GainType=2)

    def build_shop_costumes(self):
        for row, (key, grade, kind, value, price) in enumerate(self.src["shop_costumes"]):
            item_id = 172001 + row
            costume = self.ctx.template("pattern.costume").fill(c=self.ctx.part(f"cos.{key}"))
            s1 = self.book.effect_skill(1000000 + item_id, kind, value)
            name_id, desc_id = self.name(item_id, costume, self.ctx.template("desc.costume").fill(name=costume))
            self.add(id=item_id, type=KIND["COSTUME"], category=CATEGORY["Costume"], grade=grade, label=costume["US"],
                     nameid=name_id, descid=desc_id, sort_order=1720 + row, LevelUpCostType=0, isLevelUpAble=0,
                     BuyMoneyType=MONEY["Medal"], BuyCost=price, skill_1=s1,
                     imageName=self.ctx.asset("skeletons", f"hero_{key}"), iconName=f"icon_{key}", GainType=1)

    def check_chains(self):
        """A chain shares one sort order, only its first item is for sale, and each successor is the stronger item."""
        items = self.by_id
        for item in items.values():
            nxt = item.get("rankup_item_id", 0)
            if not nxt or nxt not in items:
                continue
            succ = items[nxt]
            where = f"Item row {self.table.rows.index(item)} (id {item['id']}) column rankup_item_id"
            if succ["type"] == KIND["COSTUME"]:
                continue
            if succ["sort_order"] != item["sort_order"]:
                raise ContentError(f"{where}: the successor {nxt} has another sort_order")
            if succ.get("BuyMoneyType", 0):
                raise ContentError(f"{where}: the successor {nxt} is for sale")
            top = self.max_level(item["grade"])
            for stat, inc in (("atk_real", 0), ("hp_real", 1)):
                mine = item.get(stat, 0) + top * self.increase[item["grade"]][inc] * (1 if item.get(stat, 0) else 0)
                if item.get(stat, 0) and succ.get(stat, 0) <= mine:
                    raise ContentError(f"{where}: the successor {nxt} at level 0 ({succ[stat]}) is not stronger than {mine}")
