#pragma once
// Gives an animator the controller made for the language (its name ends with the country code), or its own.

#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Animator;
class AnimatorController;
}  // namespace engine

class LocalizedAnimator : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    std::shared_ptr<const engine::AnimatorController> originalAnimator;
    std::vector<std::shared_ptr<const engine::AnimatorController>> localizedAnimators;

protected:
    void Update() override;
};
