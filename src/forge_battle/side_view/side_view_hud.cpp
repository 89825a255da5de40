// The side view's interface: the progress points, the boss alarm, the time limit and the three skill buttons.

#include <charconv>
#include <cmath>
#include <cstdio>

#include "economy/skills/skill_data.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/side_view/spirit.h"
#include "foundation/clock/time_manager.h"
#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/creatures/npc.h"
#include "economy/inventory/inven.h"
#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/skills/skill.h"
#include "economy/stages/dungeon_data.h"
#include "economy/stages/stage_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/localized_sprite.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr const char* kPointCurrent = "red_point";
constexpr const char* kPointOther = "black_point";
constexpr int kAlarmPictures = 3;
/// "Time left {0}".
constexpr int kTimerText = 100173;

// Returns a pointer into the data table itself, or null for an id the table lacks. The fields
// skill_1 to skill_3 keep that pointer, so they own nothing and read the entry's live state.
SkillData* SkillById(int id) {
    auto it = DataManager::skill.skills.find(id);
    return it == DataManager::skill.skills.end() ? nullptr : &it->second;
}

// With no skill the fill is 1, which leaves the button's shade complete. FixedUpdate() comes here
// every step, so the sprite is written only when the value differs.
void FillFor(engine::UISprite* sprite, const SkillData* skill) {
    if (!sprite) return;
    const float value = skill ? skill->GetTimeValue() : 1;
    if (sprite->fillAmount != value) sprite->fillAmount = value;
}

/// A tooltip cell holds a text id or, failing that, the text itself.
void ShowTooltip(UIManager& ui, const std::string& tooltip) {
    int id = 0;
    auto [end, error] = std::from_chars(tooltip.data(), tooltip.data() + tooltip.size(), id);
    // The number must use up the whole cell: "100173" goes out as an id, while "10 hits" stops at
    // the blank and is shown as text. A lone "0" also counts as text, and an empty cell shows
    // nothing.
    if (error == std::errc() && end == tooltip.data() + tooltip.size() && id != 0)
        ui.ShowInfoPopup(id);
    else if (!tooltip.empty())
        ui.ShowInfoPopup(tooltip);
}

}  // namespace

// `remaining` includes the current point and is turned into an index from the left: with 5 points,
// 5 lights point 0 and 1 lights point 4. At 0, or above the number of points, no index matches, so
// every point turns black and the marker stays where it last was.
void SideViewManager::CheckProgress(int32_t remaining) {
    const int32_t count = int32_t(blockPoints.size());
    for (int32_t i = 0; i < count; ++i) {
        auto* point = blockPoints[size_t(i)].TryGet();
        if (!point) continue;
        const bool current = i == count - remaining;
        point->SetSprite(current ? kPointCurrent : kPointOther);
        if (current)
            if (auto* marker = blockEffect.TryGet()) {
                // The marker becomes a child of the current point, so a zero local position puts
                // it on that point's centre.
                marker->SetParent(&point->GetObject());
                marker->localPosition = {0, 0, 0};
            }
    }
    if (remaining == 1 && !isDungeon) ShowBossAlarm();
}

