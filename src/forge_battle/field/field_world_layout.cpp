/*
 * Builds the field's scene under GameManager's object: room, two doors, a light near the front
 * door, the dungeon with its stage, and the spirit, plus a camera of its own. BuildFieldWorld runs
 * the steps and stores references to the results in the manager, which later drives them without
 * searching the scene. The walls, their colliders and the stage's bounds all derive from kRoomMin
 * and kRoomMax. Layers matter as much as places: they decide what the camera draws and which
 * bodies may meet.
 */
#include <initializer_list>
#include <string>

#include "forge_battle/effects/game_camera.h"
#include "forge_battle/field/door.h"
#include "forge_battle/field/dungeon.h"
#include "forge_battle/field/field_figure.h"
#include "forge_battle/field/field_layout.h"
#include "forge_battle/field/field_looks.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/hero.h"
#include "forge_battle/field/stage.h"
#include "forge_battle/forge/frame_cycle.h"
#include "foundation/startup/game_layers.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light_2d.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace field_layout {

namespace {

using engine::Object;

/// Draws after the interface's own background and before the interface.
constexpr int kCameraDepth = 5;
constexpr engine::Color kBackdrop = engine::Color::Rgba8(0x14, 0x10, 0x20);
constexpr float kTile = 64 * kArtScale;
constexpr float kWallThickness = 40;
constexpr glm::vec2 kDoorBox{50, 12};
constexpr engine::Color kDoorGlow = engine::Color::Rgba8(0xFF, 0xD4, 0x60);
constexpr float kDoorGlowRange = 90;
constexpr glm::vec2 kHeroBox{22, 16};
constexpr float kFootLift = 8;
constexpr float kTorchX = 84, kTorchY = 292;
constexpr float kBrazierY = -40;

Object* Make(Object* parent, const char* name, int layer, glm::vec3 at = glm::vec3(0)) {
    Object* o = Object::Create(name, parent);
    o->layer = layer;
    o->localPosition = at;
    return o;
}

/// A picture of the room drawn at its own size on screen.
engine::SpriteRenderer* Picture(Object* parent, const char* name, std::string_view sprite, glm::vec3 at, int order) {
    Object* o = Make(parent, name, parent->layer, at);
    o->localScale = {kArtScale, kArtScale, 1};
    auto* r = o->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    r->sortingOrder = order;
    return r;
}

/// A tiled stretch of a picture over `size` floor units.
engine::SpriteRenderer* Tiled(Object* parent, const char* name, std::string_view sprite, glm::vec2 centre,
                              glm::vec2 size, int order) {
    engine::SpriteRenderer* r = Picture(parent, name, sprite, {centre.x, centre.y, 0}, order);
    r->drawMode = engine::SpriteDrawMode::Tiled;
    // The object is already scaled by kArtScale, so the size is divided by it; at a scale of 2, a
    // stretch of 200 units would be stored as 100.
    r->size = size / kArtScale;
    return r;
}

void Looping(engine::SpriteRenderer* r, const char* prefix, int frames, float seconds) {
    auto* cycle = r->GetObject().AddComponent<FrameCycle>();
    cycle->prefix = prefix;
    cycle->frames = frames;
    cycle->secondsPerFrame = seconds;
}

// Only a collider: the wall's picture is drawn separately in BuildRoom, so moving one means moving
// the other.
void Wall(Object* room, const char* name, glm::vec2 centre, glm::vec2 size) {
    Object* o = Make(room, name, kLayerField, {centre.x, centre.y, 0});
    o->AddComponent<engine::BoxCollider>()->size = size;
}

/// The floor, its walls with their colliders, and the dressing along the walls.
void BuildRoom(Object* field) {
    Object* room = Make(field, "Room", kLayerField);
    const glm::vec2 span = kRoomMax - kRoomMin;
    const glm::vec2 middle = (kRoomMax + kRoomMin) * 0.5f;
    // One extra tile on every side carries the floor on past the room's edges.
    Tiled(room, "Floor", "dungeon_floor_0", middle, span + glm::vec2(kTile * 2), kFloorOrder);
    // A few worn and mossy tiles break the pattern.
    const glm::vec2 worn[] = {{-64, 140}, {38, 64}, {-90, -26}, {77, -120}, {-26, -180}, {90, 190}};
    // Even entries take dungeon_floor_2 and odd ones dungeon_floor_1; they sit one order above the
    // floor, which could otherwise cover them.
    for (size_t i = 0; i < std::size(worn); ++i)
        Picture(room, "Tile", i % 2 ? "dungeon_floor_1" : "dungeon_floor_2", {worn[i].x, worn[i].y, 0},
                kFloorOrder + 1);

    Picture(room, "TopWall", "dungeon_wall", {0, kRoomMax.y, 0}, kWallOrder);
    // Both sides are mirrored from kRoomMax.x, not read from kRoomMin.x, so the pictures line up
    // with the left collider only while the room is centred on x = 0. The half-tile shift puts a
    // wall's inner edge exactly on the room's edge.
    for (float side : {-1.0f, 1.0f}) {
        Tiled(room, side < 0 ? "LeftWall" : "RightWall", "dungeon_wall_side",
              {side * (kRoomMax.x + kTile * 0.5f), middle.y}, {kTile, span.y + kTile * 4}, kWallOrder + 1);
        engine::SpriteRenderer* torch = Picture(room, "Torch", "torch_0", {side * kTorchX, kTorchY, 0}, kWallOrder + 2);
        Looping(torch, "torch_", 4, 0.12f);
        engine::SpriteRenderer* brazier =
            Picture(room, "Brazier", "brazier_0", {side * (kRoomMax.x - 10), kBrazierY, 0}, kPropOrder);
        Looping(brazier, "brazier_", 4, 0.1f);
    }
    // Two tiles high and centred one tile below kRoomMin.y, so its top edge lies on the room's
    // lower edge.
    Tiled(room, "BottomWall", "dungeon_wall_side", {0, kRoomMin.y - kTile}, {span.x + kTile * 2, kTile * 2},
          kWallOrder + 1);

    struct Prop {
        const char* sprite;
        glm::vec2 at;
    };
    // Props are pictures without colliders, so nothing is stopped by them, and their places are
    // fixed numbers that do not follow a change of the room's size.
    const Prop props[] = {{"dungeon_barrel", {-98, 214}},      {"dungeon_pot", {-82, 206}},
                          {"dungeon_pot", {98, -196}},         {"dungeon_bones", {70, 206}},
                          {"dungeon_mushrooms", {-100, -150}}, {"dungeon_rubble", {100, 96}},
                          {"dungeon_rubble", {-96, 40}},       {"dungeon_mushrooms", {102, -60}}};
    for (const Prop& p : props)
        Picture(room, "Prop", p.sprite, {p.at.x, p.at.y, 0}, kPropOrder);

    // Each box is centred half a thickness outside the room, so its inner face lies on the edge:
    // for an edge at 250 the top wall would cover 250 to 290. The top and bottom boxes run 40
    // further at both ends and close the corners that the side boxes leave open.
    Wall(room, "WallTop", {0, kRoomMax.y + kWallThickness * 0.5f}, {span.x + kWallThickness * 2, kWallThickness});
    Wall(room, "WallBottom", {0, kRoomMin.y - kWallThickness * 0.5f}, {span.x + kWallThickness * 2, kWallThickness});
    Wall(room, "WallLeft", {kRoomMin.x - kWallThickness * 0.5f, middle.y}, {kWallThickness, span.y});
    Wall(room, "WallRight", {kRoomMax.x + kWallThickness * 0.5f, middle.y}, {kWallThickness, span.y});
}

/// A door in a wall: its picture stepping through its opening frames and the box the spirit walks into, just
/// inside the room.
Door* BuildDoor(Object* field, const char* name, const char* frames, float wallY, float inward) {
    Object* o = Make(field, name, kLayerDoor, {0, wallY, 0});
    engine::SpriteRenderer* picture = Picture(o, "Picture", std::string(frames) + "0", glm::vec3(0), kDoorOrder);
    // The picture inherited the door layer; moving it to the field layer leaves just the collider
    // on the layer whose collisions are filtered.
    picture->GetObject().layer = kLayerField;
    auto* leaves = picture->GetObject().AddComponent<DoorSprite>();
    leaves->sprite = picture->GetRef<engine::SpriteRenderer>();
    leaves->prefix = frames;
    leaves->frames = 4;
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = kDoorBox;
    // Half the box height inward makes the box start at the wall line: with inward -1 it covers
    // the 12 units below wallY, with 1 the 12 above.
    box->offset = {0, inward * kDoorBox.y * 0.5f};
    auto* door = o->AddComponent<Door>();
    door->sprites.push_back(leaves->GetRef<DoorSprite>());
    door->collider = box->GetRef<engine::Collider>();
    return door;
}

engine::SkeletonAnimation* Rig(Object* parent, const char* name, const char* rig) {
    Object* o = Make(parent, name, parent->layer);
    o->localScale = {kArtScale, kArtScale, 1};
    auto* r = o->AddComponent<engine::SkeletonAnimation>();
    r->SetSkeletonName(rig);
    return r;
}

Hero* BuildHero(Object* field) {
    Object* o = Make(field, "Hero", kLayerHero, {0, 175, 0});
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = kHeroBox;
    // Raised by half its height of 16, the box stands on the spirit's origin instead of being
    // centred on it.
    box->offset = {0, kFootLift};
    o->AddComponent<engine::Rigidbody>();
    engine::SpriteRenderer* shadow = Picture(o, "Shadow", "field_shadow", glm::vec3(0), 0);
    // Back to front: the gear the spirit holds away from the viewer, its body, the gear it holds before it.
    engine::SkeletonAnimation* weapon = Rig(o, "Weapon", "spirit_weapon");
    engine::SkeletonAnimation* body = Rig(o, "Body", "spirit_wisp");
    engine::SkeletonAnimation* shield = Rig(o, "Shield", "spirit_shield");
    auto* figure = o->AddComponent<FieldFigure>();
    figure->clips = field_looks::SpiritClips();
    figure->rigs = {body->GetRef<engine::SkeletonAnimation>(), weapon->GetRef<engine::SkeletonAnimation>(),
                    shield->GetRef<engine::SkeletonAnimation>()};
    auto* hero = o->AddComponent<Hero>();
    hero->sprite = body->GetRef<engine::SkeletonAnimation>();
    hero->shadow = shadow->GetRef<engine::SpriteRenderer>();
    hero->weaponSprite = weapon->GetRef<engine::SkeletonAnimation>();
    hero->shieldSprite = shield->GetRef<engine::SkeletonAnimation>();
    hero->animator = figure->GetRef<FieldFigure>();
    hero->rigidbody = o->GetComponent<engine::Rigidbody>()->GetRef<engine::Rigidbody>();
    hero->collider = box->GetRef<engine::BoxCollider>();
    return hero;
}

GameCamera* BuildCamera(GameManager& game) {
    Object* o = Object::Create("FieldCamera");
    auto* camera = o->AddComponent<engine::Camera>();
    camera->depth = kCameraDepth;
    camera->orthographicSize = kViewHalfHeight;
    camera->clear = true;
    camera->background = kBackdrop;
    // An object on a layer missing from this mask is not drawn by the field camera, so a new layer
    // used in the field must be added here.
    camera->cullingMask = engine::Layers::MaskOf(0) | engine::Layers::MaskOf(kLayerField) |
                          engine::Layers::MaskOf(kLayerHero) | engine::Layers::MaskOf(kLayerEnemy) |
                          engine::Layers::MaskOf(kLayerDoor) | engine::Layers::MaskOf(kLayerPickup);
    auto* rig = o->AddComponent<GameCamera>();
    rig->mainCamera = camera->GetRef<engine::Camera>();
    rig->clampFollow = true;
    rig->followMin = kCameraMin;
    rig->followMax = kCameraMax;
    o->localPosition = {0, kCameraMax.y, 0};
    // The camera has no parent and so does not follow the field's active state; being in
    // loadObjects, it is switched together with the field by LoadScene.
    game.loadObjects.push_back(o->GetRef());
    return rig;
}

}  // namespace

