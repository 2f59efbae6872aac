/*
 * Tests the preference stores through their interface and, for the file store, by damaging its
 * files behind its back. A key has a main file beside which a backup, a temp file and numbered
 * damaged copies can stand, and the tests build those names from FileFor. Most file tests write
 * two values first, so that the backup holds the older one and a fallback can be told from a
 * normal read. Opening a second store on the same folder stands for a restart of the game.
 */
#include "engine/core/Log.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>

using engine::LogCapture;
using engine::LogLevel;
using engine::platform::FilePreferenceStore;
using engine::platform::MemoryPreferenceStore;
using engine::platform::PreferenceStore;
using testing_support::TempFolder;
namespace fs = std::filesystem;

namespace {

// Reads in binary so that the bytes compare exactly. A file that cannot be opened gives an empty
// string, not an error.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}
// Goes round the store to plant damage. The stream closes on return, so the bytes are in the file
// before the store reads it.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out << bytes;
}

} // namespace

TEST(PreferenceStore, BothStoresKeepReplaceAndDeleteText) {
    TempFolder folder;
    std::vector<std::unique_ptr<PreferenceStore>> stores;
    stores.push_back(std::make_unique<MemoryPreferenceStore>());
    // The subfolder does not exist yet, so the file store has to create it.
    stores.push_back(std::make_unique<FilePreferenceStore>(folder.Path() / "prefs"));
    // The length of 16 is given because the text holds a zero byte, at which a plain C string
    // would end: 5 + 1 + 5 + 1 + 4 bytes.
    const std::string awkward = std::string("line1\nline2\0tail", 16) + "{\"a\": [1, 2]}";
    for (auto& store : stores) {
        EXPECT_FALSE(store->Has("PlayerProgress"));
        EXPECT_EQ(store->GetOr("PlayerProgress", "none"), "none");
        ASSERT_TRUE(store->Set("PlayerProgress", "first"));
        ASSERT_TRUE(store->Set("PlayerProgress", awkward));
        // An empty text is a value of its own: the key exists and reads as "", unlike a key that
        // was never set.
        ASSERT_TRUE(store->Set("Empty", ""));
        EXPECT_EQ(store->Get("PlayerProgress"), awkward);
        EXPECT_TRUE(store->Has("Empty"));
        EXPECT_EQ(store->Get("Empty"), "");
        EXPECT_TRUE(store->Delete("PlayerProgress"));
        EXPECT_FALSE(store->Has("PlayerProgress"));
        // Deleting a key that is not there counts as success.
        EXPECT_TRUE(store->Delete("NeverSet"));
        LogCapture log;
        EXPECT_FALSE(store->Set("", "x"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "empty key"));
    }
}

TEST(PreferenceStore, FileStoreKeepsTextAcrossInstancesAndDeleteLeavesNoBackupBehind) {
    TempFolder folder;
    {
        FilePreferenceStore store(folder.Path());
        ASSERT_TRUE(store.Set("Volume", "0.5"));
        // The second write leaves "0.5" in the backup, which gives Delete something more than the
        // main file to remove.
        ASSERT_TRUE(store.Set("Volume", "0.75"));
    }
    FilePreferenceStore again(folder.Path());
    EXPECT_EQ(again.Get("Volume"), "0.75");
    ASSERT_TRUE(again.Delete("Volume"));
    // Damaging nothing: a deleted key must not come back from its backup.
    EXPECT_FALSE(FilePreferenceStore(folder.Path()).Has("Volume"));
    EXPECT_TRUE(fs::is_empty(folder.Path()));
}

