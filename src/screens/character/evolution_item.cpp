/*
 * Fills one card from a character row: the figure through CharacterItem::Init, then the labels.
 * Parts that are not set are skipped.
 */
#include "screens/character/evolution_item.h"

#include "economy/items/t_character.h"
#include "foundation/text/localization_manager.h"
#include "platform/core/composite_format.h"
#include "platform/ui/label.h"
#include "screens/character/character_item.h"

namespace {

void Set(const engine::Ref<engine::Label>& label, const std::string& text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

// Without a localization manager the name comes out empty.
std::string Name(const CharacterData& data) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(data.nameid) : std::string();
}

}  // namespace

void EvolutionItem::Init(const CharacterData& data, const std::string& text) {
    if (auto* c = character.TryGet()) c->Init(data);
    Set(labelName, Name(data));
    Set(labelLevel, engine::FormatText("Lv.{0}", data.start_level));
    Set(labelMaxLevel, engine::FormatText("{0}{1}", text, data.max_level));
}

void EvolutionItem::Init(const CharacterData& data, const std::string& text, int level) {
    if (auto* c = character.TryGet()) c->Init(data);
    Set(labelName, Name(data));
    Set(labelLevel, engine::FormatText("Lv.{0}", level));
    // The colour tag wraps only the number: at level 12 of 30 the label ends in [FF0000]30[-], and
    // at level 30 the number is white. The closing tag ends the colour.
    const char* colour = level < data.max_level ? "[FF0000]" : "[FFFFFF]";
    Set(labelMaxLevel, engine::FormatText("{0}{1}{2}[-]", text, colour, data.max_level));
}
