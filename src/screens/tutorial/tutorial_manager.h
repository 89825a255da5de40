#pragma once
// The tutorial runner: plays one group of steps at a time over the live screens. While a group plays, an overlay
// dims the screen around the step's target, a speech box tells what to do, and the touch mask lets only the target
// (and the skip button) be touched. A step passes when its target is clicked, at once, or after a wait.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "foundation/startup/singleton.h"
#include "platform/core/ref.h"
#include "screens/tutorial/tutorial_data.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine
class AchieveData;
class TutorialBehaviour;
class TutorialOverlay;

class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr const char* TAG_TUTORIAL = "Tutorial";
    static constexpr const char* TAG_UNTAGGED = "Untagged";
    /// Carried by the skip button alone while a step is set up or blocks: then nothing else takes a touch.
    static constexpr const char* TAG_SKIP_ONLY = "TutorialSkip";
    /// The runner's waits count real time: in the field dungeon the clock stands still while a group plays.
    static constexpr float kPollSeconds = 0.1f;
    static constexpr float kWaitForSeconds = 3;
    static constexpr float kCompleteSeconds = 2;

    engine::Ref<engine::Object> panel;
    engine::Ref<engine::Widget> blindArea;
    engine::Ref<engine::Widget> messageBox;
    engine::Ref<engine::Label> title, achieve, guide, labelWaitForTouch;
    engine::Ref<engine::Object> skip;
    engine::Ref<TutorialOverlay> overlay;

    std::map<TutorialOrderType, std::vector<engine::Ref<TutorialBehaviour>>> tutorialBehaviourPool;
    std::vector<const TutorialData*> playingTutorialList;
    int playingTutorialIndex = 0;
    engine::Ref<TutorialBehaviour> targetBehaviour;

    /// Whether a group plays, from its start until its finish.
    static bool IsPlaying();
    /// Starts the first group whose conditions are met, unless one plays or the account check is pending.
    static void CheckPlayableTutorial();
    /// The achievement the playing step shows and requires; null when none.
    static AchieveData* GetTutorialAchieve();
    /// The playing step; null when no group plays or the group is completing.
    const TutorialData* GetPlayingTutorial() const;

    void RegistBehaviour(TutorialBehaviour& b);
    void UnregistBehaviour(TutorialBehaviour& b);
    /// A target of this kind was clicked: reported once the frame is over.
    void ReportClick(TutorialOrderType order);
    /// A step's target kind was answered.
    void OnActiveOrder(TutorialOrderType order);
    /// The skip button: the step's achievement counts as done (unpaid) and the group ends.
    void SkipTutorial();
    void StartTutorial(int32_t groupid);
    /// For development: plays every group in table order, each from a fresh goal, paying each goal's reward.
    void TestStartTutorial();
    /// For development: moves on to the next step at once.
    void TestNextTutorial();
    /// Redraws the title, guide and progress texts.
    void InfoUpdate();

    // Used by the step routines.
    bool Current(long generation) const { return playing_ && generation == generation_; }
    long Generation() const { return generation_; }
    void BeginStep(const TutorialData& row);
    /// The first live target of a kind, in registration order; null when none shows.
    TutorialBehaviour* FindTarget(TutorialOrderType order) const;
    void SetTarget(TutorialBehaviour* target);
    void PlayNextTutorial();
    void AdvanceStep();
    void InfoComplete();
    void FinishTutorial();

    /// Which touches the mask lets through.
    enum class Touch { All, Targets, SkipOnly };
    void SetTouch(Touch touch);

protected:
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void MaskingBehaviour(const char* tag);
    bool UsesOrder(TutorialOrderType order) const;
    void StopRoutines();

    bool playing_ = false;
    std::optional<int> refreshHandler_;  ///< the progress redraw, while a group plays
    long generation_ = 0;
    engine::RoutineId playingTutorial, nextTutorial_;
};
