#include "economy/daily_reset.h"

#include "foundation/data/global.h"
#include "platform/core/date_time.h"
#include "platform/core/world.h"

namespace daily_reset {

namespace {

engine::DateTime Now() {
    return engine::DateTime::Now(engine::World::Current().GetClock());
}

/// The time of day of the reset constant (a date and time, or a time alone); midnight when unreadable.
int64_t ResetTimeOfDay() {
    auto t = engine::DateTime::Parse(Global::T_Dungeon_Reset_Time);
    if (!t) t = engine::DateTime::Parse("2000-01-01 " + Global::T_Dungeon_Reset_Time);
    return t ? t->TimeOfDaySeconds() : 0;
}

}  // namespace

std::string NextResetText() {
    return Now().Date().AddDays(1).AddSeconds(double(ResetTimeOfDay())).ToString();
}

bool IsDue(std::string_view limitTime) {
    if (limitTime.empty()) return false;
    auto due = engine::DateTime::Parse(limitTime);
    return !due || Now() > *due;
}

}  // namespace daily_reset
