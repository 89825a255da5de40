/*
 * Moves the shared highlight to the selected button. OnSelectTab records the new target, releases
 * the previous button and starts TabSlide, whose handle in moveCoroutine lets a newer selection or
 * OnDisable stop a slide in progress.
 */
#include "foundation/ui/ui_tab.h"

#include <glm/common.hpp>

#include <algorithm>

#include "foundation/ui/ui_tab_group.h"
#include "platform/core/time.h"
#include "platform/ui/ease.h"

struct TabSlide {
    static engine::Routine Slide(engine::Ref<UITab> self, glm::vec3 from, glm::vec3 to) {
        float elapsed = 0;
        // With a moveTime of 0 the loop is skipped, so nothing divides by zero and the highlight
        // lands directly on its target.
        while (self && elapsed < self->moveTime) {
            elapsed += engine::Time::deltaTime;
            // A long frame can overshoot: 0.25 s of a 0.2 s slide gives 1.25, and the clamp keeps
            // the highlight from passing its target.
            float t = std::clamp(engine::Evaluate(engine::Ease::EaseOutCubic, elapsed / self->moveTime), 0.0f, 1.0f);
            self->GetObject().SetWorldPosition(glm::mix(from, to, t));
            if (elapsed >= self->moveTime) break;
            co_await engine::NextFrame();
        }
        if (!self) co_return;
        self->GetObject().SetWorldPosition(to);
        self->moveCoroutine = {};
    }
};

bool UITab::OnSelectTab(UITabGroup* next) {
    if (!next || target.TryGet() == next) return false;
    UITabGroup* previous = target.TryGet();
    target = next->GetRef<UITabGroup>();
    if (!previous) {
        GetObject().SetWorldPosition(next->position());
        return true;
    }
    previous->OnRelease();
    if (moveCoroutine) StopRoutine(moveCoroutine);
    moveCoroutine = StartRoutine(TabSlide::Slide(GetRef<UITab>(), GetObject().WorldPosition(), next->position()));
    return true;
}

void UITab::OnDisable() {
    if (moveCoroutine) StopRoutine(moveCoroutine);
    moveCoroutine = {};
}
