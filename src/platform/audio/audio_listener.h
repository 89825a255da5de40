#pragma once
// Where positional sound is heard from: the last listener switched on. Sources attenuate with their distance to it.

#include "platform/core/component.h"

namespace engine {

class AudioListener : public Component {
public:
    /// The listener in use, or null.
    static AudioListener* Current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
