/*
 * Runs the sound service on a real audio engine in offline mode and checks volumes, loops,
 * emitters and the event catalog. GameRun builds a world, loads or creates the progress record and
 * boots the service, after which tests advance time with Frames and look at bus volumes, instance
 * counts or the captured mix. The preference store lives outside GameRun, so a second GameRun on
 * the same store acts as a restart. Volume changes travel from the service to the bus and into the
 * stored record.
 */
#include "Code/Infrastructure/Services/SaveLoadService/PersistentProgressService.h"
#include "Code/Infrastructure/Services/SaveLoadService/SaveLoadService.h"
#include "Code/Infrastructure/Services/Sound/SoundService.h"

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "support/AudioMeter.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tamblor::Code::Infrastructure::Services;
using namespace Tamblor::Code::Infrastructure::Services::Sound;
using namespace engine::audio;
using engine::LogCapture;
using engine::LogLevel;

namespace {

// Paired with ALL_TYPES by index: entry 2 is the ambient bus here and VolumeType::Ambience there.
// Both lists must keep the same order.
const char* BUS_OF[] = {"bus:/", "bus:/Music_Channel", "bus:/Ambient_Channel", "bus:/Sound_FX_Channel"};
constexpr VolumeType ALL_TYPES[] = {VolumeType::Master, VolumeType::Music_Channel, VolumeType::Ambience,
                                    VolumeType::SFX};

/// One run of the game as far as sound is concerned: a world with the audio system, the progress
/// services on a store that outlives the run, and the sound service booted as the boot state does.
struct GameRun {
    engine::World world;
    // Members are initialised in the order declared, not in the order of the constructor's list.
    // The world must stay above this reference, and progress above saveLoad.
    AudioSystem& audio;
    SaveLoadService::PersistentProgressService progress;
    SaveLoadService::SaveLoadService saveLoad;
    SoundService* sound = nullptr;

    // Offline output lets tests read the mix through Captured(), so no sound device is involved.
    explicit GameRun(engine::platform::PreferenceStore& store)
        : audio(world.AddSystem<AudioSystem>(
              engine::SystemOrder::Audio,
              AudioEngine::Create({std::string(TAMBLOR_CONTENT_DIR) + "/audio/bank.json",
                                   std::string(TAMBLOR_GENERATED_DIR) + "/audio", OutputMode::Offline}))),
          saveLoad(progress, store) {
        auto loaded = saveLoad.LoadProgress();
        progress.SetProgress(loaded ? *loaded : SaveLoadService::PlayerProgress{});
        // Saves at once, so even a new player has a stored record. This is the first of the writes
        // that the tests count.
        saveLoad.SaveProgress();
        engine::Node* root = world.CreateNode("ProjectContext");
        sound = root->AddComponent<SoundService>(
            SoundEventCatalog::Load(std::string(TAMBLOR_CONTENT_DIR) + "/audio/SoundEventCatalog.json"));
        // Construct hands over the services and has to come before Init, which already uses them
        // and saves each channel once.
        sound->Construct(progress, saveLoad);
        sound->Init();
    }
    // Steps of a sixtieth of a second, so Frames(60) is one second of game time without waiting
    // for it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Tick(1.0f / 60);
    }
    void LoadLevel() {
        sound->InitializeAmbience(sound->SoundEvents().Ambience());
        sound->InitializeMusic(sound->SoundEvents().Music());
    }
    // Asks the engine itself, so a volume that the service reports but never applied is noticed.
    float Bus(const char* path) { return audio.Engine().GetBus(path).GetVolume(); }
};

} // namespace

TEST(SoundService, NewPlayerHearsAllFourChannelsAtOne) {
    engine::platform::MemoryPreferenceStore store;
    GameRun run(store);
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(run.Bus(BUS_OF[i]), 1.0f) << BUS_OF[i];
        EXPECT_FLOAT_EQ(run.sound->GetVolume(ALL_TYPES[i]), 1.0f);
    }
    // 7 names no channel, and the answer is full volume.
    EXPECT_FLOAT_EQ(run.sound->GetVolume(static_cast<VolumeType>(7)), 1.0f);
    EXPECT_EQ(store.WriteCount(), 1 + 4); // the boot save, then one per channel
    // and the level really is heard: ambience and music both reach the mix
    run.LoadLevel();
    run.Frames(60);
    EXPECT_GT(audiotest::ToDb(audiotest::Rms(run.audio.Engine().Captured())), -35.0);
}

