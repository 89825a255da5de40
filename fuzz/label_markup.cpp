// Label markup: any text splits into runs whose texts, joined, are the text without its markup; no run is empty,
// neighbouring runs differ in colour, and every colour keeps the base's alpha.

#include "fuzz_world.h"
#include "platform/ui/markup.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzz::Text(data, size);
    const engine::Color base = engine::Color::Rgba8(10, 20, 30).WithAlpha(0.5f);
    const std::vector<engine::TextRun> runs = engine::ParseMarkup(text, base);
    std::string joined;
    for (size_t i = 0; i < runs.size(); ++i) {
        if (runs[i].utf8.empty()) fuzz::Broken("an empty run");
        if (i > 0 && runs[i].color == runs[i - 1].color) fuzz::Broken("two neighbouring runs of one colour");
        if (runs[i].color.a != base.a) fuzz::Broken("a run lost the base's alpha");
        joined += runs[i].utf8;
    }
    const std::string stripped = engine::StripMarkup(text);
    if (joined != stripped) fuzz::Broken("the runs are not the text without its markup");
    if (stripped.size() > text.size()) fuzz::Broken("markup made the text longer");
    if (engine::StripMarkup(stripped).size() > stripped.size()) fuzz::Broken("stripping grew the text");
    return 0;
}
