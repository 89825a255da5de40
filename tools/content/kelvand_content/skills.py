"""The skill book: every skill row and its one effect row, and the effect kinds that items and artifacts carry."""

from .model import ContentError, Table, Column

# Effect kinds of items, artifacts and blessings: (effect type, percentage type, target stat, value in the
# percentage column, text key). A value in the percentage column scales its stat's base; others add as they are.
KINDS = {
    "atk_pct": (3, 5, 0, True, "fx.atk_pct"),
    "hp_pct": (3, 4, 0, True, "fx.hp_pct"),
    "crit": (3, 6, 0, False, "fx.crit"),
    "dodge": (3, 7, 0, False, "fx.dodge"),
    "aspd": (3, 8, 0, False, "fx.aspd"),
    "mspd": (3, 9, 0, False, "fx.mspd"),
    "dmg_pct": (1, 1, 0, False, "fx.dmg_pct"),
    "guard": (2, 2, 0, False, "fx.guard"),
    "gold_2x": (23, 14, 0, False, "fx.gold_2x"),
    "crystal_2x": (19, 16, 0, False, "fx.crystal_2x"),
    "jelly_2x": (20, 17, 0, False, "fx.jelly_2x"),
    "medal_2x": (21, 18, 0, False, "fx.medal_2x"),
    "divine_2x": (22, 19, 0, False, "fx.divine_2x"),
    "random_weapon_exp": (29, 26, 0, False, "fx.random_weapon_exp"),
    "random_shield_exp": (30, 27, 0, False, "fx.random_shield_exp"),
    "auto_levelup": (13, 0, 0, False, "fx.auto_levelup"),
    "auto_ruby": (14, 0, 0, False, "fx.auto_ruby"),
    "auto_crystal": (15, 0, 0, False, "fx.auto_crystal"),
    "auto_jelly": (16, 0, 0, False, "fx.auto_jelly"),
    "auto_medal": (17, 0, 0, False, "fx.auto_medal"),
    "auto_divine": (18, 0, 0, False, "fx.auto_divine"),
    "ruby_made_2x": (24, 0, 0, False, "fx.ruby_made_2x"),
    "crystal_made_2x": (25, 0, 0, False, "fx.crystal_made_2x"),
    "jelly_made_2x": (26, 0, 0, False, "fx.jelly_made_2x"),
    "medal_made_2x": (27, 0, 0, False, "fx.medal_made_2x"),
    "divine_made_2x": (28, 0, 0, False, "fx.divine_made_2x"),
}
ITEM_SKILL_CHANCE = 30
PRODUCERS = {"auto_ruby", "auto_crystal", "auto_jelly", "auto_medal", "auto_divine", "auto_levelup"}
# Percentage types and target stats that would change a character's experience or level.
FORBIDDEN_PERCENT = {10, 11}
FORBIDDEN_STAT = {8, 9}

SKILL_COLUMNS = [
    Column(0, "id"), Column(1, "type", lo=1, hi=3), Column(2, "distanceType", lo=0, hi=2), Column(3, "group"),
    Column(5, "nameid", ref="text"), Column(7, "descid", ref="text"), Column(8, "isPrint", "flag"),
    Column(9, "message", "text"), Column(11, "effect_1_id", ref="Skill_Effect.id"), Column(12, "effect_2_id"),
    Column(13, "necessary_type", lo=0, hi=1), Column(14, "percentage"), Column(15, "variation_type"),
    Column(16, "target_type", lo=0, hi=5), Column(17, "casting_move", "flag"), Column(18, "casting_time", "float"),
    Column(19, "duration_time", "float"), Column(20, "roll_back_after_skill", "flag"), Column(21, "cool_time", lo=0),
    Column(22, "luncher_range", "float"), Column(23, "luncher_speed", "float"), Column(24, "collision_type", lo=0, hi=2),
    Column(25, "probability", "float"), Column(26, "reinforce_able", "flag"), Column(27, "costType", lo=0, hi=6),
    Column(28, "reinforce_cost", "int64", lo=0), Column(29, "reinforce_cost_increse_per", "float"),
    Column(30, "max_reinforce", lo=0), Column(31, "image", "text"), Column(32, "effect_prefab", "text"),
    Column(33, "cast_sound", "text"), Column(34, "hit_sound", "text"), Column(35, "unlock_type", lo=0, hi=2),
    Column(36, "unlock_level", lo=0), Column(37, "unlock_tooltip", "text"), Column(39, "effect_cast_prefab", "text"),
]
EFFECT_COLUMNS = [
    Column(0, "id"), Column(1, "type", lo=0, hi=56), Column(2, "condition_change", lo=0, hi=2),
    Column(3, "target_stat", lo=0, hi=10), Column(4, "desc", "text"), Column(5, "production_quanity", lo=0),
    Column(6, "value", "float"), Column(7, "percentage_type", lo=0, hi=38), Column(8, "percentage", "float"),
    Column(9, "variation_type", "float"), Column(10, "repeat_apply"), Column(11, "repeat_interval", "float"),
    Column(12, "Increase_value", "float"), Column(13, "Increase_percentage", "float"),
]


class SkillBook:
    def __init__(self, ctx):
        self.ctx = ctx
        self.skills = {}
        self.effects = {}

    def add(self, skill_id, effect, **fields):
        if skill_id in self.skills:
            raise ContentError(f"Skill id {skill_id} is given twice")
        if effect.get("percentage_type", 0) in FORBIDDEN_PERCENT or effect.get("target_stat", 0) in FORBIDDEN_STAT:
            raise ContentError(f"Skill row of id {skill_id}: a skill on a character may not change its experience or level")
        row = {"id": skill_id, "type": 2, "effect_1_id": skill_id, "target_type": 2, "collision_type": 1}
        row.update(fields)
        self.skills[skill_id] = row
        self.effects[skill_id] = {"id": skill_id, **effect}
        return skill_id

    def effect_skill(self, skill_id, kind, value, increase=0.0, quantity=0, target=2):
        """A passive skill of one effect kind whose name is its effect line."""
        if kind not in KINDS:
            raise ContentError(f"Skill {skill_id}: unknown effect kind {kind}")
        etype, ptype, stat, in_percent, text_key = KINDS[kind]
        value, increase = round(value, 2), round(increase, 2)
        effect = {"type": etype, "percentage_type": ptype, "target_stat": stat, "production_quanity": quantity,
                  "desc": kind}
        if in_percent:
            effect.update(percentage=value, Increase_percentage=increase)
        else:
            effect.update(value=value, Increase_value=increase)
        text = self.ctx.shared_text("effect", text_key, self.ctx.template(text_key))
        # The older success-rate popup rolls an item skill's upgrade against a percent in the skill's row.
        return self.add(skill_id, effect, nameid=text, descid=text, target_type=target, percentage=ITEM_SKILL_CHANCE,
                        probability=ITEM_SKILL_CHANCE)

    def tables(self):
        skill = Table("Skill", 715, SKILL_COLUMNS)
        effect = Table("Skill_Effect", 715, EFFECT_COLUMNS)
        for skill_id in self.skills:
            skill.add(**self.skills[skill_id])
            effect.add(**self.effects[skill_id])
        return skill, effect
