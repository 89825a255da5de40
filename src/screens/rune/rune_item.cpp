/*
 * Shows a rune's icon and grade frame and remembers its key, so that Rune() can look the record up
 * later.
 */
#include "screens/rune/rune_item.h"

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/runes/rune.h"
#include "foundation/data/data_manager.h"
#include "platform/core/object.h"
#include "screens/skill/screen_bind.h"

void RuneItem::Init(const RuneData& rune) {
    data = rune.pk;
    const BaseRune* base = rune.get_baseData();
    const GradeData* grade = base ? DataManager::grade.Find(base->grade) : nullptr;
    screen_bind::SetSprite(iconGrade, grade ? grade->icon_file_name : std::string());
    screen_bind::SetSprite(iconRune, base ? base->icon : std::string());
    // The mark is read once here; if the flag changes later, Init has to run again to update it.
    screen_bind::Show(iconNew, rune.isNewRune);
}

RuneData* RuneItem::Rune() const {
    return data ? DataManager::inven.runeList.Find(data) : nullptr;
}
