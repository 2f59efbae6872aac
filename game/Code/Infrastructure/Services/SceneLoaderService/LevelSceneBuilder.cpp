/*
 * Turns a map's text into a finished level scene in two phases. MakePlan parses the map, loads the
 * level template, plans every object and gathers the problems; BuildPlanned then creates the nodes
 * from a plan that had none. The public entry points differ only in where the text comes from and
 * how the file is named in messages. The class table at the top feeds the parser's list of known
 * classes as well as the planner's rules, so the two cannot disagree.
 */
#include "Code/Infrastructure/Services/SceneLoaderService/LevelSceneBuilder.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/BlueprintMapWriter.h"
#include "Code/Runtime/Systems/GameProcess/LevelRules.h"

#include "engine/assets/ContentRoot.h"
#include "engine/assets/DataErrors.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/tilemap/MapObjectPlan.h"
#include "engine/tilemap/TileMapData.h"
#include "engine/tilemap/TileMapNode.h"

#include <algorithm>
#include <memory>
#include <optional>

namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService {
namespace {

using engine::assets::DataErrors;
using engine::tilemap::MapObjectPlan;
using engine::tilemap::PlannedMapObject;
using engine::tilemap::TileMapData;

constexpr const char* PLAYER_SPAWN = "PlayerSpawn";
constexpr const char* ENEMY_SPAWN = "EnemySpawn";
constexpr const char* BLUEPRINT_POSITION = "BlueprintPosition";
// The content field of a position's trigger; the level builder also checks it is unique.
constexpr const char* POSITION_ID_PROPERTY = "_positionID";

struct ClassInfo {
    const char* name;
    const char* parent; // nullptr: a spawn point, placed by the builder
    bool needsKind;
};

// The one place to register a class. {"Crate", "Map/Crates", true} means template
// "Level/Crate/<kind>", placed under "Map/Crates", with a kind required. A class with a null
// parent gets no template and reaches the marker callback in BuildPlanned, which takes anything
// but PlayerSpawn for an enemy spawn.
constexpr ClassInfo CLASSES[] = {
    {"Crate", "Map/Crates", true},
    {"BlueprintPosition", "Map/BlueprintPositions", true},
    {PLAYER_SPAWN, nullptr, false},
    {ENEMY_SPAWN, nullptr, false},
    {"ExitDoor", "Map/Props", false},
    {"Star", "Map/Stars", false},
    {"Coin", "Map/Coins", false},
    {"Goose", "Map/Props", false},
    {"Hammer", "Map/Props", false},
    {"Wrench", "Map/Props", false},
    {"Anvil", "Map/Props", false},
    {"Mixer", "Map/Props", false},
    {"ConcretePool", "Map/Props", false},
    // Makes the level the tutorial: its hints go over the wheel's canvas.
    {"Tutorial", "RotationWheel", false},
};

engine::tilemap::MapObjectRules MakeRules() {
    engine::tilemap::MapObjectRules rules;
    for (const ClassInfo& c : CLASSES) {
        engine::tilemap::MapObjectClass objectClass{c.name, "", c.parent ? c.parent : "", c.needsKind};
        // Object templates are "Level/<Class>" or, for an object with a kind, "Level/<Class>/<kind>".
        if (c.parent) objectClass.templateName = std::string(LevelSceneBuilder::OBJECT_TEMPLATES) + "/" + c.name;
        rules.classes.push_back(std::move(objectClass));
    }
    rules.variantProperty = "kind";
    rules.orderProperty = "objectID";
    // The designer's crate layout is only read by the blueprint writer.
    rules.ignoredLayers = {Saving::BlueprintObjectsWriter::BLUEPRINT_LAYOUT_LAYER};
    rules.sceneDescription = "the level template";
    return rules;
}

// The level's own rules over its planned objects: one player, and blueprint positions apart.
void CheckOnePlayerSpawn(const std::vector<PlannedMapObject>& objects, const std::string& file, DataErrors& errors) {
    // In map order, so the second one in the file is named.
    std::vector<const PlannedMapObject*> spawns;
    for (const PlannedMapObject& o : objects)
        if (o.objectClass.name == PLAYER_SPAWN) spawns.push_back(&o);
    // The planned objects need not be in map order, so they are sorted by map index before the
    // first is accepted.
    std::sort(spawns.begin(), spawns.end(),
              [](const PlannedMapObject* a, const PlannedMapObject* b) { return a->mapIndex < b->mapIndex; });
    // Starts at 1 to let the first spawn pass: three spawns give two errors. No spawn at all is
    // allowed.
    for (size_t i = 1; i < spawns.size(); ++i) errors.Add(file, spawns[i]->where, "a level has one PlayerSpawn");
}

// Blueprint entries are keyed by position ID: two positions sharing one would count as one.
void CheckPositionIDs(const std::vector<PlannedMapObject>& objects, const std::string& file, DataErrors& errors) {
    // Holds the first position seen with each ID, so every later duplicate is reported against
    // that first one.
    std::vector<std::pair<std::string, const PlannedMapObject*>> seen;
    for (const PlannedMapObject& plan : objects) {
        if (plan.objectClass.name != BLUEPRINT_POSITION) continue;
        const auto* property = plan.object->FindProperty(POSITION_ID_PROPERTY);
        // A missing property and one that is not a string both read as an empty ID. A single
        // position without an ID passes here; a second one collides with it and gets the message
        // for missing IDs. For the IDs "a", "", "b", "" only the fourth position is reported.
        const std::string id = property && property->value.is_string() ? property->value.get<std::string>() : "";
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == id; });
        if (it == seen.end()) {
            seen.emplace_back(id, &plan);
            continue;
        }
        const std::string where = plan.where + " property \"" + POSITION_ID_PROPERTY + "\"";
        if (id.empty())
            errors.Add(file, where,
                       "positions need their own IDs; this one and " + it->second->where +
                           " have none (tools/blueprint_writer writes them)");
        else
            errors.Add(file, where, "position ID \"" + id + "\" is used by " + it->second->where + " too");
    }
}

} // namespace

