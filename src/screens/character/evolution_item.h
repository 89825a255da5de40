#pragma once
// One card of the evolution popup: a character form with its name, starting level and top level.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
}
class CharacterItem;
struct CharacterData;

class EvolutionItem : public engine::Component {
public:
    engine::Ref<CharacterItem> character;
    engine::Ref<engine::Label> labelName, labelLevel, labelMaxLevel;

    /// The form's bare look, its name, "Lv." its starting level, and `text` followed by its top level.
    void Init(const CharacterData& data, const std::string& text);
    /// The same with a given level; the top level turns red while the level is below it.
    void Init(const CharacterData& data, const std::string& text, int level);
};
