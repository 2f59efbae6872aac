#pragma once
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentRoot.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/di/Container.h"

#include <filesystem>
#include <memory>
#include <string>

namespace engine {
class World;
}
namespace engine::platform {
struct PlatformServices;
}

namespace Tamblor::Code::Infrastructure {

class LevelArt;

/// Starts the game in a world: builds the project container from the project context template and
/// loads the boot scene, whose boot component enters the boot state before its first frame. Lives as
/// long as the world runs.
class Game {
public:
    static constexpr const char* PROJECT_CONTEXT_TEMPLATE = "ProjectContext";
    static constexpr const char* TEMPLATES_FOLDER = "templates";
    static constexpr const char* SCENES_FOLDER = "scenes";
    static constexpr const char* PHYSICS_LAYERS_FILE = "physics/Layers.json";
    static constexpr const char* SOUND_EVENTS_FILE = "audio/SoundEventCatalog.json";

    /// The platform services and the world must outlive the game.
    Game(engine::World& world, engine::platform::PlatformServices& platform,
         std::filesystem::path contentFolder = TAMBLOR_CONTENT_DIR, bool headless = false);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    /// Builds the project context and loads the boot scene. False, with the reasons logged, when the
    /// content needed for that cannot be used.
    bool Start();

    /// Sets up what content needs without starting the game: the runtime systems, the art and the
    /// platform bindings. Start does this first; tools that only show content (the gallery) call it alone.
    /// Runs once; later calls do nothing.
    void PrepareContent();
    /// PrepareContent, then the project context and its services, without the boot (the gallery shows
    /// templates whose components take these services). False, logged, when the context cannot be built.
    bool BuildProjectContext();

    /// Loads a level by its scene name (LevelNN, or any other scene) as continuing to it would; a
    /// request during the boot's fade-in replaces the saved level.
    void StartLevel(const std::string& sceneName);
    /// Before Start: the boot goes straight to this scene instead of the saved level.
    void SetStartLevel(std::string sceneName) { _startLevel = std::move(sceneName); }
    /// Before Start: the boot plays this Tiled map file, from anywhere, as a level named after the file
    /// (restarts read the file again). Same reader and checks as the shipped levels.
    void SetStartMap(const std::filesystem::path& mapFile);
    /// Every check playing the map file would run, making nothing; false with the reasons in `errors`.
    bool CheckMap(const std::filesystem::path& mapFile, engine::assets::DataErrors& errors);

    engine::di::Container& ProjectContainer() { return *_project; }
    engine::assets::ComponentRegistry& Registry() { return _registry; }
    engine::assets::TemplateLibrary& Templates() { return _templates; }
    const engine::assets::ContentRoot& Content() const { return _content; }

private:
    void InstallSystems();
    void BindPlatform();

    engine::World& _world;
    engine::platform::PlatformServices& _platform;
    bool _headless;
    bool _prepared = false;
    bool _contextBuilt = false;
    std::string _startLevel;
    std::filesystem::path _startMap;
    engine::assets::ContentRoot _content;
    engine::assets::ComponentRegistry _registry;
    engine::assets::TemplateLibrary _templates;
    std::unique_ptr<engine::di::Container> _project;
    std::unique_ptr<LevelArt> _art;
};

} // namespace Tamblor::Code::Infrastructure
