#include "AppInput.h"
#include "AppOptions.h"
#include "AppRendering.h"
#include "BodyState.h"
#include "gallery/CharacterPages.h"
#include "gallery/FeaturePages.h"
#include "gallery/RuntimePages.h"
#include "gallery/TemplatePages.h"

#include "Code/Infrastructure/Game.h"
#include "Code/Infrastructure/GameVersion.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"
#include "Code/UI/Components/RotateComponent.h"
#include "Input/PlayerInput.h"
#include "engine/input/InputSystem.h"
#include "engine/assets/DataErrors.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameClock.h"
#include "engine/platform/Gallery.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PrefPath.h"

#include <SDL.h>

#include <array>
#include <memory>
#include <chrono>
#include <cstdio>

namespace {

/// Environment variable that moves the preference folder (tests give each run its own).
constexpr const char* PREFS_DIR_VARIABLE = "TAMBLOR_PREFS_DIR";
/// Seconds each gallery page stays on screen in a headless run.
constexpr float HEADLESS_GALLERY_PAGE_SECONDS = 3.0f;
/// The gallery's animation page plays this controller; its tile map pages draw these maps with the
/// tiles of the level scene.
constexpr const char* GALLERY_ANIMATOR = "character";
constexpr std::array<const char*, 2> GALLERY_MAPS = {"levels/TestRoom.tmj", "levels/Level01.tmj"};
constexpr const char* GALLERY_MAP_SCENE = "templates/LevelScene.json";
/// Frames a replay without --frames runs after its last event.
constexpr uint64_t REPLAY_SETTLE_FRAMES = 180;

uint64_t SeedFor(const AppOptions& options) {
    if (options.seed) return *options.seed;
    if (options.headless) return 1;
    return static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

/// A screenshot run that wrote no picture has failed.
int FinishScreenshot(bool screenshot, const AppRendering& rendering, const std::string& title, int code) {
    if (screenshot && rendering.system->ScreenshotsTaken() == 0) {
        engine::Log::Error("{}: no screenshot written: {}", title,
                           rendering.system->LastScreenshotError().empty() ? "no frame was drawn"
                                                                           : rendering.system->LastScreenshotError());
        if (code == 0) code = 1;
    }
    return code;
}

/// The application's settings for these options; false after logging why a replay cannot be read.
bool MakeSettings(const AppOptions& options, engine::platform::ApplicationSettings& settings,
                  std::vector<engine::input::RecordedEvent>& recording) {
    settings.title = Tamblor::Code::Infrastructure::GameName();
    settings.headless = options.headless;
    // The level and its HUD are laid out for a landscape screen.
    settings.orientations = "LandscapeLeft LandscapeRight";
    settings.maxFrames = options.frames;
    settings.seed = SeedFor(options);
    if (!options.replay.empty()) {
        std::string replayError;
        if (!LoadReplay(options.replay, recording, replayError)) {
            engine::Log::Error("{}: cannot replay: {}", settings.title, replayError);
            return false;
        }
        // Without --frames a replay runs a little past its last event, so the level can settle.
        if (settings.maxFrames == 0)
            settings.maxFrames = (recording.empty() ? 0 : recording.back().frame) + REPLAY_SETTLE_FRAMES;
    }
    // A screenshot run ends on the frame it keeps: where the replay ends, or else the first.
    if (!options.screenshot.empty() && settings.maxFrames == 0) settings.maxFrames = 1;
    return true;
}

/// Plays the game from its boot scene (or the author's map) until the run ends; the exit code.
int PlayGame(engine::platform::Application& app, Tamblor::Code::Infrastructure::Game& game, const AppOptions& options,
             std::vector<engine::input::RecordedEvent>& recording, const std::string& title) {
    game.SetStartLevel(options.level);
    if (!options.map.empty()) {
        // An author's map is checked before anything runs, and said plainly when it cannot be played.
        engine::assets::DataErrors mapErrors;
        if (!game.CheckMap(options.map, mapErrors)) {
            std::fprintf(stderr, "tamblor: the map %s cannot be played:\n%s\n", options.map.c_str(),
                         mapErrors.Text().c_str());
            return 1;
        }
        game.SetStartMap(options.map);
    }
    if (!game.Start()) return 1;
    AppInput appInput;
    std::string inputError;
    if (!ConnectInput(app, options.record, options.replay.empty() ? nullptr : &recording, appInput, inputError)) {
        engine::Log::Error("{}: {}", title, inputError);
        return 1;
    }
    int code = app.Run();
    engine::Log::Info("{} quit after {} frames", title, app.FramesRun());
    if (!options.state.empty()) {
        std::string stateError;
        if (!WriteBodyState(app.GetWorld(), options.state, stateError)) {
            engine::Log::Error("{}: {}", title, stateError);
            code = 1;
        }
    }
    return code;
}

/// Opens the gallery's pages; false after logging why. `input` must outlive the run.
bool OpenGallery(engine::platform::Application& app, Tamblor::Code::Infrastructure::Game& game,
                 const AppOptions& options, AppInput& input, const std::string& title) {
    using namespace engine::platform;
    engine::World& world = app.GetWorld();
    // The pages show content without the game running: systems, art and bindings only.
    // Templates take the project's services by injection (the boot itself does not run here), and
    // crates and the door the level's blueprint, which the gallery keeps empty.
    if (!game.BuildProjectContext()) return false;
    engine::Node* blueprint = world.CreateNode("GalleryBlueprint", world.PersistentScene());
    game.ProjectContainer().Bind<Tamblor::Code::Runtime::Systems::GameProcess::PlacementTracker>().FromInstance(
        blueprint->AddComponent<Tamblor::Code::Runtime::Systems::GameProcess::PlacementTracker>());
    // The tutorial's hints talk to a level's wheel: the gallery lends them one that turns nothing.
    game.ProjectContainer().Bind<Tamblor::Code::UI::Components::RotateComponent>().FromInstance(
        blueprint->AddComponent<Tamblor::Code::UI::Components::RotateComponent>());
    std::string inputError;
    if (!ConnectInput(app, options.record, nullptr, input, inputError)) { // the UI page answers to the pointer
        engine::Log::Error("{}: {}", title, inputError);
        return false;
    }
    auto& gallery = world.AddSystem<Gallery>(engine::SystemOrder::Ui + 50);
    AddRuntimeGalleryPages(gallery);
    AddPhysicsGalleryPages(gallery);
    AddTweenGalleryPages(gallery);
    AddAnimationGalleryPages(gallery, GALLERY_ANIMATOR);
    AddUiGalleryPages(gallery);
    AddTileMapGalleryPages(gallery, game.Content(), {GALLERY_MAPS.begin(), GALLERY_MAPS.end()}, GALLERY_MAP_SCENE);
    AddTemplateGalleryPages(gallery, game.Templates(), game.Content(),
                            Tamblor::Code::Infrastructure::Game::TEMPLATES_FOLDER);
    AddCharacterGalleryPages(gallery, game.Templates());
    if (options.headless) gallery.SetAutoAdvance(HEADLESS_GALLERY_PAGE_SECONDS);
    app.OnSdlEvent.Subscribe(&gallery, [&gallery](const SDL_Event& e) { gallery.HandleSdlEvent(e); });
    gallery.Open(0);
    return true;
}

int RunGame(const AppOptions& options) {
    using namespace engine;
    using namespace engine::platform;

    ApplicationSettings settings;
    std::vector<input::RecordedEvent> recording;
    if (!MakeSettings(options, settings, recording)) return 1;
    const bool screenshot = !options.screenshot.empty();
    Application app(settings);
    // Recording and replaying run on one fixed frame length, windowed too, so a replay ends exactly where
    // its recording did.
    if (!options.replay.empty() || !options.record.empty())
        app.SetFrameClock(std::make_unique<FixedFrameClock>(settings.fixedFrameSeconds));
    if (!app.Start()) {
        Log::Error("{}: {}", settings.title, app.Error());
        return 1;
    }

    PlatformServices services =
        PlatformServices::ForDevice(ResolvePrefFolder(settings.title, settings.title, PREFS_DIR_VARIABLE));
    World& world = app.GetWorld();
    AppRendering rendering; // goes before the application (and SDL) on the way out
    std::string renderError;
    if (!StartRendering(app, screenshot, rendering, renderError)) {
        Log::Error("{}: cannot draw: {}", settings.title, renderError);
        return 1;
    }
    if (screenshot) rendering.system->RequestScreenshotAtFrame(options.screenshot, settings.maxFrames);
    // Headless, no other frame is seen by anyone.
    if (screenshot && options.headless) rendering.system->SetDrawOnlyScreenshots(true);
    Log::Info("{} {}: {}, seed {}, preferences in {}", settings.title, Tamblor::Code::Infrastructure::GameVersion(),
              options.headless ? "headless" : "windowed", settings.seed,
              services.prefFolder.empty() ? "memory" : services.prefFolder.string());

    // The project context lives for the whole run; the boot scene then starts the game.
    Tamblor::Code::Infrastructure::Game game(world, services, TAMBLOR_CONTENT_DIR, options.headless);
    if (!options.gallery) {
        const int code = PlayGame(app, game, options, recording, settings.title);
        return FinishScreenshot(screenshot, rendering, settings.title, code);
    }
    AppInput galleryInput;
    if (!OpenGallery(app, game, options, galleryInput, settings.title)) return 1;
    int code = app.Run();
    Log::Info("{} quit after {} frames", settings.title, app.FramesRun());
    return FinishScreenshot(screenshot, rendering, settings.title, code);
}

} // namespace

int main(int argc, char** argv) {
    using engine::platform::OptionParser;
    AppOptions options;
    OptionParser parser("tamblor", std::string(Tamblor::Code::Infrastructure::GameName()) +
                                       ": turn the level, land the crates on the blueprint, bring the builder home.");
    RegisterAppOptions(parser, options);
    const OptionParser::Result parsed = parser.Parse(argc, argv);
    switch (parsed.outcome) {
    case OptionParser::Outcome::ShowHelp:
        std::fputs(parser.HelpText().c_str(), stdout);
        return 0;
    case OptionParser::Outcome::Error:
        std::fprintf(stderr, "tamblor: %s\nTry 'tamblor --help' for the options.\n", parsed.error.c_str());
        return OptionParser::USAGE_EXIT_CODE;
    case OptionParser::Outcome::Run:
        break;
    }
    return RunGame(options);
}
