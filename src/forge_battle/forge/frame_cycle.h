#pragma once
// Steps a sprite (an interface picture or a world one) through a run of frames named <prefix>0, <prefix>1, ... on
// game time: the hearth's fire, the field dungeon's torches.

#include <string>

#include "platform/core/component.h"

class FrameCycle : public engine::Component {
public:
    std::string prefix;
    int frames = 1;
    float secondsPerFrame = 0.1f;

protected:
    void Update() override;

private:
    float time_ = 0;
    int frame_ = -1;
};
