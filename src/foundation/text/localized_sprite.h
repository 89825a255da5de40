#pragma once
// Shows the language's own version of its object's sprite ("<name>_<country code>") when the atlas has one.

#include "platform/core/component.h"

class LocalizedSprite : public engine::Component {
public:
    /// Gives the widget the localized sprite's own size.
    bool fit = false;

protected:
    void Update() override;
};
