#pragma once
// The templates of the rune enchant and sell popups.

void RegisterRuneTemplates();
