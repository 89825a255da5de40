#pragma once
// Announces a newly unlocked skill: its picture and its name. The screen manager shows one after another.

#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
class UISprite;
}  // namespace engine
class SkillData;

class PopupSkillUnlock : public BasePopup {
public:
    static constexpr const char* kName = "Panel_SkillUnlock";

    engine::Ref<engine::Label> labelReward;
    engine::Ref<engine::UISprite> spriteReward;

    void Init(const SkillData& skill);
    void Open() override {}
};

/// Registers the templates of the skill screens: the row and the unlock popup.
void RegisterSkillTemplates();
