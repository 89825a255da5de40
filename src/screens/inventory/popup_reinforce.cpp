/*
 * Runs the popup that sells upgrade attempts for gold. Open picks an item for each row and, a
 * frame later, Wait selects the stored one. Selection goes through Scroll, which hands the item to
 * the item panel; prices, chances and checks are all read back from that panel through
 * GetItemData. An attempt is paid and decided first, and IReinforce then only plays it out and
 * refreshes the display. `attempting_` turns away further attempts while that routine is under
 * way.
 */
#include "screens/inventory/popup_reinforce.h"

#include <algorithm>
#include <charconv>

#include "economy/inventory/inven.h"
#include "economy/items/grade.h"
#include "economy/items/item_data.h"
#include "economy/skills/skill.h"
#include "forge_battle/effects/game_camera.h"
#include "forge_battle/forge/smith_figure.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/resources/resource_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/scroll_item.h"
#include "foundation/ui/ui_manager.h"
#include "platform/animation/skeleton_animation.h"
#include "platform/core/composite_format.h"
#include "platform/core/object.h"
#include "platform/core/time.h"
#include "platform/graphics/particle_system.h"
#include "platform/ui/button.h"
#include "platform/ui/center_on_child.h"
#include "platform/ui/label.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_sprite.h"
#include "platform/ui/widget.h"
#include "screens/inventory/info_item.h"
#include "screens/inventory/inventory_texts.h"
#include "screens/inventory/popup_reinforce_check.h"
#include "screens/screen_parts.h"

