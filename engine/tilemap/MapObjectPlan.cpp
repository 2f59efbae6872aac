/*
 * Turns map objects into scene nodes in two stages. Make checks each object outside the ignored
 * layers, finds its template, reads its properties into a plan and sorts the plans; a rejected
 * object marks the result incomplete, but the others are still planned, so one run can report
 * problems from several objects. Instantiate then walks the plans in order, creating nodes from
 * templates and handing objects without one to the marker placer. Plans point at map objects, so
 * the result holds the map as well.
 */
#include "engine/tilemap/MapObjectPlan.h"

#include "engine/assets/DataErrors.h"
#include "engine/assets/JsonCursor.h"
#include "engine/assets/PathRules.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"

#include <algorithm>
#include <climits>

namespace engine::tilemap {

// The pointer refers into classes, so it is valid only while that list is unchanged. If two
// entries share a name, the first one is found.
const MapObjectClass* MapObjectRules::FindClass(const std::string& name) const {
    auto it = std::find_if(classes.begin(), classes.end(), [&](const MapObjectClass& c) { return c.name == name; });
    return it == classes.end() ? nullptr : &*it;
}

std::vector<std::string> MapObjectRules::ClassNames() const {
    std::vector<std::string> names;
    for (const MapObjectClass& c : classes) names.push_back(c.name);
    return names;
}

namespace {

// Checks one map object and fills in its plan; each step reports what is wrong with the object.
class ObjectPlanner {
public:
    ObjectPlanner(const MapObjectRules& rules, const assets::ObjectTemplate& scene, assets::TemplateLibrary& templates,
                  const std::string& file, assets::DataErrors& errors)
        : _rules(rules), _scene(scene), _templates(templates), _file(file), _errors(errors) {}

    // The order of the steps matters: the class supplies the rules for the rest, the variant read
    // from the properties is part of the template name, and the remaining properties can only be
    // read against the template that was found.
    std::optional<PlannedMapObject> Plan(const ObjectLayer& layer, const MapObject& object) const {
        PlannedMapObject plan;
        plan.object = &object;
        // Label for messages, such as layer "Spawns" object 12 "gate"; the last part is left out
        // for an unnamed object.
        plan.where = "layer \"" + layer.name + "\" object " + std::to_string(object.id) +
                     (object.name.empty() ? "" : " \"" + object.name + "\"");
        const MapObjectClass* objectClass = _rules.FindClass(object.className);
        if (!objectClass) { // the map loader refuses unknown classes already when it is told them
            _errors.Add(_file, plan.where, "unknown object class \"" + object.className + "\"");
            return std::nullopt;
        }
        // Copied, so the plan does not rely on the rules staying alive.
        plan.objectClass = *objectClass;
        if (!ReadOwnProperties(object, plan)) return std::nullopt;
        // Comes before the template test, so it applies to marker objects too.
        if (object.name.find('/') != std::string::npos) {
            _errors.Add(_file, plan.where, "an object name has no '/'");
            return std::nullopt;
        }
        // A class without a template is done here: its other properties are not looked at, and
        // Instantiate passes the plan to the marker placer.
        if (objectClass->templateName.empty()) return plan;
        if (!FindTemplate(plan) || !ReadFields(object, plan)) return std::nullopt;
        // An unnamed object is named from class, variant and number: Enemy, Bat and order 3 give
        // "EnemyBat3". Without an order, the object's map id is used.
        plan.nodeName = !object.name.empty()
                            ? object.name
                            : objectClass->name + plan.variant + std::to_string(plan.order.value_or(object.id));
        return plan;
    }

private:
    bool IsOwnProperty(const std::string& name) const {
        return name == _rules.variantProperty || name == _rules.orderProperty;
    }

    // The variant and the order number, which the plan reads itself.
    bool ReadOwnProperties(const MapObject& object, PlannedMapObject& plan) const {
        // A bad property does not end the loop, so problems in later ones are reported as well.
        bool ok = true;
        for (const Property& p : object.properties) {
            const std::string field = plan.where + " property \"" + p.name + "\"";
            if (p.name == _rules.variantProperty) {
                // Variants become template paths, so they are plain names.
                if (!p.value.is_string() || !assets::IsPlainName(p.value.get_ref<const std::string&>())) {
                    _errors.Add(_file, field,
                                "a " + _rules.variantProperty + " is a plain name (letters, digits, '_')");
                    ok = false;
                } else {
                    plan.variant = p.value.get<std::string>();
                }
            } else if (p.name == _rules.orderProperty) {
                plan.order = assets::JsonCursor(p.value, _file, _errors, field).AsInt(0, INT_MAX);
                // Keeps an earlier failure: ok stays true only if it was true before and this
                // number could be read.
                ok = plan.order.has_value() && ok;
            }
        }
        return ok;
    }

    bool FindTemplate(PlannedMapObject& plan) const {
        const MapObjectClass& objectClass = plan.objectClass;
        if (objectClass.needsVariant && plan.variant.empty()) {
            _errors.Add(_file, plan.where,
                        "a " + objectClass.name + " needs a \"" + _rules.variantProperty + "\" property");
            return false;
        }
        // Looked up now because Instantiate finds the parent by the same name without reporting a
        // miss. The error is filed under the scene's file, where the node is absent.
        if (!_scene.Find(objectClass.parent)) {
            _errors.Add(_scene.File(), objectClass.parent,
                        _rules.sceneDescription + " has no node for " + objectClass.name + " objects (" + plan.where +
                            ")");
            return false;
        }
        // Template "Enemy" with variant "Bat" gives "Enemy/Bat"; with no variant the template name
        // stands alone.
        const std::string name = objectClass.templateName + (plan.variant.empty() ? "" : "/" + plan.variant);
        // Collected apart, so the message naming the map object comes first and the library's
        // reasons follow it.
        assets::DataErrors templateErrors;
        plan.objectTemplate = _templates.Get(name, templateErrors);
        if (plan.objectTemplate) return true;
        _errors.Add(_file, plan.where,
                    "no usable template '" + name + "'" +
                        (plan.variant.empty() ? "" : " for " + _rules.variantProperty + " \"" + plan.variant + "\""));
        for (const auto& e : templateErrors.All()) _errors.Add(e.file, e.field, e.message);
        return false;
    }

