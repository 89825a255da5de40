#pragma once
// The damage dungeon's rank ladder with today's best against it.

#include "foundation/popups/base_popup.h"
#include "platform/core/ref.h"

class DungeonData;
class TabDungeon_Damage;

class PopupDamageDungeonInfo : public BasePopup {
public:
    static constexpr const char* kName = "Panel_DamageDungeonInfo";

    engine::Ref<TabDungeon_Damage> damageDungeon;

    void Init(const DungeonData& dungeon);
    void Open() override {}
};
