/*
 * Runs a pooled chest through three coroutines: Arrive flies it in, Opening plays the clip and
 * pays, and Leave slides it out and returns it to the pool. Setting must come first on each use,
 * since it resets the flags, the lifetime and the look left by the previous one. While the chest
 * is unopened, Update counts the lifetime down, and both a timeout and a finished opening end in
 * Despawn. The opened flag shuts out further taps and stops the countdown.
 */
#include "forge_battle/side_view/side_chest.h"

#include <algorithm>
#include <cmath>

#include "economy/rewards/reward.h"
#include "economy/shop/shop.h"
#include "economy/stages/stage_data.h"
#include "forge_battle/effects/battle_cameras.h"
#include "forge_battle/effects/pooled.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/tween.h"

namespace {

constexpr float kArrivalDelay = 1;
constexpr float kArrivalSeconds = 1.4f;
// Scales the easing curve slightly past 1, so the flight ends before the full 1.4 seconds.
constexpr float kArrivalOvershoot = 1.02f;
constexpr float kEntryHeight = 0.5f;
constexpr float kOpenDelay = 0.4f;
constexpr float kOpenShare = 0.6666f;
constexpr float kIdleOpenSeconds = 0.2f;
constexpr glm::vec3 kCoinOffset{0.15f, -0.16f, 0};
constexpr float kLeaveMargin = 0.4f;
constexpr float kLeaveSpeed = 0.4f;
constexpr float kLeaveAcceleration = 1.2f;

engine::Routine Arrive(engine::Ref<SideChest> chest) {
    auto* bob = chest->tweenIdle.TryGet();
    if (bob) bob->SetEnabled(false);
    engine::Object& o = chest->GetObject();
    const glm::vec3 start{chest->ViewSize(), kEntryHeight, 0};
    // The tween's start is the resting place. The object's own position is no guide on reuse,
    // because Leave ends with the chest beyond the left edge.
    const glm::vec3 end = bob ? bob->from : o.localPosition;
    o.localPosition = start;
    co_await engine::WaitSeconds{kArrivalDelay};
    float elapsed = 0, t = 0;
    while (t < 1) {
        elapsed += engine::Time::deltaTime;
        // A cubic ease-out: halfway, at 0.7 seconds, u is -0.5 and t is 1.02 * 0.875, about 0.89.
        // t passes 1 after roughly 1.02 seconds, which ends the loop, and the clamp keeps the
        // chest from overshooting its place.
        const float u = elapsed / kArrivalSeconds - 1;
        t = kArrivalOvershoot * (u * u * u + 1);
        o.localPosition = start + (end - start) * std::clamp(t, 0.0f, 1.0f);
        co_await engine::NextFrame();
    }
    if (bob) {
        bob->ResetToBeginning();
        bob->PlayForward();
    }
    if (DataManager::shop.CheckPermanentGoods(GoodsType::AutoLuckyBox)) {
        co_await engine::NextFrame();
        chest->Open();
    }
}

engine::Routine Leave(engine::Ref<SideChest> chest, float endX) {
    // Set here as well as in Open, because a chest that times out was never opened and must not be
    // tapped or timed out again while it slides away.
    chest->opened = true;
    if (auto* bob = chest->tweenIdle.TryGet()) bob->SetEnabled(false);
    float speed = kLeaveSpeed;
    engine::Object& o = chest->GetObject();
    while (o.localPosition.x > endX) {
        // Speed grows each frame, so the chest starts slowly and is moving fastest as it passes
        // the edge.
        o.localPosition.x -= speed * engine::Time::deltaTime;
        speed += engine::Time::deltaTime * kLeaveAcceleration;
        co_await engine::NextFrame();
    }
    chest->Remove(false);
}

// One roll decides the offer. A failed roll pays the plain amount, a successful one pays double at
// once to owners of the ad removal, and other players get a popup to choose from.
void Pay(const SideChest& chest) {
    const glm::vec3 from = chest.GetObject().WorldPosition() + kCoinOffset;
    const LuckyBoxData& row = chest.luckyboxData;
    const bool lucky = Global::IsSuccessPer(float(Global::T_Lucky_Box_Ad_Reward_Percentage));
    auto* ui = UIManager::I();
    if (!ui) return;
    if (!lucky) {
        ui->FlyMoney(row.reward_type, SideChest::Payout(row, chest.rate, false), from);
    } else if (DataManager::shop.CheckPermanentGoods(GoodsType::RemoveAd)) {
        ui->FlyMoney(row.reward_type, SideChest::Payout(row, chest.rate, true), from);
    } else {
        ui->ShowLuckyBoxRewardPopup(row, chest.rate);  // offers the plain or the doubled reward
    }
}

engine::Routine Opening(engine::Ref<SideChest> chest) {
    if (auto* bob = chest->tweenIdle.TryGet()) bob->SetEnabled(false);
    float openLength = 0;
    if (auto* s = chest->skeleton.TryGet()) {
        s->SetAnimation("open", false);
        openLength = s->CurrentClipLength();
    }
    co_await engine::WaitSeconds{kOpenDelay};
    Pay(*chest);
    if (auto* burst = chest->particleOpen.TryGet()) {
        burst->GetObject().SetActive(true);
        burst->Play(true);
    }
    // The first wait is taken off, so the switch falls at two thirds of the clip counted from its
    // start: a 1.5 second clip waits 0.4 and then about 0.6 seconds.
    co_await engine::WaitSeconds{openLength * kOpenShare - kOpenDelay};
    if (auto* s = chest->skeleton.TryGet()) s->SetAnimation("idle_open", true);
    co_await engine::WaitSeconds{kIdleOpenSeconds};
    chest->Despawn();
}

}  // namespace

