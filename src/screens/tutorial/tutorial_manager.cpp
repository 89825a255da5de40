/*
 * Runs one group of steps as a chain of coroutines. StartTutorial takes the group's rows, tags its
 * targets and starts PlayTutorial for the first step; an answered target comes in through
 * OnActiveOrder, which starts PlayNext, and that advances the index until the list is used up and
 * FinishTutorial restores touch and input. Each group has its own generation number: a routine
 * that wakes after a wait must check it with Current before touching the runner, or it could act
 * on a later group.
 */
#include "screens/tutorial/tutorial_manager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "economy/achieve/achieve.h"
#include "foundation/data/data_manager.h"
#include "foundation/data/global.h"
#include "foundation/input/input_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/text/localization_manager.h"
#include "foundation/ui/ui_manager.h"
#include "online/social/social_manager.h"
#include "platform/ui/label.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/widget.h"
#include "screens/achieve/achieve_item.h"
#include "screens/tutorial/tutorial_behaviour.h"
#include "screens/tutorial/tutorial_overlay.h"
#include "screens/tutorial/tutorial_rules.h"

namespace {

// The fallback is static, so the returned reference stays valid after the call.
const std::string& Text(int id) {
    static const std::string kNone;
    auto* texts = LocalizationManager::I();
    return texts ? texts->LoadText(id) : kNone;
}

// Both the stored data and the scene must be loaded, since a step reads achievements and looks for
// objects of the live scene.
bool SceneReady() {
    auto* data = DataManager::I();
    return data && data->isLoaded && GameSceneManager::isLoaded;
}

/// One step: waits for the game, shows the step, finds its target and, for an instant target, passes at once.
engine::Routine PlayTutorial(engine::Ref<TutorialManager> self, long generation, int index) {
    while (!SceneReady()) {
        co_await engine::NextFrame();
        // The runner may be gone or the group over after any wait, so the reference is tested
        // first and the generation second. The same pair follows the other waits.
        if (!self || !self->Current(generation)) co_return;
    }
    const TutorialData& row = *self->playingTutorialList[size_t(index)];
    if (index == 0 && row.clear_achieve_id != 0)
        if (AchieveData* goal = DataManager::achieve.Find(row.clear_achieve_id)) AchieveItem::AchieveShortcut(*goal);
    // Must come before the search below: BeginStep shows the touch catcher for a WaitForTouch
    // step, and FindTarget accepts active objects only. It also leaves just the skip button
    // touchable while the search goes on.
    self->BeginStep(row);
    TutorialBehaviour* target = nullptr;
    // A kind that was never registered is not waited for, and its step goes on without a target. A
    // registered kind with nothing active is polled every 0.1 seconds until its screen opens.
    if (self->tutorialBehaviourPool.contains(row.order_type))
        while (!(target = self->FindTarget(row.order_type))) {
            co_await engine::WaitRealSeconds{TutorialManager::kPollSeconds};
            if (!self || !self->Current(generation)) co_return;
        }
    self->SetTouch(TutorialManager::Touch::Targets);
    self->SetTarget(target);
    if (!target) co_return;
    switch (target->trigger) {
        case TutorialTrigger::Block:
            self->SetTouch(TutorialManager::Touch::SkipOnly);
            break;
        case TutorialTrigger::Instant:
            self->OnActiveOrder(row.order_type);
            break;
        case TutorialTrigger::OnClick:
            break;
    }
}

/// Moves on from the step that passed: timed steps pass by themselves; past the last step the group completes.
engine::Routine PlayNext(engine::Ref<TutorialManager> self, long generation) {
    for (;;) {
        // With three steps and index 1, this moves to 2. If step 2 is a WaitForSeconds step, the
        // loop waits 3 seconds and comes back, the index becomes 3, and the group completes. Any
        // other kind ends the routine here and waits for its target.
        self->AdvanceStep();
        const int index = self->playingTutorialIndex;
        if (index >= int(self->playingTutorialList.size())) break;
        if (self->playingTutorialList[size_t(index)]->order_type != TutorialOrderType::WaitForSeconds) co_return;
        co_await engine::WaitRealSeconds{TutorialManager::kWaitForSeconds};
        if (!self || !self->Current(generation)) co_return;
    }
    // The completion text belongs to the last row. Without one the group finishes at once instead
    // of after 2 seconds.
    if (self->playingTutorialList.back()->complete_message_id != 0) {
        self->InfoComplete();
        co_await engine::WaitRealSeconds{TutorialManager::kCompleteSeconds};
        if (!self || !self->Current(generation)) co_return;
    }
    self->FinishTutorial();
}

/// A click is reported after the frame, once the clicked object's own handlers have made their progress.
engine::Routine ReportAfterFrame(engine::Ref<TutorialManager> self, long generation, TutorialOrderType order) {
    co_await engine::EndOfFrame();
    if (self && self->Current(generation)) self->OnActiveOrder(order);
}

/// Every group in table order, each from a fresh goal; the goal's reward is paid once the group has finished.
engine::Routine PlayEveryGroup(engine::Ref<TutorialManager> self) {
    std::vector<int32_t> seen;
    for (const TutorialData& row : DataManager::tutorial.datas) {
        // Rows of one group may stand apart in the table; the list of seen ids makes each group
        // play once. The loop keeps its place in datas across waits, so the table must not be
        // reloaded while it runs.
        if (std::find(seen.begin(), seen.end(), row.groupid) != seen.end()) continue;
        seen.push_back(row.groupid);
        AchieveData* goal = DataManager::achieve.Find(row.clear_achieve_id);
        if (goal) {
            goal->isDone = false;
            goal->setValue(0);
        }
        if (!self) co_return;
        self->StartTutorial(row.groupid);
        // FinishTutorial may start another playable group straight away; the wait then lasts until
        // that one is over too.
        while (TutorialManager::IsPlaying())
            co_await engine::NextFrame();
        if (goal && goal->isDone) goal->GetReward();
    }
}

}  // namespace

