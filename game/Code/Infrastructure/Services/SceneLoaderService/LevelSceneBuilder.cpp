#include "Code/Infrastructure/Services/SceneLoaderService/LevelSceneBuilder.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/BlueprintMapWriter.h"
#include "Code/Runtime/Systems/GameProcess/LevelRules.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ContentRoot.h"
#include "engine/assets/DataErrors.h"
#include "engine/assets/JsonCursor.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/physics/TileMapCollider.h"
#include "engine/render/TileMapRenderer.h"
#include "engine/tilemap/TileMap.h"
#include "engine/tilemap/TileMapData.h"

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <optional>

namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService {
namespace {

using engine::assets::DataErrors;
using engine::assets::FieldValue;
using engine::assets::NodeData;
using engine::assets::TemplatePtr;
using engine::tilemap::MapObject;
using engine::tilemap::TileMapData;

constexpr const char* PLAYER_SPAWN = "PlayerSpawn";
constexpr const char* ENEMY_SPAWN = "EnemySpawn";
// Map properties the builder reads itself; every other property sets a content field of the object.
constexpr const char* KIND_PROPERTY = "kind";
constexpr const char* OBJECT_ID_PROPERTY = "objectID";
constexpr const char* BLUEPRINT_POSITION = "BlueprintPosition";
// The content field of a position's trigger; the level builder also checks it is unique.
constexpr const char* POSITION_ID_PROPERTY = "_positionID";

struct ClassInfo {
    const char* name;
    const char* parent; // nullptr: a spawn point
    bool needsKind;
};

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

const ClassInfo* FindClass(const std::string& name) {
    for (const ClassInfo& c : CLASSES)
        if (name == c.name) return &c;
    return nullptr;
}

// Kinds become template paths, so they are plain names.
bool IsPlainName(const std::string& text) {
    return !text.empty() && text.size() <= 64 && std::all_of(text.begin(), text.end(), [](char ch) {
        return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
    });
}

struct ObjectPlan {
    const MapObject* object = nullptr;
    const ClassInfo* info = nullptr;
    std::string where;
    std::optional<int> objectID;
    TemplatePtr objectTemplate;
    std::string nodeName;
    // Content fields from the map's properties: index of the component on the template's root.
    std::vector<std::pair<size_t, FieldValue>> fields;
};

class TemplateFieldContext final : public engine::assets::FieldContext {
public:
    explicit TemplateFieldContext(engine::assets::TemplateLibrary& templates) : _templates(templates) {}
    TemplatePtr LoadTemplate(const std::string& name, const engine::assets::JsonCursor& where) override {
        if (!engine::assets::ContentRoot::IsSafe(name)) {
            where.Fail("'" + name + "' is not a template name");
            return nullptr;
        }
        TemplatePtr found = _templates.Get(name, where.Errors());
        if (!found) where.Fail("no template '" + name + "'");
        return found;
    }

private:
    engine::assets::TemplateLibrary& _templates;
};

const NodeData* FindData(const std::vector<NodeData>& roots, const std::string& path) {
    const std::vector<NodeData>* level = &roots;
    const NodeData* found = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string head = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        auto it = std::find_if(level->begin(), level->end(), [&](const NodeData& n) { return n.name == head; });
        if (it == level->end()) return nullptr;
        found = &*it;
        level = &it->children;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return found;
}

bool HasComponent(const NodeData& node, const char* type) {
    return std::any_of(node.components.begin(), node.components.end(),
                       [type](const engine::assets::ComponentData& c) { return c.info && c.info->name == type; });
}

engine::Node* FindNode(engine::Scene& scene, const std::string& path) {
    engine::Node* current = nullptr;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        std::string head = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        engine::Node* next = nullptr;
        const auto& candidates = current ? current->Children() : scene.Roots();
        for (auto& n : candidates)
            if (n->Name() == head) {
                next = n.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

/// Reads the properties of one object into its plan; false after adding the reasons.
bool ReadProperties(const MapObject& object, const std::string& file, ObjectPlan& plan, std::string& kind,
                    DataErrors& errors) {
    bool ok = true;
    for (const auto& p : object.properties) {
        const std::string field = plan.where + " property \"" + p.name + "\"";
        if (p.name == KIND_PROPERTY) {
            if (!p.value.is_string() || !IsPlainName(p.value.get<std::string>())) {
                errors.Add(file, field, "a kind is a plain name (letters, digits, '_')");
                ok = false;
            } else {
                kind = p.value.get<std::string>();
            }
        } else if (p.name == OBJECT_ID_PROPERTY) {
            plan.objectID = engine::assets::JsonCursor(p.value, file, errors, field).AsInt(0, INT_MAX);
            ok = plan.objectID.has_value() && ok;
        }
    }
    return ok;
}

/// Turns the other properties into content fields of the template's root components.
bool ReadFields(const MapObject& object, const std::string& file, ObjectPlan& plan,
                engine::assets::TemplateLibrary& templates, DataErrors& errors) {
    bool ok = true;
    TemplateFieldContext context(templates);
    const auto& components = plan.objectTemplate->Root().components;
    for (const auto& p : object.properties) {
        if (p.name == KIND_PROPERTY || p.name == OBJECT_ID_PROPERTY) continue;
        const std::string path = plan.where + " property \"" + p.name + "\"";
        bool taken = false;
        for (size_t i = 0; i < components.size() && !taken; ++i) {
            const auto* info = components[i].info ? components[i].info->FindField(p.name) : nullptr;
            if (!info) continue;
            taken = true;
            FieldValue value;
            value.name = p.name;
            engine::assets::JsonCursor cursor(p.value, file, errors, path);
            if (!info->compile(cursor, value, context)) {
                ok = false;
            } else if (value.setReferences) {
                errors.Add(file, path, "a map property cannot name a node");
                ok = false;
            } else {
                plan.fields.emplace_back(i, std::move(value));
            }
        }
        if (!taken)
            engine::Log::Warning("{}: {}: no component of template '{}' has this field; ignored", file, path,
                                 plan.objectTemplate->Name());
    }
    return ok;
}

// Filled cells of a layer, rows upwards from the map's top edge; a tile's index in its own tileset is its
// index into the renderer's tile set.
std::vector<engine::render::TileCell> CellsOf(const TileMapData& map, const engine::tilemap::TileLayer& layer) {
    std::vector<engine::render::TileCell> cells;
    for (int row = 0; row < layer.height; ++row)
        for (int column = 0; column < layer.width; ++column) {
            const uint32_t gid = layer.At(column, row);
            if (gid == 0) continue;
            uint32_t first = 1;
            for (const auto& ts : map.Tilesets())
                if (ts.firstGid <= gid) first = std::max(first, ts.firstGid);
            cells.push_back({column, -(row + 1), static_cast<int>(gid - first)});
        }
    return cells;
}

// Blueprint entries are keyed by position ID: two positions sharing one would count as one.
void CheckPositionIDs(const std::vector<ObjectPlan>& plans, const std::string& file, DataErrors& errors) {
    std::vector<std::pair<std::string, const ObjectPlan*>> seen;
    for (const ObjectPlan& plan : plans) {
        if (plan.object->className != BLUEPRINT_POSITION) continue;
        std::string id;
        for (const auto& p : plan.object->properties)
            if (p.name == POSITION_ID_PROPERTY && p.value.is_string()) id = p.value.get<std::string>();
        auto it = std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == id; });
        if (it == seen.end()) {
            seen.emplace_back(id, &plan);
            continue;
        }
        const std::string where = plan.where + " property \"" + POSITION_ID_PROPERTY + "\"";
        if (id.empty())
            errors.Add(file, where, "positions need their own IDs; this one and " + it->second->where +
                                        " have none (tools/blueprint_writer writes them)");
        else
            errors.Add(file, where, "position ID \"" + id + "\" is used by " + it->second->where + " too");
    }
}

} // namespace

const std::vector<std::string>& LevelSceneBuilder::KnownClasses() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const ClassInfo& c : CLASSES) out.emplace_back(c.name);
        return out;
    }();
    return names;
}

