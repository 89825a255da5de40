#pragma once
// The hero's evolution: his present form beside the next one, the level it needs and what it costs; once evolved
// (or at the last form) the done view shows the form he has.

#include <string>

#include "economy/items/t_character.h"
#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
class Object;
class UISprite;
}  // namespace engine
class CharacterItem;
class EvolutionItem;

class PopupEvolution : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Evolution";
    static constexpr const char* kEvolveSound = "Effect_Event_Up_Grade";

    engine::Ref<engine::Object> Main, Done;
    engine::Ref<EvolutionItem> character, characterNext;
    engine::Ref<engine::Label> labelReqLevel, labelCost, labelName, labelDesc;
    engine::Ref<engine::Object> button;
    engine::Ref<engine::UISprite> spriteCostType;
    /// The arrow from the present form to the next; it stands still.
    engine::Ref<engine::UISprite> spriteNext;
    engine::Ref<CharacterItem> characterDone;
    bool isAble = false;
    CharacterData data, nextData;

    void Open() override;
    /// Pays and evolves; a hero below the top level only hears why not.
    void OnClickEvolution();
    void SetActiveDone(const CharacterData& shown, const std::string& text);

private:
    bool hasNext_ = false;
};
