/*
 * Switches the character tab between its hero, blacksmith and spirit pages and passes redraws on
 * to the page shown. tabType is the shared state: ChangeTab sets it, InfoUpdate uses it to choose
 * the page, and OnClickItem hands it to the inventory.
 */
#include "screens/character/tab_character.h"

#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"
#include "screens/character/tab_character_item.h"
#include "screens/character/tab_character_pages.h"
#include "screens/inventory/popup_inven.h"

void TabCharacter::Open() {
    // Opening goes back to the hero page. If that page is already the current one ChangeTab
    // returns at once, so the redraw is called separately.
    ChangeTab(MainSkillType::Character);
    InfoUpdate();
}

void TabCharacter::Refresh() {
    // The broadcast comes with every stroke of the hammer: a hidden tab skips it, and its page redraws when shown.
    if (GetObject().ActiveInHierarchy()) InfoUpdate();
}

void TabCharacter::ChangeTab(MainSkillType type) {
    if (type == tabType) return;
    // Set before the toggle is touched below: should the toggle's change lead back here with the
    // same type, the check above ends it.
    tabType = type;
    auto show = [](auto& page, bool on) {
        if (auto* p = page.TryGet()) p->GetObject().SetActive(on);
    };
    show(character, type == MainSkillType::Character);
    show(reinforce, type == MainSkillType::Reinforce);
    show(spirit, type == MainSkillType::Spirit);
    engine::Toggle* button = type == MainSkillType::Character   ? tabCharacter.TryGet()
                             : type == MainSkillType::Reinforce ? tabReinforce.TryGet()
                                                                : tabSpirit.TryGet();
    // Keeps the page tabs in step when the page was changed by code and not by a tap; a toggle
    // that is already on is left alone.
    if (button && !button->Value()) button->Set(true);
}

// Redraws only the current page. Before a page has been chosen, no case matches and nothing
// happens.
void TabCharacter::InfoUpdate() {
    switch (tabType) {
        case MainSkillType::Character:
            if (auto* p = character.TryGet()) p->InfoUpdate();
            break;
        case MainSkillType::Reinforce:
            if (auto* p = reinforce.TryGet()) p->InfoUpdate();
            break;
        case MainSkillType::Spirit:
            if (auto* p = spirit.TryGet()) p->InfoUpdate();
            break;
    }
}

// The tab is recognised by its object name, which must equal one of the three constants exactly;
// another name leaves the page as it is.
void TabCharacter::OnClickTab(engine::Object& tab) {
    const std::string& name = tab.Name();
    if (name == kTabHero)
        ChangeTab(MainSkillType::Character);
    else if (name == kTabSmith)
        ChangeTab(MainSkillType::Reinforce);
    else if (name == kTabSpirit)
        ChangeTab(MainSkillType::Spirit);
}

void TabCharacter::OnClickItem(TabCharacter_Item& slot) {
    if (slot.kind == ItemKind::NONE) return;
    // ShowInvenPopup takes no arguments, so the request travels through these static fields and
    // they must be set before the call. Clearing selectItemData keeps an earlier selection from
    // carrying over.
    PopupInven::tab = slot.kind;
    PopupInven::category = slot.category;
    PopupInven::type = InvenType::Character;
    PopupInven::targetType = tabType;
    PopupInven::selectItemData = nullptr;
    if (auto* ui = UIManager::I()) ui->ShowInvenPopup();  // the rune kind opens the rune inventory
}

engine::Routine TabCharacter::WaitInfoUpdate(engine::Ref<TabCharacter> self) {
    co_await engine::NextFrame();
    // The tab may have been destroyed during the frame waited, so the reference is tested only
    // after the wait.
    if (self) self->InfoUpdate();
}
