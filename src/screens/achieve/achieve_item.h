#pragma once
// One row of the achievement list: the title with its target, the route hint, the progress bar, and a button that
// claims the reward once the bar is full and otherwise takes the player where the progress is made. A row widget
// is bound to an achievement by id, so the list can hand the same widget to another row as it scrolls.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "screens/achieve/achieve_list.h"

namespace engine {
class Button;
class Label;
class ProgressBar;
class Tween;
class UISprite;
}  // namespace engine
class AchieveData;
class TabAchieve;

class AchieveItem : public engine::Component {
public:
    engine::Ref<engine::UISprite> icon;
    engine::Ref<engine::Label> title, desc;
    engine::Ref<engine::ProgressBar> slider;
    engine::Ref<engine::Label> sliderValue;
    engine::Ref<engine::Button> Button;
    engine::Ref<engine::UISprite> ButtonIcon;
    engine::Ref<engine::Label> ButtonValue, ButtonShortCut;
    engine::Ref<engine::UISprite> SpriteDisable;
    engine::Ref<engine::Tween> SpriteEffect;

    int32_t targetId = 0;
    /// The bar was full at the last redraw: the button claims.
    bool isDone = false;
    engine::Ref<TabAchieve> tab;
    int32_t order = 0;

    void Init(int32_t achieveId, TabAchieve* owner);
    /// The bound achievement; null when none (or it left the table).
    AchieveData* targetData() const;
    void InfoUpdate();
    void OnClickButton();
    /// The claim without looking at the bar, then the list sorts again.
    void TestComplete();
    /// The shortcut, counted like a tap on it.
    void TestShortcut();
    void PlayEffect();

    /// Takes the player where the row's progress is made (also used by the tutorial).
    static void AchieveShortcut(const AchieveData& row);

private:
    achieve_list::Progress InitCommonInfo(const AchieveData& row);
    achieve_list::Progress InitPlayTimeInfo(const AchieveData& row);
    /// Opens the day's log-in window when its time has come.
    achieve_list::Progress InitOnTimeInfo(AchieveData& row);
    void InitButtonState(bool full, bool rewarded);
};
