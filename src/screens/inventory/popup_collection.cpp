/*
 * Opens the item panel with no chosen item and a change callback that does nothing, and forwards
 * refreshes to it.
 */
#include "screens/inventory/popup_collection.h"

#include "platform/ui/panel.h"
#include "screens/inventory/info_item.h"

void PopupCollection::Open() {
    if (auto* tabs = TabPanel.TryGet(); tabs && panel) tabs->depth = panel->depth + 1;
    if (auto* info = infoItem.TryGet()) info->Init({[] {}}, nullptr);
}

void PopupCollection::Refresh() {
    if (auto* info = infoItem.TryGet()) info->InfoUpdate();
}
