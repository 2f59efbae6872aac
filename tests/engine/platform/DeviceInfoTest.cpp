/*
 * Checks the small platform services: a persistent device id, a replaceable UTC clock, English
 * date formatting and haptic pulses. Device tests hand DeviceInfo a preference store and a manual
 * clock, so storage failures and the passing of time can be staged. The id is read from the store,
 * or made and saved when none is usable.
 */
#include "engine/platform/DateFormat.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/FilePreferenceStore.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/ManualUtcClock.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/SdlHaptics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine::platform;
using namespace std::chrono;

namespace {
UtcClock::TimePoint At(int y, unsigned mo, unsigned d, int h, int mi, int s) {
    return sys_days{year{y} / month{mo} / day{d}} + hours{h} + minutes{mi} + seconds{s};
}
} // namespace

TEST(DeviceInfo, DeviceIdIsMadeOnceAndKeptAcrossStoreInstances) {
    testing_support::TempFolder folder;
    ManualUtcClock clock;
    std::string first;
    {
        FilePreferenceStore store(folder.Path());
        DeviceInfo info(store, clock);
        first = info.DeviceId();
        EXPECT_TRUE(DeviceInfo::IsValidDeviceId(first)) << first;
        EXPECT_EQ(info.DeviceId(), first);
    }
    // The first store has gone out of scope, so the id can only come from what was written to the
    // folder.
    FilePreferenceStore again(folder.Path());
    EXPECT_EQ(DeviceInfo(again, clock).DeviceId(), first);

    // Another device (another store) gets another id.
    MemoryPreferenceStore other;
    EXPECT_NE(DeviceInfo(other, clock).DeviceId(), first);
}

// A stored value that fails validation is replaced and the new id saved in its place. When saving
// fails, the DeviceInfo object has to remember the id itself, or the second call would produce a
// different one.
TEST(DeviceInfo, JunkStoredIdIsReplacedAndUnstorableIdStillHoldsForTheRun) {
    ManualUtcClock clock;
    MemoryPreferenceStore store;
    store.Set(DeviceInfo::DEVICE_ID_KEY, "../../not an id");
    DeviceInfo info(store, clock);
    const std::string id = info.DeviceId();
    EXPECT_TRUE(DeviceInfo::IsValidDeviceId(id));
    EXPECT_EQ(store.Get(DeviceInfo::DEVICE_ID_KEY), id);

    MemoryPreferenceStore readOnly;
    readOnly.SetFailWrites(true);
    DeviceInfo unstored(readOnly, clock);
    const std::string runId = unstored.DeviceId();
    EXPECT_TRUE(DeviceInfo::IsValidDeviceId(runId));
    EXPECT_EQ(unstored.DeviceId(), runId);
}

TEST(DeviceInfo, ReportsMemoryAndTheClockItWasGiven) {
    MemoryPreferenceStore store;
    ManualUtcClock clock(At(2026, 3, 3, 7, 5, 9));
    DeviceInfo info(store, clock);
    EXPECT_GT(info.SystemMemoryMb(), 0);
    clock.Advance(minutes{90});
    EXPECT_EQ(info.UtcNow(), At(2026, 3, 3, 8, 35, 9));
}

TEST(DateFormat, FormatsUtcTimesInEnglish) {
    struct Case {
        UtcClock::TimePoint time;
        const char* pattern;
        const char* expected;
    };
    // Repeated letters set the width: d and H:m:s are unpadded, while dd and HH have two digits.
    // MMM is the short month name and MMMM the full one. Quoted text and a letter after a
    // backslash are copied as they are, so \d'dd' M/d gives "ddd 9/8".
    const Case cases[] = {
        {At(2026, 3, 3, 7, 5, 9), "HH:mm dd MMMM, yyyy", "07:05 03 March, 2026"},
        {At(2024, 2, 29, 23, 59, 59), "HH:mm dd MMMM, yyyy", "23:59 29 February, 2024"},
        {At(1970, 1, 1, 0, 0, 0), "HH:mm dd MMMM, yyyy", "00:00 01 January, 1970"},
        {At(2031, 12, 31, 13, 0, 0), "d MMM yy H:m:s", "31 Dec 31 13:0:0"},
        {At(2026, 9, 8, 10, 4, 2), "yyyy-MM-dd'T'HH:mm:ss'Z'", "2026-09-08T10:04:02Z"},
        {At(2026, 9, 8, 10, 4, 2), "\\d'dd' M/d", "ddd 9/8"},
    };
    for (const Case& c : cases) EXPECT_EQ(DateFormat::Format(c.time, c.pattern), c.expected) << c.pattern;
    // The time of day is taken from the UTC day, also before the epoch.
    EXPECT_EQ(DateFormat::Format(At(1969, 7, 20, 20, 17, 40), "dd MMMM yyyy HH:mm:ss"), "20 July 1969 20:17:40");
}

TEST(DateFormat, MonthNamesInOrderAndNothingOutsideTheYear) {
    const char* months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int m = 1; m <= 12; ++m) {
        EXPECT_EQ(DateFormat::MonthName(m), months[m - 1]);
        EXPECT_EQ(DateFormat::ShortMonthName(m), std::string(months[m - 1]).substr(0, 3));
    }
    // Months are numbered from 1, so 0 and 13 are the nearest values outside the range and give an
    // empty name.
    EXPECT_EQ(DateFormat::MonthName(0), "");
    EXPECT_EQ(DateFormat::MonthName(13), "");
}

// Haptics start switched off, and a pulse asked for then is neither counted nor made up later: the
// count is 2 after three calls.
TEST(Haptics, PulsesOnlyWhileSwitchedOnAndIsSafeWithoutDevices) {
    Haptics haptics;
    haptics.Vibrate();
    EXPECT_EQ(haptics.PulseCount(), 0);
    haptics.SetEnabled(true);
    haptics.Vibrate();
    haptics.Vibrate();
    EXPECT_EQ(haptics.PulseCount(), 2);

    SdlHaptics device; // no SDL subsystems running here: a no-op that still counts
    device.SetEnabled(true);
    device.Vibrate();
    EXPECT_EQ(device.PulseCount(), 1);
}
