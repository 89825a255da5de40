/*
 * Holds a tab back until the saved data is loaded, then opens it once and subscribes its Refresh
 * to the input manager's broadcast. Start layers the extra panels and launches the waiting
 * routine, while OnEnable and OnDisable pass the tab's visibility on to its toggle.
 */
#include "foundation/ui/tab.h"

#include "foundation/data/data_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "platform/ui/panel.h"
#include "platform/ui/toggle.h"

struct TabLoading {
    /// Runs on the scene flow's manager, so it goes on while the tab itself is hidden.
    static engine::Routine WaitAndOpen(engine::Ref<Tab> tab) {
        for (;;) {
            auto* data = DataManager::I();
            if (data && data->isLoaded) break;
            co_await engine::NextFrame();
            if (!tab) co_return;
        }
        // The flag is set ahead of Open, so code reached from Open already sees the tab as opened,
        // and a second routine would stop here.
        if (!tab || tab->opened_) co_return;
        tab->opened_ = true;
        tab->Open();
        if (auto* input = InputManager::I())
            input->onRefresh.Add(*tab, [t = tab] {
                if (t) t->Refresh();
            });
    }
};

void Tab::Start() {
    if (!panel)
        if (auto* own = GetComponent<engine::Panel>()) panel = own->GetRef<engine::Panel>();
    // With the panel at depth 5 the extras get 6, 7 and so on; an empty entry leaves its number
    // unused.
    if (auto* p = panel.TryGet())
        for (size_t i = 0; i < panelList.size(); ++i)
            if (auto* extra = panelList[i].TryGet()) extra->depth = p->depth + int(i) + 1;
    engine::Component* host = GameSceneManager::I();
    if (!host) host = this;
    host->StartRoutine(TabLoading::WaitAndOpen(GetRef<Tab>()));
}

void Tab::OnEnable() {
    if (auto* t = toggle.TryGet()) t->Set(true);
}

void Tab::OnDisable() {
    if (auto* t = toggle.TryGet()) t->Set(false);
}
