#pragma once
// The rune inventory's template, "Prefabs/Popups/Panel_InvenRune".

void RegisterInvenRuneTemplate();
