// The battle's pieces of the screen manager: the coin shower, the mission banner, the field dungeon's banners and
// the hit-point bars.

#include <algorithm>
#include <string>

#include "economy/achieve/achieve.h"
#include "economy/inventory/inven.h"
#include "economy/stages/dungeon_data.h"
#include "forge_battle/effects/coin_ledger.h"
#include "forge_battle/effects/hp.h"
#include "forge_battle/field/dungeon.h"
#include "forge_battle/effects/pooled.h"
#include "forge_battle/side_view/side_character.h"
#include "forge_battle/side_view/side_object.h"
#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/resources/pool_manager.h"
#include "foundation/sound/g_sound_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/text/ui_text_key.h"
#include "foundation/ui/ui_manager.h"
#include "platform/core/composite_format.h"
#include "platform/core/world.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/tween.h"

namespace {

// Pays money out as flying coins, keeps the mission banner current, and shows the field dungeon's
// timed banners and the hit-point bars. PayFlying sends a gain to FlyMoney, which splits it with
// CoinShare over pooled coins, and applies a spend directly. The coin ledger is told of the whole
// sum when it is paid, and here also of the landing wherever no coin flies. The timed banners run
// as routines on the manager and hold Refs, because an object may be destroyed during a wait.
constexpr int kMaxCoins = 10;
constexpr const char* kMissionAlarmSound = "Effect_Event_Notice_Achieve_Complete";
constexpr engine::Color kMissionDone = engine::Color::Rgba8(0xFF, 0xE4, 0x50);
constexpr const char* kClearPopup = "Panel_CLEAR";
constexpr const char* kGameOverPopup = "Panel_GAMEOVER";
constexpr float kShownSeconds = 2;
constexpr float kSheetHold = 2, kSheetStep = 0.5f;

std::string TextOf(int id) {
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : std::string();
}

/// The first active mission, in list order, that is still to do or may be done again.
AchieveData* NextMission() {
    for (AchieveData& row : DataManager::achieve.achieveList.list)
        if (row.isActive && (!row.isDone || row.isRepeat)) return &row;
    return nullptr;
}

/// The banner the mission label sits on (the label itself when it stands alone).
engine::Object* BannerOf(engine::Label& label) {
    engine::Object* o = &label.GetObject();
    return o->Parent() && o->Parent()->Name() == "MissionBanner" ? o->Parent() : o;
}

/// The field dungeon that the banners speak of.
const DungeonData* FieldDungeon() {
    // The dungeon in play comes first; without one the list is searched by id, and null means
    // neither gave a result.
    if (Dungeon::data) return Dungeon::data;
    for (const DungeonData& d : DataManager::dungeon.dungeons.list)
        if (d.id == Dungeon::kFieldDungeonId) return &d;
    return nullptr;
}

// The name is taken by value so that the routine owns its text instead of pointing at the caller's
// temporary. The popup goes under PopupParent, or under the manager itself when there is none.
engine::Routine ShowAndClose(engine::Ref<UIManager> ui, std::string name) {
    engine::Object* o = UIManager::CreatePopup(name, ui->PopupParent ? &ui->PopupParent->GetObject() : ui->object());
    if (!o) co_return;
    engine::Ref<engine::Object> shown = o->GetRef();
    co_await engine::WaitSeconds{kShownSeconds};
    // The popup may have been closed during the wait, so it is destroyed only if its Ref still
    // holds.
    if (shown) engine::Object::Destroy(shown.TryGet());
}

void PlayTween(engine::Object* o, bool forward) {
    if (!o) return;
    for (auto* t : o->GetComponents<engine::Tween>())
        t->Play(forward);
}

// Plays the sheet and its label in together, holds them for 2 seconds, runs the label back, and
// half a second later the sheet. After another half second the sheet is hidden, 3 seconds after it
// appeared. The Ref is tested after each wait.
engine::Routine StageSheetShow(engine::Ref<UIManager> ui) {
    auto* sheet = ui->stageSheet.TryGet();
    if (!sheet) co_return;
    engine::Ref<engine::Object> banner = sheet->GetRef();
    engine::Object* label = ui->stageLabel ? &ui->stageLabel->GetObject() : nullptr;
    sheet->SetActive(true);
    PlayTween(sheet, true);
    PlayTween(label, true);
    co_await engine::WaitSeconds{kSheetHold};
    if (!banner) co_return;
    // The banner's own animation closes on its "close" trigger where it has one; its tweens run back.
    PlayTween(label, false);
    co_await engine::WaitSeconds{kSheetStep};
    if (!banner) co_return;
    PlayTween(banner.TryGet(), false);
    co_await engine::WaitSeconds{kSheetStep};
    if (banner) banner->SetActive(false);
}
constexpr float kSaveDelay = 2;

engine::Routine SaveLater(MoneyType type) {
    co_await engine::WaitSeconds{kSaveDelay};
    // The money type is looked up again after the wait instead of keeping a reference to it across
    // the delay.
    if (DataManager::inven.money.contains(type)) DataManager::inven.GetMoney(type).SaveData();
}

/// The amount of coin k (1-based) of `count`: an even share, the last one taking what the division left over.
int64_t CoinShare(int64_t amount, int count, int k) {
    // For 25 over 10 coins the share is 2 and the last coin carries 2 + 5 = 7, so 9 * 2 + 7 = 25.
    // For 7 there are 7 coins of 1 and nothing is left over. The remainder is taken by kMaxCoins,
    // which equals count for any amount above 9.
    int64_t share = amount / count;
    if (k == count && amount > kMaxCoins - 1) share += amount % kMaxCoins;
    return share;
}

}  // namespace

