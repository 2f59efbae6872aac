/*
 * Plans the objects of a small Tiled map against a scene and a few templates, then checks what the
 * plan creates or what it reports. The fixture writes the templates to a temporary folder, loads
 * the scene from there and sets up the rules that tie an object class to a template and a parent
 * node. Plan() wraps a list of objects in a whole map, parses it and makes the plan, so a test
 * states only its objects. One test then builds the scene and instantiates the plan into it; the
 * other feeds in broken objects and compares the file, field and message of the errors. Rules are
 * read when a plan is made, so a change to them counts for the next Plan() call.
 */
#include "support/AssetTestTypes.h"
#include "support/TempContent.h"

#include "engine/assets/ContentRoot.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/di/Container.h"
#include "engine/tilemap/MapObjectPlan.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>

using namespace engine;
using namespace engine::assets;
using namespace engine::tilemap;
using assettest::Mover;
using nlohmann::json;

namespace {

// A 10 x 8 map of 32-pixel tiles with one object layer (plus an ignored "Sketch" layer).
std::string MapText(const json& objects) {
    // The data needs width times height entries, here 80. Indices 70 to 79 are the bottom row and
    // hold tile 1; the rest are empty.
    json ground = {{"name", "Ground"}, {"type", "tilelayer"}, {"width", 10}, {"height", 8}, {"data", json::array()}};
    for (int i = 0; i < 80; ++i) ground["data"].push_back(i >= 70 ? 1 : 0);
    // Returned as text so that the map goes through the real parser. The Sketch object has a class
    // no rule knows, so it would be reported if its layer were not ignored.
    return json{
        {"width", 10},
        {"height", 8},
        {"tilewidth", 32},
        {"tileheight", 32},
        {"orientation", "orthogonal"},
        {"tilesets",
         json::array({{{"firstgid", 1}, {"name", "t"}, {"tilecount", 1}, {"tilewidth", 32}, {"tileheight", 32}}})},
        {"layers", json::array({ground,
                                {{"name", "Objects"}, {"type", "objectgroup"}, {"objects", objects}},
                                {{"name", "Sketch"},
                                 {"type", "objectgroup"},
                                 {"objects", json::array({{{"id", 99}, {"type", "Nonsense"}, {"x", 0}, {"y", 0}}})}}})}}
        .dump();
}

// Takes the position in tiles and writes pixels. x and y give the top-left corner, so the centre
// lies half a tile further: (2, 6) becomes pixel (64, 192) and its centre (2.5, -6.5) in map
// units, with y pointing up.
json Object(int id, const std::string& type, float x, float y, json properties = json::array()) {
    return {{"id", id},     {"name", ""},    {"type", type},
            {"x", x * 32},  {"y", y * 32},   {"width", 32},
            {"height", 32}, {"rotation", 0}, {"properties", properties}};
}

// The type name is passed separately from the value, so a case can declare a type that does not
// suit the field.
json Prop(const std::string& name, const std::string& type, json value) {
    return {{"name", name}, {"type", type}, {"value", value}};
}

// The declaration order matters: content is built from temp.dir, and the library, which is given
// content and registry, comes after both and so is destroyed before them.
struct MapObjectPlanTest : ::testing::Test {
    assettest::TempContent temp;
    ContentRoot content{temp.dir};
    ComponentRegistry registry;
    World world;
    di::Container project{nullptr, "project"};
    std::unique_ptr<TemplateLibrary> library;
    TemplatePtr scene;
    MapObjectRules rules;

