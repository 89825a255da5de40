#include "forge_battle/forge/popup_layouts.h"
#include "forge_battle/forge/random_object.h"
#include "foundation/startup/game_layers.h"
#include "platform/core/object.h"
#include "platform/physics/collider.h"
#include "platform/ui/kit_parts.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr float kSize = 60;
/// The tap takes a little more than the picture, so a moving finger still finds it.
constexpr float kTouchRadius = 38;

}  // namespace

engine::Object* BuildRandomObject(engine::Object* parent) {
    engine::Object* root = engine::kit::parts::Node(parent, "RandomObject");
    root->layer = kLayerRandomObject;
    auto* picture = engine::kit::parts::Sprite(root, "gold_bag_small", {kSize, kSize}, 0);
    root->AddComponent<engine::CircleCollider>()->radius = kTouchRadius;
    auto* thrown = root->AddComponent<RandomObject>();
    thrown->sprite = picture->GetRef<engine::UISprite>();
    return root;
}
