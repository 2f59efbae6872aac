#pragma once
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Scene;
}
namespace engine::assets {
class ContentRoot;
class DataErrors;
class ObjectTemplate;
class TemplateLibrary;
} // namespace engine::assets
namespace engine::di {
class Container;
}
namespace engine::tilemap {
struct MapObjectRules;
}

namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService {

/// Builds a level scene from its Tiled map and the shared level template. The template gives the
/// wiring, the rotating "Map" root with its parents, the HUD and logic nodes; the map gives the ground
/// and the objects, each made from the object template its class (and kind) names and put under the
/// parent of its class. Everything is checked before anything is made: a map that cannot be used
/// builds nothing and is reported with the file and the object. The scene gets its own container, a
/// child of the project container, filled by the scene's installers before anything is injected.
class LevelSceneBuilder {
public:
    static constexpr const char* LEVELS_FOLDER = "levels";
    static constexpr const char* MAP_EXTENSION = ".tmj";
    /// A scene file (several roots) under the content root.
    static constexpr const char* LEVEL_TEMPLATE = "templates/LevelScene.json";
    /// Object templates are "Level/<Class>" or, for an object with a kind, "Level/<Class>/<kind>".
    static constexpr const char* OBJECT_TEMPLATES = "Level";
    static constexpr const char* GROUND_LAYER = "Ground";
    /// An object layer of this name keeps the enemy spawn-point parent even when it is empty.
    static constexpr const char* ENEMY_SPAWN_LAYER = "EnemySpawnPoints";

    // Nodes of the level template the builder fills, by path.
    static constexpr const char* MAP = "Map";
    static constexpr const char* GROUND = "Map/Ground";
    static constexpr const char* PLAYER_SPAWN_POINT = "Map/PlayerSpawnPoint";
    static constexpr const char* ENEMY_SPAWN_POINTS = "Map/EnemySpawnPoints";

    /// The object classes a level map may hold: each class's template, parent and kind rule.
    static const engine::tilemap::MapObjectRules& ObjectRules();
    /// The object classes a level map may hold.
    static const std::vector<std::string>& KnownClasses();
    /// The parent path objects of a class are put under; empty for the spawn classes.
    static std::string ParentOf(const std::string& className);

    /// Everything passed in must outlive the builder.
    LevelSceneBuilder(engine::assets::TemplateLibrary& templates, const engine::assets::ContentRoot& content,
                      engine::di::Container& project)
        : _templates(templates), _content(content), _project(project) {}

    /// Builds the level of the map (a path under the content root) into an empty scene. False after
    /// logging every reason, with nothing added to the scene.
    bool Build(engine::Scene& scene, const std::string& mapPath) const;
    /// The same from the map's text; `mapPath` names it in messages and anchors its tilesets.
    bool BuildFromText(engine::Scene& scene, const std::string& mapText, const std::string& mapPath) const;
    /// The same for a map file anywhere (an author's copy); its tilesets must lie in its own folder.
    bool BuildFromFile(engine::Scene& scene, const std::string& mapFile) const;
    /// Runs every check BuildFromFile would, making nothing; false with the reasons in `errors`.
    bool CheckFile(const std::string& mapFile, engine::assets::DataErrors& errors) const;

    /// Largest map file read.
    static constexpr size_t MAX_MAP_BYTES = 8u << 20;

private:
    struct Plan;
    std::optional<Plan> PlanFile(const std::string& mapFile, engine::assets::DataErrors& errors) const;
    std::optional<Plan> MakePlan(const std::string& mapText, const std::string& fullPath, const std::string& file,
                                 engine::assets::DataErrors& errors) const;
    bool CheckLevelTemplate(const engine::assets::ObjectTemplate& level, engine::assets::DataErrors& errors) const;
    void BuildPlanned(engine::Scene& scene, const Plan& plan) const;

    engine::assets::TemplateLibrary& _templates;
    const engine::assets::ContentRoot& _content;
    engine::di::Container& _project;
};

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
