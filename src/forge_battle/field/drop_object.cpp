/*
 * Creates pickups where a monster died, scatters them, flies them to their counters and pays them
 * out. One roll in StartDrops picks the kind; apart from a potion, IDrops then takes the pickups
 * from the pool one by one and Init starts each scattering. Fly hands a lying pickup to IFly,
 * which ends in Pay and Remove. The phase guards each step against running twice, and the
 * generation number tells a flight whether its pooled object has since been given out again.
 */
#include "forge_battle/field/drop_object.h"

#include <array>

#include "forge_battle/effects/battle_cameras.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/field/base_object.h"
#include "forge_battle/field/field_looks.h"
#include "forge_battle/field/field_random.h"
#include "forge_battle/field/field_rules.h"
#include "forge_battle/field/stage.h"
#include "economy/characters/character.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/data_xls.h"
#include "foundation/data/global.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/animator.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics/layers.h"
#include "platform/ui/progress_bar.h"
#include "platform/ui/ui_sprite.h"

namespace {

constexpr int kDropKinds = 5;
constexpr int kChanceColumn = 4;
constexpr float kMakeGapMax = 0.1f;
constexpr float kScaleMin = 0.8f, kScaleMax = 1.2f;
/// The curve's bend beside its start, in the interface's world units.
constexpr float kBendX = 0.1f, kBendY = 0.1f;
// Speed is the share of the path covered per second, so a flight lasts between half a second and
// one second.
constexpr float kSpeedMin = 1, kSpeedMax = 2;
/// Interface units per floor unit: a pickup keeps its size on screen when it moves onto the interface.
constexpr float kInterfacePerFloor = 2.5f;
constexpr int kInterfaceOrder = 1;
constexpr int kUiLayer = 5;

// Row i of the "Object" table holds the chance of kind i, so the row order there has to match the
// order PickDrop expects.
std::array<float, kDropKinds> Chances() {
    std::array<float, kDropKinds> chances{};
    for (int i = 0; i < kDropKinds; ++i)
        chances[size_t(i)] = float(DataXls::Table_Int("Object", kChanceColumn, i));
    return chances;
}

/// Where a pickup of a kind is counted on the interface; null for a kind with no counter.
engine::Object* CounterOf(DropKind kind) {
    auto* ui = UIManager::I();
    if (!ui) return nullptr;
    auto slot = [ui](MoneyType type) -> engine::Object* {
        auto* s = ui->Slot(type);
        return s && s->sprite ? &s->sprite->GetObject() : nullptr;
    };
    switch (kind) {
        case DropKind::GOLD:
            return slot(MoneyType::Gold);
        case DropKind::RUBY:
            return slot(MoneyType::Ruby);
        case DropKind::CRYSTAL:
            return slot(MoneyType::Crystal);
        case DropKind::EXP:
            return ui->sliderExp ? &ui->sliderExp->GetObject() : nullptr;
        case DropKind::POTION:
            return nullptr;
    }
    return nullptr;
}

}  // namespace

void DropObject::StartDrops(Stage& stage, glm::vec3 world) {
    const DropKind kind = field_rules::PickDrop(Global::Rand().Range(0, 100), Chances());
    // A potion is a pooled object of its own: it is placed straight away, without the scatter, the
    // flight or a place in the stage's dropList.
    if (kind == DropKind::POTION) {
        engine::Object* parent = stage.EffectField.TryGet();
        if (engine::Object* potion = parent ? pooled::Take(PoolManager::Kind::Potion, parent) : nullptr)
            potion->SetWorldPosition(world);
        return;
    }
    if (engine::Component* host = pooled::LongLivedHost())
        host->StartRoutine(IDrops(stage.GetRef<Stage>(), world, kind));
}

engine::Routine DropObject::IDrops(engine::Ref<Stage> stage, glm::vec3 world, DropKind kind) {
    for (int made = 0;;) {
        // The limit is rolled anew on each pass. With zero to two made, a roll of 3 or 4
        // continues; with three made, a 3 stops and a 4 makes one more; with four made, either
        // roll stops.
        const int k = Global::Rand().Range(3, 5);
        if (made >= k) break;
        // The stage may go away during the wait at the end of the previous pass, so it is checked
        // before each new pickup.
        if (!stage) co_return;
        engine::Object* parent = stage->EffectField.TryGet();
        engine::Object* o = parent ? pooled::Take(PoolManager::Kind::Drop, parent) : nullptr;
        if (!o) co_return;
        o->SetWorldPosition(world);
        if (auto* drop = o->GetComponent<DropObject>()) drop->Init(kind);
        ++made;
        co_await engine::WaitSeconds{field_random::Between(0, kMakeGapMax)};
    }
}

void DropObject::Init(DropKind kind) {
    data = DropData(kind);
    data.Load();
    phase = Phase::Lying;
    // A pooled object outlives its use, so a live reference does not prove it is still the same
    // pickup. The new number makes a flight left over from the previous use end at its next check.
    ++generation_;
    if (Stage* stage = Stage::Current()) stage->dropList.push_back(GetRef<DropObject>());
    if (auto* a = animator.TryGet()) {
        switch (kind) {
            case DropKind::GOLD:
                a->SetController(field_looks::GoldController());
                break;
            case DropKind::RUBY:
                a->SetController(field_looks::RubyController());
                break;
            case DropKind::CRYSTAL:
                a->SetController(field_looks::CrystalController());
                break;
            case DropKind::EXP: {
                const auto& exp = field_looks::ExpControllers();
                a->SetController(exp[size_t(Global::Rand().Range(0, int(exp.size()) - 1))]);
                break;
            }
            case DropKind::POTION:
                break;
        }
    }
    engine::Component* host = pooled::LongLivedHost();
    // The host is kept beside the routine's id because StopScatter has to stop the routine on the
    // component that started it.
    scatterHost_ = host ? host->GetRef<engine::Component>() : engine::Ref<engine::Component>();
    if (host) scatter_ = host->StartRoutine(IScatter(GetRef<DropObject>()));
}

