#pragma once
// The town: the tab bar over the side-view battle. It owns the eight tabs, opens them one per frame during start-up,
// shows one at a time in front of the forge (which keeps working behind every other tab), and resets the town when
// the game comes back from the field dungeon.

#include <vector>

#include "foundation/startup/singleton.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class Object;
class Toggle;
}  // namespace engine
class Tab;

class TownManager : public Singleton<TownManager> {
public:
    /// The tab bar's radio group.
    static constexpr int kTabToggleGroup = 8100;
    static constexpr int kTabCount = 8;

    /// Shown and hidden with the town (the side view, the forge, the tab bar, the tabs).
    std::vector<engine::Ref<engine::Object>> townObjects;
    /// The tab bar's buttons, left to right.
    std::vector<engine::Ref<engine::Toggle>> tabButtons;
    engine::Ref<Tab> tabReinforce;
    engine::Ref<Tab> tabSkill;
    engine::Ref<Tab> tabArtifact;
    engine::Ref<Tab> tabCharacter;
    engine::Ref<Tab> tabDungeon;
    engine::Ref<Tab> tabShop;
    engine::Ref<Tab> tabAchieve;
    engine::Ref<Tab> tabDelivery;
    /// The reinforcement tab is the one in front.
    bool isMainTab = true;

    /// Start-up: switches the tabs on one per frame, each adding 1/8 to the game scene's load progress.
    static engine::Routine WaitLoad(engine::Ref<TownManager> self);
    /// Shows the town (true) or hides it for the field dungeon (false).
    void LoadScene(bool isLoad);
    /// Brings one tab to the front and closes every popup.
    void ChangeTab(Tab* tab);

    void OnClickTabEquip();
    void OnClickTabSkill();
    void OnClickTabArtifact();
    void OnClickTabCharacter();
    void OnClickTabDungeon();
    void OnClickTabShop();
    void OnClickTabAchieve();
    void OnClickTabDelivery();

    void OpenPackageShop();
    void OpenRubyShop();
    void OpenAdShop();
    /// Kept for the scene's buttons; the outfits are reached from the character tab.
    void OpenCostume() {}

    /// The eight tabs in start-up order; a tab that is not built is null.
    std::vector<Tab*> TabsInOrder() const;

private:
    void OpenShopPage(int page);
};
