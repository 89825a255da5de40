#pragma once
// The item panel on its own, with a row of tabs for the gear kinds and arrows to page through each kind.

#include "foundation/popups/base_popup.h"

namespace engine {
class Object;
}
class InfoItem;

class PopupCollection : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Collection";

    engine::Ref<InfoItem> infoItem;
    engine::Ref<engine::Panel> TabPanel;

    void Open() override;
    void Refresh() override;
};
