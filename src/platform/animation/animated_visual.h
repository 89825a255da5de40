#pragma once
// What a clip drives on an object besides its transform: the picture it shows and its colour. Sprite renderers and
// widgets that can be animated implement this alongside Component; the animator finds it with GetComponent.

#include <string_view>

#include "platform/graphics/color.h"

namespace engine {

class AnimatedVisual {
public:
    virtual ~AnimatedVisual() = default;
    virtual void SetAnimatedSprite(std::string_view spriteName) = 0;
    virtual Color AnimatedColor() const = 0;
    virtual void SetAnimatedColor(const Color& color) = 0;
};

}  // namespace engine
