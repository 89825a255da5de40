/*
 * Fills the cloud save preview and reports the player's choice to the caller. Init reads the save
 * text into a Preview, keeps its items and shows the stage, level, figure and four slots.
 * Afterwards the popup ends in one of two ways: OnClickLoadData runs the submit action, or Close
 * runs the cancel action. submitted_ keeps the two apart, so an accepted save is not also
 * cancelled.
 */
#include "screens/options/popup_load_data.h"

#include <fmt/format.h>

#include "economy/items/grade.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_sprite.h"
#include "screens/character/character_item.h"
#include "screens/options/cloud_preview.h"

namespace {

void SetText(engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

}  // namespace

void PopupLoadData::Init(const std::string& loadedData, const std::string& cancelText, std::function<void()> submit,
                         std::function<void()> cancel) {
    onSubmit = std::move(submit);
    onCancel = std::move(cancel);
    SetText(labelCancel, cancelText);

    cloud_preview::Preview preview = cloud_preview::Read(loadedData);
    weaponData = preview.weapon;
    shieldData = preview.shield;
    auraData = preview.aura;
    ringData = preview.ring;
    costumeData = preview.costume;
    if (auto* texts = LocalizationManager::I())
        SetText(labelHighStage, texts->LoadText(Text_UI_FieldStage, preview.highStage));
    SetText(labelLevel, fmt::format("Lv.{0}", preview.hero.objectData.level));
    // The costume has no slot of its own and is handed just to the figure; aura and ring appear in
    // their slots.
    if (auto* figure = character.TryGet()) figure->Init(preview.hero, weaponData, shieldData, costumeData);
    if (weaponData) ResourceManager::SetGradeEffect(weaponAnimator.TryGet(), weaponData->grade, weaponData->reinforce);
    if (shieldData) ResourceManager::SetGradeEffect(shieldAnimator.TryGet(), shieldData->grade, shieldData->reinforce);
    ShowSlot(weapon, weaponData);
    ShowSlot(shield, shieldData);
    ShowSlot(aura, auraData);
    ShowSlot(ring, ringData);
}

// Handles an empty slot as well: without an item the icon becomes "null" and the level is hidden.
void PopupLoadData::ShowSlot(Slot& slot, const std::shared_ptr<ItemData>& item) {
    engine::Object* root = slot.root.TryGet();
    if (!root) return;
    auto sprite = [&](const char* part) {
        engine::Object* o = root->Find(part);
        return o ? o->GetComponent<engine::UISprite>() : nullptr;
    };
    const GradeData* grade = item ? DataManager::grade.Find(item->grade) : nullptr;
    // With no item, or a grade missing from the table, the frame keeps the sprite it had.
    if (auto* frame = root->GetComponent<engine::UISprite>(); frame && grade) frame->SetSprite(grade->icon_file_name);
    // An item without an icon name is drawn with its image name instead.
    if (auto* icon = sprite("Icon"))
        icon->SetSprite(!item ? std::string("null") : item->iconName.empty() ? item->imageName : item->iconName);
    if (engine::Object* level = root->Find("Level")) {
        level->SetActive(item != nullptr);
        if (auto* label = level->GetComponent<engine::Label>(); label && item)
            label->SetText(fmt::format("+{0}", item->reinforce));
    }
}

void PopupLoadData::OnClickLoadData() {
    // Set before closing, so that a Close reached on the way does not run the cancel action.
    submitted_ = true;
    // Copied to a local so that the call after BaseClose does not read the popup's own member.
    auto submit = onSubmit;
    BaseClose();
    if (submit) submit();
}

void PopupLoadData::Close() {
    // A second call returns here, which keeps the cancel action from running twice.
    if (state == STATE::CLOSE) return;
    auto cancel = onCancel;
    BasePopup::Close();
    if (!submitted_ && cancel) cancel();
}
