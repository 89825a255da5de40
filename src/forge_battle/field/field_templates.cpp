/*
 * Builds the field dungeon's pooled objects and its automatic play popup in code, and assembles
 * the field itself. Each builder makes an object tree, adds its components and hands the main one
 * references to the parts it drives. RegisterFieldTemplates files the builders under the paths of
 * the pool and interface managers. BuildFieldDungeon makes the world, then the interface, and
 * leaves the field hidden until GameManager::LoadScene shows it.
 */
#include <string>

#include "forge_battle/field/base_object.h"
#include "forge_battle/field/drop_object.h"
#include "forge_battle/field/field_figure.h"
#include "forge_battle/field/field_layout.h"
#include "forge_battle/field/field_looks.h"
#include "forge_battle/field/game_manager.h"
#include "forge_battle/field/popup_auto_game.h"
#include "forge_battle/field/potion.h"
#include "forge_battle/field/slime.h"
#include "forge_battle/field/weapon.h"
#include "foundation/popups/popup_layout.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/startup/game_layers.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/core/templates.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/theme.h"
#include "platform/ui/toggle.h"
#include "platform/ui/ui_sprite.h"
#include "screens/dungeon/dungeon_texts.h"

namespace {

namespace kit = engine::kit;
namespace theme = engine::theme;
using engine::Object;
using field_layout::kArtScale;

constexpr glm::vec2 kSlimeBox{28, 18};
// The box is 18 high and raised by 6, so it reaches from 3 below the slime's origin to 15 above
// it.
constexpr float kSlimeFoot = 6;
constexpr float kPotionReach = 12;
constexpr int kPotionSparkleOrder = 1;

// The layer is copied from the parent at this moment, so a builder must set its root's layer
// before adding children.
Object* Child(Object* parent, const char* name, float scale) {
    Object* o = Object::Create(name, parent);
    o->layer = parent->layer;
    o->localScale = {scale, scale, 1};
    return o;
}

engine::SpriteRenderer* Picture(Object* parent, const char* name, std::string_view sprite, float scale) {
    auto* r = Child(parent, name, scale)->AddComponent<engine::SpriteRenderer>();
    r->SetSprite(sprite);
    return r;
}

// The root is left unscaled and carries the body, box and behaviour; only the two picture children
// are scaled by kArtScale, so the collider's size is not multiplied by it.
Object* BuildEnemy(Object* parent) {
    Object* o = Object::Create("Enemy", parent);
    o->layer = kLayerEnemy;
    auto* box = o->AddComponent<engine::BoxCollider>();
    box->size = kSlimeBox;
    box->offset = {0, kSlimeFoot};
    auto* body = o->AddComponent<engine::Rigidbody>();
    engine::SpriteRenderer* shadow = Picture(o, "Shadow", "field_shadow", kArtScale);
    auto* rig = Child(o, "Body", kArtScale)->AddComponent<engine::SkeletonAnimation>();
    rig->SetSkeletonName(Slime::kDefaultLook);
    auto* figure = o->AddComponent<FieldFigure>();
    figure->clips = field_looks::SlimeClips();
    // The figure and the slime share this one rig, so a change made through either shows in both.
    figure->rigs = {rig->GetRef<engine::SkeletonAnimation>()};
    o->AddComponent<Weapon>();
    auto* slime = o->AddComponent<Slime>();
    slime->sprite = rig->GetRef<engine::SkeletonAnimation>();
    slime->shadow = shadow->GetRef<engine::SpriteRenderer>();
    slime->animator = figure->GetRef<FieldFigure>();
    slime->rigidbody = body->GetRef<engine::Rigidbody>();
    slime->collider = box->GetRef<engine::BoxCollider>();
    slime->poolKind = PoolManager::Kind::Enemy;
    return o;
}

Object* BuildDrop(Object* parent) {
    Object* o = Object::Create("DropObject", parent);
    // Here the root carries the art scale and the picture child stays at 1, so whatever the clips
    // do to the child is scaled with the root.
    o->localScale = {kArtScale, kArtScale, 1};
    // The clips drive this child by name, so it has to be called kPickupSprite.
    engine::SpriteRenderer* sprite = Picture(o, field_looks::kPickupSprite, "drop_gold", 1);
    auto* animator = o->AddComponent<engine::Animator>();
    animator->SetController(field_looks::GoldController());
    auto* drop = o->AddComponent<DropObject>();
    drop->animator = animator->GetRef<engine::Animator>();
    drop->sprite = sprite->GetRef<engine::SpriteRenderer>();
    return o;
}

Object* BuildPotion(Object* parent) {
    Object* o = Object::Create("Potion", parent);
    o->layer = kLayerPickup;
    auto* trigger = o->AddComponent<engine::CircleCollider>();
    // A trigger reports the overlap without pushing, so a body walks through a potion rather than
    // being stopped by it.
    trigger->isTrigger = true;
    trigger->radius = kPotionReach;
    engine::SpriteRenderer* shadow = Picture(o, "Shadow", "field_shadow", kArtScale * 0.7f);
    engine::SpriteRenderer* sprite = Picture(o, "Sprite", "drop_potion", kArtScale);
    engine::SpriteRenderer* sparkle = Picture(o, "Effect", "fx_spark_0", kArtScale);
    sparkle->additive = true;
    sparkle->sortingOrder = kPotionSparkleOrder;
    auto* potion = o->AddComponent<Potion>();
    potion->collider = trigger->GetRef<engine::Collider>();
    potion->sprite = sprite->GetRef<engine::SpriteRenderer>();
    potion->shadow = shadow->GetRef<engine::SpriteRenderer>();
    potion->effect = sparkle->GetRef<engine::SpriteRenderer>();
    return o;
}

// The automatic play popup.

constexpr glm::vec2 kAutoPopup{560, 620};
constexpr glm::vec2 kPriceRow{480, 64};
constexpr glm::vec2 kUseButton{240, 80};

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

// Precondition: the object already carries a T; the kit call that made it supplies the component.
template <class T>
engine::Ref<T> RefOf(Object* o) {
    return o->GetComponent<T>()->template GetRef<T>();
}

/// "This floor" and its price as one row: the caption on the left, the price in a well on the right.
void PriceRow(Object* body, const char* name, int caption, float y, engine::Ref<engine::Label>& amount,
              engine::Ref<engine::UISprite>& icon) {
    // Measured from the row's centre, the caption covers -220 to 40, the icon sits at 96 and the
    // amount covers 125 to 235, inside the row's -240 to 240. The amount starts empty, and the two
    // out references let the popup reach it and the icon later.
    Object* row = kit::MakeWell(body, name, kPriceRow);
    row->localPosition.y = y;
    Object* label = kit::MakeLabel(row, "Caption", TextOf(caption), theme::Body(), theme::kText, {260, 40});
    label->localPosition.x = -90;
    label->GetComponent<engine::Label>()->style.hAlign = engine::HAlign::Left;
    Object* coin = kit::MakeSprite(row, "Icon", "icon_gold", glm::vec2(theme::kCurrencyIconSize));
    coin->localPosition.x = 96;
    icon = RefOf<engine::UISprite>(coin);
    Object* value = kit::MakeLabel(row, "Amount", "", theme::Figure(theme::kBodySize), theme::kValue, {110, 40});
    value->localPosition.x = 180;
    amount = RefOf<engine::Label>(value);
}

Object* BuildAutoGamePopup(Object* parent) {
    Object* root = kit::MakePopupFrame(parent, PopupAutoGame::kName, TextOf(Text_Dungeon_AutoTitle), kAutoPopup);
    // Added before the contents, because the rows and labels below are stored straight into its
    // fields.
    auto* popup = root->AddComponent<PopupAutoGame>();
    popup->panel = RefOf<engine::Panel>(root);
    BindCloseButton(root);
    AddOpeningAnimation(root);
    Object* body = root->FindChild("Body");
    Object* desc = kit::MakeLabel(body, "Desc", TextOf(Text_Dungeon_AutoDesc), theme::Note(), theme::kNote, {480, 90});
    desc->localPosition.y = 180;
    desc->GetComponent<engine::Label>()->maxLines = 3;
    PriceRow(body, "ThisFloor", Text_Dungeon_AutoThisFloor, 90, popup->currentStageCost, popup->currentCostIcon);
    PriceRow(body, "NextFloor", Text_Dungeon_AutoNextFloor, 14, popup->nextStageCost, popup->nextCostIcon);
    Object* repeat = kit::MakeSwitch(body, "Repeat", "ON", "OFF", true);
    repeat->localPosition = {-170, -74, 0};
    popup->toggle = RefOf<engine::Toggle>(repeat);
    Object* label = kit::MakeLabel(body, "RepeatLabel", "", theme::Body(), theme::kText, {330, 44});
    label->localPosition = {60, -74, 0};
    label->GetComponent<engine::Label>()->style.hAlign = engine::HAlign::Left;
    popup->toggleLabel = RefOf<engine::Label>(label);
    Object* use = kit::MakeButton(body, "Use", kit::ButtonKind::Primary, "", kUseButton);
    use->localPosition.y = -180;
    popup->buttonLabel = RefOf<engine::Label>(use->FindChild("Label"));
    use->GetComponent<engine::Button>()->onClick.Add(*popup, [popup] { popup->OnClickUse(); });
    return root;
}

}  // namespace

void RegisterFieldTemplates() {
    using engine::Templates;
    // The pool path is joined directly, so any separator must be part of it, while the popup path
    // gets a slash added.
    const std::string prefabs = PoolManager::path;
    Templates::Register(prefabs + "Game/Enemy", BuildEnemy);
    Templates::Register(prefabs + "Game/DropObject", BuildDrop);
    Templates::Register(prefabs + "Game/Potion", BuildPotion);
    Templates::Register(std::string(UIManager::popupPath) + "/" + PopupAutoGame::kName, BuildAutoGamePopup);
}

GameManager* BuildFieldDungeon(Object* uiRoot) {
    Object* field = Object::Create("Field");
    auto* game = field->AddComponent<GameManager>();
    // Fills the manager's references and adds the camera to loadObjects, so it must run before the
    // loop that hides those objects.
    field_layout::BuildFieldWorld(*game);
    if (auto* ui = uiRoot->GetComponent<UIManager>()) field_layout::BuildFieldHud(uiRoot, *game, *ui);
    // These objects are switched one by one because hiding the field does not reach anything that
    // hangs outside it.
    for (auto& ref : game->loadObjects)
        if (auto* o = ref.TryGet()) o->SetActive(false);
    field->SetActive(false);
    return game;
}
