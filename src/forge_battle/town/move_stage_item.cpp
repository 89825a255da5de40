/*
 * Fills one area button from its stage row and switches its shadow and glow; each widget reference
 * is checked first, so a button lacking some parts still works.
 */
#include "forge_battle/town/move_stage_item.h"

#include "economy/stages/stage_data.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"

void MoveStageItem::Init(const StageData& row) {
    stageNum = row.field_start_num;
    if (auto* label = labelStage.TryGet()) {
        auto* texts = LocalizationManager::I();
        // Without the text manager the label shows the bare number, such as 11.
        label->SetText((texts ? texts->LoadText(Text_UI_Stage) + " " : std::string()) + std::to_string(stageNum));
    }
    if (auto* icon = iconStage.TryGet()) icon->SetSprite(row.stage_image);
}

void MoveStageItem::SetButtonState(bool enabled) {
    if (auto* b = button.TryGet()) b->SetEnabled(enabled);
    if (auto* s = shadow.TryGet()) s->SetActive(!enabled);
}

bool MoveStageItem::Glowing() const {
    auto* g = glow.TryGet();
    return g && g->GetObject().ActiveSelf();
}

void MoveStageItem::SetGlow(bool active) {
    auto* g = glow.TryGet();
    // Repeated calls for a button that is already glowing stop here and leave its pulse running
    // undisturbed.
    if (!g || g->GetObject().ActiveSelf() == active) return;
    g->GetObject().SetActive(active);
    if (!active) return;
    // The tween is rewound after its object is switched on, so the pulse does not resume where it
    // last stopped.
    g->ResetToBeginning();
    g->PlayForward();
}
