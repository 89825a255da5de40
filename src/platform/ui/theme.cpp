/*
 * Builds every style afresh and returns it by value, so a caller can change its copy without
 * touching the others; titles, button captions and figures start from one outlined base.
 */
#include "platform/ui/theme.h"

namespace engine::theme {
namespace {

constexpr float kOutlineShare = 0.1f;  // outline width as a share of the text size

TextStyle Outlined(float size) {
    TextStyle s;
    s.size = size;
    s.bold = true;
    // Scales with the text: size 34 gets an outline of 3.4.
    s.outline = size * kOutlineShare;
    s.outlineColor = kOutline;
    return s;
}

}  // namespace

TextStyle Title() {
    TextStyle s = Outlined(kTitleSize);
    s.shadow = 2;
    s.shadowColor = kOutline.WithAlpha(0.6f);
    return s;
}

TextStyle Heading() {
    TextStyle s;
    s.size = kHeadingSize;
    s.bold = true;
    return s;
}

TextStyle ButtonText(float size) {
    return Outlined(size);
}

TextStyle Body() {
    TextStyle s;
    s.size = kBodySize;
    return s;
}

TextStyle Note() {
    TextStyle s;
    s.size = kNoteSize;
    return s;
}

TextStyle Figure(float size) {
    return Outlined(size);
}

}  // namespace engine::theme