TEST(PreferenceStore, TheSameTextStoredAgainIsNotRewrittenAndTheBackupStillEndsAsAWriteLeavesIt) {
    TempFolder folder;
    FilePreferenceStore store(folder.Path());
    const fs::path main = store.FileFor("PlayerProgress");
    const fs::path backup = main.string() + ".bak";
    // After these two writes the main file holds "second" and the backup "first". The repeated
    // write below must bring the backup to "second" without touching the main file.
    ASSERT_TRUE(store.Set("PlayerProgress", "first"));
    ASSERT_TRUE(store.Set("PlayerProgress", "second"));
    EXPECT_EQ(FilePreferenceStore(folder.Path()).Get("PlayerProgress"), "second");
    const auto written = fs::last_write_time(main);
    const std::string bytes = ReadBytes(main);
    // The same text again: the file is left as it is; the backup becomes the text before this
    // "write" (the same text), as a real write would have left it.
    ASSERT_TRUE(store.Set("PlayerProgress", "second"));
    EXPECT_EQ(ReadBytes(main), bytes);
    // Equal bytes alone would not show that the write was skipped; the unchanged time does.
    EXPECT_EQ(fs::last_write_time(main), written);
    EXPECT_EQ(ReadBytes(backup), bytes);
    ASSERT_TRUE(store.Set("PlayerProgress", "second"));
    EXPECT_EQ(ReadBytes(backup), bytes);
    // A damaged main file is never taken for the same text: the write happens and repairs it.
    WriteBytes(main, "junk");
    ASSERT_TRUE(store.Set("PlayerProgress", "second"));
    // The repaired file equals the earlier one byte for byte, so the stored form depends on the
    // text and not on when it was written.
    EXPECT_EQ(ReadBytes(main), bytes);
    ASSERT_TRUE(store.Set("PlayerProgress", "third"));
    WriteBytes(main, "junk");
    EXPECT_EQ(FilePreferenceStore(folder.Path()).Get("PlayerProgress"), "second") << "the backup of a real write";
}

TEST(PreferenceStore, WriteInterruptedBeforeTheRenameLeavesThePreviousValue) {
    TempFolder folder;
    FilePreferenceStore store(folder.Path());
    ASSERT_TRUE(store.Set("PlayerProgress", "{\"level\":3}"));
    const fs::path main = store.FileFor("PlayerProgress");
    const fs::path temp = main.string() + ".tmp";

    // A crash after writing half of the temp file.
    WriteBytes(temp, "pref1 12 0000000000000000\n{\"lev");
    EXPECT_EQ(FilePreferenceStore(folder.Path()).Get("PlayerProgress"), "{\"level\":3}");

    // A write that fails outright (the temp file cannot be created).
    fs::remove(temp);
    // A folder standing at the temp file's path makes opening it for writing fail, even for a user
    // who may write anywhere.
    fs::create_directory(temp);
    {
        LogCapture log;
        EXPECT_FALSE(store.Set("PlayerProgress", "{\"level\":4}"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, temp.string()));
    }
    EXPECT_EQ(store.Get("PlayerProgress"), "{\"level\":3}");
    // Removes the empty folder, so the temp path is free again for the next write.
    fs::remove(temp);

    // The next write goes through as usual.
    ASSERT_TRUE(store.Set("PlayerProgress", "{\"level\":5}"));
    EXPECT_EQ(store.Get("PlayerProgress"), "{\"level\":5}");
    EXPECT_FALSE(fs::exists(temp));
}

