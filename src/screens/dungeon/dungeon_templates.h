#pragma once
// The templates of the dungeon popups.

/// The enter popups of the three dungeon types, the result popups and the damage ladder popup.
void RegisterDungeonTemplates();
/// The enter popups alone, and the result and ladder popups alone.
void RegisterDungeonEnterTemplates();
void RegisterDungeonExitTemplates();
