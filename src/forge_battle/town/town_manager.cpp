/*
 * Moves the player between the tabs. Bar clicks and the shop shortcuts end in ChangeTab, which
 * switches one tab on and the others off, sparing the forge. WaitLoad switches on every built tab
 * in turn so that each runs its start-up, and LoadScene(true) returns the town to the forge alone.
 */
#include "forge_battle/town/town_manager.h"

#include "forge_battle/side_view/side_view_manager.h"
#include "foundation/input/input_manager.h"
#include "foundation/startup/game_scene_manager.h"
#include "foundation/ui/tab.h"
#include "platform/core/object.h"
#include "platform/ui/toggle.h"
#include "screens/shop/tab_shop.h"

std::vector<Tab*> TownManager::TabsInOrder() const {
    return {tabReinforce.TryGet(), tabSkill.TryGet(), tabArtifact.TryGet(), tabCharacter.TryGet(),
            tabDungeon.TryGet(),   tabShop.TryGet(),  tabAchieve.TryGet(),  tabDelivery.TryGet()};
}

// Takes a Ref instead of using `this`, since the town may be destroyed between two frames; it is
// tested again after each wait.
engine::Routine TownManager::WaitLoad(engine::Ref<TownManager> self) {
    const size_t count = self ? self->TabsInOrder().size() : 0;
    for (size_t i = 0; i < count; ++i) {
        if (!self) co_return;
        // Each tab's own start-up waits for the data, opens once and joins the refresh broadcast.
        if (Tab* tab = self->TabsInOrder()[i]) tab->GetObject().SetActive(true);
        // Counted for an unbuilt tab too, so the eight steps of 0.125 add up to 1.
        GameSceneManager::loadProgress += 1.0f / float(kTabCount);
        co_await engine::NextFrame();
    }
}

void TownManager::LoadScene(bool isLoad) {
    GetObject().SetActive(isLoad);
    for (auto& object : townObjects)
        if (auto* o = object.TryGet()) o->SetActive(isLoad);
    // Hiding ends here, without choosing a tab or setting the battle's state.
    if (!isLoad) return;

    // Every button of the bar goes off first, so that the main tab's own button notifies when it comes on.
    for (auto& button : tabButtons)
        if (auto* toggle = button.TryGet()) toggle->Set(false);
    ChangeTab(tabReinforce.TryGet());
    // The side-view battle restarts its stage: a fresh start the first time, a reload of the stage after that.
    if (auto* side = SideViewManager::I())
        side->SetState(side->state == SideViewManager::STATE::PLAYING ? SideViewManager::STATE::LOADING
                                                                      : SideViewManager::STATE::CREATE);
}

// A null tab, such as one not built, leaves the present tab in front.
void TownManager::ChangeTab(Tab* tab) {
    if (!tab) return;
    tab->GetObject().SetActive(true);
    if (auto* toggle = tab->toggle.TryGet()) toggle->Set(true);
    if (auto* input = InputManager::I()) input->CloseAllPopup();
    Tab* main = tabReinforce.TryGet();
    // Going from Skill to Shop switches Skill off and leaves the forge active; going to the forge
    // switches off the seven others.
    for (Tab* other : TabsInOrder())
        if (other && other != tab && other != main) other->GetObject().SetActive(false);
    isMainTab = tab == main;
}

void TownManager::OnClickTabEquip() {
    ChangeTab(tabReinforce.TryGet());
}
void TownManager::OnClickTabSkill() {
    ChangeTab(tabSkill.TryGet());
}
void TownManager::OnClickTabArtifact() {
    ChangeTab(tabArtifact.TryGet());
}
void TownManager::OnClickTabCharacter() {
    ChangeTab(tabCharacter.TryGet());
}
void TownManager::OnClickTabDungeon() {
    ChangeTab(tabDungeon.TryGet());
}
void TownManager::OnClickTabShop() {
    ChangeTab(tabShop.TryGet());
}
void TownManager::OnClickTabAchieve() {
    ChangeTab(tabAchieve.TryGet());
}
void TownManager::OnClickTabDelivery() {
    ChangeTab(tabDelivery.TryGet());
}

void TownManager::OpenPackageShop() {
    OpenShopPage(1);
}
void TownManager::OpenRubyShop() {
    OpenShopPage(0);
}
void TownManager::OpenAdShop() {
    OpenShopPage(6);
}

// The shop tab is brought forward before its page is chosen. With no shop built, neither step does
// anything.
void TownManager::OpenShopPage(int page) {
    ChangeTab(tabShop.TryGet());
    if (auto* shop = dynamic_cast<TabShop*>(tabShop.TryGet())) shop->ChangeTab(PackageType(page));
}
