#pragma once
// The game clock of the game scene: a tick once per second of scaled game time, periodic actions keyed by effect
// kind, and the time scale with its pause reasons. Everything it drives stops while the game is paused.

#include <cstdint>
#include <functional>
#include <map>

#include "economy/skills/skill_effect_type.h"
#include "platform/core/component.h"
#include "platform/core/event.h"

enum class TimeFlag : uint32_t { Advertising = 1, Tutorial = 2, BossAlarm = 4, Macro = 8 };

/// One periodic action; for one effect kind the shortest period given wins.
class TimeAction {
public:
    static constexpr float kMaxPeriod = 2147483648.0f;  // 2^31 seconds: "never"

    TimeAction(float period, std::function<void()> action);
    /// Takes the new period and action when the period is not longer than the current one.
    void InfoUpdate(float period, std::function<void()> action);
    /// Advances by `scaledDelta` and fires when the period is reached (the excess is dropped).
    void Check(float scaledDelta);

    float timer = 0;
    float maxTime = kMaxPeriod;
    std::function<void()> action;
};

class TimeManager : public engine::Component {
public:
    static TimeManager* instance;

    TimeManager();
    ~TimeManager() override;

    /// Registers (or shortens) the periodic action of an effect kind.
    void AddTimeAction(SkillEffectType kind, float period, std::function<void()> action);
    void SetTimeScale(float timeScale);
    void AddTimeFlag(TimeFlag flag);
    void RemoveTimeFlag(TimeFlag flag);
    bool HasTimeFlag(TimeFlag flag) const { return (timeFlag & uint32_t(flag)) != 0; }
    /// The exception screen freezes the game for good: from then on no reason or scale change restarts the clock.
    void Freeze();

    engine::Event<> onSecond;
    std::map<SkillEffectType, TimeAction> timeActions;
    float timer = 0;
    uint32_t timeFlag = 0;
    float lastTimeScale = 1;

protected:
    void Update() override;

private:
    void ApplyScale(float scale);
    bool frozen_ = false;
};
