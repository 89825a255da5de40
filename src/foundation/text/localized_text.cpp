/*
 * Polls each frame until the texts are loaded, then fills the label once, so later language
 * changes pass it by.
 */
#include "foundation/text/localized_text.h"

#include "foundation/text/localization_manager.h"
#include "platform/ui/label.h"

void LocalizedText::Update() {
    auto* texts = LocalizationManager::I();
    if (!texts || !texts->isLoaded) return;  // tried again next frame
    if (auto* label = GetComponent<engine::Label>()) label->SetText(texts->LoadText(textKey));
    SetEnabled(false);
}
