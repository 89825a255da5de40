"""Achievements: the mission chain, the rows that gate and track the tutorial, quests, platform rows; and the
tutorial steps that use them."""

from .context import KIND, MONEY
from .model import Column, ContentError, Table

CATEGORY = {"None": 0, "ItemLevel": 1, "ItemRank": 2, "NormalMonster": 3, "BossMonster": 4, "FieldClear": 5,
            "AchieveItemType": 6, "AchieveLevel": 7, "AchieveRank": 8, "AchieveSkillLevel": 9, "PlayTime": 10,
            "AchieveItem": 11, "CharacterStat": 12, "SpiritStat": 13, "DeliveryItem": 14, "Delivery": 15,
            "DungeonLevel": 16, "DungeonPortal": 17, "DungeonClear": 18, "OnTime": 19, "Hammering": 20,
            "AchieveShortcut": 21, "AutoHammering": 22, "CharacterEquipItem": 23, "SpiritEquipItem": 24,
            "ItemReinforce": 25, "ItemRankUp": 26, "ArtifactReinforce": 27, "ArtifactRankUp": 28, "DungeonStage": 29,
            "Damage": 30, "DungeonEnter": 31, "UseSkill": 32, "MoveStage": 33, "GainSkill": 34, "DungeonDamage": 35}
# Categories whose reports raise a value (or recount it at every start): a row of these never repeats.
SET_CATEGORIES = {"ItemLevel", "ItemRank", "FieldClear", "AchieveItemType", "AchieveLevel", "AchieveSkillLevel",
                  "AchieveItem", "CharacterStat", "SpiritStat", "DungeonClear", "Damage", "GainSkill", "DungeonDamage"}
# Which target column a category matches its reports against.
TARGET = {"ItemLevel": "targetItemId", "ItemRank": "targetItemId", "AchieveItem": "targetItemId", "DeliveryItem": "targetItemId",
          "CharacterEquipItem": "targetItemId", "SpiritEquipItem": "targetItemId", "ItemReinforce": "targetItemId",
          "ItemRankUp": "targetItemId", "ArtifactReinforce": "targetItemId", "ArtifactRankUp": "targetItemId",
          "FieldClear": "targetStageId", "DungeonClear": "targetStageId", "DungeonStage": "targetStageId",
          "DungeonEnter": "targetStageId", "AchieveItemType": "targetItemType", "AchieveLevel": "targetCharacterType",
          "AchieveRank": "targetCharacterType", "AchieveSkillLevel": "targetSkillId", "UseSkill": "targetSkillId",
          "GainSkill": "targetSkillId", "CharacterStat": "targetStatId", "SpiritStat": "targetStatId"}
ACHIEVE_COLUMNS = [
    Column(0, "id"), Column(1, "type", lo=1, hi=5), Column(2, "isRepeat", "flag"), Column(3, "isActive", "flag"),
    Column(4, "category", lo=0, hi=35), Column(5, "label", "text"), Column(7, "descid", ref="text"), Column(8, "recodeValue", "bigint"),
    Column(10, "progressRouteid", ref="text"), Column(11, "sortOrder"), Column(12, "targetItemType", lo=0, hi=9),
    Column(13, "targetItemId", ref="Item.id"), Column(14, "targetStageId", ref="Stage.group"), Column(15, "targetCharacterType", lo=0, hi=2),
    Column(16, "targetSkillId", ref="Skill.id"), Column(17, "targetStatId", lo=0, hi=11), Column(18, "beforeAchieveId", ref="Achieve.id"),
    Column(19, "rewardItemId"), Column(20, "rewardType", lo=0, hi=6), Column(21, "rewardValue", lo=0), Column(22, "platformAchieveID", "text"),
    Column(23, "platformLeaderboardID", "text"), Column(24, "isDisabled", "flag"),
]
ORDER = {"None": 0, "TabReinforce_Hammering": 1, "TabReinforce_Reinforce": 2, "TabReinforce_AutoHammering": 3, "TabAchieve": 4,
         "TabAchieve_Shortcut": 5, "TabCharacter": 6, "TabCharacter_Weapon": 7, "Inven_SlotSecond": 8, "Inven_Equip": 9,
         "TabCharacter_Spirit": 10, "TabReinforce_AutoHammering_Buy": 11, "TabDungeon": 12, "TabDungeon_ItemSlime": 13,
         "TabDungeon_EnterSlime": 14, "WaitForSeconds": 15, "WaitForTouch": 16, "SideView_Skill_1": 17, "SideView_MoveStage": 18,
         "MoveStage_Area_1": 19, "MoveStage_Move": 20}
