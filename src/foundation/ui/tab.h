#pragma once
// The base of the town's tabs. A tab opens once the saved data is loaded and from then on stays on the refresh
// broadcast, shown or hidden; showing and hiding it sets its tab button's toggle.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Panel;
class Toggle;
}  // namespace engine

class Tab : public engine::Component {
public:
    engine::Ref<engine::Panel> panel;
    std::vector<engine::Ref<engine::Panel>> panelList;
    engine::Ref<engine::Toggle> toggle;

    virtual void Open() = 0;
    virtual void Refresh() = 0;
    bool Opened() const { return opened_; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend struct TabLoading;
    bool opened_ = false;
};
