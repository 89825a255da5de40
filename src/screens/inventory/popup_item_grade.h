#pragma once
// The list of gear grades with the top level of each, in two columns.

#include <string>

#include "foundation/popups/base_popup.h"

namespace engine {
class Label;
}

class PopupItemGrade : public BasePopup {
public:
    static constexpr const char* kName = "Panel_ItemGrade";

    engine::Ref<engine::Label> grade, level;

    void Open() override;
    /// The two columns, one line a grade in table order, with no line break after the last.
    static std::pair<std::string, std::string> Columns();
};
