#include "foundation/ui/scaler.h"

#include <gtest/gtest.h>

TEST(Scaler, ShrinksOnlyBelowNineBySixteen) {
    EXPECT_NEAR(Scaler::FactorFor(900, 1950), 0.8205f, 1e-3f);  // 9:19.5
    EXPECT_FLOAT_EQ(Scaler::FactorFor(768, 1024), 1.0f);        // 3:4
    EXPECT_FLOAT_EQ(Scaler::FactorFor(720, 1280), 1.0f);
    // The side view is scaled from the camera's visible width and never beyond its maximum.
    EXPECT_FLOAT_EQ(GameViewScaler::ScaleFor(1, 0.5625f, 0.8f), 0.8f);
    EXPECT_NEAR(GameViewScaler::ScaleFor(1, 0.4f, 0.8f), 0.7333f, 1e-3f);
}

TEST(Scaler, ABottomPinnedGroupKeepsItsLowerEdgeOnTheScreens) {
    for (float factor : {1.0f, 0.8205f, 0.6f}) {
        // The layout's lower edge, -569 units, shrinks towards the centre and is moved back down to the screen's.
        EXPECT_NEAR(Scaler::OffsetFor(factor, Scaler::Pin::Bottom) - 569 * factor, -569, 1e-3f) << factor;
        EXPECT_FLOAT_EQ(Scaler::OffsetFor(factor, Scaler::Pin::Centre), 0) << factor;
    }
}

TEST(Scaler, ATopEdgeChildOfABottomPinnedGroupKeepsItsDistanceFromTheTop) {
    // A plate 80 units under the 9:16 top edge (569) stays 80 shrunk units under the screen's.
    constexpr float kBaseY = 489;
    for (float factor : {1.0f, 0.8205f, 0.6f}) {
        float world = (kBaseY + TopEdge::LiftFor(factor)) * factor + Scaler::OffsetFor(factor, Scaler::Pin::Bottom);
        EXPECT_NEAR(569 - world, 80 * factor, 1e-2f) << factor;
    }
}

TEST(WideOnly, OnlyScreensSquatterThanTheLayoutOpenItsSides) {
    struct Case {
        int width, height;
        bool wide;
    };
    for (const Case& c : {Case{640, 1138, false}, Case{720, 1280, false}, Case{1080, 2340, false},
                          Case{768, 1024, true}, Case{1536, 2048, true}, Case{1138, 640, true}, Case{640, 0, false}})
        EXPECT_EQ(WideOnly::Wide(c.width, c.height), c.wide) << c.width << "x" << c.height;
}
