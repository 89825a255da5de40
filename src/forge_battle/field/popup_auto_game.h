#pragma once
// Automatic play of the field dungeon: what it costs on this floor and the next, and, while it is off, whether it
// goes on from floor to floor; while it is on, whether it stops now or after this floor.

#include <cstdint>

#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Toggle;
class UISprite;
}  // namespace engine

class PopupAutoGame : public BasePopup {
public:
    static constexpr const char* kName = "Panel_AutoGame";

    engine::Ref<engine::Label> currentStageCost, nextStageCost, toggleLabel, buttonLabel;
    engine::Ref<engine::UISprite> currentCostIcon, nextCostIcon;
    engine::Ref<engine::Toggle> toggle;
    /// The floor shown (counted from 1), its cost and whether automatic play was on when drawn.
    int32_t stageNum = 0;
    int64_t cost = 0;
    bool auto_ = false;

    void Open() override;
    void OnClickUse();
    void RecvRepeatState() {}

protected:
    void Update() override;

private:
    static int32_t CurrentFloor();
};
