#pragma once
// One flying coin of a currency: it curves from where it was earned to that currency's icon on the bar and lands
// there. The amount is already stored when the coin sets off (the coin shower stores it); landing only lets the bar
// count it, so a coin that never arrives loses nothing.

#include <cstdint>
#include <string>

#include <glm/vec3.hpp>

#include "economy/inventory/money_type.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class UISprite;
}

class SideObject : public engine::Component {
public:
    /// Seconds' worth of curve a coin travels; its speed is drawn per coin.
    static constexpr float kFlightLength = 1.3f;

    engine::Ref<engine::UISprite> sprite;
    MoneyType rewardType = MoneyType::None;
    int64_t rewardNum = 0;
    std::string sfxName;
    /// In flight: the amount has not landed on the bar yet.
    bool isFly = false;

    /// Sends the coin from where it stands to the icon of its currency. A coin of no currency stays where it is,
    /// with its amount held.
    void Init(MoneyType type, int64_t num);
    /// The coin has reached the bar: it lands its amount, once, and goes back to its pool.
    void Arrive();

    /// The gain sound of a currency; empty for anything else.
    static const char* GainSound(MoneyType type);

protected:
    void OnDisable() override;

private:
    /// Lands the amount on the bar unless that already happened; true when it did now.
    bool LandOnce();
};

/// The point of a coin's flight at `value` (0 to kFlightLength): a quadratic curve through the control point, eased
/// in so the coin gathers speed towards the bar.
glm::vec3 CoinFlightPoint(glm::vec3 start, glm::vec3 control, glm::vec3 target, float value);
