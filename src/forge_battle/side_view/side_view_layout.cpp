/*
 * Assembles the side view in code: its camera, the world object that carries the manager, the
 * hero, the spirit and the dungeon banner, and last the interface. BuildSideView() fixes the
 * order, because later steps use what earlier ones store: the world's scaler needs the camera, the
 * builders write into the manager, and the interface binds its plates to the hero. Camera, world
 * and interface are each added to the town's townObjects list.
 */
#include "forge_battle/side_view/side_view_layout.h"

#include "forge_battle/effects/game_camera.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/spirit.h"
#include "forge_battle/side_view/side_scenery.h"
#include "forge_battle/side_view/side_view_hud_layout.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "forge_battle/town/town_manager.h"
#include "foundation/startup/game_layers.h"
#include "foundation/ui/scaler.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/layers.h"
#include "platform/ui/ui_root.h"

namespace {

namespace L = side_view_layout;

/// Draws after the forge's world (if any) and before the interface, which draws over the side view.
constexpr int kSideCameraDepth = 5;
/// Behind the landscape: the forge's dark wood, as the interface had it.
constexpr engine::Color kBackdrop = engine::Color::Rgba8(0x2A, 0x1B, 0x18);
/// The hero's rig is drawn a little larger than its own units.
constexpr float kHeroRigScale = 0.85f;
constexpr glm::vec2 kHeroBox{0.22f, 0.3f};
// Half the height of the box, so it stands on the hero's origin: from 0 to 0.3 upwards and 0.11 to
// each side. A change in height needs a matching change here.
constexpr glm::vec2 kHeroBoxOffset{0, 0.15f};
constexpr glm::vec3 kSpiritPlace{-0.5f, 0.2f, 0};
constexpr glm::vec3 kLevelUpPlace{0, 0.12f, 0};
/// The dungeon-entry banner stands in the middle of the view.
constexpr glm::vec3 kEntryPlace{0, 0.45f, 0};

// Sets the layer by hand because the side camera picks what it draws by layer; an object on a
// layer outside its mask would not appear.
engine::Object* MakeLayer(engine::Object* parent, const char* name, int layer) {
    engine::Object* o = engine::Object::Create(name, parent);
    o->layer = layer;
    return o;
}

// The rig takes its parent's layer, so the hero's parts end up on the hero layer and the spirit's
// on the side view's. No skeleton data is set here; the rig is only placed, scaled and ordered.
engine::SkeletonAnimation* MakeRig(engine::Object* parent, const char* name, float scale, int order) {
    engine::Object* o = MakeLayer(parent, name, parent->layer);
    o->localScale = {scale, scale, 1};
    auto* rig = o->AddComponent<engine::SkeletonAnimation>();
    rig->sortingOrder = order;
    return rig;
}

SideCharacter* BuildHero(engine::Object* world, SideViewManager& manager) {
    engine::Object* hero = MakeLayer(world, "Character", kLayerHero);
    hero->localPosition = {L::kHeroX, 0, 0};
    auto* box = hero->AddComponent<engine::BoxCollider>();
    box->size = kHeroBox;
    box->offset = kHeroBoxOffset;
    const float scale = L::kUnit * kHeroRigScale;
    // Back to front: the cape, the body, the shield on the near arm, the weapon in front.
    engine::SkeletonAnimation* back = MakeRig(hero, "Back", scale, L::kHeroOrder);
    engine::SkeletonAnimation* body = MakeRig(hero, "Body", scale, L::kHeroOrder + 1);
    engine::SkeletonAnimation* shield = MakeRig(hero, "Shield", scale, L::kHeroOrder + 2);
    engine::SkeletonAnimation* weapon = MakeRig(hero, "Weapon", scale, L::kHeroOrder + 3);
    engine::Object* levelup = MakeLayer(hero, "LevelUp", kLayerSideView);
    levelup->localScale = {L::kUnit, L::kUnit, 1};
    levelup->localPosition = kLevelUpPlace;
    auto* glow = levelup->AddComponent<engine::SpriteRenderer>();
    // Two above the weapon at +3, so the glow covers the whole hero.
    glow->sortingOrder = L::kHeroOrder + 5;
    glow->additive = true;
    levelup->SetActive(false);

    auto* character = hero->AddComponent<SideCharacter>();
    character->skeleton = body->GetRef<engine::SkeletonAnimation>();
    character->back = back->GetRef<engine::SkeletonAnimation>();
    character->shield = shield->GetRef<engine::SkeletonAnimation>();
    character->weapon = weapon->GetRef<engine::SkeletonAnimation>();
    character->collider = box->GetRef<engine::BoxCollider>();
    character->levelupEffect = levelup->GetRef();
    // BuildSideViewHud() reads this reference to bind the plates, so the hero has to be built
    // before the interface.
    manager.character = character->GetRef<SideCharacter>();
    return character;
}

void BuildSpiritPlace(engine::Object* world, SideViewManager& manager) {
    engine::Object* spirit = MakeLayer(world, "Spirit", kLayerSideView);
    spirit->localPosition = kSpiritPlace;
    // One below the hero's backmost part, so the spirit passes behind him where they overlap.
    engine::SkeletonAnimation* body = MakeRig(spirit, "Body", L::kUnit, L::kHeroOrder - 1);
    manager.spiritObject = spirit->GetRef();
    auto* companion = spirit->AddComponent<SideSpirit>();
    companion->skeleton = body->GetRef<engine::SkeletonAnimation>();
    // SideViewManager::UseSkill() casts through this reference; while it is empty, the skill
    // buttons do nothing for an unlocked skill.
    manager.spirit = companion->GetRef<SideSpirit>();
}

void BuildEntryBanner(engine::Object* world, SideViewManager& manager) {
    engine::SkeletonAnimation* entry = MakeRig(world, "DungeonStart", L::kUnit, L::kEntryOrder);
    entry->GetObject().localPosition = kEntryPlace;
    // Hidden until a dungeon entry needs it; the manager holds the rig and reaches the object
    // through it.
    entry->GetObject().SetActive(false);
    manager.dungeonStart = entry->GetRef<engine::SkeletonAnimation>();
}

engine::Camera* BuildCamera(TownManager& town) {
    engine::Object* o = engine::Object::Create("SideCamera");
    auto* camera = o->AddComponent<engine::Camera>();
    camera->depth = kSideCameraDepth;
    // Lists every layer this camera draws: the default one and the four of the side view. A new
    // layer for fighters or effects must be added here to be seen.
    camera->cullingMask = engine::Layers::MaskOf(0) | engine::Layers::MaskOf(kLayerSideView) |
                          engine::Layers::MaskOf(kLayerHero) | engine::Layers::MaskOf(kLayerEnemy) |
                          engine::Layers::MaskOf(kLayerChest);
    auto* colour = o->AddComponent<SideCameraColor>();
    colour->camera = camera->GetRef<engine::Camera>();
    colour->solidColor = kBackdrop;
    camera->clear = true;
    // The same colour is also given to SideCameraColor above; setting it on the camera too means
    // the first clear doesn't depend on that component having run.
    camera->background = kBackdrop;
    town.townObjects.push_back(o->GetRef());
    return camera;
}

}  // namespace

