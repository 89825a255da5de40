#pragma once
// The base of every popup. A popup is made from its template by a UIManager opener, filled by its Init at once, and
// on its first frame takes its depth band on the popup stack, puts its Close on the back-key stack and its Refresh on
// the refresh broadcast, then opens. Closing takes all of that back and destroys the popup.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Panel;
}

class BasePopup : public engine::Component {
public:
    enum class STATE { CREATE = 0, OPENED = 1, CLOSE = 2 };

    STATE state = STATE::CREATE;
    engine::Ref<engine::Panel> panel;
    std::vector<engine::Ref<engine::Panel>> panelList;
    bool isAddDepth = true;

    virtual void SetState(STATE s);
    virtual void Create();
    virtual void Open() = 0;
    virtual void Refresh() {}
    virtual void Close();

    /// Whether Create took a place on the popup stack (and so gives it back on closing).
    bool TookStackPlace() const { return tookStackPlace_; }

protected:
    void Start() override;
    /// Takes the popup off the back-key stack and the refresh broadcast and destroys it, without any extra action.
    void BaseClose();
    /// Puts the popup on the back-key stack and the refresh broadcast (Create does this).
    void Register();

private:
    bool tookStackPlace_ = false;
    int refreshHandler_ = 0;
    bool registered_ = false;
};