// Built on the first call and shared afterwards, so the returned reference stays valid and
// KnownClasses can derive its names from it.
const engine::tilemap::MapObjectRules& LevelSceneBuilder::ObjectRules() {
    static const engine::tilemap::MapObjectRules rules = MakeRules();
    return rules;
}

const std::vector<std::string>& LevelSceneBuilder::KnownClasses() {
    static const std::vector<std::string> names = ObjectRules().ClassNames();
    return names;
}

// An unknown class gives the same empty string as a spawn class, so the result does not tell them
// apart.
std::string LevelSceneBuilder::ParentOf(const std::string& className) {
    const auto* objectClass = ObjectRules().FindClass(className);
    return objectClass ? objectClass->parent : "";
}

/// Everything a level needs, checked, before anything is made.
struct LevelSceneBuilder::Plan {
    engine::assets::TemplatePtr level;
    // Planned against the level template held beside it, so the two must be used together.
    MapObjectPlan objects;
};

bool LevelSceneBuilder::Build(engine::Scene& scene, const std::string& mapPath) const {
    DataErrors errors;
    // The size limit applies while reading, here and in PlanFile; BuildFromText takes text of any
    // length.
    std::optional<std::string> text = _content.ReadText(mapPath, errors, MAX_MAP_BYTES);
    if (!text) {
        errors.Log();
        return false;
    }
    return BuildFromText(scene, *text, mapPath);
}

bool LevelSceneBuilder::BuildFromText(engine::Scene& scene, const std::string& mapText,
                                      const std::string& mapPath) const {
    DataErrors errors;
    // The resolved path goes to the parser and the display name into messages. A path that does
    // not resolve is refused before any parsing.
    auto fullPath = _content.Resolve(mapPath);
    if (!fullPath) {
        engine::Log::Error("{}: not a path inside the content folder", _content.DisplayName(mapPath));
        return false;
    }
    auto plan = MakePlan(mapText, fullPath->string(), _content.DisplayName(mapPath), errors);
    if (!plan) {
        errors.Log();
        return false;
    }
    BuildPlanned(scene, *plan);
    return true;
}

bool LevelSceneBuilder::BuildFromFile(engine::Scene& scene, const std::string& mapFile) const {
    DataErrors errors;
    auto plan = PlanFile(mapFile, errors);
    if (!plan) {
        errors.Log();
        return false;
    }
    BuildPlanned(scene, *plan);
    return true;
}

bool LevelSceneBuilder::CheckFile(const std::string& mapFile, DataErrors& errors) const {
    return PlanFile(mapFile, errors).has_value();
}

std::optional<LevelSceneBuilder::Plan> LevelSceneBuilder::PlanFile(const std::string& mapFile,
                                                                   DataErrors& errors) const {
    auto text = engine::assets::JsonReader::ReadText(mapFile, mapFile, errors, MAX_MAP_BYTES);
    if (!text) return std::nullopt;
    // The path serves as its own display name, since the file may lie outside the content root.
    return MakePlan(*text, mapFile, mapFile, errors);
}

// Compares error counts instead of testing for an empty list, because the list may already hold
// problems from earlier steps.
bool LevelSceneBuilder::CheckLevelTemplate(const engine::assets::ObjectTemplate& level, DataErrors& errors) const {
    const std::string templateFile = _content.DisplayName(LEVEL_TEMPLATE);
    const size_t before = errors.Count();
    for (const char* path : {MAP, GROUND, PLAYER_SPAWN_POINT, ENEMY_SPAWN_POINTS})
        if (!level.Find(path)) errors.Add(templateFile, path, "the level template has no such node");
    // Looks at the component only if the node exists, so a missing ground node is reported once,
    // not twice.
    if (const auto* ground = level.Find(GROUND); ground && !ground->FindComponent("TileMap"))
        errors.Add(templateFile, GROUND, "the ground node has no TileMap");
    return errors.Count() == before;
}