namespace {

// Render orders above the background: the smith, his arm over the anvil, and the sparks.
constexpr int kSmithQueue = 0;
constexpr int kSmithArmQueue = 15;
constexpr int kSparkQueue = 3;
// Shakes of the side view's camera: a hit, and a level gained.
constexpr float kSuccessShake = 0.05f, kFailureShake = 0.02f, kShakeSeconds = 0.1f;
/// The pillar of light rises this long after a success's burst.
constexpr float kPillarDelay = 0.15f;
// Skill probabilities are kept in percent, so 30 becomes 0.3 for the calculation.
constexpr float kPercent = 100;
constexpr int kItemShapeFlash = 2;
constexpr const char* kSoundSmith = "Effect_Event_Blacksmith_Hammering";

// Returns a reference, so AddValue on the result changes the player's own gold.
Money& Gold() {
    return DataManager::inven.GetMoney(MoneyType::Gold);
}

void SetText(const engine::Ref<engine::Label>& label, std::string_view text) {
    if (auto* l = label.TryGet()) l->SetText(text);
}

void SetButton(engine::Button* button, bool reacts) {
    if (button) button->SetEnabled(reacts);
}

std::string RateText(float rate) {
    return engine::FormatText(screens::UiText(Text_Inven_SuccessRate), rate);
}

// Rewinds before playing, so an effect still running from the last blow starts over instead of
// carrying on.
void PlayFromStart(engine::Object& o) {
    o.SetActive(true);
    for (auto* tween : o.GetComponents<engine::Tween>()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
    for (auto* p : o.GetComponentsInChildren<engine::ParticleSystem>(false)) {
        p->Stop(false, true);
        p->Play(false);
    }
}

void PlayAll(const std::vector<engine::Ref<engine::Object>>& effects) {
    for (const auto& e : effects)
        if (auto* o = e.TryGet()) PlayFromStart(*o);
}

// Accepts the text only if all of it is one number that fits an int: "12" gives 12, while "",
// "12a" and a number too large give nothing.
std::optional<int> ParseId(const std::string& text) {
    int id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// One missing skill is enough to rule out the skill attempt. The check also comes before the table
// lookups in GetSkillRate.
bool SkillsExist(const ItemData& item) {
    for (int id : {item.skill_1, item.skill_2, item.skill_3})
        if (!DataManager::skill.isExist(id)) return false;
    return true;
}

}  // namespace

// Prepares the item panel and the rows, and leaves the first selection to Wait. The item panel
// gets InfoUpdate as its callback before any item is given to it.
void PopupReinforce::Open() {
    // A missing or unreadable id leaves this empty, and Wait then falls back to the first row.
    lastSelectId = ParseId(DataManager::LOADDATA(LAST_SELECT_ID, ""));
    if (auto* info = infoItem.TryGet()) info->Init({[this] { InfoUpdate(); }}, nullptr);
    if (auto* view = scrollView.TryGet()) {
        auto* centre = view->GetObject().GetOrAddComponent<engine::CenterOnChild>();
        // Holds a reference that can be tested, so a late call after the popup is gone does
        // nothing.
        centre->onCenter = [self = GetRef<PopupReinforce>()](engine::Object* row) {
            if (self) self->CheckCenterItem(row);
        };
    }
    rows_.clear();
    for (auto& ref : scrollItemList) {
        // Stays null when the row is gone or its kind has no items, but is stored all the same:
        // rows_ and scrollItemList must have equal length, because Scroll uses one index for both.
        ItemPtr first;
        if (auto* row = ref.TryGet()) {
            std::vector<ItemPtr> items = ResourceManager::GetItemList(row->kind, ItemCategory::None);
            if (!items.empty()) first = items.front();
            row->Init(first.get());
        }
        rows_.push_back(first);
    }
    FollowBackground();
    // The routine runs on the scene manager when there is one, otherwise on the popup. The host
    // may outlive the popup, so Wait is static and gets a reference it can test.
    engine::Component* host = GameSceneManager::I();
    (host ? host : static_cast<engine::Component*>(this))->StartRoutine(Wait(GetRef<PopupReinforce>()));
}

void PopupReinforce::Refresh() {
    if (auto* info = infoItem.TryGet()) info->InfoUpdate();
}

engine::Routine PopupReinforce::Wait(engine::Ref<PopupReinforce> self) {
    // The rows have their places once laid out; the stored item is picked then.
    co_await engine::NextFrame();
    if (!self || self->state == STATE::CLOSE) co_return;
    PopupReinforce* popup = self.Get();
    // The first row is the default when no row holds the stored item.
    int row = 0;
    for (size_t i = 0; i < popup->rows_.size(); ++i) {
        const ItemPtr& item = popup->rows_[i];
        if (item && lastSelectId && item->id == *lastSelectId) {
            row = int(i);
            break;
        }
    }
    // MoveScroll takes a distance: for row 3 with row 1 selected it gets 2 and arrives at 3. A
    // distance of 0 still goes through Scroll, which sets the arrows and the item panel.
    popup->MoveScroll(row - popup->SelectItemNum);
}

void PopupReinforce::FollowBackground() {
    // The figure and the sparks are world drawings: they sit on the interface camera's layer, between the popup's
    // widgets, and follow them when other popups come and go.
    if (auto* root = GetObject().GetComponentInParent<engine::UIRoot>()) {
        for (auto* smith : {BlackSmith_Mid.TryGet(), BlackSmith_Top.TryGet()})
            if (smith) smith->GetObject().layer = root->GetObject().layer;
        for (auto& p : Sparks)
            if (auto* sparks = p.TryGet()) sparks->GetObject().layer = root->GetObject().layer;
    }
    auto* back = background.TryGet();
    if (!back) return;
    // The order is derived anew from each value the background reports. If it is 3000, the smith
    // gets 3000, the sparks 3003 and the arm 3015, so the sparks lie between body and arm.
    back->onDrawn.Add(*this, [this](int q) {
        if (auto* s = BlackSmith_Mid.TryGet()) s->renderQueue = q + kSmithQueue;
        if (auto* s = BlackSmith_Top.TryGet()) s->renderQueue = q + kSmithArmQueue;
        for (auto& p : Sparks)
            if (auto* sparks = p.TryGet()) sparks->renderQueue = q + kSparkQueue;
    });
}

// The item panel holds the item, so the pointer is for immediate use; after a change of item it
// has to be fetched again.
ItemData* PopupReinforce::GetItemData() const {
    auto* info = infoItem.TryGet();
    return info ? info->lastItemData.get() : nullptr;
}

int64_t PopupReinforce::GetMainCost() const {
    const ItemData* item = GetItemData();
    return item ? item->GetLevelUpCost() : 0;
}

// Falls in a straight line from 90 to 10 percent. At level 5 of 20 the progress is 0.25 and the
// chance 90 - 80 * 0.25 = 70. The last possible attempt, at level 19, has 14; the full 10 belongs
// to the top level, where CanTryMain refuses.
float PopupReinforce::GetMainRate() const {
    const ItemData* item = GetItemData();
    const GradeData* grade = item ? DataManager::grade.Find(item->grade) : nullptr;
    // Also keeps a top level of zero out of the division below.
    if (!grade || grade->max_level <= 0) return 0;
    const float progress = std::clamp(float(item->reinforce) / float(grade->max_level), 0.0f, 1.0f);
    return kFirstLevelRate - (kFirstLevelRate - kLastLevelRate) * progress;
}

// Zero means that there is nothing to buy, and CanTrySkill relies on that.
engine::BigInt PopupReinforce::GetSkillCost() const {
    const ItemData* item = GetItemData();
    return item && SkillsExist(*item) ? item->GetSkillCost() : engine::BigInt(0);
}

float PopupReinforce::GetSkillRate() const {
    // The attempt tries the three skills in turn and stops at the first whose own roll passes.
    const ItemData* item = GetItemData();
    if (!item || !SkillsExist(*item)) return 0;
    // The chance of at least one success is one minus the chance that all fail. Probabilities of
    // 50, 20 and 10 give 0.5 * 0.8 * 0.9 = 0.36, so 64 percent.
    float allFail = 1;
    for (int id : {item->skill_1, item->skill_2, item->skill_3})
        allFail *= 1 - std::clamp(DataManager::skill.Get(id).probability / kPercent, 0.0f, 1.0f);
    return (1 - allFail) * kPercent;
}

// Needs an item that can gain levels, is in the inventory and is still below the top level of its
// grade.
bool PopupReinforce::CanTryMain() const {
    const ItemData* item = GetItemData();
    if (!item || !item->isLevelUpAble || !DataManager::inven.isHaveItem(*item)) return false;
    const GradeData* grade = DataManager::grade.Find(item->grade);
    return grade && item->reinforce < grade->max_level;
}

bool PopupReinforce::CanTrySkill() const {
    // Skills the table gives no price are not for sale: a free attempt could be repeated without end.
    const ItemData* item = GetItemData();
    return item && DataManager::inven.isHaveItem(*item) && SkillsExist(*item) && GetSkillCost() > 0;
}

// Takes no gold itself. Without a UI manager, a template name or a check component on the new
// panel, the attempt starts directly.
void PopupReinforce::OnClickReinforce() {
    if (attempting_ || !CanTryMain()) return;
    auto* ui = UIManager::I();
    engine::Object* o = ui && !checkTemplate.empty() ? ui->CreatePopup(checkTemplate) : nullptr;
    auto* check = o ? o->GetComponent<PopupReinforceCheck>() : nullptr;
    if (!check) {
        StartReinforce();
        return;
    }
    check->InitYesNo(*this);
    popupReinforceCheck = check->GetRef<PopupReinforceCheck>();
}

void PopupReinforce::StartReinforce() {
    // Checked again, since time may have passed between the question and the answer.
    if (attempting_ || !CanTryMain()) return;
    // Payment comes before the roll: if the gold cannot be taken, the item is not touched.
    if (!Gold().AddValue(-engine::BigInt(GetMainCost()), true)) return;
    // The arguments are evaluated before the routine is called, so the chance is read at the old
    // level and the result is fixed before the smith moves.
    StartRoutine(IReinforce(GetRef<PopupReinforce>(), GetItemData()->Reinforce(GetMainRate()), true));
}

void PopupReinforce::OnClickSkillReinforce() {
    StartSkillReinforce();
}

void PopupReinforce::StartSkillReinforce() {
    if (attempting_ || !CanTrySkill()) return;
    if (!Gold().AddValue(-GetSkillCost(), true)) return;
    // The final false means that no result panel follows a skill attempt.
    StartRoutine(IReinforce(GetRef<PopupReinforce>(), GetItemData()->SkillReinforce(), false));
}

// Plays an attempt whose outcome is already known. The popup may disappear during any wait, so
// `self` is tested after each one before it is used again.
engine::Routine PopupReinforce::IReinforce(engine::Ref<PopupReinforce> self, bool isSuccess, bool showResult) {
    if (!self) co_return;
    self->attempting_ = true;
    self->ShowAttemptButtons(false);
    float half = 0;
    for (auto* smith : {self->BlackSmith_Mid.TryGet(), self->BlackSmith_Top.TryGet()})
        if (smith) PlaySmith(*smith, SmithMove::Strike);
    // The blow lands halfway through the smith's strike. Without the figure `half` stays 0 and the
    // effects come with no such delay.
    if (auto* smith = self->BlackSmith_Mid.TryGet()) half = SmithMoveLength(*smith) * 0.5f;
    co_await engine::WaitSeconds(half);
    if (!self) co_return;

    self->PlayImpact(isSuccess);
    if (isSuccess) {
        // The pillar's delay is taken out of the second half, so success and failure last equally
        // long. With a strike of 1 second the blow comes at 0.5, the pillar at 0.65 and the end at
        // 1. A half shorter than the delay is held at 0 and the attempt ends a little later.
        half = std::max(0.0f, half - kPillarDelay);
        co_await engine::WaitSeconds(kPillarDelay);
        if (!self) co_return;
        if (auto* pillar = self->Effect_Pillar.TryGet()) PlayFromStart(*pillar);
    }
    co_await engine::WaitSeconds(half);
    if (!self) co_return;

    // Released before the refresh and before the buttons return, so a click on them is accepted
    // again.
    self->attempting_ = false;
    if (auto* info = self->infoItem.TryGet()) info->InfoUpdate();
    self->ShowAttemptButtons(true);
    if (!showResult || self->checkTemplate.empty()) co_return;
    auto* ui = UIManager::I();
    engine::Object* o = ui ? ui->CreatePopup(self->checkTemplate) : nullptr;
    if (auto* check = o ? o->GetComponent<PopupReinforceCheck>() : nullptr) {
        check->parent = self;
        check->InitCheck(isSuccess);
        self->popupReinforceCheck = check->GetRef<PopupReinforceCheck>();
    }
}

// Sparks, flashes, sound and shake accompany every blow; a success shakes harder and adds its own
// effects.
void PopupReinforce::PlayImpact(bool isSuccess) {
    for (auto& ref : Sparks)
        if (auto* p = ref.TryGet()) {
            p->GetObject().SetActive(true);
            p->Stop(true, true);
            p->Play(true);
        }
    PlayAll(Effect_Attack);
    if (auto* sound = G_SoundManager::I()) sound->Play(kSoundSmith);
    auto* side = SideViewManager::I();
    if (auto* camera = side ? side->camera.TryGet() : nullptr)
        camera->Shake(isSuccess ? kSuccessShake : kFailureShake, kShakeSeconds);
    if (isSuccess) PlayAll(Effect_Succese);
}

void PopupReinforce::ShowAttemptButtons(bool show) {
    for (auto* b : {btnReinforceMain.TryGet(), btnReinforceSkill.TryGet()})
        if (b) b->GetObject().SetActive(show);
}

// Ignores the row that is already selected. Scroll may itself centre a row, and without this test
// the report of that centring would select it a second time.
void PopupReinforce::CheckCenterItem(engine::Object* row) {
    for (size_t i = 0; i < scrollItemList.size(); ++i)
        if (auto* cell = scrollItemList[i].TryGet(); cell && &cell->GetObject() == row && int(i) != SelectItemNum)
            Scroll(int(i));
}

void PopupReinforce::Scroll(int select) {
    const int count = int(rows_.size());  // one per row once open
    if (count == 0) return;
    // With three rows, a request for row 5 selects row 2, which hides the next arrow and leaves
    // the previous one.
    SelectItemNum = std::clamp(select, 0, count - 1);
    if (auto* next = btnItemNext.TryGet()) next->SetActive(SelectItemNum < count - 1);
    if (auto* prev = btnItemPrev.TryGet()) prev->SetActive(SelectItemNum > 0);
    ScrollItem* cell = scrollItemList[size_t(SelectItemNum)].TryGet();
    for (int i = 0; i < count; ++i)
        if (auto* c = scrollItemList[size_t(i)].TryGet()) c->Select(i == SelectItemNum);
    if (!cell) return;
    // Only a row with an item changes the item panel and the stored id.
    if (const ItemPtr& item = rows_[size_t(SelectItemNum)]) {
        if (auto* info = infoItem.TryGet()) info->ChangeItem(item);
        // Kept in memory and in the saved data together, so the next opening finds the same item.
        lastSelectId = item->id;
        DataManager::SAVEDATA(LAST_SELECT_ID, std::to_string(item->id));
    }
    auto* view = scrollView.TryGet();
    auto* centre = view ? view->GetObject().GetComponent<engine::CenterOnChild>() : nullptr;
    // Skipped when the row is already in the middle, as it is when the selection came from the
    // scroll view.
    if (centre && centre->Centered() != &cell->GetObject()) centre->CenterOn(&cell->GetObject());
}

// Redraws everything that depends on the current item or the wallet: row pictures, prices,
// chances, buttons and the item's shape on the anvil.
void PopupReinforce::InfoUpdate() {
    for (auto& ref : scrollItemList)
        if (auto* row = ref.TryGet()) row->UpdateSprite();
    SetText(InfoMainCost, engine::FormatText("{0}", GetMainCost()));
    SetText(InfoSkillCost, engine::FormatText("{0}", GetSkillCost().ToString()));
    SetText(InfoMainRate, RateText(GetMainRate()));
    SetText(InfoSkillRate, RateText(GetSkillRate()));
    const engine::BigInt& gold = Gold().Get();
    // A button reacts only if the attempt is possible and the gold suffices; exactly the price is
    // enough.
    SetButton(btnReinforceMain.TryGet(), CanTryMain() && gold >= engine::BigInt(GetMainCost()));
    SetButton(btnReinforceSkill.TryGet(), CanTrySkill() && gold >= GetSkillCost());
    // The flash at the blow has the shape of the item on the anvil.
    auto* flash = Effect_Attack.size() > kItemShapeFlash ? Effect_Attack[kItemShapeFlash].TryGet() : nullptr;
    auto* shape = flash ? flash->GetComponent<engine::UISprite>() : nullptr;
    auto* icon = infoItem ? infoItem->SpriteIcon.TryGet() : nullptr;
    // The anvil picture and the flash copy the item panel's icon, so without it both keep what
    // they show.
    if (!icon) return;
    if (auto* picture = anvilPicture.TryGet()) picture->SetSprite(icon->SpriteName());
    if (shape) shape->SetSprite(icon->SpriteName());
}
