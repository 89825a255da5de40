#pragma once
// A toast: comes in, stays a second, goes out and closes itself. Several may be open at once.

#include <string_view>

#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
class Tween;
}  // namespace engine

class PopupInfo : public BasePopup {
public:
    static constexpr float kStaySeconds = 1;

    engine::Ref<engine::Tween> tween;
    engine::Ref<engine::Label> labelDesc;

    void Init(std::string_view text);
    void Open() override;
};
