#pragma once
// The templates of the inventory, the item panels and the stage picker.

void RegisterInventoryTemplates();