void TutorialManager::TestStartTutorial() {
    StartRoutine(PlayEveryGroup(GetRef<TutorialManager>()));
}

// Passes the step without the checks of OnActiveOrder, so an unmet goal does not hold it back.
void TutorialManager::TestNextTutorial() {
    if (playing_) PlayNextTutorial();
}

bool TutorialManager::IsPlaying() {
    auto* runner = I();
    return runner && runner->playing_;
}

void TutorialManager::CheckPlayableTutorial() {
    auto* runner = I();
    if (!runner || runner->playing_) return;
    if (auto* social = SocialManager::I(); social && !social->m_bAcountCheckProcessDone) return;
    // Groups start in the town, where their targets are; the return from the field dungeon looks again.
    if (GameSceneManager::ActiveScene == GameSceneManager::Scene::GAME) return;
    // Group 0 means that nothing can start. An achievement id that is not found counts as not
    // done.
    const int32_t group = tutorial_rules::PlayableGroup(DataManager::tutorial, [](int32_t id) {
        const AchieveData* a = DataManager::achieve.Find(id);
        return a && a->isDone;
    });
    if (group != 0) runner->StartTutorial(group);
}

AchieveData* TutorialManager::GetTutorialAchieve() {
    auto* runner = I();
    const TutorialData* row = runner ? runner->GetPlayingTutorial() : nullptr;
    return row && row->clear_achieve_id != 0 ? DataManager::achieve.Find(row->clear_achieve_id) : nullptr;
}

// Once the last step has passed, the index equals the list's size, for example 3 of 3, and the
// result is null although playing_ is still true. InfoUpdate recognises the completing state by
// this.
const TutorialData* TutorialManager::GetPlayingTutorial() const {
    if (!playing_ || playingTutorialIndex >= int(playingTutorialList.size())) return nullptr;
    return playingTutorialList[size_t(playingTutorialIndex)];
}

