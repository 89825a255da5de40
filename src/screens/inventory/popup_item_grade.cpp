/*
 * Fills the popup's two labels from the grade table, with names in one and top levels in the
 * other, matched line by line.
 */
#include "screens/inventory/popup_item_grade.h"

#include "economy/items/grade.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "platform/core/composite_format.h"
#include "platform/ui/label.h"

std::pair<std::string, std::string> PopupItemGrade::Columns() {
    std::string names, levels;
    for (const auto& [id, row] : DataManager::grade.dic) {
        // The break goes in front of every line but the first, and into both texts at once, which
        // keeps the columns level.
        if (!names.empty()) {
            names += "\n";
            levels += "\n";
        }
        names += ResourceManager::GetColoredGradeName(id);
        levels += engine::FormatText("{0}{1}[-]", ResourceManager::GetGradeColorStr(id), row.max_level);
    }
    return {names, levels};
}

void PopupItemGrade::Open() {
    const auto [names, levels] = Columns();
    if (auto* l = grade.TryGet()) l->SetText(names);
    if (auto* l = level.TryGet()) l->SetText(levels);
}
