/*
 * Checks the bundle of services a game gets from ForDevice, once with a folder and once with an
 * empty path. With a folder, what was stored must be found by a second bundle; without one, the
 * services must still work within the run.
 */
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PrefPath.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

using engine::platform::PlatformServices;

TEST(PlatformServices, DeviceServicesKeepEverythingInThePreferenceFolder) {
    testing_support::TempFolder folder;
    std::string id;
    {
        // This bundle is destroyed before the second opens, so the values compared below must come
        // from the folder and not from shared memory.
        PlatformServices s = PlatformServices::ForDevice(folder.Path());
        ASSERT_TRUE(s.preferences->Set("PlayerProgress", "{}"));
        id = s.device->DeviceId();
        s.analytics->ReportEvent("start_game", {{"ram", std::to_string(s.device->SystemMemoryMb())}});
        EXPECT_FALSE(s.haptics->IsEnabled());
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / PlatformServices::ANALYTICS_FILE));
    PlatformServices again = PlatformServices::ForDevice(folder.Path());
    EXPECT_EQ(again.preferences->Get("PlayerProgress"), "{}");
    EXPECT_EQ(again.device->DeviceId(), id);
}

TEST(PlatformServices, WithoutAFolderEverythingStillWorksForTheRun) {
    PlatformServices s = PlatformServices::ForDevice({});
    ASSERT_TRUE(s.preferences->Set("PlayerProgress", "{}"));
    EXPECT_EQ(s.preferences->Get("PlayerProgress"), "{}");
    EXPECT_FALSE(s.device->DeviceId().empty());
    s.analytics->ReportEvent("start_game", {});
}

TEST(PlatformServices, EnvironmentVariableMovesThePreferenceFolder) {
    testing_support::TempFolder folder;
    ::setenv("TEST_PREFS_FOLDER_OVERRIDE", folder.Path().c_str(), 1);
    // The names "Org" and "App" must not show in the result: the variable's path is returned
    // unchanged.
    EXPECT_EQ(engine::platform::ResolvePrefFolder("Org", "App", "TEST_PREFS_FOLDER_OVERRIDE"), folder.Path());
    ::unsetenv("TEST_PREFS_FOLDER_OVERRIDE");
}
