/*
 * Turns named booleans, facing floats and triggers into clips on all the figure's rigs. The
 * booleans choose the state's clip by priority, a trigger lays a one-shot over it, and
 * `LateUpdate` returns to the state's clip when the shot is over. `Play` remembers the clip
 * without its "_back" ending, so a turn can replay it in the other view.
 */
#include "forge_battle/field/field_figure.h"

#include <cmath>

#include "platform/animation/skeleton_animation.h"

void FieldFigure::SetBool(std::string_view name, bool value) {
    bool* flag = name == "isMove" ? &isMove_ : name == "isAttack" ? &isAttack_ : name == "isDie" ? &isDie_ : nullptr;
    // An unknown name or an unchanged value stops here, so a flag may be set on each tick without
    // restarting its clip.
    if (!flag || *flag == value) return;
    *flag = value;
    // A state change cuts a one-shot short only when it is the fall; the others wait for the shot to end.
    if (!oneShot_ || name == "isDie") {
        oneShot_ = false;
        Play(StateClip(), !isDie_);
    }
}

bool FieldFigure::GetBool(std::string_view name) const {
    if (name == "isMove") return isMove_;
    if (name == "isAttack") return isAttack_;
    if (name == "isDie") return isDie_;
    return false;
}

void FieldFigure::SetFloat(std::string_view name, float value) {
    if (name == "x") x_ = value;
    if (name == "y") {
        // The view changes only where y crosses zero; from -1 to 0.5, "run" is played again as
        // "run_back".
        const bool wasBack = Back();
        y_ = value;
        if (Back() != wasBack && !clip_.empty()) Play(clip_, loop_);
    }
    Face();
}

float FieldFigure::GetFloat(std::string_view name) const {
    return name == "x" ? x_ : name == "y" ? y_ : 0.0f;
}

void FieldFigure::SetTrigger(std::string_view name) {
    auto it = clips.triggers.find(name);
    if (it == clips.triggers.end() || isDie_) return;
    oneShot_ = true;
    Play(it->second, false);
}

void FieldFigure::SetSpeed(float value) {
    speed = value;
    for (auto& ref : rigs)
        if (auto* rig = ref.TryGet()) rig->timeScale = speed;
}

float FieldFigure::CurrentStateLength() const {
    // The first rig with a skeleton speaks for all. A 1.2 second clip at speed 2 gives 0.6; a
    // speed of 0 gives the plain length, which avoids dividing by zero.
    for (auto& ref : rigs)
        if (auto* rig = ref.TryGet(); rig && rig->HasSkeleton())
            return speed > 0 ? rig->CurrentClipLength() / speed : rig->CurrentClipLength();
    return 0;
}

void FieldFigure::ResetFigure() {
    isMove_ = isAttack_ = isDie_ = false;
    oneShot_ = false;
    x_ = 0;
    // Must come before `Play`, which picks the front or back view from y.
    y_ = -1;
    SetSpeed(1);
    Play(clips.idle, true);
    Face();
}

void FieldFigure::LateUpdate() {
    if (!oneShot_) return;
    // With no loaded rig to wait for, the shot ends at once.
    for (auto& ref : rigs)
        if (auto* rig = ref.TryGet(); rig && rig->HasSkeleton()) {
            if (!rig->IsComplete()) return;
            break;
        }
    oneShot_ = false;
    Play(StateClip(), !isDie_);
}

std::string FieldFigure::StateClip() const {
    if (isDie_) return clips.die;
    if (isAttack_) return clips.attack;
    if (isMove_) return clips.move;
    return clips.idle;
}

bool FieldFigure::Back() const {
    return clips.backViews && y_ >= 0;
}

void FieldFigure::Play(const std::string& clip, bool loop) {
    clip_ = clip;
    loop_ = loop;
    const std::string shown = Back() ? clip + "_back" : clip;
    for (auto& ref : rigs) {
        auto* rig = ref.TryGet();
        if (!rig || !rig->HasSkeleton()) continue;
        // A loop already running is left alone, while a one-shot is set again so that a repeated
        // trigger replays it.
        if (rig->CurrentClipName() == shown && rig->CurrentLoops() == loop && loop) continue;
        // A rig without this clip keeps what it was showing.
        if (!rig->Skeleton()->FindClip(shown)) continue;
        rig->SetAnimation(shown, loop);
    }
}

void FieldFigure::Face() {
    const float sign = x_ < 0 ? -1.0f : 1.0f;
    for (auto& ref : rigs)
        if (auto* rig = ref.TryGet()) {
            glm::vec3& s = rig->GetObject().localScale;
            // The absolute value keeps the rig's size and stops a second call from flipping it
            // back.
            s.x = std::abs(s.x) * sign;
        }
}
