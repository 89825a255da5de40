/*
 * Gives each test a temporary folder of its own, a clock that starts at a fixed time, and options
 * that point a store at that folder.
 */
#pragma once
// A fresh data folder per test, removed afterwards.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/core/clock.h"
#include "platform/storage/preferences_store.h"

namespace engine::testing {

struct StoreFolder : ::testing::Test {
    std::filesystem::path folder;
    ManualClock clock{1'767'614'400};  // 2026-01-05 12:00:00

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kelvand-store-XXXXXX").string();
        // mkdtemp replaces the X's in the string itself, so the pattern holds the real path
        // afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    // Runs after the test body has returned, so stores local to it are closed before their files
    // go.
    void TearDown() override { std::filesystem::remove_all(folder); }

    PreferencesStore::Options Options(double commitDelay = 1.0) const {
        PreferencesStore::Options o;
        o.folder = folder;
        o.commitDelay = commitDelay;
        return o;
    }
    /// Files in the folder whose names contain `part`.
    int CountFiles(const std::string& part) const {
        int n = 0;
        for (auto& e : std::filesystem::directory_iterator(folder))
            n += e.path().filename().string().find(part) != std::string::npos;
        return n;
    }
};

}  // namespace engine::testing
