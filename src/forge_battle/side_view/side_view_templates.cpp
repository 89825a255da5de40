// The side view's templates: the two monster kinds its pools hand out, and the landscapes of its stages, each made
// of the picture's parallax layers: sky, the high band a tall screen shows, clouds, far hills, near hills and a ground
// strip that moves with the field.

#include <string>

#include "forge_battle/side_view/side_enemy.h"
#include "forge_battle/side_view/side_enemy_evolve.h"
#include "forge_battle/side_view/side_scenery.h"
#include "forge_battle/side_view/side_view_layout.h"
#include "foundation/startup/game_layers.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"

namespace {

namespace L = side_view_layout;

template <class T>
engine::Object* BuildMonster(engine::Object* parent, const char* name) {
    engine::Object* root = engine::Object::Create(name, parent);
    root->layer = kLayerEnemy;
    engine::Object* body = engine::Object::Create("Body", root);
    body->layer = kLayerEnemy;
    body->localScale = {-L::kMonsterScaleUnit * 0.25f, L::kMonsterScaleUnit * 0.25f, 1};
    auto* rig = body->AddComponent<engine::SkeletonAnimation>();
    rig->sortingOrder = L::kMonsterOrder;
    // The box sits on the monster itself, where the rules place it; the body only shows it.
    auto* box = root->AddComponent<engine::BoxCollider>();
    auto* monster = root->AddComponent<T>();
    monster->skeleton = rig->GetRef<engine::SkeletonAnimation>();
    monster->collider = box->GetRef<engine::BoxCollider>();
    monster->FitBody(0.25f);
    return root;
}

// Landscape layers: how deep each sits (deeper slides slower) and how it is drawn.
struct Layer {
    const char* suffix;
    float depth;
    bool alwaysMove;
    int order;
    /// How far above the ground the layer's foot stands, in picture pixels.
    float lift = 0;
};
constexpr Layer kSky{"_sky", 20, false, L::kSkyOrder};
/// The clouds float above the far hills' peaks; at the ground they would drift hidden behind them.
constexpr float kCloudLift = 120;
constexpr float kCloudHeight = 150;
/// The high band's lowest pixels hold only its fading tint, so it may sink that far over the low clouds' layer.
constexpr float kHighClearFoot = 40;
/// The high band drifts slower than the low clouds, as the farther of the two; its place follows the screen.
constexpr Layer kHighClouds{"_high", 18, true, L::kHighCloudOrder};
constexpr Layer kSlidingLayers[] = {
    {"_clouds", 16, true, L::kCloudOrder, kCloudLift},
    {"_far", 12, false, L::kFarOrder},
    {"_mid", 4, false, L::kMidOrder},
};

/// The ground tiles move in a parent half as large again as the field, so that their two-thirds pace keeps step
/// with the monsters standing on them.
constexpr float kTileParentScale = 1.5f;
constexpr float kTileScrollPoint = -5;
constexpr float kTileMovePoint = 6.4f;
constexpr int kTileCount = 12;
/// The tiles overlap a little so the wrap never opens a seam.
constexpr float kTileOverlap = 1.01f;
/// The sky reaches from the ground to the top edge of the tallest phones, and a little past the sides.
constexpr float kSkyHeight = 760;
constexpr float kViewWidth = 700;

engine::SpriteRenderer* LayerSprite(engine::Object* parent, const std::string& name, const std::string& sprite,
                                    int order) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->layer = kLayerSideView;
    o->localScale = {L::kUnit, L::kUnit, 1};
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = order;
    return r;
}

