/*
 * Keeps the lasting state of a hero or spirit as JSON and derives its battle stats from it.
 * LoadData sets defaults, reads the stored text over them and calls SyncData, which starts from
 * the level row and adds equipment, runes, costumes, artifacts, blessing and main skills before it
 * raises the achievements. Equipping, evolving and levelling change an id or the level and then
 * run SyncData again, so a stat written straight into objectData does not last. The inventory must
 * be loaded before LoadData, which checks the worn weapon and shield against it.
 */
#include "economy/characters/character.h"

#include <algorithm>

#include "economy/achieve/achieve.h"
#include "economy/artifacts/artifact.h"
#include "economy/inventory/inven.h"
#include "economy/items/level.h"
#include "economy/skills/skill.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/hero.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/startup/game_scene_manager.h"
#include "platform/core/json_record.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"

namespace {

constexpr int32_t kCharacterNormalAttack = 103001;

// The part of ObjectData that is stored; the other stats are rebuilt by SyncData.
struct ObjectSave {
    int32_t id = 0;
    int64_t level = 1;
    int64_t exp = 0;
};
KELVAND_JSON_RECORD(ObjectSave, id, level, exp)

struct CharacterSave {
    // Worn things are stored as ids or rune keys, with 0 for an empty slot. SyncData turns them
    // back into records.
    ObjectSave ObjectData;
    int32_t weaponId = 0, shieldId = 0, auraId = 0, ringId = 0, costumeid = 0;
    int32_t runeTrianglePK = 0, runeSquarePK = 0;
    int64_t currentHp = 0;
    int32_t currentStage = 0;
    bool isClear = false, isGame = false;
};
KELVAND_JSON_RECORD(CharacterSave, ObjectData, weaponId, shieldId, auraId, ringId, costumeid, runeTrianglePK,
                    runeSquarePK, currentHp, currentStage, isClear, isGame)

int32_t FirstId(const ItemList& list) {
    // An empty list gives 0, the value that also stands for an empty slot.
    return list.list.empty() ? 0 : list.list.front()->id;
}

}  // namespace

ItemPtr Character::FindData(const std::vector<ItemPtr>& list, int32_t id) {
    for (const auto& r : list)
        if (r->id == id) return r;
    return nullptr;
}

std::string Character::ToJson() const {
    // The values are matched by position, so their order must follow the members of CharacterSave.
    // Two neighbouring int32_t ids swapped here would still compile and be stored under each
    // other's name.
    CharacterSave s{{objectData.id, objectData.level, objectData.exp},
                    weaponId,
                    shieldId,
                    auraId,
                    ringId,
                    costumeid,
                    runeTrianglePK,
                    runeSquarePK,
                    currentHp,
                    currentStage,
                    isClear,
                    isGame};
    return engine::WriteJson(s);
}

bool Character::FromJson(std::string_view text) {
    // The record starts out with the current values, so a field that the read leaves untouched
    // comes back unchanged. LoadData depends on this for its defaults.
    CharacterSave s{{objectData.id, objectData.level, objectData.exp},
                    weaponId,
                    shieldId,
                    auraId,
                    ringId,
                    costumeid,
                    runeTrianglePK,
                    runeSquarePK,
                    currentHp,
                    currentStage,
                    isClear,
                    isGame};
    std::string error;
    bool ok = engine::ReadJsonInto(text, s, &error);
    if (!ok) engine::Log::Error("Error LOADTEXT " + error);
    // The copy back also runs after a failed read; the caller learns of the failure only from the
    // result and the log.
    objectData.id = s.ObjectData.id;
    objectData.level = s.ObjectData.level;
    objectData.exp = s.ObjectData.exp;
    weaponId = s.weaponId;
    shieldId = s.shieldId;
    auraId = s.auraId;
    ringId = s.ringId;
    costumeid = s.costumeid;
    runeTrianglePK = s.runeTrianglePK;
    runeSquarePK = s.runeSquarePK;
    currentHp = s.currentHp;
    currentStage = s.currentStage;
    isClear = s.isClear;
    isGame = s.isGame;
    return ok;
}

void Character::LoadData(std::string_view key, SkillTarget target) {
    const Inven& inven = DataManager::inven;
    localSaveKey = std::string(key);
    objectData = ObjectData();
    objectData.level = 1;
    objectData.exp = 0;
    weaponId = FirstId(inven.weaponList);
    shieldId = FirstId(inven.shieldList);
    skillTarget = target;
    // The defaults above have to be set before this read, since they are what remains for fields
    // the stored text does not change.
    FromJson(DataManager::LOADDATA(key, ""));
    // A stored weapon or shield that is no longer owned is replaced by the first owned one, or by
    // 0 when there is none.
    if (!FindData(inven.weaponList.list, weaponId)) weaponId = FirstId(inven.weaponList);
    if (!FindData(inven.shieldList.list, shieldId)) shieldId = FirstId(inven.shieldList);
    SyncData();
    // A health of 0 means a full start. This must follow SyncData, which computes objectData.hp.
    if (currentHp == 0) currentHp = objectData.hp;
}

