#pragma once
// The dungeon tab: the list of dungeons, or, while a side-view run is on, the run itself: a finite dungeon's name,
// best floor, what it has brought so far and the double-speed button; the damage dungeon's damage panel.

#include <cstdint>
#include <functional>
#include <vector>

#include "foundation/ui/tab.h"

namespace engine {
class Button;
class Grid;
class Label;
class Object;
class ScrollView;
class UISprite;
}  // namespace engine
class DungeonData;
class DungeonItem;
class TabDungeon_Damage;

class TabDungeon : public Tab {
public:
    static constexpr float kIconSide = 160;
    static constexpr int kFastSpeed = 2;

    engine::Ref<engine::Object> outDungeon, inDungeon;
    engine::Ref<TabDungeon_Damage> damageDungeon;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Grid> grid;
    /// The row template (hidden) and the builder of the rows.
    engine::Ref<DungeonItem> scrollItem;
    std::function<DungeonItem*(engine::Object*)> makeItem;
    engine::Ref<engine::UISprite> spriteIcon, spriteRewardType;
    engine::Ref<engine::Label> labelName, labelBest, labelReward, labelGameSpeed;
    engine::Ref<engine::Button> btnGameSpeed;

    void Open() override;
    void Refresh() override;
    void InfoUpdate();
    void SetDungeonSpeed(float speed);
    void OnClickDungeonSpeed();
    /// The damage panel on a damage run's ladder.
    void InitDamagePanel(const DungeonData& dungeon, int64_t cursor);
    const std::vector<engine::Ref<DungeonItem>>& Items() const { return items_; }

private:
    void BuildList();
    std::vector<engine::Ref<DungeonItem>> items_;
};
