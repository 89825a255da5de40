#pragma once
// The hero's companion in the side view. It walks and idles with him, wears its aura, and casts the three active
// skills when the skill buttons or the automation ask: a missile, a laser that sweeps every monster near it once,
// and a rain of meteors.

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class SkeletonAnimation;
}
class SkillData;

class SideSpirit : public engine::Component {
public:
    enum class STATE : int32_t { IDLE = 0, MOVE = 1, ATTACK = 2 };

    /// The share of the cast clip at which the skill goes off.
    static constexpr float kCastPoint = 0.6f;
    static constexpr float kLaserRadius = 1.5f;
    static constexpr float kLaserOffset = 0.15f;
    static constexpr float kLaserShakePeriod = 0.3f;
    /// Meteors fall from this height, over this span of the side view.
    static constexpr float kMeteorHeight = 1;
    static constexpr float kMeteorLeft = -0.8f, kMeteorRight = 0.2f;

    engine::Ref<engine::SkeletonAnimation> skeleton;
    STATE state = STATE::IDLE;
    engine::Ref<engine::Object> auraEffect;
    std::string auraName;

    void UseActiveSkill_1();
    void UseActiveSkill_2();
    void UseActiveSkill_3();
    /// Shows the spirit's look and the aura it wears (or none).
    void InfoUpdate();
    /// Loads the spirit record's rig when it changed.
    void CheckAsset();
    void SetState(STATE s);

    /// How many meteors a rain drops: one at once, then one per interval while the rain lasts.
    static int MeteorCount(float durationSeconds, int perSecond);

protected:
    void FixedUpdate() override;

private:
    void Cast(int index);
    static engine::Routine ICast(engine::Ref<SideSpirit> self, int index);
    static engine::Routine ILaser(engine::Ref<SideSpirit> self, SkillData* skill);
    static engine::Routine IMeteor(engine::Ref<SideSpirit> self, SkillData* skill);
    void FireMissile(SkillData& skill);
};

/// The active skill of a button (1 to 3), or null when the registry has none.
SkillData* ActiveSkill(int index);
