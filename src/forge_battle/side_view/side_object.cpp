/*
 * Flies a reward coin along a bowed curve to its currency's icon and lets the bar count the amount
 * when the flight ends. Init fills in the coin and starts the Fly routine, which moves it each
 * frame through CoinFlightPoint and finishes with Arrive. Arrive and OnDisable both go through
 * LandOnce, where isFly keeps one Init from landing its amount twice. Either way the object goes
 * back to the Side_Gold pool.
 */
#include "forge_battle/side_view/side_object.h"

#include <algorithm>

#include "economy/inventory/inven.h"
#include "foundation/data/data_manager.h"
#include "forge_battle/effects/coin_ledger.h"
#include "forge_battle/effects/pooled.h"
#include "foundation/data/global.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr float kControlSwing = 0.1f;  // the curve bows this far sideways and up or down
constexpr float kMinSpeed = 1.0f, kMaxSpeed = 1.8f;

glm::vec3 Lerp(glm::vec3 a, glm::vec3 b, float t) {
    return a + (b - a) * t;
}

/// The coin's route: a routine on a long-lived host, so hiding whatever the coin was earned from does not stop it.
engine::Routine Fly(engine::Ref<SideObject> coin, glm::vec3 target) {
    auto& random = Global::Rand();
    const glm::vec3 start = coin->GetObject().WorldPosition();
    const float side = random.Range(0, 2) == 0 ? kControlSwing : -kControlSwing;
    const glm::vec3 control{start.x + side, start.y + random.Range(-kControlSwing, kControlSwing), 0};
    // Coins that set off together spread out: the 1.3 of curve takes 1.3 seconds at speed 1.0 and
    // about 0.72 seconds at 1.8.
    const float speed = random.Range(kMinSpeed, kMaxSpeed);
    float value = 0;
    while (value < SideObject::kFlightLength) {
        co_await engine::NextFrame();
        // Tested after the wait, since the coin may meanwhile have been destroyed, landed by
        // OnDisable or hidden with a parent.
        if (!coin || !coin->isFly || !coin->GetObject().ActiveInHierarchy()) co_return;
        value = std::min(SideObject::kFlightLength, value + speed * engine::Time::deltaTime);
        coin->GetObject().SetWorldPosition(CoinFlightPoint(start, control, target, value));
    }
    coin->Arrive();
}

}  // namespace

glm::vec3 CoinFlightPoint(glm::vec3 start, glm::vec3 control, glm::vec3 target, float value) {
    float a = std::clamp(value / SideObject::kFlightLength, 0.0f, 1.0f);
    // Cubing holds the coin back early: at value 0.65 the share 0.5 becomes 0.125, so the point is
    // still about 77% start, 22% control and under 2% target.
    a = a * a * a;
    return Lerp(Lerp(start, control, a), Lerp(control, target, a), a);
}

const char* SideObject::GainSound(MoneyType type) {
    switch (type) {
        case MoneyType::Gold:
            return "Effect_Event_Gain_Gold";
        case MoneyType::Ruby:
            return "Effect_Event_Gain_Luby";
        case MoneyType::Crystal:
            return "Effect_Event_Gain_Crystal";
        case MoneyType::Jelly:
            return "Effect_Event_Gain_Jelly";
        case MoneyType::Medal:
            return "Effect_Event_Gain_Medal";
        case MoneyType::Divine:
            return "Effect_Event_Gain_Divine_Water";
        default:
            return "";
    }
}

void SideObject::Init(MoneyType type, int64_t num) {
    isFly = true;
    rewardType = type;
    rewardNum = num;
    if (auto* icon = sprite.TryGet()) {
        icon->SetSprite(ResourceManager::GetMoneySpriteName(type));
        icon->MakePixelPerfect();
    }
    sfxName = GainSound(type);
    auto* ui = UIManager::I();
    UIManager::CurrencySlot* slot = ui ? ui->Slot(type) : nullptr;
    // isFly stays true here, so switching the waiting coin off later still lands its amount.
    if (!slot) return;  // no currency to fly to: the coin waits where it is
    const glm::vec3 target = slot->sprite ? slot->sprite->GetObject().WorldPosition() : glm::vec3(0);
    engine::Component* host = pooled::LongLivedHost();
    (host ? host : this)->StartRoutine(Fly(GetRef<SideObject>(), target));
}

bool SideObject::LandOnce() {
    if (!isFly) return false;
    // Cleared before Arrive returns the object, so an OnDisable that follows finds nothing to land
    // and does not return it a second time.
    isFly = false;
    // A currency without an entry in the inventory is not counted, but the result is still true
    // and the coin goes back to its pool.
    if (DataManager::inven.money.contains(rewardType)) {
        DataManager::inven.GetMoney(rewardType).Land(rewardNum);
        coin_ledger::Landed(rewardType, rewardNum);
    }
    return true;
}

void SideObject::Arrive() {
    if (!LandOnce()) return;
    if (auto* sound = G_SoundManager::I(); sound && !sfxName.empty()) sound->Play(sfxName);
    pooled::Return(object(), PoolManager::Kind::Side_Gold);
}

void SideObject::OnDisable() {
    // Switched off in flight (its parent hidden, say): it lands at once and goes back to its pool a frame later.
    if (LandOnce()) pooled::ReturnLater(object(), PoolManager::Kind::Side_Gold);
}