RESET_EVERY_START = 1018582


class AchieveBuilder:
    def __init__(self, ctx, items):
        self.ctx, self.items = ctx, items
        self.src = ctx.source("achieve")
        self.table = ctx.add_table(Table("Achieve", 1125, ACHIEVE_COLUMNS))
        self.seq = {}
        self.ids = {}

    def target_name(self, category, target):
        """The name part a row's title shows besides its target value."""
        column = TARGET.get(category)
        # An unknown target leaves the title plain; the reference check then names the row.
        if column == "targetItemId" and target:
            item = self.items.by_id.get(target)
            return self.ctx.texts.by_id[item["nameid"]] if item else {}
        if column == "targetSkillId" and target:
            skill = self.ctx.book.skills.get(target)
            return self.ctx.texts.by_id[skill["nameid"]] if skill else {}
        if column == "targetStageId" and target:
            return self.ctx.part(f"group.{target}")
        if column == "targetItemType":
            return self.ctx.part(f"kind.{target}")
        if column == "targetCharacterType":
            return self.ctx.part(f"chartype.{target}")
        if column == "targetStatId":
            return self.ctx.part(f"stat.{target}")
        return None

    def desc(self, category, target, key=None):
        template = self.ctx.template(key or f"ach.{category}")
        name = self.target_name(category, target)
        text = template.fill(x=name) if name else template.fill(x={lang: "?" for lang in template})
        return self.ctx.shared_text("achieve", f"{key or category}.{target}", text)

    def add(self, achieve_id, kind, category, value, reward=("None", 0), target=0, before=0, active=0, repeat=0,
            platform="", board="", key=None):
        if repeat and category in SET_CATEGORIES:
            raise ContentError(f"Achieve id {achieve_id} column isRepeat: a {category} row would refill after every claim")
        if category in ("DungeonLevel", "DungeonPortal"):
            raise ContentError(f"Achieve id {achieve_id} column category: {category} is never reported")
        row = dict(id=achieve_id, type=kind, isRepeat=repeat, isActive=active, category=CATEGORY[category], label=category,
                   descid=self.desc(category, target, key), recodeValue=value,
                   progressRouteid=self.ctx.shared_text("route", category, self.ctx.template(f"route.{category}")),
                   sortOrder=len(self.table.rows), beforeAchieveId=before, rewardType=MONEY[reward[0]],
                   rewardValue=int(reward[1]), platformAchieveID=platform, platformLeaderboardID=board)
        column = TARGET.get(category)
        if column and target:
            row[column] = target
            if column == "targetItemId" and target in self.items.by_id:
                row["targetItemType"] = self.items.by_id[target]["type"]
        return self.table.add(**row)

    def quest_id(self, category):
        seq = self.seq.get(category, 0) + 1
        if CATEGORY[category] * 1000 + seq + 1000000 == RESET_EVERY_START:
            seq += 1
        self.seq[category] = seq
        return 1000000 + CATEGORY[category] * 1000 + seq

    def chain(self, category, targets, reward, target=0, key=None, repeat=0):
        money, amount, growth = reward
        before = 0
        for n, value in enumerate(targets):
            row = self.add(self.quest_id(category), 2, category, value, (money, amount * growth ** n), target=target,
                           before=before, active=1 if before == 0 else 0, key=key, repeat=repeat)
            before = row["id"]

    def build(self):
        s = self.src
        before = 0
        for n, (category, target, value, money, amount) in enumerate(s["missions"]):
            row = self.add(2000001 + n, 1, category, value, (money, amount), target=target, before=before,
                           active=1 if n == 0 else 0)
            before = row["id"]
        for n, (key, category, target, value) in enumerate(s["tutorial_rows"]):
            self.ids[key] = self.add(3000001 + n, 3, category, value, target=target, active=1, key=f"tut.{key}")["id"]
        self.add(RESET_EVERY_START, 2, "DungeonClear", 1, target=0, key="ach.reset_marker")
        self.build_quests()
        for category, value, money, amount, *target in s["repeats"]:
            self.add(self.quest_id(category), 2, category, value, (money, amount), target=target[0] if target else 0,
                     active=1, repeat=1, key=f"ach.{category}.repeat")
        self.build_platform()
        self.fill_field_milestones()
        return self

    def build_quests(self):
        q = self.src["quests"]
        for category in ("NormalMonster", "BossMonster", "PlayTime", "Delivery", "AutoHammering", "CharacterEquipItem",
                         "SpiritEquipItem", "ItemReinforce", "ItemRankUp", "ArtifactReinforce", "ArtifactRankUp", "Damage",
                         "MoveStage", "DungeonDamage"):
            spec = q[category]
            self.chain(category, spec["targets"], spec["reward"])
        for kind in q["AchieveItemType"]["kinds"]:
            self.chain("AchieveItemType", q["AchieveItemType"]["targets"], q["AchieveItemType"]["reward"], target=kind)
        for char in q["AchieveLevel"]["chars"]:
            self.chain("AchieveLevel", q["AchieveLevel"]["targets"], q["AchieveLevel"]["reward"], target=char)
            self.chain("AchieveRank", q["AchieveRank"]["targets"], q["AchieveRank"]["reward"], target=char)
        main = [r["skill_id"] for r in self.ctx.tables["Main_Skill"].rows]
        for skill in main:
            top = self.ctx.book.skills[skill]["max_reinforce"]
            levels = [l for l in q["AchieveSkillLevel"]["levels"] if l < top] + [top]
            self.chain("AchieveSkillLevel", levels, q["AchieveSkillLevel"]["reward"], target=skill)
        for stat, targets in q["CharacterStat"]["stats"]:
            self.chain("CharacterStat", targets, q["CharacterStat"]["reward"], target=stat)
        for stat, targets in q["SpiritStat"]["stats"]:
            self.chain("SpiritStat", targets, q["SpiritStat"]["reward"], target=stat)
        for row in self.ctx.tables["Delivery_Item"].rows:
            self.chain("DeliveryItem", q["DeliveryItem"]["targets"], q["DeliveryItem"]["reward"], target=row["item_id"])
        for group, targets in q["DungeonClear"]["groups"]:
            self.chain("DungeonClear", targets, q["DungeonClear"]["reward"], target=group)
        for group, targets in q["DungeonStage"]["groups"]:
            self.chain("DungeonStage", targets, q["DungeonStage"]["reward"], target=group)
        for skill in q["UseSkill"]["skills"]:
            self.chain("UseSkill", q["UseSkill"]["targets"], q["UseSkill"]["reward"], target=skill)
        for n, seconds in enumerate(q["OnTime"]["targets"]):
            money, amount, _ = q["OnTime"]["reward"]
            self.add(self.quest_id("OnTime"), 2, "OnTime", seconds, (money, amount), active=1, repeat=1, key=f"ach.OnTime.{n + 1}")
        money, amount, _ = q["ItemLevel"]["reward"]
        for item in self.items.table.rows:
            if item["type"] in (KIND["WEAPON"], KIND["SHIELD"]):
                top = self.items.max_level(item["grade"])
                self.add(self.quest_id("ItemLevel"), 2, "ItemLevel", top, (money, amount * item["grade"] ** 2), target=item["id"],
                         active=1)
        money, amount, _ = q["AchieveItem"]["reward"]
        for item in self.items.table.rows:
            if item["type"] in (KIND["ACC"], KIND["COSTUME"]):
                self.add(self.quest_id("AchieveItem"), 2, "AchieveItem", 1, (money, amount * item["grade"]), target=item["id"],
                         active=1)

    def build_platform(self):
        p = self.src["platform"]
        n = 0
        for category, target, values in p["achievements"]:
            for value in values:
                n += 1
                self.add(4000000 + n, 5, category, value, target=target, active=1, platform=f"achievement_{n:02d}")
        for m, (category, board) in enumerate(p["leaderboards"]):
            self.add(4100001 + m, 4, category, 2000000000, active=1, board=board)

    def fill_field_milestones(self):
        missing = self.table.expected_rows - len(self.table.rows)
        spec = self.src["quests"]["FieldClear"]
        money, amount, growth = spec["reward"]
        stages, stage = [], 0
        for step, until in ((5, 200), (10, 500), (25, 1500), (50, 3000), (100, 10000), (500, 10 ** 9)):
            while stage + step <= until and len(stages) < missing:
                stage += step
                stages.append(stage)
        before = 0
        for n, value in enumerate(stages):
            row = self.add(self.quest_id("FieldClear"), 2, "FieldClear", value, (money, min(5000, amount * growth ** n)),
                           before=before, active=1 if before == 0 else 0)
            before = row["id"]