// Expects an empty error list, since any entry in it at the end refuses the map. Only a failed
// parse or an unloadable template stops early; the other checks all run, so an author sees their
// problems together.
std::optional<LevelSceneBuilder::Plan> LevelSceneBuilder::MakePlan(const std::string& mapText,
                                                                   const std::string& fullPath, const std::string& file,
                                                                   DataErrors& errors) const {
    engine::tilemap::TileMapLoadOptions options;
    options.knownClasses = KnownClasses();
    options.groundLayer = GROUND_LAYER;
    // Kept apart from the caller's list so that the file name can be exchanged before the entries
    // are passed on.
    DataErrors mapErrors;
    std::optional<TileMapData> loaded = TileMapData::Parse(mapText, fullPath, options, mapErrors);
    if (!loaded) {
        // The loader names the file by its full path; messages use the content name.
        for (const auto& e : mapErrors.All()) errors.Add(e.file == fullPath ? file : e.file, e.field, e.message);
        return std::nullopt;
    }
    // The map's own nailing rules are the level balance's to apply; a bad value refuses the map here.
    Runtime::Systems::GameProcess::LevelRules::Read(loaded->Properties(), file, errors);
    engine::assets::TemplatePtr level = _templates.LoadScene(LEVEL_TEMPLATE, errors);
    if (!level) return std::nullopt;
    CheckLevelTemplate(*level, errors);
    // Every object is planned (template, parent, fields) before anything is made.
    Plan plan{level, MapObjectPlan::Make(std::make_shared<const TileMapData>(std::move(*loaded)), ObjectRules(), *level,
                                         _templates, file, errors)};
    CheckOnePlayerSpawn(plan.objects.Objects(), file, errors);
    CheckPositionIDs(plan.objects.Objects(), file, errors);
    // The single gate for all checks above, whose own results are not looked at. BuildPlanned
    // relies on it when it uses nodes without null checks.
    if (!errors.Empty()) return std::nullopt;
    return plan;
}

// Takes only a plan from MakePlan. The order matters: the batch opens first, the container is
// attached before any node is made, the ground is filled before objects are placed, and installers
// run last. The batch ends with this function, after the container has been filled.
void LevelSceneBuilder::BuildPlanned(engine::Scene& scene, const Plan& planned) const {
    const TileMapData& map = planned.objects.Map();
    engine::World& world = scene.GetWorld();
    engine::CreationBatch batch(world); // nothing is injected before the whole level exists
    // The new container points to the project container as its parent, which therefore has to
    // outlive the scene.
    auto container = std::make_shared<engine::di::Container>(&_project, "scene " + scene.Name());
    engine::di::Container::AttachToScene(scene, container);
    engine::assets::TemplateInstantiator::BuildScene(world, *planned.level, scene);

    // The map hangs centred on the rotating root, so a turn pivots about the level's middle.
    engine::Node* ground = scene.Find(GROUND);
    // Moves the ground's origin half the width left and half the height up. A map of 10 by 7 gives
    // (-5, 3.5, 0); dividing by 2.0f keeps the half of an odd size.
    ground->SetLocalPosition({-map.Width() / 2.0f, map.Height() / 2.0f, 0});
    engine::tilemap::FillTileMapNode(world, *ground, planned.objects.SharedMap());

    engine::Node* playerSpawn = scene.Find(PLAYER_SPAWN_POINT);
    engine::Node* enemySpawns = scene.Find(ENEMY_SPAWN_POINTS);
    bool hasPlayerSpawn = false;
    int enemyCount = 0;
    // Called for the spawn markers, which have no template of their own. The player marker moves
    // the template's existing node, while each enemy marker adds a new node under the enemy
    // parent.
    planned.objects.Instantiate(world, scene, *ground, [&](const PlannedMapObject& marker, engine::Vec3 position) {
        if (marker.objectClass.name == PLAYER_SPAWN) {
            playerSpawn->SetPosition(position);
            hasPlayerSpawn = true;
            return;
        }
        const std::string& name = marker.object->name;
        // The counter also advances for named markers, so unnamed, "Gate", unnamed become
        // EnemySpawnPoint0, Gate and EnemySpawnPoint2.
        engine::Node* point =
            world.CreateNode(name.empty() ? "EnemySpawnPoint" + std::to_string(enemyCount) : name, enemySpawns);
        point->SetPosition(position);
        ++enemyCount;
    });
    // Placeholders the map does not use go before anyone is injected, so nothing registers them.
    if (!hasPlayerSpawn) world.DestroyImmediate(playerSpawn);
    // If the layer exists but is empty, the parent stays and the scene context registers an empty
    // list; otherwise the parent goes and the entry becomes nullopt.
    if (enemyCount == 0 && !planned.objects.HasLayer(ENEMY_SPAWN_LAYER)) world.DestroyImmediate(enemySpawns);

    engine::di::RunInstallers(scene, *container);
}

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
