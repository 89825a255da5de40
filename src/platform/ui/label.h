#pragma once
// A widget of text: colour markup, outline, gradient, shadow, wrapping within its width (CJK text breaks between
// characters) and an overflow rule. Setting the text it already shows costs one comparison; the layout is redone only
// when the text, the size or the style changed.

#include <string>
#include <string_view>

#include "platform/graphics/text.h"
#include "platform/ui/label_fit.h"
#include "platform/ui/widget.h"

namespace engine {

class Label : public Widget {
public:
    TextStyle style;
    Overflow overflow = Overflow::ShrinkContent;
    int maxLines = 0;  ///< 0: as many as fit
    bool markup = true;

    void SetText(std::string_view text);
    const std::string& GetText() const { return text_; }
    /// The fitted layout for the current text, size and style (laid out now if anything changed).
    const FittedText& Fitted();
    /// Size of the printed text in interface units.
    glm::vec2 PrintedSize() { return Fitted().layout.size; }
    /// How many times the text was laid out (for the frame statistics).
    int LayoutCount() const { return layouts_; }

    /// The layout used by every label; tests may put a stand-in here.
    static LayoutFunction& Layouter();

    void Fill(WidgetCanvas& canvas) override;
    void Settle() override;

protected:
    void OnResize() override { dirty_ = true; }

private:
    bool StyleChanged() const;

    std::string text_;
    FittedText fitted_;
    TextStyle laidStyle_;
    Color laidColor_;
    Overflow laidOverflow_ = Overflow::ShrinkContent;
    int laidMaxLines_ = 0;
    bool dirty_ = true;
    int layouts_ = 0;
};

}  // namespace engine
