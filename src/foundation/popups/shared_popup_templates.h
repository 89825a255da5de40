#pragma once
// The templates of the shared popups: the message box, the toast and the choice popup.

void RegisterSharedPopupTemplates();
