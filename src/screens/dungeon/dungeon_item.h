#pragma once
// One dungeon in the dungeon tab's list: its picture, name and description, and the button that opens its enter
// popup, which tells how many of today's entries are left, when they come back, or that the dungeon is locked.

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Label;
class UISprite;
}  // namespace engine
class DungeonData;

class DungeonItem : public engine::Component {
public:
    static constexpr float maxTime = 1;

    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::Label> labelName, labelDesc, labelButton;
    engine::Ref<engine::Button> buttonEnter;
    DungeonData* data = nullptr;
    float timer = 0;

    void Init(DungeonData& dungeon);
    void OnClickEnter();
    /// Redraws the row (also each time it is shown, and each second while it counts down to its entries' return).
    void Draw();
    bool CountingDown() const { return countingDown_; }
    /// "hh:mm:ss" of a stretch of seconds.
    static std::string Countdown(int64_t seconds);

protected:
    void OnEnable() override;
    void FixedUpdate() override;

private:
    bool countingDown_ = false;
};
