#pragma once
// The real game in a world of its own, headless: boot it, feed it input, run frames or seconds, and look
// at what it did (scenes, states, the stored record, the log).
#include "Code/Infrastructure/Game.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"
#include "Code/Infrastructure/StateMachine/GameStateMachine.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SyntheticInput.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/ManualUtcClock.h"
#include "engine/platform/JsonLinesAnalyticsReporter.h"
#include "engine/platform/MemoryAnalyticsReporter.h"
#include "engine/platform/MemoryPreferenceStore.h"
#include "engine/platform/PlatformServices.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace testing_support {

/// A screen to draw the game on (off screen), so a test can take pictures and click where things are drawn.
struct HarnessScreen {
    int width = 1920;
    int height = 1080;
    /// Screen pixels (y down) kept clear of the notch and rounded corners; empty: the whole screen.
    engine::render::RectF safeArea{};
};

class GameHarness {
public:
    static constexpr float FRAME = 1.0f / 60.0f;

    GameHarness() : GameHarness(std::make_unique<engine::platform::MemoryPreferenceStore>()) {}
    /// A run drawn on an off-screen screen of that size.
    explicit GameHarness(const HarnessScreen& screen)
        : GameHarness(std::make_unique<engine::platform::MemoryPreferenceStore>(), TAMBLOR_CONTENT_DIR, screen) {}
    /// A run on a store that outlives it, so a second harness can play the next run of the game.
    explicit GameHarness(engine::platform::PreferenceStore& keptStore,
                         std::optional<HarnessScreen> screen = std::nullopt)
        : GameHarness(std::make_unique<ForwardingStore>(keptStore), TAMBLOR_CONTENT_DIR, screen) {}
    /// The game on the given content folder (a copy, when a test needs content of its own).
    explicit GameHarness(const std::filesystem::path& content)
        : GameHarness(std::make_unique<engine::platform::MemoryPreferenceStore>(), content) {}

    explicit GameHarness(std::unique_ptr<engine::platform::PreferenceStore> preferences,
                         const std::filesystem::path& content = TAMBLOR_CONTENT_DIR,
                         std::optional<HarnessScreen> screen = std::nullopt)
        : _worldStorage(std::make_unique<engine::World>()), world(*_worldStorage) {
        _platform.clock = std::make_unique<engine::platform::ManualUtcClock>();
        _platform.preferences = std::move(preferences);
        _platform.device = std::make_unique<engine::platform::DeviceInfo>(*_platform.preferences, *_platform.clock);
        _platform.analytics = std::make_unique<engine::platform::MemoryAnalyticsReporter>();
        if (screen) StartDrawing(*screen);
        _game = std::make_unique<Tamblor::Code::Infrastructure::Game>(world, _platform, content, true);
    }

    // The level and the project context go before the services they hold on to.
    ~GameHarness() {
        _input.reset();
        _game.reset(); // takes the scenes down while the world still runs, as the app's order does
        _worldStorage.reset();
        _renderer.reset();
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
    /// The open window of that name under the UI root, or null.
    engine::Node* UiWindow(const std::string& name) {
        engine::Node* root = Resolve<Tamblor::Code::Infrastructure::Services::UIFactory::IUIFactory>().GetUIRoot();
        return root ? root->Find(name) : nullptr;
    }
    const std::string& SceneName() { return world.ActiveScene().Name(); }
    /// The state entered last.
    template <class TState> bool InState() {
        auto& machine = static_cast<Tamblor::Code::Infrastructure::StateMachine::GameStateMachine&>(
            Resolve<Tamblor::Code::Infrastructure::StateMachine::IGameStateMachine>());
        return dynamic_cast<TState*>(machine.ActiveState()) != nullptr;
    }
    engine::input::SyntheticInput& Input() {
        if (!_input)
            _input = std::make_unique<engine::input::SyntheticInput>(*world.GetSystem<engine::input::InputSystem>());
        return *_input;
    }
    std::optional<std::string> Stored(const std::string& key) { return _platform.preferences->Get(key); }
    engine::platform::PlatformServices& Platform() { return _platform; }

    /// Where a UI node's rectangle centre is drawn, in screen pixels (y down).
    engine::Vec2 ScreenCentre(const engine::Node& node) const {
        auto* rect = node.GetComponent<engine::ui::RectTransform>();
        auto* canvas = node.GetComponentInParent<engine::ui::Canvas>();
        if (!rect || !canvas) return {-1, -1};
        return canvas->UiToScreen(node.TransformPoint(rect->Rect().Center()));
    }
    /// A mouse click (down and up) at the node's centre, delivered in the next frame.
    void Click(const engine::Node& node) {
        const engine::Vec2 at = ScreenCentre(node);
        Input().MouseMove(at);
        Input().MouseButton(at, true);
        Input().MouseButton(at, false);
    }
    /// Writes the next drawn frame to `path` (needs a screen); the frame is run here.
    bool Screenshot(const std::string& path) {
        if (!_render) return false;
        _render->RequestScreenshot(path);
        Frame();
        return _render->LastScreenshotError().empty() && !_render->HasPendingScreenshot();
    }
    /// The store the game reads, e.g. to put a saved record in place before Start.
    engine::platform::PreferenceStore& Preferences() { return *_platform.preferences; }
    /// Every analytics event the game has sent, in order.
    engine::platform::MemoryAnalyticsReporter& Analytics() {
        return dynamic_cast<engine::platform::MemoryAnalyticsReporter&>(*_platform.analytics);
    }
    /// Before Start: events go to this file as on a device (one JSON object a line), not to memory.
    void WriteAnalyticsTo(const std::filesystem::path& file) {
        _platform.analytics = std::make_unique<engine::platform::JsonLinesAnalyticsReporter>(file, *_platform.clock);
    }
    engine::platform::ManualUtcClock& Clock() {
        return static_cast<engine::platform::ManualUtcClock&>(*_platform.clock);
    }

    engine::LogCapture log; // before the world: it sees everything the game writes

private:
    void StartDrawing(const HarnessScreen& screen) {
        std::string error;
        _renderer = engine::render::SdlRenderer::CreateOffscreen(screen.width, screen.height, error);
        if (!_renderer) return;
        _renderer->Fonts().SetFontFile(TAMBLOR_GENERATED_DIR "/fonts/DejaVuSans-Bold.ttf");
        _render = &world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, *_renderer);
        auto& input = world.AddSystem<engine::input::InputSystem>(engine::SystemOrder::Input);
        input.SetScreen({screen.width, screen.height, 1});
        auto& ui = world.AddSystem<engine::ui::UiSystem>(engine::SystemOrder::Ui, &input, _render);
        ui.SetSafeArea(screen.safeArea);
    }

    std::unique_ptr<engine::render::SdlRenderer> _renderer;
    engine::render::RenderSystem* _render = nullptr;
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