TEST(PreferenceStore, DamagedMainFileFallsBackToTheLastGoodCopy) {
    struct Damage {
        const char* name;
        // Takes the good file's bytes and returns the damaged ones.
        std::function<std::string(const std::string&)> apply;
    };
    const std::vector<Damage> damages = {
        {"emptied", [](const std::string&) { return std::string(); }},
        {"truncated", [](const std::string& s) { return s.substr(0, s.size() - 3); }},
        {"bit flipped",
         [](std::string s) {
             // Changes one bit and keeps the size, so comparing lengths would not find this
             // damage.
             s.back() ^= 0x20;
             return s;
         }},
        {"header lost", [](const std::string& s) { return s.substr(s.find('\n') + 1); }},
        {"garbage", [](const std::string&) { return std::string(200, '\xff'); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        TempFolder folder;
        FilePreferenceStore store(folder.Path());
        ASSERT_TRUE(store.Set("PlayerProgress", "old"));
        // Now the backup holds "old" and the main file "new value", so reading "old" below proves
        // the fallback.
        ASSERT_TRUE(store.Set("PlayerProgress", "new value"));
        const fs::path main = store.FileFor("PlayerProgress");
        WriteBytes(main, d.apply(ReadBytes(main)));
        {
            LogCapture log;
            // With a good backup, reading only warns and leaves the damaged main file in place;
            // the later Set moves it aside.
            EXPECT_EQ(store.Get("PlayerProgress"), "old");
            EXPECT_TRUE(log.Contains(LogLevel::Warning, main.string()));
        }
        // Writing over a damaged file keeps the last good copy as the backup, not the damaged one, and
        // moves the damaged bytes aside rather than over-writing them.
        const std::string damaged = ReadBytes(main);
        ASSERT_TRUE(store.Set("PlayerProgress", "newer"));
        EXPECT_EQ(store.Get("PlayerProgress"), "newer");
        EXPECT_EQ(ReadBytes(main.string() + ".damaged.1"), damaged);
        WriteBytes(main, "junk");
        // Reads "old", not the damaged bytes: the Set of "newer" did not copy the bad main file
        // over the backup.
        EXPECT_EQ(store.Get("PlayerProgress"), "old");
    }
}

TEST(PreferenceStore, DamagedFileWithoutBackupIsMovedAsideNumberedAndTheLastFewAreKept) {
    TempFolder folder;
    FilePreferenceStore store(folder.Path());
    // A single write leaves no earlier value to fall back on.
    ASSERT_TRUE(store.Set("Once", "value"));
    const fs::path main = store.FileFor("Once");
    auto kept = [&](int slot) { return fs::path(main.string() + ".damaged." + std::to_string(slot)); };
    std::vector<std::string> damaged;
    // Two rounds more than there are slots, so the two oldest copies must drop out. With 3 slots
    // there would be 5 rounds: slot 1 ends with round 4 and slot 3 with round 2.
    for (int round = 0; round < FilePreferenceStore::KEPT_DAMAGED + 2; ++round) {
        // The round's digit makes each file's bytes different, so a copy in the wrong slot is
        // noticed. The text itself stays "value".
        damaged.push_back("pref1 5 000000000000000" + std::to_string(round) + "\nvalue");
        WriteBytes(main, damaged.back());
        LogCapture log;
        // With no backup, the read itself yields nothing, logs an error and moves the file to slot
        // 1.
        EXPECT_FALSE(store.Get("Once").has_value());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "checksum"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "kept as " + kept(1).string())) << round;
        EXPECT_EQ(ReadBytes(kept(1)), damaged.back());
    }
    // Newest first; nothing beyond the last slot, so a run of bad files cannot fill the device.
    for (int slot = 1; slot <= FilePreferenceStore::KEPT_DAMAGED; ++slot)
        EXPECT_EQ(ReadBytes(kept(slot)), damaged[damaged.size() - static_cast<size_t>(slot)]) << slot;
    EXPECT_FALSE(fs::exists(kept(FilePreferenceStore::KEPT_DAMAGED + 1)));
    // The game writes on; the kept copies stay.
    ASSERT_TRUE(store.Set("Once", "fresh"));
    EXPECT_EQ(store.Get("Once"), "fresh");
    EXPECT_TRUE(fs::exists(kept(1)));
}

TEST(PreferenceStore, KeysThatLookLikePathsStayInsideTheFolder) {
    TempFolder outer;
    const fs::path folder = outer.Path() / "prefs";
    FilePreferenceStore store(folder);
    // Some keys try to leave the folder; others would clash if characters were simply replaced or
    // case ignored, such as "k.y" with "k/y" and "key" with "Key". The 600-character key is too
    // long for a file name on common file systems.
    const std::vector<std::string> keys = {"../escape",
                                           "../../etc/passwd",
                                           "/tmp/absolute",
                                           "a/b/c",
                                           "..",
                                           ".",
                                           ".hidden",
                                           "C:\\windows\\x",
                                           "key",
                                           "Key",
                                           "k.y",
                                           "k/y",
                                           std::string("nul\0byte", 8),
                                           std::string(600, 'x'),
                                           "ünïcödé"};
    // The value contains its key, so two keys sharing a file would show when read back.
    for (const std::string& key : keys) ASSERT_TRUE(store.Set(key, "v:" + key)) << key;

    std::set<std::string> names;
    for (auto& entry : fs::directory_iterator(folder)) {
        EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        EXPECT_LT(entry.path().filename().string().size(), 100u);
        EXPECT_NE(entry.path().filename().string()[0], '.');
        names.insert(entry.path().filename().string());
    }
    // Each key was set once, so no backups add to the count.
    EXPECT_EQ(names.size(), keys.size()); // one file per key, none shared
    // The outer folder may hold nothing but "prefs", which would expose a file written by
    // "../escape".
    EXPECT_EQ(std::distance(fs::directory_iterator(outer.Path()), fs::directory_iterator()), 1);
    for (const std::string& key : keys) EXPECT_EQ(store.Get(key), "v:" + key) << key;
}
