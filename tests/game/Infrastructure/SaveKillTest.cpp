/*
 * Kills a saving process at random moments and checks that the stored record is complete each
 * time. In each round a forked child loads the record from a shared folder and keeps saving higher
 * coin counts, while the parent waits for a byte on a pipe, sleeps briefly, kills the child and
 * loads the record itself. The folder is kept between rounds, so the coins must keep rising.
 */
#include "Code/Extensions/Utils.h"
#include "Code/Infrastructure/Services/SaveLoadService/PlayerProgress.h"
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"

#include "engine/core/Log.h"
#include "engine/platform/FilePreferenceStore.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace Tamblor::Code::Infrastructure::Services::SaveLoadService;

namespace {

// Child: continues from the stored record and saves a changing record as fast as it can, forever.
[[noreturn]] void SaveForever(const std::filesystem::path& folder, int readyFd) {
    engine::platform::FilePreferenceStore store(folder);
    PersistentProgressService progress;
    SaveLoadService saveLoad(progress, store);
    progress.SetProgress(saveLoad.LoadProgress().value_or(PlayerProgress{}));
    for (bool told = false;;) {
        auto& level = progress.Progress()->LevelProgress;
        level.SetCoinsAmount(level.CoinsCollected() + 1);
        // With 3 coins the minute is 21, so a record mixed from two saves breaks the ratio.
        level.UpdateCumulativeMinute(level.CoinsCollected() * 7); // a second member that must match
        saveLoad.SaveProgress();
        // Told only after SaveProgress has returned, so the parent knows that one save is
        // complete.
        if (!told) {
            const char byte = 1;
            (void)!::write(readyFd, &byte, 1);
            told = true;
        }
    }
}

} // namespace

TEST(SaveKill, KillingTheGameWhileItSavesAlwaysLeavesACompleteRecord) {
    testing_support::TempFolder folder;
    // The fixed seed repeats the delays, though scheduling still shifts the point of the kill.
    std::mt19937 random(12345);
    int lastCoins = 0;
    constexpr int KILLS = 220;
    for (int i = 0; i < KILLS; ++i) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipeFds[0]);
            SaveForever(folder.Path(), pipeFds[1]);
        }
        ::close(pipeFds[1]);
        // The parent has closed its write end, so a child that dies early makes read return 0
        // instead of blocking.
        char byte = 0;
        // Wait for the first completed save, then kill somewhere in the saves that follow.
        ASSERT_EQ(::read(pipeFds[0], &byte, 1), 1);
        ::close(pipeFds[0]);
        ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        // The child must be gone before the folder is read, or it could still be writing.
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status));

        engine::LogCapture log;
        engine::platform::FilePreferenceStore store(folder.Path());
        PersistentProgressService progress;
        SaveLoadService saveLoad(progress, store);
        const auto loaded = saveLoad.LoadProgress();
        ASSERT_TRUE(loaded.has_value()) << "kill " << i;
        ASSERT_TRUE(log.Entries().empty()) << "kill " << i << ": " << log.Entries().front().text;
        const auto& level = loaded->LevelProgress;
        ASSERT_GE(level.CoinsCollected(), lastCoins + 1) << "kill " << i; // the first save is never lost
        ASSERT_EQ(level.CumulativeMinute(), level.CoinsCollected() * 7) << "kill " << i;
        lastCoins = level.CoinsCollected();
    }
}
