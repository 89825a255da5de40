#pragma once
// Interface texts of the character screens.

enum CharacterText : int {
    Text_Character_Range = 101605,
};
