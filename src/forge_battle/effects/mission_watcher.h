#pragma once
// Keeps the mission banner current: it draws once the saved data is loaded, then after every change the
// achievements report, lighting the alarm while a finished mission waits to be claimed.

#include "platform/core/component.h"

class MissionWatcher : public engine::Component {
protected:
    void Start() override;

private:
    void Redraw();
};
