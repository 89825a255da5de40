/*
 * Keeps one fitted layout of a string and draws from it until something it was made from changes.
 * Fitted() holds the cache: SetText and OnResize mark it dirty, while StyleChanged compares the
 * public fields, which can be written without notice, with copies taken at the last layout. Settle
 * and Fill both go through Fitted(), so the layout is done once, whichever comes first.
 */
#include "platform/ui/label.h"

#include <glm/vec3.hpp>

#include "platform/ui/markup.h"

namespace engine {
namespace {

bool SameStyle(const TextStyle& a, const TextStyle& b) {
    return a.size == b.size && a.bold == b.bold && a.lineSpacing == b.lineSpacing &&
           a.characterSpacing == b.characterSpacing && a.hAlign == b.hAlign && a.vAlign == b.vAlign &&
           a.outline == b.outline && a.outlineColor == b.outlineColor && a.gradient == b.gradient &&
           a.gradientTop == b.gradientTop && a.gradientBottom == b.gradientBottom && a.shadow == b.shadow &&
           a.shadowColor == b.shadowColor;
}

}  // namespace

LayoutFunction& Label::Layouter() {
    static LayoutFunction layouter = [](const std::vector<TextRun>& runs, const TextStyle& style, float w, float h) {
        return Text::Layout(runs, style, w, h);
    };
    return layouter;
}

void Label::SetText(std::string_view text) {
    if (text == text_) return;
    text_ = text;
    dirty_ = true;
}

// Size is not compared here, so a new size reaches the layout only through OnResize.
bool Label::StyleChanged() const {
    return !SameStyle(style, laidStyle_) || !(color == laidColor_) || overflow != laidOverflow_ ||
           maxLines != laidMaxLines_;
}

const FittedText& Label::Fitted() {
    if (!dirty_ && !StyleChanged()) return fitted_;
    // Alpha is left out of the runs, since Fill multiplies color.a in when it draws.
    Color base = color.WithAlpha(1);
    std::vector<TextRun> runs = markup ? ParseMarkup(text_, base) : std::vector<TextRun>{{text_, base}};
    fitted_ = FitText(runs, style, size, overflow, maxLines, Layouter());
    ++layouts_;
    laidStyle_ = style;
    laidColor_ = color;
    laidOverflow_ = overflow;
    laidMaxLines_ = maxLines;
    dirty_ = false;
    // A resizing label takes the text's size; that must not count as a change that calls for another layout.
    if (fitted_.box != size) {
        size = fitted_.box;
    }
    return fitted_;
}

void Label::Settle() {
    if (!text_.empty()) Fitted();
}

void Label::Fill(WidgetCanvas& canvas) {
    if (text_.empty()) return;
    // Comes before LocalRect and the use of size below, because fitting may change the size.
    const FittedText& f = Fitted();
    glm::vec2 unit = GetObject().LossyScale();
    Rect r = LocalRect();
    glm::vec3 topLeft = GetObject().WorldMatrix() * glm::vec3(r.Left(), r.Top(), 1);
    float turn = 0;
    // Rotations add up along the parents: 10 on the label and 20 on its parent give 30.
    for (const Object* o = &GetObject(); o; o = o->Parent())
        turn += o->localRotation;
    Text::Draw(canvas.list, f.layout, f.style, {topLeft.x, topLeft.y}, unit, size, canvas.alpha * color.a, canvas.order,
               canvas.clip, turn);
}

}  // namespace engine