void UIManager::PayFlying(MoneyType type, int64_t amount, glm::vec3 startPos) {
    if (amount == 0 || !DataManager::inven.money.contains(type)) return;
    // Only a gain can fly; a negative amount, or a gain while there is no manager, is added to the
    // money directly.
    if (auto* ui = I(); ui && amount > 0) {
        ui->FlyMoney(type, amount, startPos);
    } else if (DataManager::inven.GetMoney(type).AddValue(amount, true)) {  // a refused spend pays nothing
        coin_ledger::Paid(type, amount);
        coin_ledger::Landed(type, amount);  // credited without coins: on the bar at once
    }
}

glm::vec3 UIManager::HeroFlyPoint() {
    // Near the left of the side view's ground line, where the hero stands; from his chest when he is there.
    constexpr glm::vec3 kHeroStand{-0.26f, 0.3f, 0};
    constexpr glm::vec3 kChest{0, 0.06f, 0};
    auto* side = SideViewManager::I();
    auto* hero = side ? side->character.TryGet() : nullptr;
    // The hero's position is read at the moment of the call, so coins paid later start from
    // wherever he stands then.
    return hero ? hero->GetObject().WorldPosition() + kChest : kHeroStand;
}

void UIManager::FlyMoney(MoneyType type, int64_t amount, glm::vec3 startPos) {
    // One coin per unit up to 9, and 10 coins from there on; a negative amount gives 0 coins. The
    // size is compared before the cast to int, so a huge amount cannot overflow it.
    const int count = amount > kMaxCoins - 1 ? kMaxCoins : int(std::max<int64_t>(amount, 0));
    if (count >= 1 && DataManager::inven.money.contains(type)) {
        Money& money = DataManager::inven.GetMoney(type);
        // The whole amount is entered as in flight before the loop, because a share without a coin
        // is landed inside it. The shares add up to exactly this amount.
        money.AddInFlight(amount);
        coin_ledger::Paid(type, amount);
        auto* pools = PoolManager::I();
        Pool* pool = pools ? (*pools)[PoolManager::Kind::Side_Gold] : nullptr;
        engine::Object* parent = otherField ? otherField.TryGet() : object();
        for (int k = 1; k <= count; ++k) {
            const int64_t share = CoinShare(amount, count, k);
            engine::Object* o = pool ? pool->Get(parent) : nullptr;
            auto* coin = o ? o->GetComponent<SideObject>() : nullptr;
            if (!coin) {
                money.Land(share);  // nothing to fly: the bar counts it now
                coin_ledger::Landed(type, share);
                continue;
            }
            // The coin is placed before Init, so it already stands at its start point when it
            // receives its type and share.
            o->SetWorldPosition(startPos);
            coin->Init(type, share);
        }
    }
    // Each call starts its own delayed save, even one that launched no coins.
    StartRoutine(SaveLater(type));
}

