#pragma once
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/RootFields.h"
#include "engine/core/Math.h"
#include "engine/tilemap/TileMapData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scene;
class World;
} // namespace engine
namespace engine::assets {
class DataErrors;
class TemplateLibrary;
} // namespace engine::assets

namespace engine::tilemap {

/// How the map objects of one class become scene objects.
struct MapObjectClass {
    /// The object's class in the map.
    std::string name;
    /// The object template its objects are made from; an object with a variant is made from
    /// "<templateName>/<variant>". Empty: a marker, checked but placed by the caller.
    std::string templateName;
    /// The node of the scene the objects go under, by path from its roots.
    std::string parent;
    /// Whether each object must name its variant.
    bool needsVariant = false;
};

/// What a scene makes of a map's objects.
struct MapObjectRules {
    std::vector<MapObjectClass> classes;
    /// The property that picks the variant template; a plain name (letters, digits, '_').
    std::string variantProperty = "kind";
    /// A whole-number property: numbered objects are made first, in its order, and no two objects of a
    /// class share a number.
    std::string orderProperty = "objectID";
    /// Object layers the scene leaves alone (read by tools).
    std::vector<std::string> ignoredLayers;
    /// How messages name the scene template the objects go into.
    std::string sceneDescription = "the scene template";

    const MapObjectClass* FindClass(const std::string& name) const;
    /// The class names, for TileMapLoadOptions::knownClasses.
    std::vector<std::string> ClassNames() const;
};

/// One map object, checked, with everything needed to make it.
struct PlannedMapObject {
    const MapObject* object = nullptr; // inside the plan's map
    MapObjectClass objectClass;
    /// How messages name it: layer "Objects" object 7 "Door".
    std::string where;
    std::string variant;
    std::optional<int> order;
    /// Its place among the map's objects, in file order (the plan itself is in build order).
    size_t mapIndex = 0;
    /// nullptr for a marker.
    assets::TemplatePtr objectTemplate;
    /// Its name, or "<class><variant><order or id>".
    std::string nodeName;
    /// The object's other properties, as content fields of the template's root components.
    std::vector<assets::RootField> fields;
};

/// A map's objects planned against a scene template: each object's class, variant template, parent and
/// content fields are checked before anything is made, and every problem is reported with the map file
/// and the object (or the scene template and the missing node).
class MapObjectPlan {
public:
    /// Places a marker; called in plan order with the object's pose in the world.
    using MarkerPlacer = std::function<void(const PlannedMapObject& marker, Vec3 position)>;

    /// Plans every object of `map` (named `file` in messages) for `scene`. An object that cannot be made
    /// is reported and left out, and the plan is not Complete; the caller may still check the rest.
    static MapObjectPlan Make(std::shared_ptr<const TileMapData> map, const MapObjectRules& rules,
                              const assets::ObjectTemplate& scene, assets::TemplateLibrary& templates,
                              const std::string& file, assets::DataErrors& errors);

    /// Whether every object was planned without a problem.
    bool Complete() const { return _complete; }
    const TileMapData& Map() const { return *_map; }
    const std::shared_ptr<const TileMapData>& SharedMap() const { return _map; }
    /// Numbered objects first in their order, then the others in map order.
    const std::vector<PlannedMapObject>& Objects() const { return _objects; }
    /// Whether the map has an object layer of this name (it may be empty).
    bool HasLayer(const std::string& name) const;

    /// Makes every planned object in `scene`, in plan order: instances of templates under their parents,
    /// posed from `mapNode` (the node holding the map, its origin at the map's top-left corner), with
    /// their fields set; markers go to `placeMarker`. Call inside one creation batch.
    void Instantiate(World& world, Scene& scene, const Node& mapNode, const MarkerPlacer& placeMarker) const;

private:
    std::shared_ptr<const TileMapData> _map;
    std::vector<PlannedMapObject> _objects;
    bool _complete = true;
};

} // namespace engine::tilemap
