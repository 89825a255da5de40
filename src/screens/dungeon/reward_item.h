#pragma once
// One rank of the damage dungeon's ladder: the damage it asks for, its rank, the rubies it pays, and whether today's
// runs have already taken it (received), the run shown reaches it (attained), or neither.

#include <cstdint>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
class Object;
class UISprite;
}  // namespace engine
class RewardData;

class RewardItem : public engine::Component {
public:
    enum class eRewardState : int32_t { Normal = 0, Attain = 1, Received = 2 };

    engine::Ref<engine::Label> labelDesc, labelRank, labelReward;
    engine::Ref<engine::UISprite> IconReward;
    engine::Ref<engine::Object> objectBlind;
    engine::Ref<engine::UISprite> spriteNormalBg, spriteAttainBg;
    const RewardData* rewardData = nullptr;
    eRewardState state = eRewardState::Normal;

    void SetRewardData(const RewardData& row, int64_t damage);
    eRewardState UpdateRewardState(int64_t damage);
    void SetRewardState(eRewardState s);
};