SideViewManager* BuildSideView(engine::Object* uiRoot, TownManager& town) {
    engine::Camera* camera = BuildCamera(town);
    // The side camera clears the screen; the interface draws over it without clearing.
    if (auto* root = uiRoot->GetComponent<engine::UIRoot>())
        if (auto* ui = root->camera.TryGet()) ui->clear = false;

    engine::Object* world = engine::Object::Create("SideView");
    world->layer = kLayerSideView;
    auto* scaler = world->AddComponent<GameViewScaler>();
    // The camera must be set before Check(), which is called at once so that the view is fitted
    // before anything is built into it.
    scaler->gameCamera = camera;
    scaler->Check();
    auto* manager = world->AddComponent<SideViewManager>();
    manager->sideCamera = camera->GetRef<engine::Camera>();
    // The GameCamera goes on the camera's own object, not on the world, and the manager keeps it
    // apart from the plain camera in sideCamera.
    auto* rig = camera->GetObject().AddComponent<GameCamera>();
    rig->mainCamera = camera->GetRef<engine::Camera>();
    manager->camera = rig->GetRef<GameCamera>();
    // Map and field start as empty holders on the side view's layer; nothing is put into them
    // during the build.
    manager->map = MakeLayer(world, "Map", kLayerSideView)->GetRef();
    manager->field = MakeLayer(world, "Field", kLayerSideView)->GetRef();
    BuildSpiritPlace(world, *manager);
    BuildHero(world, *manager);
    BuildEntryBanner(world, *manager);
    town.townObjects.push_back(world->GetRef());

    // Comes last, when the manager's hero is in place and the parts of the world are built.
    engine::Object* hud = BuildSideViewHud(uiRoot, *manager);
    town.townObjects.push_back(hud->GetRef());
    return manager;
}
