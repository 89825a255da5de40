#pragma once
// A screen with every kit widget on it, in one language, for looking at the kit as a whole (the kit's render test
// draws it in each language and writes the pictures).

#include <array>
#include <string_view>

#include "platform/graphics/text.h"

namespace engine {

class Object;

namespace kit {

struct ShowcaseRow {
    std::string_view title, level, description, note;
};

/// Every text the showcase shows, in one language.
struct ShowcaseTexts {
    std::string_view language;
    FontFace face;
    std::string_view act, buy, cancel, sell, levelUp;
    std::string_view heroHp, enemyHp, stamina, experience;
    std::string_view popupTitle, popupBody, no, yes;
    std::string_view on, off, toast, hint;
    std::array<std::string_view, 8> tabs;
    std::array<std::string_view, 3> pages;
    std::array<ShowcaseRow, 3> rows;
};

/// The showcase's texts in Korean, Japanese, English, simplified and traditional Chinese.
const std::array<ShowcaseTexts, 5>& ShowcaseLanguages();

/// Builds the showcase under `parent` (the interface root) and returns its root.
Object* BuildShowcase(Object* parent, const ShowcaseTexts& texts);

}  // namespace kit
}  // namespace engine
