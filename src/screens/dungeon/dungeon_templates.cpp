/*
 * Registers the enter templates, then the exit templates, in one call.
 */
#include "screens/dungeon/dungeon_templates.h"

void RegisterDungeonTemplates() {
    RegisterDungeonEnterTemplates();
    RegisterDungeonExitTemplates();
}
