#pragma once
// The picture of an achievement row: one badge per family of progress.

#include <string_view>

#include "economy/achieve/achieve_category.h"

namespace achieve_look {

std::string_view IconOf(AchieveCategory category);

}  // namespace achieve_look
