#pragma once
// The real game in a world of its own, headless: boot it, feed it input, run frames or seconds, and look
// at what it did (scenes, states, the stored record, the log).
#include "Code/Infrastructure/Game.h"
#include "Code/Infrastructure/StateMachine/GameStateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/ManualUtcClock.h"
#include "engine/platform/MemoryAnalyticsReporter.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlatformServices.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace testing_support {

class GameHarness {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    GameHarness() : GameHarness(std::make_unique<engine::platform::MemoryPreferenceStore>()) {}
    /// A run on a store that outlives it, so a second harness can play the next run of the game.
    explicit GameHarness(engine::platform::PreferenceStore& keptStore)
        : GameHarness(std::make_unique<ForwardingStore>(keptStore)) {}
    /// The game on the given content folder (a copy, when a test needs content of its own).
    explicit GameHarness(const std::filesystem::path& content)
        : GameHarness(std::make_unique<engine::platform::MemoryPreferenceStore>(), content) {}

    explicit GameHarness(std::unique_ptr<engine::platform::PreferenceStore> preferences,
                         const std::filesystem::path& content = TAMBLOR_CONTENT_DIR)
        : _worldStorage(std::make_unique<engine::World>()), world(*_worldStorage) {
        _platform.clock = std::make_unique<engine::platform::ManualUtcClock>();
        _platform.preferences = std::move(preferences);
        _platform.device = std::make_unique<engine::platform::DeviceInfo>(*_platform.preferences, *_platform.clock);
        _platform.analytics = std::make_unique<engine::platform::MemoryAnalyticsReporter>();
        _game = std::make_unique<Tamblor::Code::Infrastructure::Game>(world, _platform, content, true);
    }

    // The level and the project context go before the services they hold on to.
    ~GameHarness() {
        _input.reset();
        _worldStorage.reset();
    }
    GameHarness(const GameHarness&) = delete;
    GameHarness& operator=(const GameHarness&) = delete;

    /// Builds the project context and the boot scene; the boot itself runs in the first frame.
    bool Start() { return _game->Start(); }

    void Frame() { world.Tick(FRAME); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    /// Runs frames for this much real time.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / FRAME + 0.5f)); }
    /// Runs frames until the condition holds, at most `limit` frames; true if it held.
    bool Until(const std::function<bool()>& condition, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (condition()) return true;
            Frame();
        }
        return condition();
    }

    Tamblor::Code::Infrastructure::Game& Game() { return *_game; }
    engine::di::Container& Project() { return _game->ProjectContainer(); }
    template <class T> T& Resolve() { return Project().Resolve<T>(); }
    const std::string& SceneName() { return world.ActiveScene().Name(); }
    /// The state entered last.
    template <class TState> bool InState() {
        auto& machine = static_cast<Tamblor::Code::Infrastructure::StateMachine::GameStateMachine&>(
            Resolve<Tamblor::Code::Infrastructure::StateMachine::IGameStateMachine>());
        return dynamic_cast<TState*>(machine.ActiveState()) != nullptr;
    }
    engine::input::SyntheticInput& Input() {
        if (!_input) _input = std::make_unique<engine::input::SyntheticInput>(*world.GetSystem<engine::input::InputSystem>());
        return *_input;
    }
    std::optional<std::string> Stored(const std::string& key) { return _platform.preferences->Get(key); }
    /// The store the game reads, e.g. to put a saved record in place before Start.
    engine::platform::PreferenceStore& Preferences() { return *_platform.preferences; }
    /// Every analytics event the game has sent, in order.
    engine::platform::MemoryAnalyticsReporter& Analytics() {
        return static_cast<engine::platform::MemoryAnalyticsReporter&>(*_platform.analytics);
    }
    engine::platform::ManualUtcClock& Clock() { return static_cast<engine::platform::ManualUtcClock&>(*_platform.clock); }

    engine::LogCapture log; // before the world: it sees everything the game writes

private:
    struct ForwardingStore final : engine::platform::PreferenceStore {
        explicit ForwardingStore(engine::platform::PreferenceStore& s) : inner(s) {}
        std::optional<std::string> Get(const std::string& key) const override { return inner.Get(key); }
        bool Set(const std::string& key, const std::string& value) override { return inner.Set(key, value); }
        bool Delete(const std::string& key) override { return inner.Delete(key); }
        engine::platform::PreferenceStore& inner;
    };

    std::unique_ptr<engine::World> _worldStorage;

public:
    engine::World& world;

private:
    engine::platform::PlatformServices _platform;
    std::unique_ptr<Tamblor::Code::Infrastructure::Game> _game;
    std::unique_ptr<engine::input::SyntheticInput> _input;
};

} // namespace testing_support
