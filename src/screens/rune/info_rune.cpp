/*
 * Fills a rune's detail view from the owned list. InitInfo keeps the rune's key and UpdateInfo
 * looks the record up again by that key, so a refresh shows current values and no pointer into the
 * list is held between calls.
 */
#include "screens/rune/info_rune.h"

#include "economy/inventory/inven.h"
#include "economy/runes/rune.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/text/ui_text_key.h"
#include "platform/core/composite_format.h"
#include "screens/rune/rune_item.h"
#include "screens/rune/rune_text.h"
#include "screens/skill/screen_bind.h"
#include "screens/skill/skill_texts.h"

using namespace screen_bind;

// A null rune is stored as key 0, which Rune() answers with null without searching the list.
void InfoRune::InitInfo(const RuneData* rune) {
    selectRuneData = rune ? rune->pk : 0;
    UpdateInfo();
}

RuneData* InfoRune::Rune() const {
    return selectRuneData ? DataManager::inven.runeList.Find(selectRuneData) : nullptr;
}

// Can be called again after the rune changes. If the rune cannot be found it returns before
// touching a label.
void InfoRune::UpdateInfo() {
    const RuneData* rune = Rune();
    if (!rune) return;
    const BaseRune* base = rune->get_baseData();
    if (base)
        SetText(labelName, engine::FormatText("{0} {1} +{2}", ResourceManager::GetColoredGradeName(base->grade),
                                              Text(base->nameid), rune->reinforceCount));
    SetText(labelDesc, base ? Text(base->descid) : std::string());
    SetText(labelState, Text(rune->IsEquiped() ? int32_t(Text_Rune_Worn) : int32_t(Text_UI_Acquired)));
    // Stops at the shorter of the two lists, so a layout with fewer ability labels than the rune
    // has values is still in range.
    for (size_t k = 0; k < labelAbility.size() && k < rune->abilityValue.size(); ++k)
        SetText(labelAbility[k], rune_text::AbilityLine(*rune, int(k)));
    SetText(labelPercent, engine::FormatText("{0}%", rune_text::Quality(*rune)));
    if (auto* item = icon.TryGet()) item->Init(*rune);
}
