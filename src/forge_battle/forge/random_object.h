#pragma once
// An object thrown out of the anvil by a tap: a coin bag of one currency, a bomb for the battle above, or an
// experience orb. It arcs to a resting spot, waits a while to be tapped (or collects itself when the player owns the
// automatic collection) and then flies to what it pays and pays there. A collected object always pays, once: if it
// is switched off on the way, it pays at once.

#include <glm/vec3.hpp>

#include "economy/creatures/t_random_object.h"
#include "economy/inventory/money_type.h"
#include "foundation/input/input_manager.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/ease.h"

namespace engine {
class UISprite;
}
class TabReinforce;

class RandomObject : public engine::Component, public IRaycast {
public:
    static constexpr float kThrowSeconds = 0.6f;
    static constexpr float kFlySeconds = 1.3f;

    /// Objects alive: initialised and not yet removed.
    static inline int totalCount = 0;

    RandomObjectData data;
    float lifetime = 0;
    /// From the end of the throw until collection.
    bool active = false;
    engine::Ref<engine::UISprite> sprite;

    /// Takes a picked row and starts the throw from where the object stands.
    void Init(TabReinforce* forge);
    /// Collection: false while the object is still thrown or already collected.
    bool OnRaycast() override;
    void GainMoney(MoneyType type, int64_t amount);
    void GainSkill(int32_t skillId);
    void GainExp(int64_t amount);
    /// Back to the pool.
    void Remove();

    /// Where a resting object lands, around the anvil: x is 50 to 95 either side of the middle, y -20 to 30.
    static glm::vec3 LandingPoint();

protected:
    void FixedUpdate() override;
    void OnDisable() override;

private:
    enum class Payout { None, Money, Exp };
    static engine::Routine IDrop(engine::Ref<RandomObject> self, glm::vec3 target, float duration);
    static engine::Routine IFlyObject(engine::Ref<RandomObject> self, glm::vec3 target, engine::Ease curve,
                                      float duration);
    /// Pays what the collection promised, once.
    void Pay();
    void Fly(glm::vec3 target, engine::Ease curve);

    engine::Ref<TabReinforce> forge_;
    Payout payout_ = Payout::None;
    MoneyType moneyType_ = MoneyType::None;
    int64_t amount_ = 0;
    bool counted_ = false;
    bool removing_ = false;
};
