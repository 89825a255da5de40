#include "playtest/monkey.h"

#include <array>

namespace playtest {
namespace {

// Out of 100: mostly taps, as a player's hands are.
constexpr int kTapShare = 70, kDragShare = 10, kBackShare = 8, kTypeShare = 4, kWaitShare = 6;
constexpr std::array<const char*, 5> kTexts = {"KELVAND2027", "abc", "12345", "한글", "テスト"};

}  // namespace

glm::vec2 Monkey::Point() {
    std::uniform_real_distribution<float> x(0, float(width_ - 1)), y(0, float(height_ - 1));
    return {x(rng_), y(rng_)};
}

MonkeyAction Monkey::Next() {
    MonkeyAction a;
    int roll = std::uniform_int_distribution<int>(0, 99)(rng_);
    if ((roll -= kTapShare) < 0) {
        a.kind = MonkeyAction::Kind::Tap;
        a.from = Point();
    } else if ((roll -= kDragShare) < 0) {
        a.kind = MonkeyAction::Kind::Drag;
        a.from = Point();
        a.to = Point();
        a.seconds = std::uniform_real_distribution<double>(0.1, 0.6)(rng_);
    } else if ((roll -= kBackShare) < 0) {
        a.kind = MonkeyAction::Kind::Back;
    } else if ((roll -= kTypeShare) < 0) {
        a.kind = MonkeyAction::Kind::Type;
        a.text = kTexts[std::uniform_int_distribution<size_t>(0, kTexts.size() - 1)(rng_)];
    } else if ((roll -= kWaitShare) < 0) {
        a.kind = MonkeyAction::Kind::Wait;
        a.seconds = std::uniform_real_distribution<double>(0.2, 3.0)(rng_);
    } else {
        a.kind = MonkeyAction::Kind::Away;
        a.seconds = std::uniform_real_distribution<double>(1, 600)(rng_);
    }
    return a;
}

}  // namespace playtest
