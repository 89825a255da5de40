/*
 * Dresses the rigs of a figure from a character record and keeps the pictures of animated gear
 * moving. Init chooses the items, sets the body's look and raises a waiting flag for each gear
 * rig; ApplyPending then fills the slots, at once if the rig has its skeleton, otherwise on a
 * later Update. StepFrames advances the pictures on one timer shared by weapon and shield.
 * MeshOrder is the one back-to-front order behind layer, colour and render queue, and it leaves
 * out parts that are not set.
 */
#include "screens/character/character_item.h"

#include "economy/characters/character.h"
#include <utility>

#include "economy/items/item_data.h"
#include "economy/items/t_character.h"
#include "foundation/resources/resource_manager.h"
#include "platform/animation/animator.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/core/composite_format.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"

namespace {

const ItemPtr& Pick(const ItemPtr& override, const ItemPtr& worn) {
    return override ? override : worn;
}

}  // namespace

void CharacterItem::Start() {
    // The figures are world drawings: they must sit on the interface camera's layer to be seen by it.
    if (auto* root = GetObject().GetComponentInParent<engine::UIRoot>())
        for (engine::SkeletonAnimation* mesh : MeshOrder())
            mesh->GetObject().layer = root->GetObject().layer;
    if (auto* back = background.TryGet())
        drawnHook_ = back->onDrawn.Add(*this, [this](int order) { OnBackgroundDrawn(order); });
}

void CharacterItem::Init(const Character& character, const ItemPtr& weaponOverride, const ItemPtr& shieldOverride,
                         const ItemPtr& costumeOverride) {
    // The rigs take their family first, so that the pictures set below go onto the skeleton of the
    // record being shown.
    SetGearRigs(character.characterData.type);
    const ItemPtr& costume = Pick(costumeOverride, character.costume);
    std::string look = character.characterData.image;
    // A costume without a picture name leaves the record's own image in place.
    if (costume && !costume->imageName.empty()) look = costume->imageName;
    SetLook(look);
    weapon = Pick(weaponOverride, character.weapon);
    shield = Pick(shieldOverride, character.shield);
    SetGear(weapon, skeletonWeapon.TryGet(), weaponAnimator.TryGet(), weapon_ani, waitingWeaponAttach);
    SetGear(shield, skeletonShield.TryGet(), shieldAnimator.TryGet(), shield_ani, waitingShieldAttach);
    ApplyPending();
}

// The gear slots are emptied directly here, and the flags are dropped so that nothing left over
// from an earlier Init is applied by Update.
void CharacterItem::Init(const CharacterData& data) {
    SetLook(data.image);
    weapon = nullptr;
    shield = nullptr;
    weapon_ani = shield_ani = false;
    waitingWeaponAttach = waitingShieldAttach = false;
    if (auto* w = skeletonWeapon.TryGet()) w->SetAttachment(kWeaponSlot, "");
    if (auto* s = skeletonShield.TryGet()) s->SetAttachment(kShieldSlot, "");
}

void CharacterItem::SetGearRigs(CharacterType type) {
    // Showing the same family again returns early, which leaves the rigs' skeletons and running
    // animation alone.
    if (type == gearFamily_) return;
    gearFamily_ = type;
    const std::string family = type == CharacterType::Spirit ? "spirit" : "hero";
    for (auto [rig, slot] :
         {std::pair{skeletonWeapon.TryGet(), kWeaponSlot}, std::pair{skeletonShield.TryGet(), kShieldSlot}}) {
        if (!rig) continue;
        rig->SetSkeletonName(family + "_" + slot);
        rig->SetAnimation("idle", true);
    }
}

