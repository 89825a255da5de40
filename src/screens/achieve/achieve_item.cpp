/*
 * Draws one achievement row and carries out its button. Init binds the widget to an id and
 * InfoUpdate redraws it, looking the record up in DataManager::achieve, taking its bar and figure
 * from achieve_list, and storing in isDone whether a press would claim. OnClickButton redraws
 * before it reads isDone, then either claims and has the tab sort again or follows the shortcut.
 * No pointer to the record is kept between calls.
 */
#include "screens/achieve/achieve_item.h"

#include "economy/achieve/achieve.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/date_time.h"
#include "platform/core/object.h"
#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/achieve/achieve_list.h"
#include "screens/achieve/achieve_look.h"
#include "screens/achieve/row_look.h"
#include "screens/achieve/tab_achieve.h"

namespace {

const std::string& Text(int id) {
    // The function returns a reference, so the fallback has to outlive the call.
    static const std::string none;
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : none;
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

void Show(engine::Component* part, bool shown) {
    if (part && part->GetObject().ActiveSelf() != shown) part->GetObject().SetActive(shown);
}

engine::DateTime Now() {
    return engine::DateTime::Now(engine::World::Current().GetClock());
}

std::string TitleOf(const AchieveData& row) {
    const std::string& text = Text(row.descid);
    if (Global::CountArguments(text) > 0) return engine::FormatText(text, row.recodeValue.ToString());
    return text;
}

}  // namespace

// The id is stored before InfoUpdate because the redraw finds its record through it. A null owner
// leaves `tab` empty, and a claim then skips the sort.
void AchieveItem::Init(int32_t achieveId, TabAchieve* owner) {
    targetId = achieveId;
    tab = owner ? owner->GetRef<TabAchieve>() : engine::Ref<TabAchieve>();
    InfoUpdate();
}

AchieveData* AchieveItem::targetData() const {
    return targetId ? DataManager::achieve.Find(targetId) : nullptr;
}

void AchieveItem::InfoUpdate() {
    AchieveData* row = targetData();
    if (!row) return;
    if (auto* i = icon.TryGet()) i->SetSprite(achieve_look::IconOf(row->category));
    SetText(title, TitleOf(*row));
    SetText(desc, Text(row->progressRouteid));

    // ProgressOf is reached only for rows that are not shown, so it takes its closed branch here.
    // Shown rows go by category, and an OnTime row may be written to while it is being drawn.
    const achieve_list::Progress progress = !achieve_list::Shown(*row) ? achieve_list::ProgressOf(*row, Now())
                                            : row->category == AchieveCategory::OnTime   ? InitOnTimeInfo(*row)
                                            : row->category == AchieveCategory::PlayTime ? InitPlayTimeInfo(*row)
                                                                                         : InitCommonInfo(*row);
    if (auto* bar = slider.TryGet()) bar->SetValue(progress.bar, false);
    // A closed row that was never done falls through to its figure, "0/0".
    SetText(sliderValue, progress.closed && row->isDone ? Text(Text_UI_Complete) : progress.figure);
    Show(Button.TryGet(), !progress.closed);
    // This isDone means "can be claimed now" and differs from row->isDone, which records a claim
    // already made. A closed row has a full bar when done, so the closed test keeps it from
    // counting as claimable.
    isDone = !progress.closed && progress.Full();
    if (progress.closed) return;

    InitButtonState(isDone, row->rewardType != MoneyType::None);
    if (auto* i = ButtonIcon.TryGet()) i->SetSprite(ResourceManager::GetMoneySpriteName(row->rewardType));
    SetText(ButtonValue, Global::ConvertSIPrefixes(engine::BigInt(row->rewardValue)));
}

achieve_list::Progress AchieveItem::InitCommonInfo(const AchieveData& row) {
    return achieve_list::CountProgress(row);
}

achieve_list::Progress AchieveItem::InitPlayTimeInfo(const AchieveData& row) {
    // Counted by the tab's clock every second; the row shows it like any count.
    return achieve_list::CountProgress(row);
}

achieve_list::Progress AchieveItem::InitOnTimeInfo(AchieveData& row) {
    return achieve_list::LoginProgress(row, Now());
}

// Both flags are independent: at 7 of 20 with a reward the icon and value show greyed beside the
// shortcut text, and at 20 of 20 they light up beside the receive text. Without a reward both
// parts are hidden.
void AchieveItem::InitButtonState(bool full, bool rewarded) {
    // What the row gives stays in sight; it lights up once it can be claimed.
    row_look::LightButton(Button.TryGet(), full);
    Show(ButtonIcon.TryGet(), rewarded);
    Show(ButtonValue.TryGet(), rewarded);
    row_look::Dim(ButtonIcon.TryGet(), ButtonValue.TryGet(), !full);
    SetText(ButtonShortCut, Text(full ? Text_UI_Receive : Text_UI_Shortcut));
}

void AchieveItem::OnClickButton() {
    AchieveData* row = targetData();
    if (!row) return;
    // Progress may have moved since the last redraw, so isDone is worked out afresh before it
    // decides between claim and shortcut.
    InfoUpdate();
    if (isDone) {
        row->GetReward();
        // The id goes by value, so the sort still knows the claimed row if it binds this widget to
        // another one.
        if (auto* t = tab.TryGet()) t->SortList(targetId);
        return;
    }
    AchieveShortcut(*row);
    // Following a shortcut is itself progress for the AchieveShortcut category, and it counts even
    // where the row's category opens nothing.
    DataManager::achieve.AddValue(1, AchieveCategory::AchieveShortcut, 0, true);
}

void AchieveItem::TestComplete() {
    AchieveData* row = targetData();
    if (!row) return;
    row->GetReward();
    if (auto* t = tab.TryGet()) t->SortList(targetId);
}

void AchieveItem::TestShortcut() {
    AchieveData* row = targetData();
    if (!row) return;
    AchieveShortcut(*row);
    DataManager::achieve.AddValue(1, AchieveCategory::AchieveShortcut, 0, true);
}

void AchieveItem::PlayEffect() {
    if (auto* effect = SpriteEffect.TryGet()) {
        // Rewinding first lets the effect play in full again on a widget that has already shown
        // it.
        effect->ResetToBeginning();
        effect->PlayForward();
    }
}