TEST(SoundService, VolumeChangesAreAppliedSavedAndBackAfterARestart) {
    engine::platform::MemoryPreferenceStore store;
    {
        // The block ends the first run completely, so the second can know the 0.25 only from the
        // store.
        GameRun run(store);
        int writes = store.WriteCount();
        run.sound->UpdateVolume(VolumeType::Ambience, 0.25f);
        EXPECT_FLOAT_EQ(run.Bus("bus:/Ambient_Channel"), 0.25f);
        EXPECT_FLOAT_EQ(run.Bus("bus:/Music_Channel"), 1.0f);
        EXPECT_EQ(store.WriteCount(), writes + 1);
        run.sound->UpdateVolume(static_cast<VolumeType>(9), 0.5f); // not a channel: nothing happens
        EXPECT_EQ(store.WriteCount(), writes + 1);
    }
    GameRun restarted(store);
    EXPECT_FLOAT_EQ(restarted.Bus("bus:/Ambient_Channel"), 0.25f);
    EXPECT_FLOAT_EQ(restarted.sound->GetVolume(VolumeType::Ambience), 0.25f);
    EXPECT_FLOAT_EQ(restarted.sound->GetVolume(VolumeType::SFX), 1.0f);
}

TEST(SoundService, VolumeThatIsNotANumberIsRefusedAndTheSaveStaysReadable) {
    engine::platform::MemoryPreferenceStore store;
    GameRun run(store);
    // Set to 0.5 first, so a refused value can be told from a reset to the default 1.
    run.sound->UpdateVolume(VolumeType::SFX, 0.5f);
    // Started after the boot, so the two ignored messages can come only from the calls below.
    LogCapture log;
    int writes = store.WriteCount();
    run.sound->UpdateVolume(VolumeType::SFX, std::nanf(""));
    run.sound->UpdateVolume(VolumeType::SFX, INFINITY);
    EXPECT_EQ(store.WriteCount(), writes);
    EXPECT_FLOAT_EQ(run.sound->GetVolume(VolumeType::SFX), 0.5f);
    EXPECT_EQ(log.Count(LogLevel::Warning, "ignored"), 2u);
    // A finite value out of range is moved to the limit, unlike NaN and infinity, which leave the
    // old volume.
    run.sound->UpdateVolume(VolumeType::Master, -3); // below silence is silence
    EXPECT_FLOAT_EQ(run.sound->GetVolume(VolumeType::Master), 0.0f);
}

TEST(SoundService, MasterAtZeroSilencesEverything) {
    engine::platform::MemoryPreferenceStore store;
    GameRun run(store);
    run.sound->UpdateVolume(VolumeType::Master, 0);
    run.LoadLevel();
    run.sound->PlayOneShot(run.sound->SoundEvents().WinSound(), {0, 0});
    run.Frames(60);
    // Exactly zero and not merely quiet: the music, the ambience and the one-shot must all pass
    // through the master bus.
    EXPECT_EQ(audiotest::Peak(run.audio.Engine().Captured()), 0.0f);
}

TEST(SoundService, LoopsRunOnAcrossLoadsAndStartAfreshAfterCleanUp) {
    engine::platform::MemoryPreferenceStore store;
    GameRun run(store);
    // Called twice in the same frame and again once it plays: one music and one ambience.
    run.LoadLevel();
    run.LoadLevel();
    run.Frames(5);
    // These handles are kept to tell later whether the same instances are still playing.
    EventInstance music = run.sound->CurrentMusic(), ambience = run.sound->CurrentAmbience();
    EXPECT_EQ(music.GetPlaybackState(), PlaybackState::Playing);
    run.LoadLevel();
    run.Frames(5);
    EXPECT_TRUE(run.sound->CurrentMusic() == music);
    EXPECT_TRUE(run.sound->CurrentAmbience() == ambience);
    // LoadLevel has run three times, yet there is one music and one ambience.
    EXPECT_EQ(run.audio.Engine().InstanceCount(), 2u);

    run.sound->SetMusicArea(MusicArea::SecondArea);
    EXPECT_FLOAT_EQ(music.GetParameter("area"), 1.0f);

    // A won level: everything stops, the sting plays, and the next load starts new loops.
    run.sound->CleanUp();
    run.sound->PlayOneShot(run.sound->SoundEvents().WinSound(), {0, 0});
    // The handles are dead at once, before another frame has run, although the sound may still be
    // fading out.
    EXPECT_FALSE(music.IsValid());
    EXPECT_FALSE(ambience.IsValid());
    // Half a second, enough for the stopped loops to leave the engine while the sting is still
    // sounding.
    run.Frames(30);
    EXPECT_EQ(run.audio.Engine().InstanceCount(), 1u); // only the sting
    run.LoadLevel();
    run.Frames(2);
    EXPECT_FALSE(run.sound->CurrentMusic() == music);
    EXPECT_EQ(run.sound->CurrentMusic().GetPlaybackState(), PlaybackState::Playing);
    EXPECT_EQ(run.sound->CurrentAmbience().GetPlaybackState(), PlaybackState::Playing);
    EXPECT_FLOAT_EQ(run.sound->CurrentMusic().GetParameter("area"), 0.0f); // a fresh instance
}

