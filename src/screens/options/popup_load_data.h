#pragma once
// The preview of a cloud save before it replaces the local one: its best stage, the hero's level and what the hero
// wears. Accepting runs the caller's action; any other way of closing runs the cancel action.

#include <functional>
#include <memory>
#include <string>

#include "foundation/popups/base_popup.h"

namespace engine {
class Animator;
class Label;
class Object;
}  // namespace engine
class CharacterItem;
class ItemData;

class PopupLoadData : public BasePopup {
public:
    static constexpr const char* kName = "Panel_LoadData";

    /// One equipment slot of the preview: the picture, its grade frame and its level.
    struct Slot {
        engine::Ref<engine::Object> root;
    };

    engine::Ref<engine::Label> labelCancel, labelHighStage, labelLevel;
    Slot weapon, shield, aura, ring;
    engine::Ref<CharacterItem> character;
    engine::Ref<engine::Animator> weaponAnimator, shieldAnimator;
    std::function<void()> onSubmit, onCancel;
    std::shared_ptr<ItemData> weaponData, shieldData, auraData, ringData, costumeData;

    void Init(const std::string& loadedData, const std::string& cancelText, std::function<void()> submit,
              std::function<void()> cancel);
    void Open() override {}
    void OnClickLoadData();
    void Close() override;

private:
    void ShowSlot(Slot& slot, const std::shared_ptr<ItemData>& item);
    bool submitted_ = false;
};