void CharacterItem::SetLook(const std::string& look) {
    if (auto* body = skeletonCharacter.TryGet()) {
        auto data = ResourceManager::GetCharacterAsset(look);
        // Comparing with the skeleton already in use keeps a repeated Init of the same look from
        // restarting the idle animation. A look without an asset leaves the body as it was.
        if (data && data.get() != body->Skeleton()) {
            body->SetSkeleton(data);
            body->SetAnimation("idle", true);
            ++bodyBuilds_;
        }
    }
    if (auto* back = skeletonBack.TryGet()) {
        auto data = ResourceManager::GetCharacterBackAsset(look);
        back->GetObject().SetActive(data != nullptr);
        if (data && data.get() != back->Skeleton()) {
            back->SetSkeleton(data);
            back->SetAnimation("idle", true);
        }
    }
    look_ = look;
}

void CharacterItem::SetGear(const ItemPtr& item, engine::SkeletonAnimation* rig, engine::Animator* glow, bool& animated,
                            bool& waiting) {
    if (!rig) {
        animated = waiting = false;
        return;
    }
    // Raised for a null item too, so that ApplyPending clears the picture of the piece worn
    // before.
    waiting = true;
    animated = item && item->isAni;
    if (item) ResourceManager::SetGradeEffect(glow, item->grade, item->reinforce);
}

std::string CharacterItem::GetImageName(const ItemData& data, int& frame) {
    if (!data.isAni) {
        frame = 0;
        return data.imageName;
    }
    // The caller's counter is wrapped in place: with 4 frames, 3 stays 3 and 4 becomes 0. This
    // also catches a count left over from an item with more frames.
    if (frame >= data.AniFrameCount) frame = 0;
    return engine::FormatText("{0}_{1}", data.imageName, frame);
}

void CharacterItem::Update() {
    StepFrames();
    ApplyPending();
}

void CharacterItem::StepFrames() {
    timer += engine::Time::deltaTime;
    if (timer < MaxTimer) return;
    // Restarting from zero drops any excess, so a long frame advances the pictures by one step at
    // most.
    timer = 0;
    auto step = [](const ItemPtr& item, bool animated, int& frame, engine::SkeletonAnimation* rig, const char* slot) {
        if (!animated || !item) {
            frame = 0;
            return;
        }
        ++frame;
        if (rig) rig->SetAttachment(slot, GetImageName(*item, frame));
    };
    step(weapon, weapon_ani, weapon_frame, skeletonWeapon.TryGet(), kWeaponSlot);
    step(shield, shield_ani, shield_frame, skeletonShield.TryGet(), kShieldSlot);
}

void CharacterItem::ApplyPending() {
    auto apply = [](const ItemPtr& item, bool& waiting, int& frame, engine::SkeletonAnimation* rig, const char* slot) {
        // The flag stays up until the rig has a skeleton, so the attachment is tried again on the
        // next Update.
        if (!waiting || !rig || !rig->HasSkeleton()) return;
        rig->SetAttachment(slot, item ? GetImageName(*item, frame) : std::string());
        waiting = false;
    };
    apply(weapon, waitingWeaponAttach, weapon_frame, skeletonWeapon.TryGet(), kWeaponSlot);
    apply(shield, waitingShieldAttach, shield_frame, skeletonShield.TryGet(), kShieldSlot);
}

void CharacterItem::SetColor(engine::Color color) {
    for (engine::SkeletonAnimation* mesh : MeshOrder())
        mesh->color = color;
}

std::vector<engine::SkeletonAnimation*> CharacterItem::MeshOrder() const {
    std::vector<engine::SkeletonAnimation*> out;
    for (auto* mesh :
         {skeletonBack.TryGet(), skeletonWeapon.TryGet(), skeletonCharacter.TryGet(), skeletonShield.TryGet()})
        if (mesh) out.push_back(mesh);
    return out;
}

// Runs each time the background reports its order. With an order of 10 and four rigs, the back
// gets 11, the weapon 12, the body 13 and the shield 14.
void CharacterItem::OnBackgroundDrawn(int order) {
    std::vector<engine::SkeletonAnimation*> meshes = MeshOrder();
    for (size_t i = 0; i < meshes.size(); ++i)
        meshes[i]->renderQueue = order + 1 + int(i);
}
