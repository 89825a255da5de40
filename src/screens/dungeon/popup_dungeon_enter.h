#pragma once
// The popup a dungeon row opens: the dungeon with its best result and reward, the entry and the sweep, and, by the
// dungeon's type, the floor picker of a finite dungeon, the damage ladder's best of the damage dungeon, or the
// dungeon and portal levels of an endless one. One class serves the three layouts; a part a layout lacks is absent.

#include <cstdint>

#include "economy/inventory/money_type.h"
#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Button;
class Label;
class Object;
class Tween;
class UISprite;
}  // namespace engine
class DungeonData;
class ShopData;

class PopupDungeonEnter : public BasePopup {
public:
    static constexpr const char* kInfinite = "Panel_DungeonEnter_Infinite";
    static constexpr const char* kFinite = "Panel_DungeonEnter_Finite";
    static constexpr const char* kDamage = "Panel_DungeonEnter_Damage";

    engine::Ref<engine::UISprite> spriteIcon, spriteReward;
    engine::Ref<engine::Label> labelName, labelHighStage, labelDesc;
    /// The endless dungeon's levels and the portal switch.
    engine::Ref<engine::Object> Option;
    engine::Ref<engine::Label> labelDungeonLevel, labelDungeonName, labelDungeonDesc, labelDungeonCost;
    engine::Ref<engine::Button> buttonDungeon;
    engine::Ref<engine::UISprite> spriteDungeonCostType;
    engine::Ref<engine::Tween> tweenReinforceDungeon;
    engine::Ref<engine::Label> labelPortalLevel, labelPortalName, labelPortalDesc, labelPortalCost;
    engine::Ref<engine::Button> buttonPortal;
    engine::Ref<engine::UISprite> spritePortalCostType;
    engine::Ref<engine::Tween> tweenReinforcePortal;
    engine::Ref<engine::Label> labelConfigDesc, labelContinue;
    engine::Ref<engine::Button> buttonContinue;
    /// The finite dungeon's floor picker (with labelPortalLevel, labelPortalCost and spritePortalCostType).
    engine::Ref<engine::Button> buttonPortalMinus, buttonPortalPlus;
    engine::Ref<engine::Button> buttonEnter, buttonSweep;
    engine::Ref<engine::Label> labelEnter, labelEnterDesc, labelSweep, labelSweepFree, labelSweepCost;
    engine::Ref<engine::UISprite> spriteSweep;

    DungeonData* data = nullptr;
    ShopData* sweepData = nullptr;
    int32_t selectFloor = 0;
    MoneyType dungeonCostType = MoneyType::None, portalCostType = MoneyType::None;
    int32_t dungeonCost = 0, portalCost = 0;
    bool isDungeonAble = false, isPortalAble = false, isContinueAble = false;
    int32_t highStage = 0;

    void Init(DungeonData& dungeon);
    void Open() override {}
    void UpdateInfo();

    void OnClickLevelUp_Dungeon();
    void OnClickLevelUp_Portal();
    void ClickSelectCurrentFloor();
    void ClickPortalMinus();
    void ClickPortalPlus();
    void ClickEnter();
    void ClickSweep();
    void ClickDungeonInfo();

private:
    void DrawDamageInfo();
    void DrawFinite();
    void DrawInfinite();
    void SweepDungeonInfo();
    void UpdatePortalCost(int32_t stage);
    /// Whether the run may start: the entries, the rune bag and the floors, before anything is paid or counted.
    bool CanEnter();
    void StartRun();
};