std::string LevelSceneBuilder::ParentOf(const std::string& className) {
    const ClassInfo* info = FindClass(className);
    return info && info->parent ? info->parent : "";
}

/// Everything a level needs, checked, before anything is made.
struct LevelSceneBuilder::Plan {
    std::shared_ptr<const TileMapData> map;
    TemplatePtr level;
    std::vector<ObjectPlan> objects;
    bool hasEnemySpawnLayer = false;
};

bool LevelSceneBuilder::Build(engine::Scene& scene, const std::string& mapPath) const {
    DataErrors errors;
    std::optional<std::string> text = _content.ReadText(mapPath, errors, MAX_MAP_BYTES);
    if (!text) {
        errors.Log();
        return false;
    }
    return BuildFromText(scene, *text, mapPath);
}

bool LevelSceneBuilder::BuildFromText(engine::Scene& scene, const std::string& mapText, const std::string& mapPath) const {
    DataErrors errors;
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

std::optional<LevelSceneBuilder::Plan> LevelSceneBuilder::PlanFile(const std::string& mapFile, DataErrors& errors) const {
    auto text = engine::assets::JsonReader::ReadText(mapFile, mapFile, errors, MAX_MAP_BYTES);
    if (!text) return std::nullopt;
    return MakePlan(*text, mapFile, mapFile, errors);
}

std::optional<LevelSceneBuilder::Plan> LevelSceneBuilder::MakePlan(const std::string& mapText, const std::string& fullPath,
                                                                   const std::string& file, DataErrors& errors) const {
    engine::tilemap::TileMapLoadOptions options;
    options.knownClasses = KnownClasses();
    options.groundLayer = GROUND_LAYER;
    DataErrors mapErrors;
    std::optional<TileMapData> loaded = TileMapData::Parse(mapText, fullPath, options, mapErrors);
    if (!loaded) {
        // The loader names the file by its full path; messages use the content name.
        for (const auto& e : mapErrors.All()) errors.Add(e.file == fullPath ? file : e.file, e.field, e.message);
        return std::nullopt;
    }
    Plan result;
    result.map = std::make_shared<const TileMapData>(std::move(*loaded));
    const auto& map = result.map;
    // The map's own nailing rules are the level balance's to apply; a bad value refuses the map here.
    Runtime::Systems::GameProcess::LevelRules::Read(map->Properties(), file, errors);

    TemplatePtr level = _templates.LoadScene(LEVEL_TEMPLATE, errors);
    if (!level) return std::nullopt;
    result.level = level;
    const std::string templateFile = _content.DisplayName(LEVEL_TEMPLATE);
    for (const char* path : {MAP, GROUND, PLAYER_SPAWN_POINT, ENEMY_SPAWN_POINTS})
        if (!FindData(level->Roots(), path)) errors.Add(templateFile, path, "the level template has no such node");
    if (const NodeData* ground = FindData(level->Roots(), GROUND); ground && !HasComponent(*ground, "TileMap"))
        errors.Add(templateFile, GROUND, "the ground node has no TileMap");

    // Every object is planned (template, parent, fields) before anything is made.
    std::vector<ObjectPlan>& plans = result.objects;
    bool& hasEnemySpawnLayer = result.hasEnemySpawnLayer;
    int playerSpawns = 0;
    for (const auto& layer : map->ObjectLayers()) {
        // The designer's crate layout is only read by the blueprint writer.
        if (layer.name == Saving::BlueprintObjectsWriter::BLUEPRINT_LAYOUT_LAYER) continue;
        hasEnemySpawnLayer = hasEnemySpawnLayer || layer.name == ENEMY_SPAWN_LAYER;
        for (const MapObject& object : layer.objects) {
            ObjectPlan plan;
            plan.object = &object;
            plan.info = FindClass(object.className);
            plan.where = "layer \"" + layer.name + "\" object " + std::to_string(object.id) +
                         (object.name.empty() ? "" : " \"" + object.name + "\"");
            if (!plan.info) { // the loader already refuses unknown classes; kept for safety
                errors.Add(file, plan.where, "unknown object class \"" + object.className + "\"");
                continue;
            }
            std::string kind;
            if (!ReadProperties(object, file, plan, kind, errors)) continue;
            if (object.name.find('/') != std::string::npos) {
                errors.Add(file, plan.where, "an object name has no '/'");
                continue;
            }
            if (plan.info->parent == nullptr) {
                if (object.className == PLAYER_SPAWN && ++playerSpawns > 1)
                    errors.Add(file, plan.where, "a level has one PlayerSpawn");
                plans.push_back(std::move(plan));
                continue;
            }
            if (plan.info->needsKind && kind.empty()) {
                errors.Add(file, plan.where, std::string("a ") + plan.info->name + " needs a \"kind\" property");
                continue;
            }
            if (!FindData(level->Roots(), plan.info->parent)) {
                errors.Add(templateFile, plan.info->parent,
                           std::string("the level template has no node for ") + plan.info->name + " objects (" + plan.where + ")");
                continue;
            }
            std::string templateName = std::string(OBJECT_TEMPLATES) + "/" + plan.info->name + (kind.empty() ? "" : "/" + kind);
            DataErrors templateErrors;
            plan.objectTemplate = _templates.Get(templateName, templateErrors);
            if (!plan.objectTemplate) {
                errors.Add(file, plan.where,
                           "no usable template '" + templateName + "'" + (kind.empty() ? "" : " for kind \"" + kind + "\""));
                for (const auto& e : templateErrors.All()) errors.Add(e.file, e.field, e.message);
                continue;
            }
            if (!ReadFields(object, file, plan, _templates, errors)) continue;
            plan.nodeName = !object.name.empty() ? object.name
                                                 : std::string(plan.info->name) + kind +
                                                       std::to_string(plan.objectID ? *plan.objectID : object.id);
            plans.push_back(std::move(plan));
        }
    }
    // Objects with a number come first, in its order; the others follow in map order.
    std::stable_sort(plans.begin(), plans.end(), [](const ObjectPlan& a, const ObjectPlan& b) {
        return a.objectID.value_or(INT_MAX) < b.objectID.value_or(INT_MAX);
    });
    for (size_t i = 1; i < plans.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (plans[i].objectID && plans[i].objectID == plans[j].objectID && plans[i].info == plans[j].info) {
                errors.Add(file, plans[i].where,
                           "objectID " + std::to_string(*plans[i].objectID) + " is used by " + plans[j].where + " too");
                break;
            }
    CheckPositionIDs(plans, file, errors);
    if (!errors.Empty()) return std::nullopt;
    return result;
}

void LevelSceneBuilder::BuildPlanned(engine::Scene& scene, const Plan& planned) const {
    const auto& map = planned.map;
    const auto& level = planned.level;
    const auto& plans = planned.objects;
    engine::World& world = scene.GetWorld();
    engine::CreationBatch batch(world); // nothing is injected before the whole level exists
    auto container = std::make_shared<engine::di::Container>(&_project, "scene " + scene.Name());
    engine::di::Container::AttachToScene(scene, container);
    engine::assets::TemplateInstantiator::BuildScene(world, *level, scene);

    // The map hangs centred on the rotating root, so a turn pivots about the level's middle.
    engine::Node* ground = FindNode(scene, GROUND);
    ground->SetLocalPosition({-map->Width() / 2.0f, map->Height() / 2.0f, 0});
    ground->GetComponent<engine::tilemap::TileMap>()->SetData(map);
    if (auto* collider = ground->GetComponent<engine::physics::TileMapCollider>()) collider->SetOutlines(map->GroundOutlines());
    if (auto* renderer = ground->GetComponent<engine::render::TileMapRenderer>()) {
        renderer->SetCells(CellsOf(*map, map->Ground()));
        // Other tile layers are drawn with the same tiles, behind the ground; they are not solid.
        for (const auto& layer : map->TileLayers()) {
            if (&layer == &map->Ground()) continue;
            std::string name = layer.name;
            std::replace(name.begin(), name.end(), '/', '_');
            engine::Node* decor = world.CreateNode(name.empty() ? "TileLayer" : name, ground);
            auto* drawn = decor->AddComponent<engine::render::TileMapRenderer>();
            drawn->SetTileNames(renderer->TileNames());
            drawn->SetSortingOrder(renderer->SortingOrder() - 1);
            drawn->SetCells(CellsOf(*map, layer));
        }
    }

    engine::Node* playerSpawn = FindNode(scene, PLAYER_SPAWN_POINT);
    engine::Node* enemySpawns = FindNode(scene, ENEMY_SPAWN_POINTS);
    bool hasPlayerSpawn = false;
    int enemyCount = 0;
    const float mapRotation = ground->Rotation();
    for (const ObjectPlan& plan : plans) {
        const MapObject& object = *plan.object;
        const engine::Vec2 at = ground->TransformPoint(object.center);
        const engine::Vec3 position{at.x, at.y, 0};
        if (object.className == PLAYER_SPAWN) {
            playerSpawn->SetPosition(position);
            hasPlayerSpawn = true;
        } else if (object.className == ENEMY_SPAWN) {
            engine::Node* point = world.CreateNode(
                object.name.empty() ? "EnemySpawnPoint" + std::to_string(enemyCount) : object.name, enemySpawns);
            point->SetPosition(position);
            ++enemyCount;
        } else {
            engine::assets::InstantiateOptions made;
            made.parent = FindNode(scene, plan.info->parent); // checked against the template above
            made.position = position;
            made.rotation = mapRotation + object.rotation;
            engine::Node* node = engine::assets::TemplateInstantiator::Instantiate(world, *plan.objectTemplate, made);
            if (!node) continue;
            node->SetName(plan.nodeName);
            for (const auto& [index, value] : plan.fields)
                if (index < node->Components().size() && value.set) value.set(*node->Components()[index]);
        }
    }
    // Placeholders the map does not use go before anyone is injected, so nothing registers them.
    if (!hasPlayerSpawn) world.DestroyImmediate(playerSpawn);
    if (enemyCount == 0 && !planned.hasEnemySpawnLayer) world.DestroyImmediate(enemySpawns);

    engine::di::RunInstallers(scene, *container);
}

} // namespace Tamblor::Code::Infrastructure::Services::SceneLoaderService