// The pool is keyed by orderType, and UnregistBehaviour looks the target up by the same field, so
// it must not change in between. A target that appears while a group plays is tagged right away,
// or the touch mask would shut it out.
void TutorialManager::RegistBehaviour(TutorialBehaviour& b) {
    tutorialBehaviourPool[b.orderType].push_back(b.GetRef<TutorialBehaviour>());
    if (playing_) MaskingBehaviour(TAG_TUTORIAL);
}

void TutorialManager::UnregistBehaviour(TutorialBehaviour& b) {
    auto it = tutorialBehaviourPool.find(b.orderType);
    if (it == tutorialBehaviourPool.end()) return;
    // Dead references are dropped along with b. The emptied list keeps its key, so PlayTutorial
    // goes on waiting for a target of this kind to come back.
    std::erase_if(it->second, [&b](const engine::Ref<TutorialBehaviour>& r) { return !r || r.TryGet() == &b; });
    // Closes the window when its target goes, so that it does not stay lit over an empty spot.
    if (targetBehaviour.TryGet() == &b) SetTarget(nullptr);
}

TutorialBehaviour* TutorialManager::FindTarget(TutorialOrderType order) const {
    auto it = tutorialBehaviourPool.find(order);
    if (it == tutorialBehaviourPool.end()) return nullptr;
    for (const auto& ref : it->second)
        if (TutorialBehaviour* b = ref.TryGet(); b && b->GetObject().ActiveInHierarchy()) return b;
    return nullptr;
}

void TutorialManager::ReportClick(TutorialOrderType order) {
    if (!playing_) return;
    // The generation is taken now: if the group ends before the frame does, the click is not
    // counted for the next group.
    StartRoutine(ReportAfterFrame(GetRef<TutorialManager>(), generation_, order));
}

void TutorialManager::OnActiveOrder(TutorialOrderType order) {
    const TutorialData* row = GetPlayingTutorial();
    // Targets of the group's other steps may be clicked too; only the kind the current step asks
    // for counts.
    if (!row || row->order_type != order) return;
    const bool last = playingTutorialIndex == int(playingTutorialList.size()) - 1;
    // The last step needs its achievement done as well as the click. In a group of three, a click
    // at index 2 with the goal unmet changes nothing, and a later click is tested again.
    if (last && row->clear_achieve_id != 0) {
        const AchieveData* goal = DataManager::achieve.Find(row->clear_achieve_id);
        if (!goal || !goal->isDone) return;
    }
    PlayNextTutorial();
}

void TutorialManager::PlayNextTutorial() {
    // Replaces a PlayNext that is still waiting, so two of them never advance the same group side
    // by side.
    if (nextTutorial_) StopRoutine(nextTutorial_);
    nextTutorial_ = StartRoutine(PlayNext(GetRef<TutorialManager>(), generation_));
}

void TutorialManager::AdvanceStep() {
    ++playingTutorialIndex;
    // Past the end no step routine starts; the index stays there as the mark of completion, and
    // PlayNext takes over.
    if (playingTutorialIndex >= int(playingTutorialList.size())) return;
    if (playingTutorial) StopRoutine(playingTutorial);
    playingTutorial = StartRoutine(PlayTutorial(GetRef<TutorialManager>(), generation_, playingTutorialIndex));
}

