#include "screens/character/character_item_layout.h"

#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/ui/kit.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/character/character_item.h"

namespace {

/// How tall a standing figure is in its rig's own units, head to heel.
constexpr float kFigureRigHeight = 120;
/// The share of the well's height the figure fills.
constexpr float kFigureShare = 0.78f;
/// The floor line, as a share of the well's height below its centre.
constexpr float kFloorShare = 0.38f;

engine::Ref<engine::SkeletonAnimation> MakeRig(engine::Object* figure, const char* name) {
    engine::Object* o = engine::Object::Create(name, figure);
    auto* rig = o->AddComponent<engine::SkeletonAnimation>();
    rig->unscaledTime = true;
    return rig->GetRef<engine::SkeletonAnimation>();
}

}  // namespace

CharacterItem* BuildCharacterPreview(engine::Object* parent, std::string_view name, glm::vec2 size) {
    engine::Object* well = engine::kit::MakeWell(parent, name, size);
    engine::Object* figure = engine::Object::Create("Figure", well);
    const float scale = size.y * kFigureShare / kFigureRigHeight;
    figure->localPosition = {0, -size.y * kFloorShare, 0};
    figure->localScale = {scale, scale, 1};
    auto* item = well->AddComponent<CharacterItem>();
    item->background = well->GetComponent<engine::UISprite>()->GetRef<engine::Widget>();
    item->skeletonBack = MakeRig(figure, "Back");
    item->skeletonWeapon = MakeRig(figure, "Weapon");
    item->skeletonCharacter = MakeRig(figure, "Body");
    item->skeletonShield = MakeRig(figure, "Shield");
    return item;
}
