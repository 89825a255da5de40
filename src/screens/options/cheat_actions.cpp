/*
 * Carries out the developer panel's actions on the shared game data and builds its label texts
 * from the same values, so a label has to be read again after its action. Money, levels, missions
 * and the best stage go into saved data, while the experience factor and the three switches are
 * Global fields that are not saved here.
 */
#include "screens/options/cheat_actions.h"

#include <fmt/format.h>

#include <iterator>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/inventory/inven.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/clock/time_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "platform/core/time.h"

namespace cheat {
namespace {

constexpr float kSpeedSteps[] = {1, 2, 4, 8};

const char* OnOff(bool on) {
    return on ? "ON" : "OFF";
}

// SyncData comes last so that it works from the new level and experience.
void ToTopLevel(Character& character) {
    character.objectData.level = character.characterData.max_level;
    character.objectData.exp = 0;
    character.SyncData();
}

}  // namespace

void CheatMoney(MoneyType type) {
    DataManager::inven.GetMoney(type).AddValue(kMoneyGift, true);
}

void CheatExp() {
    Global::T_EXP = Global::T_EXP == 1 ? kBoostedExp : 1;
}

void CheatLevel() {
    ToTopLevel(DataManager::character);
    ToTopLevel(DataManager::spirit);
    DataManager::SaveAllData();
    // Skill unlocks are refreshed because the levels have just changed; without a side view this
    // step is skipped.
    if (auto* side = SideViewManager::I()) side->UpdateSkillUnlock();
}

bool CheatAchieve() {
    for (AchieveData& row : DataManager::achieve.achieveList.list) {
        if (row.type != AchieveType::Mission || !row.isActive || (row.isDone && !row.isRepeat)) continue;
        // The value is set before the claim, so that GetReward meets a finished mission.
        row.setValue(row.recodeValue);
        row.GetReward();
        DataManager::achieve.SaveData();
        return true;
    }
    return false;
}

bool CheatStage() {
    Achieve& achieve = DataManager::achieve;
    // A best stage beyond the jump is kept as well, so this never lowers it.
    if (achieve.highStage >= kStageJump) return false;
    achieve.highStage = kStageJump;
    achieve.SaveData();
    return true;
}

void CheatSpeed() {
    auto* clock = TimeManager::instance;
    if (!clock) return;
    const float now = engine::Time::timeScale;
    constexpr size_t kSteps = std::size(kSpeedSteps);
    // Exact comparison works because 1, 2, 4 and 8 are exact as floats. At 8, i is 3 and (3 + 1) %
    // 4 leads back to 1.
    for (size_t i = 0; i < kSteps; ++i)
        if (now == kSpeedSteps[i]) {
            clock->SetTimeScale(kSpeedSteps[(i + 1) % kSteps]);
            return;
        }
}

void CheatMoneyInf() {
    Global::isCheatNoMoney = !Global::isCheatNoMoney;
}

void CheatInv() {
    Global::isInvincible = !Global::isInvincible;
}

void CheatBuyCondition() {
    Global::isBuyEverything = !Global::isBuyEverything;
}

std::string ExpLabel() {
    return fmt::format("강화 경험치 x{0}", Global::T_EXP);
}

std::string SpeedLabel() {
    return fmt::format("게임속도 x{0}", static_cast<int>(engine::Time::timeScale));
}

std::string MoneyInfLabel() {
    return std::string("재화 무한 ") + OnOff(Global::isCheatNoMoney);
}

std::string InvLabel() {
    return std::string("무적 ") + OnOff(Global::isInvincible);
}

std::string BuyCondLabel() {
    return std::string("구매조건 해제 ") + OnOff(Global::isBuyEverything);
}

}  // namespace cheat
