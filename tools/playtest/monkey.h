#pragma once
// Random play for `monkey N`: touches, drags, back presses, typed texts, waits and absences, all from one seed.

#include <glm/vec2.hpp>

#include <cstdint>
#include <random>
#include <string>

namespace playtest {

struct MonkeyAction {
    enum class Kind { Tap, Drag, Back, Type, Wait, Away };
    Kind kind = Kind::Tap;
    glm::vec2 from{0}, to{0};
    double seconds = 0;
    std::string text;
};

class Monkey {
public:
    Monkey(uint64_t seed, int width, int height) : rng_(seed), width_(width), height_(height) {}
    MonkeyAction Next();

private:
    glm::vec2 Point();
    std::mt19937_64 rng_;
    int width_, height_;
};

}  // namespace playtest
