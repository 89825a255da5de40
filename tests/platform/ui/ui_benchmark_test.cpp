// Measurements, not checks: run with --gtest_also_run_disabled_tests --gtest_filter='*Measure*' to print them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/clock.h"
#include "platform/core/world.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/draw_list.h"
#include "platform/graphics/graphics_system.h"
#include "platform/graphics/sprite_library.h"
#include "platform/graphics/text.h"
#include "platform/host/host.h"
#include "platform/ui/kit.h"
#include "platform/ui/label.h"
#include "platform/ui/recycled_list.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_root.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

// Average microseconds per repetition since the given moment; pass 1 as the count to get the
// total.
double Micros(Clock::time_point since, int times) {
    return std::chrono::duration<double, std::micro>(Clock::now() - since).count() / times;
}

TEST(UiBenchmark, DISABLED_MeasureListAndLabelCosts) {
    // The atlas and font folders are looked up under this directory; without the variable the path
    // is relative to the working directory.
    const char* content = std::getenv("KELVAND_CONTENT");
    std::string dir = content ? content : "content";
    HostOptions options;
    options.offscreen = true;
    options.width = 640;
    options.height = 1138;
    Host host(options);
    SpriteLibrary::LoadFolder(dir + "/atlas");
    Text::LoadFont(dir + "/font/NotoSansCJK-Regular.ttc");
    ManualClock clock{0};
    World world{clock};
    UIRoot* root = UIRoot::Create("UI");

    // The achievement tab's shape: 1,000 kit rows with a bar, in a window of about six.
    Object* window = kit::MakeScrollList(&root->GetObject(), "List", {620, 800}, 0);
    auto* list = window->AddComponent<RecycledList>();
    list->cellSize = {620, 132};
    // The first row's centre is half a row (66) below the window's top edge at 400.
    list->firstCell = {0, 400 - 66};
    list->makeRow = [](Object& parent) { return kit::MakeListRow(&parent, "Row", 616, {true, true}); };
    // Looks up the labels by name on each bind, so that lookup is part of the scrolling cost
    // measured below.
    list->bindRow = [](Object& row, int i) {
        row.Find("Title")->GetComponent<Label>()->SetText("Mission " + std::to_string(i + 1));
        row.Find("Description")->GetComponent<Label>()->SetText("Defeat " + std::to_string(30 + i) + " monsters");
        row.Find("Level")->GetComponent<Label>()->SetText("[ffe478]" + std::to_string(i % 50) + "[-]/50");
    };
    list->SetCount(1000);
    auto* scroll = window->GetComponent<ScrollView>();
    // Runs a few frames untimed so that making the first rows and laying out their text stays out
    // of the averages.
    for (int i = 0; i < 5; ++i)
        host.RunFrame(1.0 / 60);

    constexpr int kFrames = 300;
    auto start = Clock::now();
    for (int f = 0; f < kFrames; ++f)
        host.RunFrame(1.0 / 60);
    std::printf("1,000-row recycled list, still: %.0f us a frame (whole frame, drawing included)\n",
                Micros(start, kFrames));
    start = Clock::now();
    for (int f = 0; f < kFrames; ++f) {
        // 300 frames of 40 units cover 12,000 units, about 90 rows of 132, well inside the 132,000
        // of the whole list.
        scroll->MoveRelative({0, 40});  // a fast scroll: a new row every few frames
        host.RunFrame(1.0 / 60);
    }
    std::printf("1,000-row recycled list, scrolling: %.0f us a frame; %d rows made\n", Micros(start, kFrames),
                list->PoolSize());

    // The interface's own share: moving the rows and building the draw list (layout, order, geometry), without
    // the world's other work and without rasterising.
    DrawList drawList;
    // Sums the time of the interface steps alone, frame by frame.
    double spent = 0;
    for (int f = 0; f < kFrames; ++f) {
        auto t = Clock::now();
        // Scrolls back over the 12,000 units the previous loop covered, so this loop also keeps
        // bringing new rows into view.
        scroll->MoveRelative({0, -40});
        // No host frame runs in this loop, so the list has to be told to move its rows before the
        // draw.
        list->Sync();
        drawList.Clear();
        root->Draw(drawList, *root->camera);
        spent += std::chrono::duration<double, std::micro>(Clock::now() - t).count();
    }
    // The list is cleared on each pass, so the item count is that of the last frame, not a sum.
    std::printf("the same, interface work only (rows, layout, order, geometry): %.0f us a frame, %zu draw items\n",
                spent / kFrames, drawList.Items().size());

    std::vector<Label*> labels;
    for (int i = 0; i < 500; ++i) {
        Object* o =
            kit::MakeLabel(&root->GetObject(), "L", "Lv." + std::to_string(i), TextStyle{}, Color::White(), {200, 30});
        o->SetActive(false);  // set, not drawn
        labels.push_back(o->GetComponent<Label>());
    }
    // Built ahead of time so that making the strings is not measured; entry i equals the text
    // label i already has.
    std::vector<std::string> texts;
    for (int i = 0; i < 500; ++i)
        texts.push_back("Lv." + std::to_string(i));
    // Lays out each label once beforehand, leaving no first layout for the timed loop to pay for.
    for (Label* l : labels)
        l->Fitted();
    start = Clock::now();
    for (int f = 0; f < kFrames; ++f)
        for (int i = 0; i < 500; ++i)
            labels[i]->SetText(texts[i]);
    // Dividing by the number of frames gives the cost of one pass over the 500 labels, not of one
    // label.
    std::printf("500 labels set to their present text: %.1f us\n", Micros(start, kFrames));
    start = Clock::now();
    for (int i = 0; i < 500; ++i) {
        // Each label takes its neighbour's text, and the last wraps round to "Lv.0", so no label
        // is given the text it already has.
        labels[i]->SetText(texts[(i + 1) % 500]);
        // The labels are inactive and not drawn, so the layout is asked for directly.
        labels[i]->Fitted();
    }
    std::printf("500 labels set to new text and laid out: %.0f us\n", Micros(start, 1));
    // These are shared by the whole process, so they are reset here rather than left loaded for
    // tests that run later.
    GraphicsSystem::Reset();
    Text::Reset();
    SpriteLibrary::Reset();
}

}  // namespace
}  // namespace engine
