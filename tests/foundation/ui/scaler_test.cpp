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
