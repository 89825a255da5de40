/*
 * Fills the stage picker and keeps one chosen stage in step across the slider, the label and the
 * area buttons. Area clicks and slider moves both end in SetStage, which alone writes selectStage;
 * the battle changes stage when the move button hands that value to LoadStage.
 */
#include "forge_battle/town/popup_move_stage.h"

#include <algorithm>

#include "economy/achieve/achieve.h"
#include "economy/characters/character.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/town/move_stage_item.h"
#include "foundation/data/data_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/numbers.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "screens/tutorial/tutorial_behaviour.h"
#include "screens/tutorial/tutorial_manager.h"

namespace {

std::string Text(int id, int value) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id, value) : std::string();
}
/// The tutorial's window over the first area.
constexpr glm::vec2 kTutorialWindow{122, 122};

}  // namespace

void PopupMoveStage::Open() {
    // Must be set before SetStage, which divides by it to place the slider.
    bestStage = DataManager::achieve.highStage;
    SetStage(DataManager::character.currentStage);
    if (auto* label = labelBestStage.TryGet()) label->SetText(Text(Text_UI_MoveStageLimit, bestStage));

    const std::vector<StageData>& rows = DataManager::stage.fieldStages;
    auto* first = stageItem.TryGet();
    if (rows.empty() || !first) return;
    first->Init(rows.front());
    first->SetButtonState(true);
    stageItems.push_back(first->GetRef<MoveStageItem>());
    engine::Object* list = scrollView ? &scrollView->GetObject() : first->GetObject().Parent();
    for (size_t k = 1; k < rows.size() && makeStageItem; ++k) {
        MoveStageItem* item = makeStageItem(list);
        // Fills the grid row by row. Index 5 falls in column 1 of row 1, at x 128 - 192 = -64 and
        // y 204 - 130 = 74; index 0 is the template's own button.
        const int column = int(k) % kColumns, row = int(k) / kColumns;
        item->GetObject().localPosition = {kColumnStep * float(column) + kFirstColumnX,
                                           kFirstRowY - kRowStep * float(row), 0};
        item->Init(rows[k]);
        item->SetButtonState(bestStage >= item->stageNum);
        stageItems.push_back(item->GetRef<MoveStageItem>());
    }
    if (TutorialManager::IsPlaying())
        MarkTutorialTarget(first->GetObject(), TutorialOrderType::MoveStage_Area_1, TutorialTrigger::OnClick,
                           kTutorialWindow);
}

void PopupMoveStage::SetStage(int stage) {
    // The lowest choice is stage 1, whatever comes in.
    selectStage = stage < 2 ? 1 : stage;
    if (auto* s = slider.TryGet()) {
        // A new game has no best stage yet; the slider then rests at its start instead of dividing by nothing.
        settingSlider_ = true;
        s->SetValue(bestStage > 0 ? float(selectStage) / float(bestStage) : 0.0f);
        settingSlider_ = false;
    }
    if (auto* label = labelSelectStage.TryGet()) label->SetText(Text(Text_UI_MoveSTageTarget, selectStage));

    bool found = false;
    // Runs from the last area back, so the first match is the area with the highest starting stage
    // not above the chosen one; this relies on ascending rows. With areas starting at 1, 11 and
    // 21, stage 15 lights the second. Every button still gets a call, which puts out the former
    // glow.
    for (auto it = stageItems.rbegin(); it != stageItems.rend(); ++it) {
        MoveStageItem* item = it->TryGet();
        if (!item) continue;
        const bool holds = !found && item->stageNum <= selectStage;
        item->SetGlow(holds);
        found = found || holds;
    }
}

void PopupMoveStage::OnClickStageButton(MoveStageItem& item) {
    SetStage(item.stageNum);
    DataManager::achieve.AddValue(1, AchieveCategory::MoveStage, 0, true);
}

void PopupMoveStage::OnChangeSlider() {
    auto* s = slider.TryGet();
    // While SetStage moves the slider itself the flag is up, and a change reported back ends here
    // instead of calling SetStage again.
    if (!s || settingSlider_) return;
    // With a best stage of 120, a value of 0.25 chooses stage 30; SetStage then writes the rounded
    // stage back to the slider.
    const float stage = s->Value() * float(bestStage);
    SetStage(engine::RoundToInt<int>(stage));
}

void PopupMoveStage::OnClickMoveStage() {
    if (auto* battle = SideViewManager::I()) battle->LoadStage(selectStage);
    Close();
}