void Character::SaveData(std::string_view key) const {
    DataManager::SAVEDATA(key, ToJson());
}

// Rebuilds the stats in a fixed order: level row, character row, worn records, their flat bonuses,
// skill effects, achievements. The flat bonuses are added in place, so each run has to begin from
// fresh base values, or worn items would count twice.
void Character::SyncData() {
    ObjectData& r = objectData;
    r.level = std::max<int64_t>(std::min<int64_t>(r.level, Global::T_MAX_LEVEL), Global::T_START_LEVEL);
    int rowCount = DataXls::Table_ColumnLength("Level");
    // Level 1 is row 0. With 200 rows, level 5 reads row 4 and level 300, if T_MAX_LEVEL allows
    // it, reads row 199. An empty table skips the read.
    int row = int(std::clamp<int64_t>(r.level - 1, 0, std::max(rowCount - 1, 0)));
    if (rowCount > 0) r.LoadHeroData(DataXls::Table_Data("Level", row));
    r.atk = r.hp = 0;
    r.atk_damage = r.hit_datame = r.cooldown_1 = r.cooldown_2 = r.cooldown_3 = 0;
    r.normalAttackId = kCharacterNormalAttack;

    // Any target other than Character is looked up as a spirit.
    CharacterType type = skillTarget == SkillTarget::Character ? CharacterType::Adventurer : CharacterType::Spirit;
    if (const CharacterData* row = DataManager::TChar.GetData(r.id, type)) {
        characterData = *row;
        r.nameid = row->nameid;
        r.id = row->id;
        r.be_attacked_sound = row->be_attacked_sound;
    }

    const Inven& inven = DataManager::inven;
    // A record is looked up only while its pointer is empty. Changing an id alone therefore has no
    // effect on a slot that is already filled; the pointer must be set or cleared with it.
    if (!weapon) weapon = FindData(inven.weaponList.list, weaponId);
    if (!shield) shield = FindData(inven.shieldList.list, shieldId);
    if (!aura) aura = FindData(inven.accList.list, auraId);
    if (!ring) ring = FindData(inven.accList.list, ringId);
    if (!costume) costume = FindData(inven.costumeList.list, costumeid);

    // The sum goes into both fields: an atk_real of 50 and a weapon of 30 give 80 in atk and
    // atk_real. An empty slot adds 0, and the addition saturates instead of overflowing.
    r.atk = r.atk_real = engine::SaturatingAdd(r.atk_real, weapon ? weapon->atk : 0);
    r.hp = r.hp_real = engine::SaturatingAdd(r.hp_real, shield ? shield->hp : 0);
    if (weapon) {
        r.criticalPer += weapon->criticalPer;
        r.dodgePer += weapon->dodgePer;
        r.attackRangeWidth += weapon->attackRangeWidth;
        r.attackRangeHeight += weapon->attackRangeHeight;
        r.attackSpeed += weapon->attackSpeed;
    }
    if (shield) r.moveSpeed += shield->moveSpeed;

    // The worn costume is left out here because the loop over costumeList below applies each owned
    // costume, worn or not. Listing it here would apply it twice.
    for (const ItemPtr& worn : {weapon, shield, aura, ring})
        if (worn) worn->ApplySkill(r);
    RuneList& runes = DataManager::inven.runeList;
    for (int32_t key : {runeTrianglePK, runeSquarePK})
        if (const RuneData* worn = runes.Find(key)) worn->ApplySkill(r);
    for (const ItemPtr& c : inven.costumeList.list)
        c->ApplySkill(r);
    ApplyArtifacts(r);
    const Artifact& blessing = DataManager::artifact;
    // divineLevel counts from 0 and the row levels from 1, hence the + 1. The rows add up: at
    // divineLevel 2, the rows of level 2 and 3 both apply, while the row of level 1 is skipped.
    for (const DivineBlessData& row : blessing.divine)
        if (row.level != 1 && row.level <= blessing.divineLevel + 1 && row.skill_id != 0)
            DataManager::skill.ApplySkillEffectPercent(r, row.skill_id, 1);
    DataManager::skill.ApplyMainSkill(r, skillTarget);
    // This comes last because it reads the finished stats.
    RaiseStatAchievements();
}