def build_tutorial(ctx, achieve):
    t = ctx.add_table(Table("Tutorial", 24, [
        Column(0, "id"), Column(1, "groupid"), Column(2, "multi_step_able", "flag"), Column(3, "order_type", lo=0, hi=20),
        Column(4, "label", "text"), Column(5, "titleid", ref="text"), Column(7, "guide_message_id", ref="text"),
        Column(9, "complete_message_id", ref="text"), Column(10, "clear_achieve_id", ref="Achieve.id"),
        Column(11, "before_tutorial_id", ref="Tutorial.id"), Column(12, "before_achieve_id", ref="Achieve.id")]))
    groups = [
        ("hammer", None, None, "hammer", ["TabReinforce_Hammering", "TabReinforce_Hammering"]),
        ("level", "hammer", None, "level", ["WaitForTouch", "TabReinforce_Reinforce"]),
        ("missions", "level", None, None, ["TabAchieve", "TabAchieve_Shortcut", "WaitForTouch"]),
        ("equip", None, "halberd", "equip", ["TabCharacter", "TabCharacter_Weapon", "Inven_SlotSecond", "Inven_Equip"]),
        ("boost", None, "boost_open", "boost", ["TabReinforce_AutoHammering", "TabReinforce_AutoHammering_Buy", "WaitForTouch"]),
        ("skill", None, "skill_open", "skill", ["SideView_Skill_1", "WaitForTouch"]),
        ("picker", None, "picker_open", "picker", ["SideView_MoveStage", "MoveStage_Area_1", "MoveStage_Move"]),
        ("dungeon", None, "dungeon_1", "field_enter", ["TabDungeon", "TabDungeon_ItemSlime", "TabDungeon_EnterSlime",
                                                       "WaitForSeconds", "WaitForTouch"]),
    ]
    first_step = {}
    step_id = 0
    for g, (key, after, gate, clear, orders) in enumerate(groups):
        complete = ctx.text("tutorial", ctx.template(f"tutorial.{key}.done"), f"tutorial {key} done")
        for n, order in enumerate(orders):
            step_id += 1
            first_step.setdefault(key, 101 + step_id - 1)
            title = ctx.text("tutorial", ctx.template(f"tutorial.{key}.title"), f"tutorial {key} title") if n == 0 else \
                t.rows[-1]["titleid"]
            guide = ctx.text("tutorial", ctx.template(f"tutorial.{key}.{n + 1}"), f"tutorial {key} step {n + 1}")
            t.add(id=100 + step_id, groupid=g + 1, order_type=ORDER[order], label=f"{key} {n + 1}", titleid=title,
                  guide_message_id=guide, complete_message_id=complete if n == len(orders) - 1 else 0,
                  clear_achieve_id=achieve.ids[clear] if clear else 0,
                  # Every step carries the group's conditions: the first row that passes starts its group.
                  before_tutorial_id=first_step[after] if after else 0,
                  before_achieve_id=achieve.ids[gate] if gate else 0)
