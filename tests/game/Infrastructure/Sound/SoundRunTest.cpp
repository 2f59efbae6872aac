// The game's sound booted inside the real application shell, headless, as the game runs it.
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Infrastructure/Services/Sound/GameAudio.h"
#include "Code/Infrastructure/Services/Sound/SoundService.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPreferenceStore.h"

#include <gtest/gtest.h>

using namespace Tamblor::Code::Infrastructure::Services;
using namespace Tamblor::Code::Infrastructure::Services::Sound;
using namespace engine::audio;

namespace {

// Holds what the tests look at after the application is gone, so everything is copied out and
// nothing points back into the world.
struct Outcome {
    bool device = false;
    std::vector<engine::LogEntry> log;
    PlaybackState musicAtEnd = PlaybackState::Stopped;
};

// Boots the services, plays a level, changes the music area, stops the sounds, plays the win sound
// and starts the music again. Only the output mode differs between the tests.
Outcome RunLevelAndWin(OutputMode mode) {
    Outcome outcome;
    // Declared outside the block, so messages logged while the application and services are torn
    // down are captured too.
    engine::LogCapture log;
    {
        engine::platform::ApplicationSettings settings;
        settings.headless = true;
        // With no window to close, this limit is what lets app.Run() below come to an end.
        settings.maxFrames = 180;
        engine::platform::Application app(settings);
        EXPECT_TRUE(app.Start()) << app.Error();
        engine::World& world = app.GetWorld();
        AudioSystem& audio = GameAudio::Install(world, mode);
        outcome.device = audio.Engine().HasDevice();

        engine::platform::MemoryPreferenceStore store;
        SaveLoadService::PersistentProgressService progress;
        SaveLoadService::SaveLoadService saveLoad(progress, store);
        // The record has to be in place before Init, which works on the volumes in it.
        progress.SetProgress(SaveLoadService::PlayerProgress{});
        engine::Node* context = world.CreateNode("ProjectContext", world.PersistentScene());
        world.MarkPersistent(*context);
        auto* sound = context->AddComponent<SoundService>(SoundEventCatalog::Load(GameAudio::CatalogPath()));
        sound->Construct(progress, saveLoad);
        sound->Init();
        engine::Node* camera = world.CreateNode("Main Camera");
        audio.SetListener(camera);

        sound->InitializeAmbience(sound->SoundEvents().Ambience());
        sound->InitializeMusic(sound->SoundEvents().Music());
        for (int f = 0; f < 90; ++f) app.RunFrame();
        sound->SetMusicArea(MusicArea::SecondArea);
        for (int f = 0; f < 30; ++f) app.RunFrame();
        sound->StopInGameSounds();
        // Runs before the win sound, so the sting starts after the level's loops have been told to
        // stop.
        sound->CleanUp();
        sound->PlayOneShot(sound->SoundEvents().WinSound(), camera->Position().XY());
        app.Run();
        sound->InitializeMusic(sound->SoundEvents().Music());
        // The application loop has ended, so the world is ticked by hand once to let the new music
        // start.
        world.Tick(1.0f / 60);
        outcome.musicAtEnd = sound->CurrentMusic().GetPlaybackState();
    }
    outcome.log = log.Entries();
    return outcome;
}

} // namespace

TEST(SoundRun, HeadlessWithTheRealMixerOnTheDummyDevice) {
    Outcome o = RunLevelAndWin(OutputMode::Auto);
    EXPECT_TRUE(o.device);
    for (auto& e : o.log) EXPECT_NE(e.level, engine::LogLevel::Warning) << e.text;
    for (auto& e : o.log) EXPECT_NE(e.level, engine::LogLevel::Error) << e.text;
    // Anything but Stopped will do with the real mixer, while the silent run must report exactly
    // Playing.
    EXPECT_NE(o.musicAtEnd, PlaybackState::Stopped);
}

TEST(SoundRun, HeadlessSilentRunsTheSameWay) {
    Outcome o = RunLevelAndWin(OutputMode::Silent);
    EXPECT_FALSE(o.device);
    for (auto& e : o.log) EXPECT_NE(e.level, engine::LogLevel::Warning) << e.text;
    EXPECT_EQ(o.musicAtEnd, PlaybackState::Playing);
}