void Character::RaiseStatAchievements() {
    const ObjectData& r = objectData;
    const bool hero = skillTarget == SkillTarget::Character;
    Achieve& achieve = DataManager::achieve;
    // Achievements compare whole numbers, so a float stat is rounded: 12.6 counts as 13.
    auto whole = [](float v) { return engine::BigInt(engine::RoundToInt<int64_t>(v)); };
    auto statOf = [&](TargetStat stat) -> engine::BigInt {
        switch (stat) {
            case TargetStat::hp:
                return r.hp;
            case TargetStat::atk:
                return r.atk;
            case TargetStat::critical_rate:
                return whole(r.criticalPer);
            case TargetStat::critical_damage:
                return whole(r.criticalDmg);
            case TargetStat::dodge_rate:
                return whole(r.dodgePer);
            case TargetStat::atk_height:
                return whole(r.attackRangeHeight);
            case TargetStat::atk_width:
                return whole(r.attackRangeWidth);
            case TargetStat::atk_speed:
                return whole(r.attackSpeed);
            case TargetStat::move_speed:
                return whole(r.moveSpeed);
            case TargetStat::exp:
                return r.exp;
            case TargetStat::level:
                return r.level;
            default:
                return 0;
        }
    };
    // A row only ever goes up. Taking off strong equipment lowers the stat but leaves the best
    // value reached, and an unchanged value skips the check.
    auto raise = [&](AchieveData& row, const engine::BigInt& v) {
        if (row.currentValue >= v) return;
        row.setValue(v);
        achieve.CheckAchieveData(row);
    };
    for (AchieveData* row : achieve.RowsOf(hero ? AchieveCategory::CharacterStat : AchieveCategory::SpiritStat))
        raise(*row, statOf(row->targetStatId));
    // Level rows are tied to a character type by targetId, so a hero's level does not raise a row
    // meant for another type.
    for (AchieveData* row : achieve.RowsOf(AchieveCategory::AchieveLevel))
        if (row->targetId == int32_t(characterData.type)) raise(*row, r.level);
}

void Character::ApplyArtifacts(ObjectData& r) {
    // Of each family (sort order) only the highest grade counts, the first of equal grades.
    std::vector<ItemPtr> best;
    // For example, grades 2, 4 and 4 in one family leave the second artifact: it beats the first,
    // and the third is not higher.
    for (const ItemPtr& a : DataManager::inven.artifactList.list) {
        auto it =
            std::find_if(best.begin(), best.end(), [&](const ItemPtr& b) { return b->sort_order == a->sort_order; });
        if (it == best.end())
            best.push_back(a);
        else if (int(a->grade) > int((*it)->grade))
            *it = a;
    }
    // The artifact's reinforce level is passed where the blessing rows pass a fixed 1.
    for (const ItemPtr& a : best)
        if (a->skill_1 != 0) DataManager::skill.ApplySkillEffectPercent(r, a->skill_1, a->reinforce);
}

// Each case sets the pointer and the id together: SyncData works with the pointer, while the id is
// what gets stored. An accessory that is neither ring nor aura changes no slot.
void Character::EquipItem(const ItemPtr& item) {
    if (!item) return;
    switch (item->type) {
        case ItemKind::WEAPON:
            weapon = item;
            weaponId = item->id;
            break;
        case ItemKind::SHIELD:
            shield = item;
            shieldId = item->id;
            break;
        case ItemKind::ACC:
            if (item->category == ItemCategory::Ring) {
                ring = item;
                ringId = item->id;
            } else if (item->category == ItemCategory::Aura) {
                aura = item;
                auraId = item->id;
            }
            break;
        case ItemKind::COSTUME:
            costume = item;
            costumeid = item->id;
            break;
        default:
            break;
    }
    SyncData();
    SaveData();
}

void Character::UnequipItem(const ItemPtr& item) {
    if (!item) return;
    if (item->type == ItemKind::COSTUME) {
        if (item->id != costumeid) return;
        // Both are cleared because SyncData would find the costume again by its id if only the
        // pointer were emptied.
        costume = nullptr;
        costumeid = 0;
    }
    SyncData();
    SaveData();
}

void Character::EquipRune(const RuneData& rune) {
    // The rune's base row decides the slot, and the new key replaces the one worn there. Without a
    // base row neither slot changes.
    const BaseRune* base = rune.get_baseData();
    if (base && base->category == ItemCategory::RuneSquare) runeSquarePK = rune.pk;
    if (base && base->category == ItemCategory::RuneTriangle) runeTrianglePK = rune.pk;
    SyncData();
    SaveData();
}

void Character::UnequipRune(const RuneData& rune) {
    // Only the keys need clearing, since SyncData looks runes up by key on each run and keeps no
    // pointer to them.
    if (runeTrianglePK == rune.pk) runeTrianglePK = 0;
    if (runeSquarePK == rune.pk) runeSquarePK = 0;
    SyncData();
    SaveData();
}

void Character::Evolution() {
    objectData.id = characterData.evolve_change_id;
    // The type must be read before SyncData, which replaces characterData with the row of the new
    // id.
    DataManager::achieve.AddValue(1, AchieveCategory::AchieveRank, int32_t(characterData.type));
    SyncData();
}

void Character::IncreaseExp(int64_t value) {
    ObjectData& r = objectData;
    r.exp = engine::SaturatingAdd(r.exp, value);
    bool levelled = false;
    while (r.level < characterData.max_level && r.level < Global::T_MAX_LEVEL && r.exp >= r.needExp) {
        // The need of the old level is kept aside because SyncData loads the next level's row.
        // With 250 experience and needs of 100 and then 120, two levels are gained and 30 remains.
        // At the top level, experience just accumulates.
        int64_t left = r.needExp;
        ++r.level;
        r.exp -= left;
        SyncData();
        levelled = true;
    }
    // The spirit walking the field shows its level-up there (and heals with it).
    if (levelled && this == &DataManager::spirit && GameSceneManager::ActiveScene == GameSceneManager::Scene::GAME)
        if (Hero* hero = GameManager::FieldHero()) hero->LevelUp();
}
