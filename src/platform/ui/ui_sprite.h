#pragma once
// A widget that draws a sprite from the sprite library: simple, nine-slice, tiled or filled, optionally grey or
// flipped. The frame is looked up once per name change.

#include <string>
#include <string_view>

#include "platform/ui/widget_mesh.h"
#include "platform/ui/widget.h"

namespace engine {

struct SpriteFrame;

class UISprite : public Widget {
public:
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Horizontal;
    float fillAmount = 1;
    bool invertFill = false;
    bool fillCenter = true;
    bool grey = false;
    Flip flip = Flip::None;

    void SetSprite(std::string_view name);
    const std::string& SpriteName() const { return name_; }
    /// The library's frame, or null when the name is empty or unknown (then nothing is drawn).
    const SpriteFrame* Frame() const { return frame_; }
    /// Sizes the widget to the frame's own size.
    void MakePixelPerfect();

    void Fill(WidgetCanvas& canvas) override;
    bool FadesEdges() const override { return true; }

private:
    std::string name_;
    const SpriteFrame* frame_ = nullptr;
    WidgetMesh mesh_;  // reused between frames
};

}  // namespace engine
