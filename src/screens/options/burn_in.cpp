#include "screens/options/burn_in.h"

#include <array>

#include <glm/vec2.hpp>

#include "platform/core/object.h"
#include "platform/core/time.h"

namespace {

/// Where the mark rests in turn: spread over the screen so that no spot stays lit.
constexpr std::array<glm::vec2, 6> kSpots = {{{-150, 320}, {140, 90}, {-120, -180}, {160, -380}, {-40, 0}, {110, 380}}};

}  // namespace

void BurnInView::Show(bool on) {
    isOn = on;
    GetObject().SetActive(on);
    untilMove_ = kMoveSeconds;
}

void BurnInView::Update() {
    if (!isOn) return;
    // Real time: the game clock may be paused or sped up underneath.
    untilMove_ -= engine::Time::unscaledDeltaTime;
    if (untilMove_ > 0) return;
    untilMove_ = kMoveSeconds;
    step_ = (step_ + 1) % static_cast<int>(kSpots.size());
    if (auto* m = mark.TryGet()) m->localPosition = {kSpots[step_].x, kSpots[step_].y, 0};
}
