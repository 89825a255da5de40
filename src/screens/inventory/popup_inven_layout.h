#pragma once
// The inventory popup's template, "Prefabs/Popups/Panel_Inven".

void RegisterInvenTemplate();
