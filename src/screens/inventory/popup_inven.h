#pragma once
// The equipment inventory: a row of item cells for one slot (weapon, shield, ring, aura, outfit), what is owned
// and what can still be had, with the detail panel of the selected cell and a preview above it. Other screens fill
// the request below and open it through UIManager::ShowInvenPopup; the request outlives the popup.

#include <functional>
#include <memory>
#include <vector>

#include "economy/items/item_enums.h"
#include "economy/skills/skill_enums.h"
#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"

namespace engine {
class Grid;
class Object;
class ScrollView;
}  // namespace engine
class CharacterItem;
class InfoItem;
class ItemData;
class ScrollItem;
class UITabGroup;
using ItemPtr = std::shared_ptr<ItemData>;

/// Which kind of screen asked for the inventory; recorded only.
enum class InvenType : int32_t { Reinforce = 0, Character = 1 };

class PopupInven : public BasePopup {
public:
    static constexpr const char* kName = "Panel_Inven";

    // The request, set by the opener and kept current while the popup is open.
    static inline ItemKind tab = ItemKind::WEAPON;
    /// Ring or Aura for accessories, a rune shape for the rune inventory, None otherwise.
    static inline ItemCategory category = ItemCategory::None;
    /// Whose equipment: the hero (Character) or the spirit (Spirit).
    static inline MainSkillType targetType = MainSkillType::Character;
    /// The item to show first; none shows the worn item of the tab, else the first of the list.
    static inline ItemPtr selectItemData;
    static inline InvenType type = InvenType::Reinforce;
    /// Puts the request back as it is at start-up.
    static void ResetRequest();

    engine::Ref<InfoItem> infoItem;
    engine::Ref<ScrollItem> selectItem;  ///< the preview icon
    /// The hero wearing the shown outfit (on the outfit tab, in place of the icon).
    engine::Ref<CharacterItem> selectCharacter;
    std::vector<engine::Ref<ScrollItem>> scrollItemList;
    engine::Ref<engine::ScrollView> scrollView;
    engine::Ref<engine::Grid> grid;
    /// Makes one cell under the list (the template's cell builder).
    std::function<engine::Object*(engine::Object*)> makeCell;
    engine::Ref<UITabGroup> tabWeapon, tabShield, tabAura, tabRing, tabCostume;
    int selectItemNum = 0;

    void Open() override;
    void Refresh() override;
    /// By the tab button's name: Weapon, Shield, Ring, Aura, Costume, Delivery or Rune.
    void OnClickTab(const engine::Object& button);
    void ChangeTab(ItemKind kind, ItemCategory category);
    void OnClickSelectScroll(ScrollItem& item);
    void Scroll(int index);
    void OnClickItemGrade();
    /// To the skill tab's licence page; the tab change closes this popup.
    void OnClickLisence();
    /// Run by the detail panel after each redraw.
    void InfoUpdate();

    /// The rows listed for the shown item's kind, in list order (rank-up rows included; they get no cell).
    std::vector<ItemPtr> ListedRows() const;
    /// The x the list moves by to bring the cell at `position` into view at the right edge (not moved when > 0).
    static float ScrollOffset(float viewWidth, int position, float cellWidth);

private:
    void CreateItemList();
    /// The tab button of a slot; null for a slot without one.
    UITabGroup* TabOf(ItemKind kind, ItemCategory category) const;
    /// Makes the cells; returns the place of the shown item's cell.
    int CreateItemList(const std::vector<ItemPtr>& rows);
    /// While the tutorial asks to wear an item, marks the cells of its family; one already worn passes the step.
    /// Returns the place of the first marked cell, -1 when none.
    int MarkTutorialCells();
    void HighlightTab(ItemKind kind, ItemCategory category);
    static engine::Routine ScrollIntoView(engine::Ref<PopupInven> self, float x);

    /// The item of each cell, in cell order.
    std::vector<ItemPtr> cellRows_;
};
