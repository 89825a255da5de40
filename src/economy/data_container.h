#pragma once
// The base of the containers that load from the tables and the save and store themselves again.

#include "platform/core/event.h"

class DataContainer {
public:
    virtual ~DataContainer() = default;
    virtual void LoadData() = 0;
    virtual void SaveData() = 0;

    /// Screens listen here; each container says when it raises it.
    engine::Event<> onRefresh;
};
