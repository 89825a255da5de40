#pragma once
// The item texts the delivery and crafting rows share.

#include <string>

class ItemData;

namespace item_text {

/// The item's name in the language of the game.
std::string Name(const ItemData& item);
/// "Lv.3 [Max Lv.10]" in the level colours.
std::string Level(const ItemData& item);
/// Experience towards the next level in thousandths, 0 when nothing is needed.
float ExpBar(const ItemData& item);
/// The localized text of an id, or empty.
const std::string& Text(int id);

}  // namespace item_text
