#pragma once
// A rune's picture in its grade frame, with a "new" mark until the player has looked at it.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Object;
class UISprite;
}  // namespace engine
class RuneData;

class RuneItem : public engine::Component {
public:
    engine::Ref<engine::UISprite> iconGrade, iconRune;
    engine::Ref<engine::Object> iconNew;
    /// The rune's key (0 for none); the owned list may move its records, so the rune is found by key.
    int32_t data = 0;

    void Init(const RuneData& rune);
    /// The rune shown, or null once it is gone.
    RuneData* Rune() const;
};
