#pragma once
// The shape the skill and artifact tabs share: a backdrop over the town's tab area, a row of page buttons along its
// top and lists of rows below them that make widgets only for the rows in view.

#include <string_view>

#include "foundation/text/ui_text_key.h"

namespace engine {
class Object;
class RecycledList;
class Toggle;
}  // namespace engine

namespace tab_layout {

/// The tab's height, and the top of what lies under its page buttons (in the tab's own units, origin in the middle).
float Height();
float BelowPages();
/// The width of a list row.
inline constexpr float kRowWidth = 612;

/// The tab's root over the tab area: a panel at the tabs' depth with its backdrop; switched off.
engine::Object* MakeTabRoot(engine::Object* area, std::string_view name);
/// Page button `index` of `count` along the top, labelled with a text id.
engine::Toggle* MakePage(engine::Object* tab, std::string_view name, std::string_view icon, int textId, int index,
                         int count, int group);
/// A list window from `top` down to the tab's bottom whose rows are copies of a row template.
engine::RecycledList* MakeRowList(engine::Object* tab, std::string_view name, float top, std::string_view rowTemplate);
/// A mark that points at the row the current mission asks for (hidden; the tab moves it onto the row).
engine::Object* MakeMissionMark(engine::Object* tab);

}  // namespace tab_layout