void SideViewManager::ShowBossAlarm() {
    if (auto* sprite = bossAlarmSprite.TryGet()) {
        sprite->SetSprite("boss_alarm_" + std::to_string(Global::Rand().Range(1, kAlarmPictures + 1)));
        if (auto* localized = sprite->GetComponent<LocalizedSprite>()) localized->SetEnabled(true);
    }
    auto* alarm = bossAlarm.TryGet();
    if (!alarm) return;
    alarm->SetActive(true);
    // The world holds still while the warning plays; the end of its tween lets it go.
    if (auto* clock = TimeManager::instance) clock->AddTimeFlag(TimeFlag::BossAlarm);
    if (auto* tween = bossAlarmTween.TryGet()) {
        // A finished tween stands at its end, so it is rewound before each alarm; its finish
        // handler is what calls StopBossAlarm().
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

// The two parts are independent: the clock flag is removed even when the alarm object is already
// gone.
void SideViewManager::StopBossAlarm() {
    if (auto* alarm = bossAlarm.TryGet()) alarm->SetActive(false);
    if (auto* clock = TimeManager::instance) clock->RemoveTimeFlag(TimeFlag::BossAlarm);
}

// Works in whole hundredths, rounded down so that the text doesn't promise more time than is left:
// 75.5 s becomes 7550, which splits into 1 minute, 75 % 60 = 15 seconds and 50 hundredths,
// "01:15.50". Zero and negative times give "00:00.00".
std::string SideViewManager::FormatTime(float seconds) {
    const int hundredths = seconds <= 0 ? 0 : int(std::floor(seconds * 100));
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d.%02d", hundredths / 6000, hundredths / 100 % 60, hundredths % 100);
    return text;
}

void SideViewManager::DrawTimer() {
    auto* group = stageTimer.TryGet();
    if (!group || !group->ActiveSelf()) return;
    // Outside a dungeon, or without its data, the limit is 0 and the bar is emptied instead of
    // dividing by it. With 30 s left of 120 the bar stands at 0.25.
    const float limit = isDungeon && dungeonData ? float(dungeonData->time_limit) : 0;
    if (auto* bar = progressTimer.TryGet()) bar->SetValue(limit > 0 ? std::max(0.0f, timeLimit) / limit : 0);
    if (auto* label = labelTimer.TryGet()) {
        auto* texts = LocalizationManager::I();
        label->SetText(texts ? texts->LoadText(kTimerText, FormatTime(timeLimit)) : FormatTime(timeLimit));
    }
}

// Gives sinceStep_ as a share of one fixed step: 0.005 over a step of 0.02 is 0.25. FixedUpdate()
// takes a whole step off sinceStep_, so the value can leave the range, and the clamp brings it
// back to 0 to 1.
float SideViewManager::StepBlend() const {
    return std::clamp(sinceStep_ / engine::Time::fixedDeltaTime, 0.0f, 1.0f);
}

void SideViewManager::FixedUpdate() {
    sinceStep_ -= engine::Time::fixedDeltaTime;
    FillFor(spriteSkill_1.TryGet(), skill_1);
    FillFor(spriteSkill_2.TryGet(), skill_2);
    FillFor(spriteSkill_3.TryGet(), skill_3);
}

void SideViewManager::GetSkillData() {
    skill_1 = SkillById(Global::T_Active_Skill_1_ID);
    skill_2 = SkillById(Global::T_Active_Skill_2_ID);
    skill_3 = SkillById(Global::T_Active_Skill_3_ID);
    const std::pair<SkillData*, engine::Ref<engine::Label>*> locks[] = {
        {skill_1, &labelUnlockSkill_1}, {skill_2, &labelUnlockSkill_2}, {skill_3, &labelUnlockSkill_3}};
    for (auto& [skill, label] : locks)
        if (auto* l = label->TryGet(); l && skill) l->SetText("Lv." + std::to_string(skill->unlock_level));
    const std::pair<SkillData*, engine::Ref<engine::UISprite>*> icons[] = {
        {skill_1, &iconSkill_1}, {skill_2, &iconSkill_2}, {skill_3, &iconSkill_3}};
    for (auto& [skill, icon] : icons)
        if (auto* i = icon->TryGet(); i && skill) i->SetSprite(skill->image);
}

void SideViewManager::UpdateSkillUnlock() {
    // The ids are read only while all three pointers are null; once one skill is found, this
    // method doesn't look them up again.
    if (!skill_1 && !skill_2 && !skill_3) GetSkillData();
    std::vector<SkillData*> opened;
    for (SkillData* skill : {skill_1, skill_2, skill_3})
        if (skill && !skill->unlocked && skill->IsUnlocked()) opened.push_back(skill);
    if (!opened.empty())
        if (auto* ui = UIManager::I()) ui->ShowSkillUnlockPopup(opened);
    // A slot without a skill hides its padlock, just as an unlocked one does.
    const std::pair<SkillData*, engine::Ref<engine::Object>*> locks[] = {
        {skill_1, &unlockSkill_1}, {skill_2, &unlockSkill_2}, {skill_3, &unlockSkill_3}};
    for (auto& [skill, lock] : locks)
        if (auto* l = lock->TryGet()) l->SetActive(skill && !skill->unlocked);
}

// `skill` decides whether the cast is allowed and `index` which of the spirit's skills runs, so
// both must belong to the same button. Only a locked skill gives a message, and only with
// `warning` set; a skill that isn't usable now, or a missing spirit, ends the call silently.
void SideViewManager::UseSkill(SkillData* skill, int index, bool warning) {
    if (!skill) return;
    if (!skill->unlocked) {
        if (warning)
            if (auto* ui = UIManager::I()) ShowTooltip(*ui, skill->unlock_tooltip);
        return;
    }
    if (!skill->IsUseAble()) return;
    auto* caster = spirit.TryGet();
    if (!caster) return;
    if (index == 1) caster->UseActiveSkill_1();
    if (index == 2) caster->UseActiveSkill_2();
    if (index == 3) caster->UseActiveSkill_3();
}

void SideViewManager::UseSkill_1(bool warning) {
    UseSkill(skill_1, 1, warning);
}
void SideViewManager::UseSkill_2(bool warning) {
    UseSkill(skill_2, 2, warning);
}
void SideViewManager::UseSkill_3(bool warning) {
    UseSkill(skill_3, 3, warning);
}
