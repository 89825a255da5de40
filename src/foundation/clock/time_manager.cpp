/*
 * Turns the engine's frame delta into one-second ticks and periodic actions, and decides which
 * time scale applies. Each set flag is one reason to pause, and the scale returns only when the
 * last one is removed. The requested scale is remembered apart from the applied one, so it
 * survives a pause.
 */
#include "foundation/clock/time_manager.h"

#include "platform/core/time.h"

TimeManager* TimeManager::instance = nullptr;

TimeAction::TimeAction(float period, std::function<void()> a) {
    if (period <= kMaxPeriod) {
        maxTime = period;
        action = std::move(a);
    }
}

// The elapsed time is kept: at 4 s of 5, a new period of 3 fires on the next Check.
void TimeAction::InfoUpdate(float period, std::function<void()> a) {
    if (period > maxTime) return;
    maxTime = period;
    action = std::move(a);
}

void TimeAction::Check(float scaledDelta) {
    if (maxTime <= 0) return;
    timer += scaledDelta;
    if (timer < maxTime) return;
    timer = 0;
    if (action) action();
}

TimeManager::TimeManager() {
    instance = this;
}

TimeManager::~TimeManager() {
    if (instance == this) instance = nullptr;
}

void TimeManager::AddTimeAction(SkillEffectType kind, float period, std::function<void()> action) {
    auto it = timeActions.find(kind);
    if (it != timeActions.end())
        it->second.InfoUpdate(period, std::move(action));
    else
        timeActions.emplace(kind, TimeAction(period, std::move(action)));
}

void TimeManager::SetTimeScale(float timeScale) {
    // Zero is never remembered, so lifting the last flag cannot restore a standstill.
    if (timeScale != 0) lastTimeScale = timeScale;
    if (timeFlag == 0) ApplyScale(timeScale);
}

void TimeManager::AddTimeFlag(TimeFlag flag) {
    timeFlag |= uint32_t(flag);
    ApplyScale(0);
}

void TimeManager::RemoveTimeFlag(TimeFlag flag) {
    timeFlag &= ~uint32_t(flag);
    if (timeFlag == 0) ApplyScale(lastTimeScale);
}

void TimeManager::Freeze() {
    frozen_ = true;
    engine::Time::timeScale = 0;
}

void TimeManager::ApplyScale(float scale) {
    if (frozen_) return;  // after an exception nothing restarts the clock
    engine::Time::timeScale = scale;
}

void TimeManager::Update() {
    const float dt = engine::Time::deltaTime;
    timer += dt;
    if (timer >= 1) {
        onSecond.Invoke();
        // Keeps the excess, so ticks do not drift: 1.02 leaves 0.02 for the next second.
        timer -= 1;
    }
    for (auto& [kind, action] : timeActions)
        action.Check(dt);
}
