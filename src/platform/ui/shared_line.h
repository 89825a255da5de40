#pragma once
// Two labels on one line, such as a row's title and its level: the trailing one keeps the width its text needs at
// the line's right end, and the leading one takes what is left (shrinking its text when it must).

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {

class Label;

class SharedLine : public Component {
public:
    Ref<Label> leading, trailing;
    /// The line's left edge and width in the parent's units.
    float left = 0, width = 0;
    float gap = 10;

    /// Places both labels now (it runs by itself before each draw).
    void Arrange();

protected:
    void LateUpdate() override { Arrange(); }
};

}  // namespace engine
