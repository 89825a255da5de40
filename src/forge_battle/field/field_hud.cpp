/*
 * Rewrites the run's labels after each frame's updates from the spirit's record and the stage's
 * counters. The level label and experience bar are reached through the UI manager, the others
 * through this component's own references, and whichever is missing is skipped. While a boss floor
 * is on, it also looks for the boss to name.
 */
#include "forge_battle/field/field_hud.h"

#include <cmath>

#include "economy/characters/character.h"
#include "forge_battle/field/enemy.h"
#include "forge_battle/field/stage.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/composite_format.h"
#include "platform/ui/label.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/ui_sprite.h"

void FieldHud::LateUpdate() {
    auto* ui = UIManager::I();
    const ObjectData& spirit = DataManager::spirit.objectData;
    // A level that needs no experience counts as full, which also avoids dividing by zero. With 45
    // of 60 gained the share is 0.75.
    const float share = spirit.needExp > 0 ? std::clamp(float(spirit.exp) / float(spirit.needExp), 0.0f, 1.0f) : 1.0f;
    if (ui) {
        if (auto* l = ui->labelLevel.TryGet()) l->SetText(engine::FormatText("Lv.{0}", spirit.level));
        if (auto* bar = ui->sliderExp.TryGet(); bar && bar->Value() != share) bar->SetValue(share, false);
    }
    // Rounding down keeps 99.9% at 99, so 100 appears only when the bar is full.
    if (auto* l = labelExp.TryGet()) l->SetText(engine::FormatText("EXP {0}%", int(std::floor(share * 100))));
    Stage* stage = Stage::Current();
    if (auto* l = labelFloor.TryGet(); l && stage)
        if (auto* texts = LocalizationManager::I())
            l->SetText(texts->LoadText(Text_UI_CurrentFloorFormat, stage->stageNum + 1));
    // A last blow can take the total below zero, so it is shown as 0 at the least.
    if (auto* l = labelBossHp.TryGet())
        l->SetText(Global::ConvertSIPrefixes(engine::BigInt(std::max<int64_t>(0, Stage::bossHp))) + " / " +
                   Global::ConvertSIPrefixes(engine::BigInt(Stage::bossRealHp)));
    if (Stage::isBoss) ShowBoss();
}

void FieldHud::ShowBoss() {
    Stage* stage = Stage::Current();
    if (!stage) return;
    const Enemy* boss = nullptr;
    // The first boss in the list gives its name and face, even when the floor holds several.
    for (auto& ref : stage->checkList)
        if (auto* e = dynamic_cast<const Enemy*>(ref.TryGet()); e && e->isBoss) {
            boss = e;
            break;
        }
    // Called each frame of a boss floor, so it stops here once that boss's picture name has been
    // handled.
    if (!boss || boss->objectData.imageName == shownBoss_) return;
    shownBoss_ = boss->objectData.imageName;
    auto* texts = LocalizationManager::I();
    if (auto* l = labelBossName.TryGet(); l && texts) l->SetText(texts->LoadText(boss->objectData.nameid));
    // A record without a portrait keeps the one shown.
    if (auto* s = bossFace.TryGet(); s && !boss->objectData.face_icon.empty()) s->SetSprite(boss->objectData.face_icon);
}
