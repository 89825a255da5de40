#pragma once
// A rune's details: its name with grade and enchant count, what it is, whether it is worn, its three abilities and
// how full they are.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace engine {
class Label;
}
class RuneData;
class RuneItem;

class InfoRune : public engine::Component {
public:
    engine::Ref<engine::Label> labelName, labelDesc, labelState, labelInfo, labelPercent;
    std::vector<engine::Ref<engine::Label>> labelAbility;
    engine::Ref<RuneItem> icon;
    /// The key of the rune shown; 0 for none.
    int32_t selectRuneData = 0;

    void InitInfo(const RuneData* rune);
    void UpdateInfo();
    RuneData* Rune() const;
};