    MapObjectPlanTest() {
        // The component types are registered before the library loads anything, since the JSON
        // refers to them by name.
        assettest::RegisterTestComponents(registry);
        project.Bind<assettest::IClock>().To<assettest::Clock>().AsSingle();
        world.SetDefaultInjector(project.MakeInjector());
        // Only the Red variant sets _label, so a "red" label later proves which of the two files
        // was used; both templates are named Box.
        temp.Write("templates/Things/Box/Red.json",
                   R"({"name": "Box", "components": [{"type": "Mover", "fields": {"_label": "red"}}]})");
        temp.Write("templates/Things/Box/Blue.json", R"({"name": "Box", "components": [{"type": "Mover"}]})");
        // The Sprite stands before the Mover, so a _label property has to pass over a component
        // without that field.
        temp.Write("templates/Things/Lamp.json",
                   R"({"name": "Lamp", "components": [{"type": "Sprite"}, {"type": "Mover"}]})");
        // Root is turned by 90 degrees so that poses must go through the map's parents, while
        // Lamps lies outside Root and is not turned.
        temp.Write("scenes/Room.json", R"({"name": "Room", "nodes": [
            {"name": "Root", "transform": {"rotation": 90}, "children": [{"name": "Map"}, {"name": "Boxes"}]},
            {"name": "Lamps"}]})");
        library = std::make_unique<TemplateLibrary>(content, registry, "templates");
        DataErrors errors;
        scene = library->LoadScene("scenes/Room.json", errors);
        EXPECT_TRUE(scene) << errors.Text();
        // For Box, the true at the end goes with a "kind" property that is added to the folder:
        // "Red" leads to Things/Box/Red. Lamp names one template directly. Spawn names neither
        // template nor parent and reaches the marker callback instead.
        rules.classes = {{"Box", "Things/Box", "Root/Boxes", true},
                         {"Lamp", "Things/Lamp", "Lamps", false},
                         {"Spawn", "", "", false}};
        rules.ignoredLayers = {"Sketch"};
    }

    // Parse errors are kept apart from the caller's list, which then holds only what the planning
    // reports. The plan gets its own file name, "maps/Room.tmj", and its errors carry that one.
    // EXPECT is used because a fatal assertion cannot stand in a function that returns a value.
    MapObjectPlan Plan(const json& objects, DataErrors& errors) {
        DataErrors mapErrors;
        auto map = TileMapData::Parse(MapText(objects), "Room.tmj", {}, mapErrors);
        EXPECT_TRUE(map) << mapErrors.Text();
        return MapObjectPlan::Make(std::make_shared<const TileMapData>(std::move(*map)), rules, *scene, *library,
                                   "maps/Room.tmj", errors);
    }
};

TEST_F(MapObjectPlanTest, ObjectsBecomeTemplateInstancesUnderTheirParentsAtTheirWorldPosesInOrder) {
    // No component here has a field named _unheard. The empty error list asserted below shows that
    // such a property is passed over, not reported.
    json lamp =
        Object(3, "Lamp", 4, 2,
               json::array({Prop("_label", "string", "hall"), Prop("_count", "int", 7), Prop("_unheard", "int", 1)}));
    lamp["rotation"] = 30; // clockwise in Tiled
    lamp["name"] = "HallLamp";
    DataErrors errors;
    // The box numbered 5 is listed before the box numbered 0, so a plan that kept the file's order
    // would fail the child checks.
    MapObjectPlan plan = Plan(
        json::array({Object(1, "Box", 2, 6, json::array({Prop("kind", "string", "Blue"), Prop("objectID", "int", 5)})),
                     Object(2, "Box", 6, 6, json::array({Prop("kind", "string", "Red"), Prop("objectID", "int", 0)})),
                     lamp, Object(4, "Spawn", 1, 1)}),
        errors);
    ASSERT_TRUE(plan.Complete()) << errors.Text();
    ASSERT_TRUE(errors.Empty()) << errors.Text();

    Scene& room = world.CreateScene("Room");
    std::vector<std::pair<std::string, Vec3>> markers;
    {
        CreationBatch batch(world);
        TemplateInstantiator::BuildScene(world, *scene, room);
        // The map's top-left corner sits at (-5, 4) in the turned root.
        Node* map = room.Find("Root/Map");
        // Has to be set before Instantiate, which works out the poses from the map node's
        // transform at that moment.
        map->SetLocalPosition({-5, 4, 0});
        // Called for an object whose class has no template. The position is passed along already
        // in world space.
        plan.Instantiate(world, room, *map, [&](const PlannedMapObject& marker, Vec3 at) {
            markers.emplace_back(marker.objectClass.name, at);
        });
    }
    // Numbered objects first, in their order; the variant picks the template.
    Node* boxes = room.Find("Root/Boxes");
    ASSERT_EQ(boxes->ChildCount(), 2u);
    // The map gives the boxes no name, so one is put together from Box, the kind and the objectID.
    // The lamp below keeps the name it was given.
    EXPECT_EQ(boxes->Child(0)->Name(), "BoxRed0");
    EXPECT_EQ(boxes->Child(0)->GetComponent<Mover>()->_label, "red");
    EXPECT_EQ(boxes->Child(1)->Name(), "BoxBlue5");
    // Box 1's centre is (2.5, -6.5) on the map, (-2.5, -2.5) in the root, turned a quarter in the world.
    const Vec3 blue = boxes->Child(1)->Position();
    // A quarter turn sends (x, y) to (-y, x), so (-2.5, -2.5) ends at (2.5, -2.5).
    EXPECT_NEAR(blue.x, 2.5f, 1e-4f);
    EXPECT_NEAR(blue.y, -2.5f, 1e-4f);
    // The remainder makes angles a full turn apart count as equal, such as 90 and -270.
    EXPECT_NEAR(std::remainder(boxes->Child(1)->Rotation() - 90.0f, 360.0f), 0.0f, 1e-3f);

    Node* lampNode = room.Find("Lamps/HallLamp");
    ASSERT_NE(lampNode, nullptr);
    EXPECT_EQ(lampNode->GetComponent<Mover>()->_label, "hall") << "the first root component with the field gets it";
    EXPECT_EQ(lampNode->GetComponent<Mover>()->_count, 7);
    // Clockwise 30 in Tiled is -30 here, and the map's 90 brings it to 60 in the world, even
    // though the parent Lamps is not turned.
    EXPECT_NEAR(std::remainder(lampNode->Rotation() - 60.0f, 360.0f), 0.0f, 1e-3f);

    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(markers[0].first, "Spawn");
    EXPECT_NEAR(markers[0].second.x, -2.5f, 1e-4f); // (1.5, -1.5) on the map, (-3.5, 2.5) in the root
    // The same quarter turn sends (-3.5, 2.5) to (-2.5, -3.5).
    EXPECT_NEAR(markers[0].second.y, -3.5f, 1e-4f);
}