    // Every other property sets the content field of that name on the template's root components.
    bool ReadFields(const MapObject& object, PlannedMapObject& plan) const {
        bool ok = true;
        for (const Property& p : object.properties) {
            if (IsOwnProperty(p.name)) continue;
            const std::string field = plan.where + " property \"" + p.name + "\"";
            assets::JsonCursor value(p.value, _file, _errors, field);
            // An invalid value rejects the object once the loop has gone through the rest, whereas
            // an unknown field only logs a warning and the object is still planned.
            switch (assets::ReadRootField(*plan.objectTemplate, p.name, value, _templates, plan.fields)) {
            case assets::RootFieldRead::Read:
                break;
            case assets::RootFieldRead::Invalid:
                ok = false;
                break;
            case assets::RootFieldRead::NoSuchField:
                Log::Warning("{}: {}: no component of template '{}' has this field; ignored", _file, field,
                             plan.objectTemplate->Name());
                break;
            }
        }
        return ok;
    }

    // Held by reference, so the planner must not outlive the arguments it was built from; Make
    // keeps it as a local.
    const MapObjectRules& _rules;
    const assets::ObjectTemplate& _scene;
    assets::TemplateLibrary& _templates;
    const std::string& _file;
    assets::DataErrors& _errors;
};

// Numbered objects first, in their order; the others keep map order. No two of a class share a number.
bool OrderObjects(std::vector<PlannedMapObject>& objects, const std::string& orderProperty, const std::string& file,
                  assets::DataErrors& errors) {
    // A missing order sorts as INT_MAX, so orders 2, none, 1 become 1, 2, none.
    std::stable_sort(objects.begin(), objects.end(), [](const PlannedMapObject& a, const PlannedMapObject& b) {
        return a.order.value_or(INT_MAX) < b.order.value_or(INT_MAX);
    });
    bool ok = true;
    // Each object is compared with those before it up to the first match: three of one class with
    // number 4 give two errors, both pointing at the first. The test for a set order is needed
    // because two empty optionals compare equal.
    for (size_t i = 1; i < objects.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            if (objects[i].order && objects[i].order == objects[j].order &&
                objects[i].objectClass.name == objects[j].objectClass.name) {
                errors.Add(file, objects[i].where,
                           orderProperty + " " + std::to_string(*objects[i].order) + " is used by " + objects[j].where +
                               " too");
                ok = false;
                break;
            }
    return ok;
}

} // namespace

MapObjectPlan MapObjectPlan::Make(std::shared_ptr<const TileMapData> map, const MapObjectRules& rules,
                                  const assets::ObjectTemplate& scene, assets::TemplateLibrary& templates,
                                  const std::string& file, assets::DataErrors& errors) {
    MapObjectPlan result;
    result._map = std::move(map);
    const ObjectPlanner planner(rules, scene, templates, file, errors);
    // Counts accepted objects only, so a rejected one leaves no gap, and keeps the map order known
    // after the sort.
    size_t mapIndex = 0;
    for (const ObjectLayer& layer : result._map->ObjectLayers()) {
        if (std::find(rules.ignoredLayers.begin(), rules.ignoredLayers.end(), layer.name) != rules.ignoredLayers.end())
            continue;
        for (const MapObject& object : layer.objects) {
            auto planned = planner.Plan(layer, object);
            if (!planned) {
                result._complete = false;
                continue;
            }
            planned->mapIndex = mapIndex++;
            result._objects.push_back(std::move(*planned));
        }
    }
    // OrderObjects stands on the left so that && cannot skip it; the plans have to be sorted even
    // when an object was rejected.
    result._complete = OrderObjects(result._objects, rules.orderProperty, file, errors) && result._complete;
    return result;
}

// Searches the map's own layers, so ignored ones are found too.
bool MapObjectPlan::HasLayer(const std::string& name) const {
    const auto& layers = _map->ObjectLayers();
    return std::any_of(layers.begin(), layers.end(), [&](const ObjectLayer& l) { return l.name == name; });
}

void MapObjectPlan::Instantiate(World& world, Scene& scene, const Node& mapNode,
                                const MarkerPlacer& placeMarker) const {
    const float mapRotation = mapNode.Rotation();
    for (const PlannedMapObject& plan : _objects) {
        // The object's centre is given in the map node's space and converted here, so objects
        // follow a map that has been moved or turned.
        const Vec2 at = mapNode.TransformPoint(plan.object->center);
        const Vec3 position{at.x, at.y, 0};
        if (!plan.objectTemplate) {
            if (placeMarker) placeMarker(plan, position);
            continue;
        }
        assets::InstantiateOptions made;
        made.parent = scene.Find(plan.objectClass.parent); // checked against the scene template when planned
        made.position = position;
        // Angles add up: an object at 30 on a map turned by 90 ends at 120.
        made.rotation = mapRotation + plan.object->rotation;
        Node* node = assets::TemplateInstantiator::Instantiate(world, *plan.objectTemplate, made);
        // A failed creation skips this object only.
        if (!node) continue;
        node->SetName(plan.nodeName);
        // Applied once the node exists, so values from the map come after those the template gave
        // it.
        assets::ApplyRootFields(*node, plan.fields);
    }
}

} // namespace engine::tilemap