engine::Routine DropObject::IScatter(engine::Ref<DropObject> self) {
    engine::Object& o = self->GetObject();
    o.localScale = glm::vec3(field_random::Between(kScaleMin, kScaleMax)) * o.localScale;
    o.localScale.z = 1;
    // Without an animator the length is zero, the loop is skipped and the pickup stays where it
    // was placed.
    const float length = self->animator ? self->animator->CurrentStateLength() : 0.0f;
    const glm::vec2 d = field_random::InsideUnitCircle();
    for (float elapsed = 0; elapsed < length;) {
        elapsed += engine::Time::deltaTime;
        self->GetObject().localPosition += glm::vec3(d.x, d.y, 0);
        if (auto* s = self->sprite.TryGet())
            s->sortingOrder = BaseObject::SortingOrder(self->GetObject().localPosition.y, kScatterOrder);
        co_await engine::NextFrame();
        if (!self) co_return;
    }
}

void DropObject::Fly() {
    // The scatter adds to the local position each frame, so left running it would disturb the
    // flight.
    StopScatter();
    if (phase != Phase::Lying || !GetObject().ActiveInHierarchy()) return;
    engine::Object* counter = CounterOf(data.kind);
    // A kind without a counter leaves here still Lying, so it is not marked as due for payment.
    if (!counter) return;
    phase = Phase::Flying;
    if (engine::Component* host = pooled::LongLivedHost())
        host->StartRoutine(IFly(GetRef<DropObject>(), counter->WorldPosition(), generation_));
}

engine::Routine DropObject::IFly(engine::Ref<DropObject> self, glm::vec3 target, int generation) {
    engine::Object& o = self->GetObject();
    const glm::vec3 scale = o.localScale;
    if (auto* a = self->animator.TryGet()) a->SetTrigger("fly");
    // The point is converted while the pickup still stands on the floor; once it is reparented
    // below, its world position no longer has to be the place the field camera shows.
    const glm::vec3 at =
        battle_cameras::Through(battle_cameras::Field(), battle_cameras::Interface(), o.WorldPosition());
    auto* ui = UIManager::I();
    if (ui && ui->Field) o.SetParent(ui->Field.TryGet());
    o.SetWorldPosition({at.x, at.y, 0});
    o.localRotation = 0;
    o.localScale = glm::vec3(scale.x * kInterfacePerFloor, scale.y * kInterfacePerFloor, 1);
    o.layer = kUiLayer;
    if (auto* s = self->sprite.TryGet()) {
        s->GetObject().layer = kUiLayer;
        s->sortingOrder = kInterfaceOrder;
    }

    const glm::vec3 a = o.WorldPosition();
    // The bend point lies slightly to the left or right of the start, so pickups leaving one spot
    // fan out before heading for the same counter.
    const glm::vec3 c{a.x + (field_random::Coin() ? kBendX : -kBendX), a.y + field_random::Between(-kBendY, kBendY), 0};
    const float speed = field_random::Between(kSpeedMin, kSpeedMax);
    for (float p = 0; p < 1;) {
        co_await engine::NextFrame();
        if (!self || self->generation_ != generation) co_return;
        p = std::min(1.0f, p + speed * engine::Time::deltaTime);
        // Cubing the progress gives a slow start and a fast finish: halfway through the time, s is
        // 0.125. Blending a to c, c to target and then those two results makes a quadratic curve,
        // which at that moment weighs the start about 0.77, the bend 0.22 and the target 0.02.
        const float s = p * p * p;
        const glm::vec3 ac = a + (c - a) * s, cp = c + (target - c) * s;
        self->GetObject().SetWorldPosition(ac + (cp - ac) * s);
    }
    co_await engine::NextFrame();
    if (!self || self->generation_ != generation) co_return;
    self->Pay();
    if (auto* anim = self->animator.TryGet()) anim->SetTrigger("end");
    co_await engine::NextFrame();  // the trigger takes the animator into its end state on its next update
    if (!self || self->generation_ != generation) co_return;
    const float length = self->animator ? self->animator->CurrentStateLength() : 0.0f;
    co_await engine::WaitSeconds{length};
    if (!self || self->generation_ != generation) co_return;
    self->Remove();
}

void DropObject::StopScatter() {
    if (auto* host = scatterHost_.TryGet(); host && scatter_) host->StopRoutine(scatter_);
    scatter_ = {};
}

void DropObject::Pay() {
    // Both the landing and Remove call this; moving on from Flying before the payment means the
    // second call finds nothing to pay.
    if (phase != Phase::Flying) return;
    phase = Phase::Paid;
    data.Get(DataManager::spirit.currentStage);
}

void DropObject::Remove() {
    if (phase == Phase::Pooled) return;
    // Payment has to come before the phase becomes Pooled, because Pay acts only on Flying. A
    // pickup still lying on the floor is therefore returned unpaid.
    Pay();
    phase = Phase::Pooled;
    StopScatter();
    // Undoes the flight's move to the interface layer, so that the next use of this pooled object
    // starts on layer 0 again.
    GetObject().layer = 0;
    if (auto* s = sprite.TryGet()) {
        s->GetObject().layer = 0;
        s->GetObject().localScale = glm::vec3(1);
        s->GetObject().localRotation = 0;
        s->color.a = 1;
    }
    pooled::Return(object(), PoolManager::Kind::Drop);
}
