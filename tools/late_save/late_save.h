#pragma once
// A late game made from the shipped tables: every item of every list owned at its top level, both characters at
// their top level, every skill and artifact at its top, the rune bags full, every dungeon far in, a high stage and
// deep pockets. The result is a cloud save text, which a new run takes as its store.

#include <string>

namespace late_save {

/// The cloud save text of the late game; `contentDir` holds table/. Empty, with `error` set, when it cannot be made.
std::string MakeLateSave(const std::string& contentDir, std::string& error);

}  // namespace late_save