TEST(SoundService, CleanUpStopsEveryInstanceAndEmitterItKnows) {
    engine::platform::MemoryPreferenceStore store;
    GameRun run(store);
    // Instances made through the service are known to it, which is how CleanUp can stop this one
    // although the test started it.
    EventInstance rotation = run.sound->CreateInstance("event:/Level/Rotation");
    EXPECT_EQ(rotation.GetPlaybackState(), PlaybackState::Stopped); // returned not started
    rotation.Start();
    engine::Node* mixer = run.world.CreateNode("mixer");
    mixer->AddComponent<AudioEmitter>();
    // The node already has an emitter, so that one is given the event and returned; no second one
    // is added.
    AudioEmitter* fromService = run.sound->InitializeEventEmitter("event:/Objects/CrateFalling", *mixer);
    ASSERT_EQ(fromService, mixer->GetComponent<AudioEmitter>());
    EXPECT_EQ(fromService->Event().Path, "event:/Objects/CrateFalling");
    fromService->Play();
    engine::Node* bare = run.world.CreateNode("bare");
    LogCapture log;
    // Without an emitter on the node one is added, and a warning names the node so the gap can be
    // found.
    AudioEmitter* added = run.sound->InitializeEventEmitter("event:/Level/Rotation", *bare);
    EXPECT_EQ(added, bare->GetComponent<AudioEmitter>());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "bare has no AudioEmitter"));
    added->Play();
    run.Frames(3);
    run.sound->CleanUp();
    EXPECT_FALSE(rotation.IsValid());
    EXPECT_FALSE(fromService->IsPlaying());
    EXPECT_FALSE(added->IsPlaying());
}

TEST(SoundService, ResumeStartsEveryRegisteredEmitterThatStillExists) {
    engine::platform::MemoryPreferenceStore store;
    GameRun run(store);
    // Puts an emitter on a node of its own, so one can be destroyed without touching the others.
    auto emitterOn = [&](const char* name, const char* event) {
        return run.world.CreateNode(name)->AddComponent<AudioEmitter>(event);
    };
    AudioEmitter* playing = emitterOn("crate", "event:/Objects/CrateFalling");
    AudioEmitter* silent = emitterOn("player", "event:/Player/Footsteps");
    AudioEmitter* doomed = emitterOn("goose", "event:/Goose/Scream");
    playing->Play();
    doomed->Play();
    // Four adds with one repeat leave three registered. The three differ in state: one keeps
    // playing, one was never started and one will be destroyed.
    for (AudioEmitter* e : {playing, silent, doomed, playing}) run.sound->AddLevelEmitter(e);
    EXPECT_EQ(run.sound->LevelEmitterCount(), 3u); // the second add of the same emitter changes nothing
    run.Frames(2);

    run.sound->StopInGameSounds();
    EXPECT_FALSE(playing->IsPlaying());
    EXPECT_FALSE(doomed->IsPlaying());
    // The emitter is destroyed while still registered. Resume has to pass over it without a
    // message and start the other two.
    run.world.Destroy(&doomed->GetNode());
    run.Frames(2);

    LogCapture log;
    run.sound->ResumeInGameSounds();
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_TRUE(silent->IsPlaying()); // silent before the stop, started all the same
    run.Frames(10);                   // past the short fade-outs of the stopped loops
    // One instance for each of the two living emitters; a count taken earlier could include loops
    // that are still fading.
    EXPECT_EQ(run.audio.Engine().InstanceCount(), 2u);
    EXPECT_TRUE(log.Entries().empty());

    // Leaving the level forgets the register without stopping anything.
    run.sound->ClearInGameEmitters();
    // The register is empty by now, so this stop reaches nothing and the crate plays on.
    run.sound->StopInGameSounds();
    EXPECT_TRUE(playing->IsPlaying());
    EXPECT_EQ(run.sound->LevelEmitterCount(), 0u);
}

TEST(SoundService, CatalogFieldsAreReadAndBadOnesNamed) {
    auto game = SoundEventCatalog::Load(std::string(TAMBLOR_CONTENT_DIR) + "/audio/SoundEventCatalog.json");
    EXPECT_EQ(game.Music().Path, "event:/Music/Game");
    EXPECT_EQ(game.LoseSound().Path, "event:/UI/Lose");
    LogCapture log;
    // One good field and one of the wrong type: the music is still read, while the win sound stays
    // null. The name passed in appears in the warnings, so they can be traced to a source.
    auto partial = SoundEventCatalog::FromText(R"({"_music": "event:/M", "_winSound": 4})", "catalog.json");
    EXPECT_EQ(partial.Music().Path, "event:/M");
    EXPECT_TRUE(partial.WinSound().IsNull());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "catalog.json: _winSound: expected string"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "catalog.json"), 4u);
}
