#pragma once
// The six currencies. Each currency's name is also the key it is stored under.

#include <cstdint>

enum class MoneyType : int32_t { None = 0, Gold = 1, Ruby = 2, Crystal = 3, Jelly = 4, Medal = 5, Divine = 6 };

constexpr int kMoneyTypeCount = 6;
