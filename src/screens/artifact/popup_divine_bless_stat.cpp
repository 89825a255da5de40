/*
 * Builds the blessing text afresh at each opening, so it shows the current level.
 */
#include "screens/artifact/popup_divine_bless_stat.h"

#include "economy/artifacts/artifact.h"
#include "economy/skills/skill.h"
#include "foundation/data/data_manager.h"
#include "foundation/text/ui_text_key.h"
#include "screens/skill/screen_bind.h"

std::string PopupDivineBlessStat::StatText() {
    const Artifact& artifact = DataManager::artifact;
    std::string text;
    for (size_t i = 0; i < artifact.divine.size(); ++i) {
        const DivineBlessData& row = artifact.divine[i];
        // Rows without an existing skill give no line, but still count in the index compared with
        // divineLevel.
        if (row.skill_id == 0 || !DataManager::skill.isExist(row.skill_id)) continue;
        const std::string desc = screen_bind::Text(row.descid, DataManager::skill.GetValue(row.skill_id));
        if (!text.empty()) text += "\n";
        // divineLevel counts from zero: at 1, rows 0 and 1 are marked as applying and row 2 stays
        // grey.
        if (int(i) > artifact.divineLevel)
            text += engine::FormatText("[CCCCCC]LV.{0} {1}", row.level, desc);
        else
            text +=
                engine::FormatText("[E39B42]LV.{0} {1} (", row.level, desc) + screen_bind::Text(Text_UI_Applying) + ")";
    }
    return text;
}

void PopupDivineBlessStat::Open() {
    screen_bind::SetText(stat, StatText());
}
