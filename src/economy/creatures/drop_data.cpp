/*
 * Reads a pickup's table row and pays out its reward to the inventory or the spirit. Load must run
 * before Get, because count and increase_per come from the row and start at 0.
 */
#include "economy/creatures/drop_data.h"

#include <exception>

#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "economy/skills/skill.h"
#include "forge_battle/field/game_manager.h"
#include "economy/tables/table_cells.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "platform/core/log.h"
#include "platform/core/numbers.h"

DropData& DropData::LoadData(const CsvRow& c) {
    using namespace table_cells;
    // Cells are read in order, so a throw keeps those already read and leaves the later fields at
    // their former values.
    try {
        gain_type = Int(c, 2);
        name = Text(c, 3);
        probability = Float(c, 4);
        count = Int(c, 5);
        increase_per = Int(c, 6);
        skill_id = Int(c, 7);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("Table Loaded Error!! \nCause : ") + e.what());
    }
    return *this;
}

DropData& DropData::Load() {
    // The numeric value of the kind is the row index, so the enum values must match the table's
    // order.
    return LoadData(DataXls::Table_Data("Object", int(kind)));
}

int64_t DropData::Get(int32_t stageNum) {
    Inven& inven = DataManager::inven;
    switch (kind) {
        case DropKind::GOLD: {
            // With increase_per 10 at stage 20 the base is 0.1 * 20 + 1 = 3. A skill bonus of 50
            // percent adds 1.5, floored to 1, so 4 is paid.
            int64_t b = engine::RoundToInt<int64_t>(float(increase_per) * 0.01f * float(stageNum) + 1.0f);
            float p =
                DataManager::skill.GetSkillEffectValue(SkillEffectType::GOLD, SkillTarget::None, SkillEffectStat::NONE);
            int64_t c = engine::FloorToInt<int64_t>(p * 0.01f * float(b));
            inven.GetMoney(MoneyType::Gold).AddValue(b + c, true);
            if (auto* field = GameManager::I()) field->CheckDungeonReward(MoneyType::Gold, b + c);
            return b + c;
        }
        case DropKind::RUBY:
            inven.GetMoney(MoneyType::Ruby).AddValue(count, true);
            return count;
        case DropKind::CRYSTAL:
            inven.GetMoney(MoneyType::Crystal).AddValue(count, true);
            return count;
        case DropKind::EXP: {
            // Truncation makes this 0 while needExp is below 50. The gain is fixed before
            // IncreaseExp, which may change needExp.
            int64_t gain = engine::Truncate<int64_t>(float(DataManager::spirit.objectData.needExp) * 0.02f);
            DataManager::spirit.IncreaseExp(gain);
            return gain;
        }
        case DropKind::POTION:
            return 0;
    }
    return 0;
}
