/*
 * Loads small banks from text and checks what survives and what is logged. A fault in one entry
 * costs a warning and at most that entry, while text that cannot serve as a bank fails the load
 * with an error and leaves the root bus. The last test checks how bus paths become parent indices.
 */
#include "support/AudioTestBank.h"
#include "engine/audio/SoundBank.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;
using namespace engine::audio;

TEST(SoundBank, BadEntriesAreNamedInTheLogAndLeftOut) {
    struct Case {
        const char* json;
        const char* logged; // part of the warning
        // Whether event:/A can be found after loading. A bad property or sound leaves the event in
        // place; a bad name or a value that is no object drops it. The bus case defines no event,
        // so it is false there too.
        bool eventKept;
    };
    const Case cases[] = {
        {R"({"events": {"event:/A": {"sounds": ["../../etc/passwd"]}}})",
         "sounds[0]: \"../../etc/passwd\" is not a plain name", true},
        {R"({"events": {"event:/A": {"sounds": ["/abs/path.wav"]}}})", "not a plain name", true},
        {R"({"events": {"event:/A": {"sounds": ["missing.wav"]}}})", "\"missing.wav\" cannot be loaded", true},
        {R"({"events": {"event:/A": {"bus": "bus:/Nope", "sounds": []}}})", "events.event:/A.bus: names no bus", true},
        {R"({"events": {"event:/A": {"volume": "loud", "sounds": []}}})", "events.event:/A.volume: expected number",
         true},
        {R"({"events": {"event:/A": {"loop": 1, "sounds": []}}})", "events.event:/A.loop: expected true or false",
         true},
        {R"({"events": {"event:/A": {}}})", "events.event:/A.sounds: missing", true},
        {R"({"events": {"A": {"sounds": []}}})", "must start with \"event:/\"", false},
        {R"({"events": {"event:/A": 3}})", "events.event:/A: expected object", false},
        {R"({"buses": ["Music"], "events": {}})", "not a \"bus:/...\" path", false},
        {R"({"events": {"event:/A": {"sounds": [{"file": "jump.wav", "when": {"zone": 1}}]}}})",
         "unknown parameter 'zone'", true},
    };
    for (const Case& c : cases) {
        LogCapture log;
        SoundBank bank;
        // Loading succeeds even with a bad entry, so callers learn of such faults from the log,
        // not from the result.
        EXPECT_TRUE(bank.LoadFromText(c.json, "bank-under-test.json", audiotest::SoundDir()));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.json;
        // The warning must also name the bank, using the source name passed to LoadFromText.
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "bank-under-test.json")) << c.json;
        EXPECT_EQ(bank.FindEvent("event:/A") != nullptr, c.eventKept) << c.json;
    }
}

TEST(SoundBank, UnreadableBankLeavesOnlyTheRootBusAndTheGameRunsSilent) {
    // The first two are not complete JSON; the other two parse but have no object at the top.
    for (const char* text : {"", "{", "[1,2]", "null"}) {
        LogCapture log;
        SoundBank bank;
        EXPECT_FALSE(bank.LoadFromText(text, "broken.json", audiotest::SoundDir()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json")) << text;
        EXPECT_EQ(bank.BusPaths().size(), 1u);
    }
    // Caps hold before parsing: a bank nested past the reader's depth is refused with the reason.
    {
        LogCapture log;
        SoundBank bank;
        // The 200 brackets are balanced, so depth is the reason for refusal, not broken syntax.
        std::string deep = "{\"events\":" + std::string(200, '[') + std::string(200, ']') + "}";
        EXPECT_FALSE(bank.LoadFromText(deep, "deep.json", audiotest::SoundDir()));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "deep.json: nested deeper than"));
    }
    LogCapture log;
    // A missing bank file must still yield a usable engine. The two calls below have no
    // expectations of their own: they pass by returning.
    auto e = AudioEngine::Create({"/no/such/bank.json", "/no/such", OutputMode::Offline});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/no/such/bank.json"));
    e->PlayOneShot("event:/UI/Win", {0, 0});
    e->Update(0.1f);
}

TEST(SoundBank, NestedBusesFindTheirParentsWhateverTheOrder) {
    SoundBank bank;
    // The drums come before their parent, so parents cannot be resolved in one pass down the list.
    // The root is listed too, yet the total stays at three.
    bank.LoadFromText(R"({"buses": ["bus:/Music/Drums", "bus:/Music", "bus:/"], "events": {}})", "b", ".");
    ASSERT_EQ(bank.BusPaths().size(), 3u);
    int music = bank.FindBus("bus:/Music"), drums = bank.FindBus("bus:/Music/Drums");
    // Parents are indices into the same list as the paths, with the root at 0.
    EXPECT_EQ(bank.BusParents()[music], 0);
    EXPECT_EQ(bank.BusParents()[drums], music);
}