// The mission banner.

void UIManager::UpdateMission() {
    auto* label = missionLabel.TryGet();
    if (!label || !label->GetObject().ActiveInHierarchy()) return;
    AchieveData* shown = lastAchieveData;
    // The mission shown last stays on the banner while it is still active and open, even if an
    // earlier one in the list opens meanwhile. Only then is the list searched again.
    if (!shown || !shown->isActive || (shown->isDone && !shown->isRepeat)) shown = NextMission();
    lastAchieveData = shown;
    engine::Object* banner = BannerOf(*label);
    if (!shown) {
        banner->SetActive(false);
        return;
    }
    banner->SetActive(true);
    std::string text = TextOf(shown->descid);
    // Only a text with placeholders is formatted; the target value fills them.
    if (Global::CountArguments(text) > 0) text = engine::FormatText(text, shown->recodeValue.ToString());
    auto* pulse = tweenUpdateMission.TryGet();
    // A mission at or past its target turns yellow and its pulse is rewound and stopped, so the
    // label does not stay caught halfway through the tween.
    if (shown->currentValue >= shown->recodeValue) {
        if (pulse) {
            pulse->ResetToBeginning();
            pulse->SetEnabled(false);
        }
        label->color = kMissionDone;
        label->SetText(text + " (" + TextOf(Text_UI_Complete) + ")");
    } else {
        label->color = engine::Color::White();
        label->SetText(text +
                       engine::FormatText(" ({0}/{1})", shown->currentValue.ToString(), shown->recodeValue.ToString()));
        // The pulse plays only when the value differs from the one shown last: going from 3 to 4
        // of 10 pulses, while a repeated call at 4 only rewrites the text.
        if (pulse && shown->currentValue != lastAchieveValue) {
            pulse->ResetToBeginning();
            pulse->PlayForward();
        }
    }
    // Stored after the pulse test, which needs the previous value.
    lastAchieveValue = shown->currentValue;
}

void UIManager::UpdateMissionAlarm(bool state) {
    auto* alarm = alramMission.TryGet();
    if (!alarm) return;
    // The sound belongs to the change from hidden to shown, so this test must come before
    // SetActive; repeated calls with true stay silent.
    if (state && !alarm->ActiveSelf())
        if (auto* sound = G_SoundManager::I()) sound->Play(kMissionAlarmSound);
    alarm->SetActive(state);
}

// The field dungeon's banners.

void UIManager::ShowStageSheet(int stage) {
    // Stages count from 0 here and from 1 on the label: stage 0 with portalStage 3 reads "3-1".
    // Without dungeon data the labels keep their text and the sheet still plays.
    const DungeonData* data = FieldDungeon();
    if (auto* label = stageLabel.TryGet(); label && data)
        label->SetText(engine::FormatText("{0}-{1}", data->portalStage, stage + 1));
    if (data) UpdateDungeonStage(stage, *data);
    StartRoutine(StageSheetShow(GetRef<UIManager>()));
}

void UIManager::UpdateDungeonStage(int /*stage*/, const DungeonData& data) {
    auto* texts = LocalizationManager::I();
    if (!texts) return;
    if (auto* l = labelStageNow.TryGet()) l->SetText(texts->LoadText(Text_UI_CurrentFloorFormat, data.portalStage));
    if (auto* l = labelStageHigh.TryGet()) l->SetText(texts->LoadText(Text_UI_BestFloorFormat, data.highStage));
}

void UIManager::ShowClearPopup() {
    StartRoutine(ShowAndClose(GetRef<UIManager>(), kClearPopup));
}

void UIManager::ShowGameOverPopup() {
    StartRoutine(ShowAndClose(GetRef<UIManager>(), kGameOverPopup));
}

// Bars.

Hp* UIManager::CreateHpSlider(engine::Object* target, float value) {
    engine::Object* layer = sideViewField ? sideViewField.TryGet() : object();
    engine::Object* o = pooled::Take(PoolManager::Kind::HP, layer);
    auto* bar = o ? o->GetComponent<Hp>() : nullptr;
    // This overload hands the bar no camera and takes its value from the caller; the one for a
    // BaseCreature passes the field camera and reads the value from the creature.
    if (bar) bar->Init(nullptr, target, value);
    return bar;
}
