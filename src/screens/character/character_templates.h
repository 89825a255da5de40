#pragma once
// Registers the character screens' popup templates.

void RegisterCharacterTemplates();
