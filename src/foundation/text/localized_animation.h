#pragma once
// Keeps the language's own picture on a sprite renderer every frame, over whatever an animation put there.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class SpriteRenderer;
struct SpriteFrame;
}  // namespace engine

class LocalizedAnimation : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::string originalSprite;
    std::vector<std::string> localizedSprites;

protected:
    void LateUpdate() override;

private:
    const engine::SpriteFrame* _targetSprite = nullptr;
    std::string _lastCountryCode;
};
