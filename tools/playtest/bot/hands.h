#pragma once
// What the sensible player of `play` has to act with: the screen as the probe sees it, and the touches, keys and
// time a player has. The scripted player's runner provides it.

#include <glm/vec2.hpp>

#include <string>
#include <vector>

#include "playtest/ui_probe.h"

namespace playtest::bot {

class Hands {
public:
    virtual ~Hands() = default;
    /// Every visible widget as of the last frame.
    virtual std::vector<WidgetInfo> Look() = 0;
    /// Taps a named target when a touch reaches it (scrolling it into view first); false, with no touch, otherwise.
    virtual bool Tap(const std::string& path) = 0;
    virtual void TapAt(glm::vec2 pixel) = 0;
    /// A finger drawn from one pixel to another over that many seconds: the field dungeon's stick.
    virtual void Drag(glm::vec2 from, glm::vec2 to, double seconds) = 0;
    virtual void Back() = 0;
    virtual void Wait(double seconds) = 0;
    /// Seconds of play so far.
    virtual double Played() const = 0;
    /// The game quit, a command failed or the exception screen opened.
    virtual bool Over() const = 0;
};

}  // namespace playtest::bot