void TutorialManager::StartTutorial(int32_t groupid) {
    std::vector<const TutorialData*> rows = DataManager::tutorial.GetGroupData(groupid);
    if (rows.empty()) return;
    SetTouch(Touch::Targets);
    if (auto* input = InputManager::I()) input->SetEnabled(false);  // no back key while a group plays
    DataManager::tutorial.complete_tutorial_group.list.push_back(groupid);
    // MaskingBehaviour returns early unless playing_ is set and tags only the kinds found in
    // playingTutorialList, so both are set before it runs.
    playing_ = true;
    ++generation_;
    playingTutorialList = std::move(rows);
    playingTutorialIndex = 0;
    MaskingBehaviour(TAG_TUTORIAL);
    if (auto* o = panel.TryGet()) o->SetActive(true);
    SetTarget(nullptr);
    if (auto* input = InputManager::I()) input->CloseAllPopup();
    // The handler is added only when none is held, so that one refresh redraws the progress once.
    if (!refreshHandler_)
        refreshHandler_ = DataManager::achieve.onRefresh.Add(*this, [this] {
            if (playing_) InfoUpdate();
        });
    playingTutorial = StartRoutine(PlayTutorial(GetRef<TutorialManager>(), generation_, 0));
}

void TutorialManager::BeginStep(const TutorialData& row) {
    InfoUpdate();
    SetTouch(Touch::SkipOnly);
    SetTarget(nullptr);
    if (auto* o = overlay.TryGet()) o->ShowWaitForTouch(row.order_type == TutorialOrderType::WaitForTouch);
}

void TutorialManager::SetTarget(TutorialBehaviour* target) {
    targetBehaviour = target ? target->GetRef<TutorialBehaviour>() : engine::Ref<TutorialBehaviour>();
    auto* o = overlay.TryGet();
    if (!o) return;
    // Without a target, or with one that wants the full shade, the window closes and the box
    // returns to its default place.
    if (!target || target->fullBlind) {
        o->HideWindow();
        o->PlaceMessageBox(TutorialBehaviour::kDefaultMessageBox);
        return;
    }
    o->ShowWindow(tutorial_rules::BlindSize(target->blindAreaSize));
    o->PlaceMessageBox(target->messageBox);
    // Places the window over the target now; otherwise it would show at its previous position
    // until the next update.
    LateUpdate();
}

void TutorialManager::LateUpdate() {
    TutorialBehaviour* target = targetBehaviour.TryGet();
    auto* o = overlay.TryGet();
    if (!playing_ || !target || target->fullBlind || !o) return;
    o->FollowTarget(target->GetObject(), target->blindOffset);
}

void TutorialManager::InfoUpdate() {
    if (!playing_) return;
    const TutorialData* row = GetPlayingTutorial();
    // An achievement refresh can arrive while the completion message shows. The completion texts
    // are then drawn again, with the progress of the last row.
    if (!row) {
        InfoComplete();
        row = playingTutorialList.back();
    } else {
        if (auto* l = title.TryGet()) l->SetText(Text(row->titleid));
        if (auto* l = guide.TryGet()) l->SetText(Text(row->guide_message_id));
        if (auto* o = skip.TryGet()) o->SetActive(true);
    }
    // Starts empty, so a step without an achievement clears the line left by the step before.
    std::string progress;
    if (const AchieveData* goal = DataManager::achieve.Find(row->clear_achieve_id))
        progress = tutorial_rules::ProgressText(Text(goal->descid), goal->recodeValue, goal->currentValue);
    if (auto* l = achieve.TryGet()) l->SetText(progress);
    if (auto* o = overlay.TryGet()) o->Relayout();
}

void TutorialManager::InfoComplete() {
    const TutorialData& last = *playingTutorialList.back();
    if (auto* l = title.TryGet()) l->SetText(Text(last.titleid));
    if (auto* l = guide.TryGet()) l->SetText(Text(last.complete_message_id));
    SetTarget(nullptr);
    if (auto* o = overlay.TryGet()) {
        o->ShowWaitForTouch(false);
        o->Relayout();
    }
    if (auto* o = skip.TryGet()) o->SetActive(false);
}