TEST_F(MapObjectPlanTest, AnObjectThatCannotBeMadeIsReportedWithTheFileAndTheObject) {
    auto box = [](int id, json properties) { return Object(id, "Box", 1, 1, properties); };
    auto numbered = [](int n) { return json::array({Prop("kind", "string", "Red"), Prop("objectID", "int", n)}); };
    // The file and field must match exactly, while the message is only searched for within the
    // reported text.
    struct Case {
        const char* what;
        json objects;
        std::string file, field, message;
    };
    // The "../Lamp" case would lead to Things/Lamp, a template that does exist, so it is the rule
    // on plain names that must refuse it. For a shared objectID the later object is blamed and the
    // earlier one named in the message.
    const std::vector<Case> cases = {
        {"unknown class", json::array({Object(7, "Spaceship", 1, 1)}), "maps/Room.tmj", "layer \"Objects\" object 7",
         "unknown object class \"Spaceship\""},
        {"no variant", json::array({box(3, json::array())}), "maps/Room.tmj", "layer \"Objects\" object 3",
         "a Box needs a \"kind\" property"},
        {"variant as a path", json::array({box(4, json::array({Prop("kind", "string", "../Lamp")}))}), "maps/Room.tmj",
         "layer \"Objects\" object 4 property \"kind\"", "a kind is a plain name (letters, digits, '_')"},
        {"no template for the variant", json::array({box(5, json::array({Prop("kind", "string", "Pink")}))}),
         "maps/Room.tmj", "layer \"Objects\" object 5", "no usable template 'Things/Box/Pink' for kind \"Pink\""},
        {"order number shared", json::array({box(1, numbered(4)), box(2, numbered(4))}), "maps/Room.tmj",
         "layer \"Objects\" object 2", "objectID 4 is used by layer \"Objects\" object 1 too"},
        {"order number not whole", json::array({box(6, json::array({Prop("kind", "string", "Red"), Prop("objectID", "float", 1.5)}))}),
         "maps/Room.tmj", "layer \"Objects\" object 6 property \"objectID\"", ""},
        {"field of the wrong type", json::array({Object(8, "Lamp", 1, 1, json::array({Prop("_count", "string", "x")}))}),
         "maps/Room.tmj", "layer \"Objects\" object 8 property \"_count\"", ""},
        {"field naming a node", json::array({Object(9, "Lamp", 1, 1, json::array({Prop("_charactersParent", "string", "Lamps")}))}),
         "maps/Room.tmj", "layer \"Objects\" object 9 property \"_charactersParent\"", "a map property cannot name a node"},
        {"name with a slash", [] { auto o = Object(10, "Lamp", 1, 1); o["name"] = "a/b"; return json::array({o}); }(),
         "maps/Room.tmj", "layer \"Objects\" object 10 \"a/b\"", "an object name has no '/'"},
    };
    // A fresh error list for each case keeps an earlier report from satisfying a later one.
    // Further errors beside the expected one are allowed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DataErrors errors;
        MapObjectPlan plan = Plan(c.objects, errors);
        EXPECT_FALSE(plan.Complete());
        bool found = false;
        for (const DataError& e : errors.All())
            found = found || (e.file == c.file && e.field == c.field && e.message.find(c.message) != std::string::npos);
        EXPECT_TRUE(found) << errors.Text();
    }

    // A class whose parent the scene lacks names the scene template and the node.
    rules.classes[1].parent = "Nowhere";
    rules.sceneDescription = "the room";
    DataErrors errors;
    EXPECT_FALSE(Plan(json::array({Object(11, "Lamp", 1, 1)}), errors).Complete());
    // Fatal on a mismatch, because the lines after it index the first error.
    ASSERT_EQ(errors.All().size(), 1u) << errors.Text();
    EXPECT_EQ(errors.All()[0].file, scene->File());
    EXPECT_EQ(errors.All()[0].field, "Nowhere");
    EXPECT_EQ(errors.All()[0].message, "the room has no node for Lamp objects (layer \"Objects\" object 11)");
}

} // namespace
