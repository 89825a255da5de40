#pragma once
// The daily limits of dungeons and deliveries: they reset at the reset time of day on the day after the first use.

#include <string>
#include <string_view>

namespace daily_reset {

/// Tomorrow at the reset time of day, in the stored date-and-time form.
std::string NextResetText();
/// Whether a stored reset moment has passed. Empty text: nothing to reset. Text that cannot be read counts as due,
/// so a limit never sticks for good.
bool IsDue(std::string_view limitTime);

}  // namespace daily_reset