engine::SpriteRenderer* AddSliding(engine::Object* map, const std::string& image, const Layer& layer) {
    if (!engine::SpriteLibrary::Find(image + layer.suffix)) return nullptr;
    engine::SpriteRenderer* r = LayerSprite(map, layer.suffix + 1, image + layer.suffix, layer.order);
    r->GetObject().localPosition.y = layer.lift * L::kUnit;
    // A layer covers the view's width whatever the picture's own, repeating as it slides.
    r->drawMode = engine::SpriteDrawMode::Tiled;
    r->size = {kViewWidth * 2, r->sprite->size.y};
    auto* slide = r->GetObject().AddComponent<SideBackground>();
    slide->renderer = r->GetRef<engine::SpriteRenderer>();
    slide->scrollDepth = layer.depth;
    slide->isAlwaysMove = layer.alwaysMove;
    return r;
}

void AddHighClouds(engine::Object* map, const std::string& image) {
    engine::SpriteRenderer* r = AddSliding(map, image, kHighClouds);
    if (!r) return;
    auto* band = r->GetObject().AddComponent<SideSkyBand>();
    band->renderer = r->GetRef<engine::SpriteRenderer>();
    band->height = r->sprite->size.y;
    band->floor = kCloudLift + kCloudHeight - kHighClearFoot;
    band->Check();
}

void AddGround(engine::Object* map, const std::string& image) {
    const engine::SpriteFrame* ground = engine::SpriteLibrary::Find(image + "_ground");
    if (!ground) return;
    engine::Object* tiles = engine::Object::Create("Tiles", map);
    tiles->layer = kLayerSideView;
    tiles->localScale = {kTileParentScale, kTileParentScale, 1};
    const float span = kTileMovePoint - kTileScrollPoint;
    const float step = span / float(kTileCount);
    // The picture is stretched to one step of the row, in the tile parent's units.
    const float stretch = step / (ground->size.x * L::kUnit / kTileParentScale) * kTileOverlap;
    const bool hasNear = engine::SpriteLibrary::Find(image + "_near") != nullptr;
    for (int i = 0; i < kTileCount; ++i) {
        engine::Object* tile = engine::Object::Create("Tile", tiles);
        tile->layer = kLayerSideView;
        tile->localPosition = {kTileScrollPoint + step * (float(i) + 0.5f), 0, 0};
        engine::SpriteRenderer* g = LayerSprite(tile, "Ground", image + "_ground", L::kGroundOrder);
        g->GetObject().localScale = {L::kUnit / kTileParentScale * stretch, L::kUnit / kTileParentScale, 1};
        if (hasNear) {
            engine::SpriteRenderer* n = LayerSprite(tile, "Near", image + "_near", L::kNearOrder);
            n->GetObject().localScale = g->GetObject().localScale;
        }
        auto* wrap = tile->AddComponent<SideTile>();
        wrap->ScrollPointX = kTileScrollPoint;
        wrap->MovePointX = kTileMovePoint;
    }
}

engine::Object* BuildMap(engine::Object* parent, const std::string& image) {
    engine::Object* map = engine::Object::Create(image, parent);
    map->layer = kLayerSideView;
    if (engine::SpriteLibrary::Find(image + kSky.suffix)) {
        engine::SpriteRenderer* sky = LayerSprite(map, "sky", image + kSky.suffix, kSky.order);
        sky->size = {kViewWidth * 2, kSkyHeight};
    }
    AddHighClouds(map, image);
    for (const Layer& layer : kSlidingLayers)
        AddSliding(map, image, layer);
    AddGround(map, image);
    return map;
}

}  // namespace

void RegisterSideViewTemplates() {
    engine::Templates::Register("Prefabs/SideView/Enemy",
                                [](engine::Object* parent) { return BuildMonster<SideEnemy>(parent, "Enemy"); });
    engine::Templates::Register("Prefabs/SideView/EnemyEvolve", [](engine::Object* parent) {
        return BuildMonster<SideEnemyEvolve>(parent, "EnemyEvolve");
    });
}

void EnsureMapTemplate(const char* mapPath, const std::string& image) {
    const std::string path = mapPath + image;
    if (engine::Templates::Has(path)) return;
    engine::Templates::Register(path, [image](engine::Object* parent) { return BuildMap(parent, image); });
}