void TutorialManager::FinishTutorial() {
    const bool hadRows = !playingTutorialList.empty();
    // Read before the list is cleared below, for the event log.
    const int32_t group = hadRows ? playingTutorialList.front()->groupid : 0;
    // The group's routines and waits end with it, so nothing of it can move the next group on.
    StopRoutines();
    ++generation_;
    SetTouch(Touch::All);
    if (auto* input = InputManager::I()) input->SetEnabled(true);
    DataManager::tutorial.SaveData();
    // Must run while playing_ and the list still hold the group, as MaskingBehaviour needs both to
    // take the tags off again. It also follows SetTouch, which gives the skip button a tutorial
    // tag.
    MaskingBehaviour(TAG_UNTAGGED);
    if (hadRows) SocialManager::EventLog("mission_clear", {{"groupid", std::to_string(group)}});
    playing_ = false;
    playingTutorialList.clear();
    playingTutorialIndex = 0;
    SetTarget(nullptr);
    if (auto* o = overlay.TryGet()) o->ShowWaitForTouch(false);
    if (auto* o = panel.TryGet()) o->SetActive(false);
    // The exchange empties the field as the handler goes, so a group started by the next call adds
    // its own.
    if (refreshHandler_) DataManager::achieve.onRefresh.Remove(*std::exchange(refreshHandler_, std::nullopt));
    // May start the next group at once; the reward popups then wait until a finish that no group
    // follows.
    CheckPlayableTutorial();
    if (playing_) return;
    if (auto* ui = UIManager::I()) {
        ui->ShowAccessRewardPopup();
        ui->ShowErrorRewardPopup();
    }
}

void TutorialManager::SkipTutorial() {
    if (!playing_) return;
    // Done before FinishTutorial, which clears the row this lookup needs and then checks which
    // group can start, with this achievement already counted as done.
    if (AchieveData* goal = GetTutorialAchieve()) {
        goal->setValue(goal->recodeValue);
        goal->isDone = true;
        DataManager::achieve.SaveDataAsync();
    }
    FinishTutorial();
}

void TutorialManager::SetTouch(Touch touch) {
    // The mask names the tag an object must carry to take touches; no mask lets every object take
    // them.
    switch (touch) {
        case Touch::All:
            engine::UIRoot::SetTouchMask(std::nullopt);
            break;
        case Touch::Targets:
            engine::UIRoot::SetTouchMask(std::string(TAG_TUTORIAL));
            break;
        case Touch::SkipOnly:
            engine::UIRoot::SetTouchMask(std::string(TAG_SKIP_ONLY));
            break;
    }
    // The skip button answers in every state of a step.
    if (auto* o = skip.TryGet()) o->tag = touch == Touch::SkipOnly ? TAG_SKIP_ONLY : TAG_TUTORIAL;
}

bool TutorialManager::UsesOrder(TutorialOrderType order) const {
    return std::any_of(playingTutorialList.begin(), playingTutorialList.end(),
                       [order](const TutorialData* row) { return row->order_type == order; });
}

void TutorialManager::MaskingBehaviour(const char* tag) {
    if (!playing_) return;
    // The skip button follows only the untagging. Tagging it as a target here would shut it out
    // when a target registers during a SkipOnly step, because SetTouch has given it a tag of its
    // own.
    if (auto* o = skip.TryGet(); o && std::string_view(tag) == TAG_UNTAGGED) o->tag = tag;
    for (auto& [order, list] : tutorialBehaviourPool) {
        // Covers the kinds of all the group's steps, not just the current one's.
        if (!UsesOrder(order)) continue;
        for (const auto& ref : list)
            if (TutorialBehaviour* b = ref.TryGet()) b->GetObject().tag = tag;
    }
}

void TutorialManager::StopRoutines() {
    // A click still being reported belongs to an older generation and lapses by itself.
    if (playingTutorial) StopRoutine(playingTutorial);
    if (nextTutorial_) StopRoutine(nextTutorial_);
    playingTutorial = {};
    nextTutorial_ = {};
}

void TutorialManager::OnDestroy() {
    // A runner that goes while a group plays leaves every touch free.
    if (playing_) engine::UIRoot::SetTouchMask(std::nullopt);
}
