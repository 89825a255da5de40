/*
 * Builds the item cell and the scrolling strip that holds such cells, and looks up texts by id.
 * MakeItemCell gathers the sprites of a cell into its ScrollItem, through which screen code
 * selects and updates it. MakeItemStrip puts a Grid inside a ScrollView as the place for the
 * cells.
 */
#include "screens/inventory/inventory_layout.h"

#include "foundation/text/localization_manager.h"
#include "foundation/ui/scroll_item.h"
#include "platform/core/object.h"
#include "platform/ui/button.h"
#include "platform/ui/grid.h"
#include "platform/ui/kit.h"
#include "platform/ui/kit_sprites.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/theme.h"
#include "platform/ui/ui_sprite.h"

namespace inventory_layout {

namespace {

constexpr float kMissingShade = 0.55f;

}  // namespace

std::string Text(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

engine::Object* MakeItemCell(engine::Object* parent, float size) {
    engine::Object* frame = engine::kit::MakeIconFrame(parent, "Cell", engine::kit_sprites::kIconFrame, "", size);
    auto* cell = frame->AddComponent<ScrollItem>();
    auto* frameSprite = frame->GetComponent<engine::UISprite>();
    // The frame takes the touches for the Button added to the same object.
    frameSprite->touchable = true;
    frame->AddComponent<engine::Button>()->pressedTint = engine::Color{0.9f, 0.9f, 0.9f, 1};
    cell->iconLine = frameSprite->GetRef<engine::UISprite>();
    engine::Object* icon = frame->FindChild("Icon");
    cell->icon = icon->GetComponent<engine::UISprite>()->GetRef<engine::UISprite>();
    // What is not owned yet sits under a shade, so the owned gear stands out in the strip.
    engine::Object* shade =
        engine::kit::MakeSprite(icon, "Missing", engine::kit_sprites::kDim, glm::vec2(size * 0.86f));
    auto* shadeSprite = shade->GetComponent<engine::UISprite>();
    // Black at 55 percent opacity; at 86 percent of the cell's size it darkens the picture and
    // leaves the frame's rim uncovered.
    shadeSprite->color = engine::Color{0, 0, 0, kMissingShade};
    cell->iconDisable = shadeSprite->GetRef<engine::UISprite>();
    cell->select = frame->FindChild("Select")->GetRef();
    return frame;
}

engine::Object* MakeItemStrip(engine::Object* parent, glm::vec2 size, float cell, int depth) {
    engine::Object* strip = engine::kit::MakeScrollList(parent, "List", size, depth);
    strip->GetComponent<engine::ScrollView>()->movement = engine::ScrollView::Movement::Horizontal;
    engine::Object* cells = engine::Object::Create("Cells", strip);
    // Moves the grid's origin half a cell in from the left edge: for a strip 592 wide with cells
    // of 116 it is at -296 + 58 = -238.
    cells->localPosition.x = -size.x * 0.5f + cell * 0.5f;
    auto* grid = cells->AddComponent<engine::Grid>();
    grid->cellSize = {cell, cell};
    return strip;
}

}  // namespace inventory_layout
