#pragma once
// What each level of the divine blessing gives, the levels reached marked as applying.

#include <string>

#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
}

class PopupDivineBlessStat : public BasePopup {
public:
    static constexpr const char* kName = "Panel_DivineBlessStat";

    engine::Ref<engine::Label> stat;

    void Open() override;
    /// One line per blessing row with a skill; reached rows are marked as applying.
    static std::string StatText();
};
