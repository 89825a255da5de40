#pragma once
// The templates of the shared popups: the message box and the toast.

void RegisterSharedPopupTemplates();