void BuildFieldWorld(GameManager& game) {
    Object* field = &game.GetObject();
    field->layer = kLayerField;
    // Slimes pass doors and potions without touching them, so they cannot set them off. The
    // setting is per layer pair rather than per object, so it also covers slimes spawned later.
    engine::Physics::IgnoreLayerCollision(kLayerDoor, kLayerEnemy);
    engine::Physics::IgnoreLayerCollision(kLayerPickup, kLayerEnemy);
    game.gameCamera = BuildCamera(game)->GetRef<GameCamera>();
    BuildRoom(field);
    game.frontDoor = BuildDoor(field, "FrontDoor", "door_front_", kRoomMax.y, -1)->GetRef<Door>();
    game.backDoor = BuildDoor(field, "BackDoor", "door_back_", kRoomMin.y, 1)->GetRef<Door>();
    Object* glow = Make(field, "FrontDoorLight", kLayerField, {0, kRoomMax.y - 20, 0});
    auto* light = glow->AddComponent<engine::Light2D>();
    light->color = kDoorGlow;
    light->range = kDoorGlowRange;
    light->intensity = GameManager::kDoorLightOff;
    light->sortingOrder = kPropOrder + 1;
    game.frontDoorLight = light->GetRef<engine::Light2D>();

    Object* run = Make(field, "Dungeon", kLayerField);
    auto* dungeon = run->AddComponent<Dungeon>();
    Object* floor = Make(run, "Stage", kLayerField);
    auto* stage = floor->AddComponent<Stage>();
    stage->ObjectField = Make(floor, "ObjectField", kLayerField)->GetRef();
    stage->EffectField = Make(floor, "EffectField", kLayerField)->GetRef();
    // The same bounds the walls were built from; different values would let the stage's idea of
    // the room disagree with the colliders.
    stage->roomMin = kRoomMin;
    stage->roomMax = kRoomMax;
    dungeon->stage = stage->GetRef<Stage>();
    game.dungeon = dungeon->GetRef<Dungeon>();
    game.hero = BuildHero(field)->GetRef<Hero>();
}

}  // namespace field_layout
