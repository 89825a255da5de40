/*
 * Draws one artifact and carries out its next step. Init stores the record and UpdateInfo redraws
 * the row from it, asking the artifact rules which step is open and at what price; that answer
 * lands in buttonStatus, costType and cost. OnClickReinforce passes the record to Upgrade, swaps
 * in the record it returns and runs UpdateInfo again, so the button moves on to the following step
 * by itself.
 */
#include "screens/artifact/artifact_item.h"

#include "economy/artifacts/artifact.h"
#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/big_int.h"
#include "platform/core/object.h"
#include "platform/ui/kit.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_sprite.h"
#include "screens/artifact/press_button.h"
#include "screens/skill/screen_bind.h"

using namespace screen_bind;

namespace {

constexpr const char* kSoundBuy = "Effect_Event_Buy";
constexpr const char* kSoundLevel = "Effect_Event_Up_Level";
constexpr const char* kSoundRank = "Effect_Event_Up_Grade";

/// What a step costs and what the button says, from the rules' view of the record.
struct Step {
    bool shown = false;
    Artifactitem::Status status = Artifactitem::Status::BUY;
    int textId = Text_UI_Buy;
};

Step StepOf(ArtifactAction action) {
    switch (action) {
        case ArtifactAction::BUY:
            return {true, Artifactitem::Status::BUY, Text_UI_Buy};
        case ArtifactAction::LEVEL:
            return {true, Artifactitem::Status::LEVEL, Text_UI_Levelup};
        case ArtifactAction::RANK:
            return {true, Artifactitem::Status::RANK, Text_UI_Promote};
        case ArtifactAction::NONE:
            break;
    }
    // No step is open: the default has shown false, which makes UpdateInfo hide the button.
    return {};
}

const char* SoundOf(Artifactitem::Status status) {
    switch (status) {
        case Artifactitem::Status::BUY:
            return kSoundBuy;
        case Artifactitem::Status::LEVEL:
            return kSoundLevel;
        case Artifactitem::Status::RANK:
            return kSoundRank;
    }
    return kSoundBuy;
}

}  // namespace

void Artifactitem::Init(const ItemPtr& item) {
    data = item;
    UpdateInfo();
}

void Artifactitem::ShowButton(bool shown) {
    Show(button, shown);
    // Only levelling may repeat on a hold. When a held button reaches a rank-up, this disables the
    // repeater, which drops the press. It reads buttonStatus, so that must be set before the call.
    if (auto* hold = pressButton.TryGet()) hold->SetEnabled(shown && buttonStatus == Status::LEVEL);
}

void Artifactitem::UpdateInfo() {
    if (!data) return;
    const ItemData& item = *data;
    SetSprite(SpriteIcon, item.iconName.empty() ? item.imageName : item.iconName);
    const GradeData* grade = DataManager::grade.Find(item.grade);
    SetSprite(SpriteIconLine, grade ? grade->icon_file_name : std::string());
    SetText(LabelName, ResourceManager::GetColoredGradeName(item.grade) + " [FFB052]" + Text(item.nameid) + "[-] ");
    SetText(LabelLevel, engine::FormatText("[FFE478]Lv.{0}  [C1C1C1][Max Lv.{1}]", item.reinforce, item.MaxLevel()));

    const bool owned = DataManager::inven.artifactList.Find(item.id) != nullptr;
    // What is not owned yet shows in grey.
    if (auto* icon = SpriteIcon.TryGet()) icon->grey = !owned;
    Skill& skills = DataManager::skill;
    // An owned artifact describes its skill at the current level, one not yet owned at the level
    // it would start with.
    if (skills.isExist(item.skill_1))
        SetText(LabelDesc, owned ? skills.GetDesc(item.skill_1, item.reinforce, false)
                                 : skills.GetDesc(item.skill_1, item.beginningLevel, true));
    else
        SetText(LabelDesc, "");

    const Step step = StepOf(DataManager::artifact.ActionFor(item, costType, cost));
    buttonStatus = step.status;
    ShowButton(step.shown);
    // With no step the caption and price keep their old text, unseen under the hidden button.
    if (!step.shown) return;
    SetText(LabelButtonDesc, Text(step.textId));
    SetText(LabelCost, Global::ConvertSIPrefixes(engine::BigInt(cost)));
    SetSprite(SpriteCostType, ResourceManager::GetMoneySpriteName(costType));
    if (auto* b = button.TryGet()) engine::kit::SetAffordable(b, CanPay(costType, cost));
}

void Artifactitem::OnClickReinforce() {
    if (!data) return;
    // Kept from before the step, as UpdateInfo overwrites buttonStatus: the last level-up must
    // still sound like a level-up although the button then offers a rank-up.
    const Status status = buttonStatus;
    ItemPtr shown = DataManager::artifact.Upgrade(data);
    if (!shown) return;
    if (auto* sound = G_SoundManager::I()) sound->Play(SoundOf(status));
    if (auto* effect = SpriteEffect.TryGet()) {
        // Held repeats can come every 0.05 s, faster than the pulse ends, so each one starts it
        // afresh.
        effect->ResetToBeginning();
        effect->PlayForward();
    }
    data = shown;
    // The owner hears of the new record before the redraw, so its list already holds the successor
    // if the row is bound again.
    if (onShown) onShown(shown);
    UpdateInfo();
    RedrawHeroInfo();
}
