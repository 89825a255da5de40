#pragma once
// Plays sounds on the events of its object (shown, hidden, pressed, released, clicked), so a template can give a
// control its sounds without code.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/pointer_handler.h"

class G_SoundPlayer : public engine::Component, public engine::PointerHandler {
public:
    enum class Trigger { OnStart = 0, OnPress = 1, OnRelease = 2, OnClick = 3, OnShow = 4, OnHide = 5, OnPlay = 6 };
    struct TriggerInfo {
        Trigger trigger = Trigger::OnClick;
        /// The sound id.
        std::string asset;
        engine::Ref<engine::Object> talker;
        bool chaseTalker = false;
    };
    std::vector<TriggerInfo> triggerInfo;

    /// Plays the entries triggered by Play.
    void Play() { Fire(Trigger::OnPlay); }

    void OnPointerDown(glm::vec2) override { Fire(Trigger::OnPress); }
    void OnPointerUp(bool) override { Fire(Trigger::OnRelease); }
    void OnPointerClick() override { Fire(Trigger::OnClick); }

protected:
    void Start() override { Fire(Trigger::OnStart); }
    void OnEnable() override { Fire(Trigger::OnShow); }
    void OnDisable() override { Fire(Trigger::OnHide); }

private:
    void Fire(Trigger trigger);
};
