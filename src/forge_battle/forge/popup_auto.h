#pragma once
// The automation popup: one page per forge boost (automatic skills, automatic reinforcement, automatic wake-up),
// showing what it does, whether it runs and for how long, and buying it with currency or a video.

#include <cstdint>
#include <string_view>

#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class Toggle;
class UISprite;
}  // namespace engine
class ShopData;

enum class AutoTabType : int32_t { AutoSkill = 0, BoostReinforce = 1, AutoWakeup = 2 };

class PopupAuto : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Auto";

    AutoTabType tabType = AutoTabType::AutoSkill;
    engine::Ref<engine::Toggle> tabAutoSkill, tabAutoReinforce, tabAutoWakeup;
    engine::Ref<engine::Label> labelTitle, labelFree, labelDesc, labelDesc2, labelCostNum, labelTime, labelOpen;
    engine::Ref<engine::UISprite> spriteIcon, spriteCostType;
    engine::Ref<engine::Object> buttonBuy, buttonAd;
    float timer = 0, maxTime = 1;
    ShopData* data = nullptr;
    bool isActive = false;

    /// The page a button opens by its name; any other name opens the first.
    static AutoTabType GetTabType(std::string_view name);

    void Open() override;
    void Refresh() override;
    void ChangeTab(AutoTabType type);
    void InfoUpdate();
    void OnClickTab(engine::Object* tab);
    void OnClickBuy();
    void OnClickAd();
    void WarningCooltime();
    void WarningOpen();

protected:
    void FixedUpdate() override;
};
