#pragma once
// The spirit's dressing popup and its list cell.

namespace engine {
class Object;
}

inline constexpr const char* kSpiritItemCell = "Prefabs/Character/ScrollItem";

engine::Object* BuildCharacterPopup(engine::Object* parent);
engine::Object* BuildSpiritItemCell(engine::Object* parent);
