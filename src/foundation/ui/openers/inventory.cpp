// Openers of the inventory, the item panels and the stage picker.

#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/ui/ui_manager.h"
#include "screens/inventory/popup_inven.h"

namespace {

constexpr const char* kInvenRune = "Panel_InvenRune";
constexpr const char* kItemGrade = "Panel_ItemGrade";
constexpr const char* kCollection = "Panel_Collection";
constexpr const char* kMoveStage = "Panel_MoveStage";

}  // namespace

void UIManager::ShowInvenPopup() {
    // The rune bag opens on the shape the request asks for (a square slot shows the squares).
    if (PopupInven::tab == ItemKind::RUNE) {
        CreatePopup(kInvenRune);
        return;
    }
    CreatePopup(PopupInven::kName);
}

void UIManager::ShowInvenRunePopup() {
    PopupInven::tab = ItemKind::RUNE;
    PopupInven::category = ItemCategory::RuneTriangle;
    CreatePopup(kInvenRune);
}

void UIManager::ShowItemGradePopup() {
    CreatePopup(kItemGrade);
}

void UIManager::ShowCollectionPopup() {
    CreatePopup(kCollection);
}

void UIManager::ShowMoveStagePopup() {
    if (auto* battle = SideViewManager::I(); battle && battle->isDungeon) return;
    CreatePopup(kMoveStage);
}
