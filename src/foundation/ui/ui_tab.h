#pragma once
// The highlight shared by a row of tab buttons: it glides under the button that is selected.

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

class UITabGroup;

class UITab : public engine::Component {
public:
    static constexpr float kDefaultMoveTime = 0.2f;

    /// Seconds of game time one slide takes.
    float moveTime = kDefaultMoveTime;
    engine::Ref<UITabGroup> target;
    engine::RoutineId moveCoroutine;

    /// Selects a button: false, and nothing happens, when it is already the selected one. The first selection puts
    /// the highlight under it at once; later ones release the old button and slide from where the highlight is.
    bool OnSelectTab(UITabGroup* next);

protected:
    void OnDisable() override;

private:
    friend struct TabSlide;
};
