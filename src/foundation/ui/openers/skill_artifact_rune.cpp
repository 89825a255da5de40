// Openers of the skill, artifact and rune screens.

#include <utility>

#include "economy/achieve/achieve.h"
#include "economy/skills/skill.h"
#include "economy/runes/rune.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "screens/artifact/popup_divine_bless_stat.h"
#include "screens/rune/popup_enchant_rune.h"
#include "screens/rune/popup_sell_rune.h"
#include "screens/skill/popup_skill_unlock.h"

namespace {

// Opens the skill unlock, artifact and rune popups and adds a random rune on request. Made fetches
// a popup's component and passes a missing object on as null. ShowSkillUnlockPopup reduces the
// skills to ids and starts SkillUnlockSequence, which shows them one after another over many
// frames and counts the achievements at the end.
template <class P>
P* Made(engine::Object* root) {
    return root ? root->GetComponent<P>() : nullptr;
}

// The ids are taken by value because the routine outlives the call that started it. An id listed
// twice is shown twice and counted twice.
engine::Routine SkillUnlockSequence(engine::Ref<UIManager> ui, std::vector<int32_t> ids) {
    for (int32_t id : ids) {
        if (!ui) co_return;
        PopupSkillUnlock* popup = Made<PopupSkillUnlock>(ui->CreatePopup(PopupSkillUnlock::kName));
        // A popup that could not be made is skipped, but its id is still counted in the last loop.
        if (!popup) continue;
        if (DataManager::skill.isExist(id)) popup->Init(DataManager::skill.Get(id));
        engine::Ref<engine::Object> shown = popup->GetObject().GetRef();
        // The next popup waits until this one's object is destroyed; merely hiding it would not
        // let the sequence go on.
        while (shown)
            co_await engine::NextFrame();
    }
    // The counts are made only after the last popup has gone, each adding 1 under GainSkill for
    // its id.
    for (int32_t id : ids)
        DataManager::achieve.SetValue(engine::BigInt(1), AchieveCategory::GainSkill, id, true);
}

}  // namespace

void UIManager::ShowSkillUnlockPopup(std::vector<SkillData*> skills) {
    std::vector<int32_t> ids;
    // Null entries are dropped, and if nothing is left no routine is started.
    for (const SkillData* skill : skills)
        if (skill) ids.push_back(skill->id);
    if (ids.empty()) return;
    StartRoutine(SkillUnlockSequence(GetRef<UIManager>(), std::move(ids)));
}

PopupDivineBlessStat* UIManager::ShowDevineBlessStatPopup() {
    return Made<PopupDivineBlessStat>(CreatePopup(PopupDivineBlessStat::kName));
}

// The rune and the callback are handed to the popup's Init; when no popup could be made, onSell is
// dropped without being called.
PopupSellRune* UIManager::ShowSellRunePopup(const RuneData& rune, std::function<void(const RuneData&)> onSell) {
    auto* popup = Made<PopupSellRune>(CreatePopup(PopupSellRune::kName));
    if (popup) popup->Init(rune, std::move(onSell));
    return popup;
}

PopupEnchantRune* UIManager::ShowEnchantRunePopup(const RuneData& rune,
                                                  std::function<void(const RuneData&)> onEnchant) {
    auto* popup = Made<PopupEnchantRune>(CreatePopup(PopupEnchantRune::kName));
    if (popup) popup->Init(rune, std::move(onEnchant));
    return popup;
}

void UIManager::TestCreateNewRune() {
    const std::vector<BaseRune>& kinds = DataManager::rune.list;
    // An empty list has no element to pick, so this test must come before the random index.
    if (kinds.empty()) return;
    const BaseRune& kind = kinds[size_t(Global::Rand().Range(0, int(kinds.size())))];
    ShowInfoPopup(ResourceManager::GetGradeColorStr(kind.grade) + " " + kind.get_name() + " 획득");
    DataManager::rune.New(kind.id);
}
