/*
 * Draws one dungeon's row in the list and answers its button. Init keeps a pointer to the dungeon,
 * which must outlive the row, and Draw reads everything from it again on each call. When the
 * entries are used up Draw sets countingDown_, and FixedUpdate then redraws about once a second
 * until a draw clears it. OnClickEnter tests the lock itself because a greyed button still reacts,
 * while used-up entries are left for the enter popup to refuse.
 */
#include "screens/dungeon/dungeon_item.h"

#include <cstdio>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/stages/dungeon_data.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/date_time.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/button_look.h"
#include "screens/dungeon/dungeon_enter_rules.h"
#include "screens/tutorial/tutorial_behaviour.h"

namespace {

/// The tutorial's window over the enter button.
constexpr glm::vec2 kTutorialWindow{182, 72};

// Gives an empty string while there is no localization manager.
std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

/// Open when it asks for no achievement or that achievement is done.
bool Opened(const DungeonData& d) {
    if (d.open_achieve_id == 0) return true;
    const AchieveData* a = DataManager::achieve.Find(d.open_achieve_id);
    // An id that matches no achievement leaves the dungeon open, since nothing could ever fulfil
    // it.
    return !a || a->isDone;
}

}  // namespace

// Hours are not wrapped into days: 3725 gives "01:02:05" and 90000 gives "25:00:00". A negative
// stretch, as when the return time has just passed, shows as zero.
std::string DungeonItem::Countdown(int64_t seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return text;
}

void DungeonItem::Init(DungeonData& dungeon) {
    data = &dungeon;
    // The endless field dungeon's button is where the tutorial takes the player.
    if (auto* enter = buttonEnter.TryGet();
        enter && (dungeon.normal_stage_group_id != 0 || dungeon.boss_stage_group_id != 0))
        MarkTutorialTarget(enter->GetObject(), TutorialOrderType::TabDungeon_ItemSlime, TutorialTrigger::OnClick,
                           kTutorialWindow);
    Draw();
}

// The component can be enabled before Init has given it a dungeon.
void DungeonItem::OnEnable() {
    if (data) Draw();
}

void DungeonItem::Draw() {
    if (!data) return;
    // Must come before the entries are counted, so that a reset already due is included in the
    // numbers below.
    data->CheckTime();
    if (auto* i = icon.TryGet()) i->SetSprite(data->image);
    if (auto* l = labelName.TryGet()) l->SetText(TextOf(data->nameid));
    if (auto* l = labelDesc.TryGet()) l->SetText(TextOf(data->descid));
    auto* button = buttonEnter.TryGet();
    auto* caption = labelButton.TryGet();
    const bool limited = data->enter_limit;
    const int32_t left = data->enter_limit_num - data->enter_num;
    // Cleared on every draw, so that only the branch for used-up entries keeps the timer
    // redrawing.
    countingDown_ = false;
    if (limited && left <= 0) {
        if (data->limit_time.empty()) return;
        const auto until = engine::DateTime::Parse(data->limit_time);
        const auto now = engine::DateTime::Now(engine::World::Current().GetClock());
        // A return time that cannot be parsed shows as 00:00:00.
        if (caption) caption->SetText(Countdown(until ? *until - now : 0));
        countingDown_ = true;
        ShowAble(button, false);
        ResourceManager::SetLabel(true, caption);
        return;
    }
    // Reached only with entries left or no limit, so a countdown takes precedence over the lock.
    const bool open = Opened(*data);
    ShowAble(button, open);
    ResourceManager::SetLabel(open, caption);
    if (!caption) return;
    if (!open)
        caption->SetText(TextOf(Text_UI_Cannot_Enter));
    else if (limited)
        caption->SetText(engine::FormatText("{0}\n{1} / {2}", TextOf(Text_UI_Enter), left, data->enter_limit_num));
    else
        caption->SetText(TextOf(Text_UI_Enter));
}

void DungeonItem::FixedUpdate() {
    timer += engine::Time::fixedDeltaTime;
    // Limits the redraw to one per maxTime of accumulated fixed steps.
    if (timer < maxTime) return;
    timer = 0;
    // Drawing reads the clock afresh, and once the entries are back it shows the enter button again.
    if (countingDown_) Draw();
}

void DungeonItem::OnClickEnter() {
    auto* ui = UIManager::I();
    if (!ui || !data) return;
    // While a side view dungeon is running, no other can be opened.
    if (auto* side = SideViewManager::I(); side && side->isDungeon) {
        ui->ShowInfoPopup(Text_UI_DungeonPlaying);
        return;
    }
    if (!Opened(*data)) {
        const AchieveData* a = DataManager::achieve.Find(data->open_achieve_id);
        std::string text = a ? TextOf(a->descid) : std::string();
        // Only a text with a placeholder is formatted with the required amount; one without is
        // shown as it is.
        if (a && Global::CountArguments(text) > 0) text = engine::FormatText(text, a->recodeValue.ToString());
        ui->ShowWarningPopup(text + "\n" + TextOf(Text_UI_RequireMission));
        return;
    }
    ui->ShowDungeonEnterPopup(*data);
}