// Gold skips the rate because Setting has already replaced its value with the stage's amount. For
// other currencies rounding comes after doubling: value 3 at rate 1.5 pays 4 plain and 9 doubled,
// not 8.
int64_t SideChest::Payout(const LuckyBoxData& data, float rate, bool doubled) {
    const int64_t times = doubled ? 2 : 1;
    if (data.reward_type == MoneyType::Gold) return int64_t(data.reward_value) * times;
    return int64_t(std::floor(rate * float(data.reward_value) * float(times)));
}

float SideChest::ViewSize() {
    auto* cam = battle_cameras::SideView();
    // Without a camera a size of 1 still gives usable start and end points.
    return cam ? cam->orthographicSize : 1;
}

void SideChest::Setting(const LuckyBoxData& data, const StageData& stage, int32_t stageNum,
                        std::function<void()> remove) {
    // The row is copied, so the gold amount written below does not reach the caller's data.
    luckyboxData = data;
    onRemove = std::move(remove);
    pos = {GetObject().localPosition.x, GetObject().localPosition.y};
    opened = false;
    lifetime = kLifetime;
    rate = stage.lucky_box_rate;
    if (data.reward_type == MoneyType::Gold)
        luckyboxData.reward_value = DataManager::reward.FindRewardGold(stage.reward_id, stageNum);
    if (auto* s = skeleton.TryGet()) {
        auto look = ResourceManager::GetChestDataAsset(data.lucky_box_image);
        s->SetSkeleton(look ? look : ResourceManager::GetChestDataAsset(kDefaultLook));
        s->SetAnimation("idle", true);
    }
    if (auto* burst = particleOpen.TryGet()) burst->GetObject().SetActive(false);
    // A routine left from an earlier use would move the chest at the same time as Arrive.
    StopAllRoutines();
    StartRoutine(Arrive(GetRef<SideChest>()));
}

void SideChest::Update() {
    // An opening or leaving chest no longer ages, so the timeout cannot cut off a payout.
    if (opened) return;
    lifetime -= engine::Time::deltaTime;
    if (lifetime <= 0) Despawn();
}

bool SideChest::OnRaycast() {
    Open();
    return true;
}

void SideChest::Open() {
    if (opened) return;
    StartRoutine(Opening(GetRef<SideChest>()));
    opened = true;
}

void SideChest::Despawn() {
    StopAllRoutines();
    // The end lies a margin beyond the left edge: with a view size of 1 the chest leaves at x =
    // -1.4.
    StartRoutine(Leave(GetRef<SideChest>(), -kLeaveMargin - ViewSize()));
}

void SideChest::Remove(bool force) {
    // The owner's callback runs while the chest is still out of the pool.
    if (!force && onRemove) onRemove();
    pooled::Return(object(), PoolManager::Kind::Side_Chest);
}

// With the lifetime at zero, a chest enabled again without Setting would leave on its first
// Update.
void SideChest::OnDisable() {
    opened = false;
    lifetime = 0;
}
