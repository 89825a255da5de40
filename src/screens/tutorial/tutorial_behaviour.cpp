#include "screens/tutorial/tutorial_behaviour.h"

#include "platform/ui/button.h"
#include "screens/tutorial/tutorial_manager.h"

void TutorialBehaviour::Init() {
    BindButton();
    auto* runner = TutorialManager::I();
    if (!runner || orderType == TutorialOrderType::None) return;
    if (registered_) runner->UnregistBehaviour(*this);
    runner->RegistBehaviour(*this);
    registered_ = true;
}

void TutorialBehaviour::Start() {
    // A mark placed by a template registers itself; one added by code registers through Init.
    if (!registered_) Init();
    BindButton();
}

void TutorialBehaviour::OnDestroy() {
    if (!registered_) return;
    if (auto* runner = TutorialManager::I()) runner->UnregistBehaviour(*this);
    registered_ = false;
}

void TutorialBehaviour::BindButton() {
    if (viaButton_) return;
    auto* button = GetComponent<engine::Button>();
    if (!button) return;
    // Not tied to this mark's life: a button that closes its popup destroys the mark before its own turn comes,
    // and the click must still be told.
    button->onClick.Add([self = GetRef<TutorialBehaviour>(), order = orderType] {
        if (auto* runner = TutorialManager::I()) runner->ReportClick(self ? self->orderType : order);
    });
    viaButton_ = true;
}

void TutorialBehaviour::OnPointerClick() {
    if (!viaButton_) OnClick();
}

void TutorialBehaviour::OnClick() {
    if (auto* runner = TutorialManager::I()) runner->ReportClick(orderType);
}

TutorialBehaviour* MarkTutorialTarget(engine::Object& target, TutorialOrderType order, TutorialTrigger trigger,
                                      glm::vec2 blindAreaSize) {
    auto* mark = target.GetComponent<TutorialBehaviour>();
    if (!mark) mark = target.AddComponent<TutorialBehaviour>();
    mark->orderType = order;
    mark->trigger = trigger;
    mark->blindAreaSize = blindAreaSize;
    mark->Init();
    return mark;
}
