// The openers of the character and shop screens.

#include "foundation/ui/ui_manager.h"
#include "platform/core/object.h"
#include "screens/character/popup_character.h"
#include "screens/character/popup_evolution.h"
#include "screens/shop/popup_shop_terms.h"

// Opens the evolution, character and shop terms popups by name through CreatePopup and hands back
// the component found on the new object. The result is null when the object or its component is
// missing, so callers must check it.
PopupEvolution* UIManager::ShowEvolutionPopup() {
    engine::Object* o = CreatePopup(PopupEvolution::kName);
    return o ? o->GetComponent<PopupEvolution>() : nullptr;
}

PopupCharacter* UIManager::ShowCharacterPopup() {
    engine::Object* o = CreatePopup(PopupCharacter::kName);
    return o ? o->GetComponent<PopupCharacter>() : nullptr;
}

BasePopup* UIManager::ShowShopTermsPopup() {
    engine::Object* o = CreatePopup(PopupShopTerms::kName);
    return o ? o->GetComponent<PopupShopTerms>() : nullptr;
}
