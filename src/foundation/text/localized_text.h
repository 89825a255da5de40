#pragma once
// Puts a localized text on the label of its object once the texts are loaded, then switches itself off.

#include "foundation/text/ui_text_key.h"
#include "platform/core/component.h"

class LocalizedText : public engine::Component {
public:
    UITextKey textKey = Text_UI_Skip;

protected:
    void Update() override;
};
