/*
 * Shows one item in a list cell: its icon, grade frame, picture, shadow and outline, with a black
 * silhouette for an item not owned. Init stores the item, draws it through UpdateSprite and ties
 * the world picture's render queue to the outline's. UpdateSprite reads ownership and grade
 * afresh, so it can be called again when they change; without an item it falls back to Clear. Each
 * part is optional and skipped when absent.
 */
#include "foundation/ui/scroll_item.h"

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "platform/core/object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/ui/ui_sprite.h"

namespace {

/// The owned picture in colour, the missing one as a black silhouette.
engine::Color OwnedTint(bool owned) {
    return owned ? engine::Color::White() : engine::Color::Black();
}

// The size is fitted after the sprite is set, since it depends on the new picture. The
// SpriteRenderer overload has no such step.
void ShowPicture(engine::UISprite* s, const std::string& name, engine::Color tint) {
    if (!s) return;
    s->SetSprite(name);
    s->color = tint;
    s->MakePixelPerfect();
}

void ShowPicture(engine::SpriteRenderer* r, const std::string& name, engine::Color tint) {
    if (!r) return;
    r->SetSprite(name);
    r->color = tint;
}

}  // namespace

// The item is kept as a pointer and must outlive its use here. A null item empties the cell but
// leaves kind and category at their last values.
void ScrollItem::Init(const ItemData* item) {
    data = item;
    if (data) {
        kind = data->type;
        category = data->category;
    }
    UpdateSprite();
    auto* line = spriteLine.TryGet();
    // The hook needs both the outline, which reports the order, and the world picture, which takes
    // it over.
    if (!line || !spriteRenderer) return;
    // The world picture sorts with the panel it sits in: it follows the queue its outline is drawn at.
    if (outlineHook_) line->onDrawn.Remove(outlineHook_);
    // The old hook is removed first, so a cell that is initialised again for another item keeps a
    // single one. The picture is looked up at each draw, so it may be gone by then.
    outlineHook_ = line->onDrawn.Add(*this, [this](int order) {
        if (auto* r = spriteRenderer.TryGet()) r->renderQueue = order;
    });
}

void ScrollItem::UpdateSprite() {
    if (!data) {
        Clear();
        return;
    }
    const std::string picture = ResourceManager::GetTexturePath(*data) + data->imageName;
    // An item without an icon of its own shows its full image name instead.
    if (auto* i = icon.TryGet()) i->SetSprite(data->iconName.empty() ? data->imageName : data->iconName);
    if (auto* frame = iconLine.TryGet()) {
        const GradeData* grade = DataManager::grade.Find(data->grade);
        // A grade missing from the table gets the empty frame.
        frame->SetSprite(grade ? grade->icon_file_name : kEmptyFrame);
    }
    const bool owned = DataManager::inven.isHaveItem(*data);
    if (auto* mark = iconDisable.TryGet()) mark->GetObject().SetActive(!owned);
    ShowPicture(spriteRenderer.TryGet(), picture, OwnedTint(owned));
    ShowPicture(sprite.TryGet(), picture, OwnedTint(owned));
    // Shadows are drawn untinted whether or not the item is owned; only the two main pictures turn
    // black.
    ShowPicture(shadowRenderer.TryGet(), picture, engine::Color::White());
    ShowPicture(shadow.TryGet(), picture, engine::Color::White());
    ShowPicture(spriteLine.TryGet(), picture + kLineSuffix, ResourceManager::GetGradeColor(data->grade));
}

// Clear leaves the tints alone, as ShowPicture sets the colour anew with the next picture.
void ScrollItem::Clear() {
    if (auto* i = icon.TryGet()) i->SetSprite(kEmptyIcon);
    if (auto* frame = iconLine.TryGet()) frame->SetSprite(kEmptyFrame);
    for (auto* r : {spriteRenderer.TryGet(), shadowRenderer.TryGet()})
        if (r) r->sprite = nullptr;
    for (auto* s : {sprite.TryGet(), shadow.TryGet(), spriteLine.TryGet()})
        if (s) s->SetSprite("");
}

void ScrollItem::Select(bool isSelect) {
    if (auto* mark = select.TryGet()) mark->SetActive(isSelect);
}
