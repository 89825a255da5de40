#pragma once
// The result of a dungeon run: for the field dungeon and the finite dungeons the character with its level, the best
// and the current floor and a row per reward; for the damage dungeon the damage panel with the rubies the run
// brought. Closing it after a field run takes the player back to town (and, once, asks for a review).

#include <cstdint>
#include <functional>

#include "economy/inventory/money_type.h"
#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Grid;
class Label;
class Object;
class SkeletonAnimation;
}  // namespace engine
class Character;
class CharacterItem;
class DungeonData;
class RuneData;
class TabDungeon_Damage;

class PopupDungeonExit : public BasePopup {
public:
    static constexpr const char* kName = "Panel_DungeonExit";
    static constexpr const char* kSpiritName = "Panel_DungeonExit_Spirit";
    static constexpr const char* kDamageName = "Panel_DamageDungeonExit";

    engine::Ref<CharacterItem> hero, spirit;
    engine::Ref<engine::Label> labelLevel, labelBestFloor, labelCurrentFloor;
    engine::Ref<engine::Grid> gridReward;
    /// The reward row template (children "Sprite_Reward", "Label_Reward" and "Sprite_Line"), and its builder.
    engine::Ref<engine::Object> itemReward;
    std::function<engine::Object*(engine::Object*)> makeReward;
    engine::Ref<TabDungeon_Damage> damageDungeon;
    engine::Ref<engine::SkeletonAnimation> skeletonHero, skeletonSpirit;

    void Open() override;
    void Close() override;
    void Init(const Character& character, int32_t highStage, int32_t currentStage);
    void Init(const DungeonData& dungeon);
    void AddReward(MoneyType type, int64_t amount, bool addZero);
    void AddReward(const RuneData& rune);
    void ClickExit() { Close(); }

private:
    engine::Object* NewRow();
};
