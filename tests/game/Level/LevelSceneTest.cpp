/*
 * Loads maps into the running game and checks the scene that results: which nodes appear under
 * which parent, where they stand, what the scene context registers, how crates move and what the
 * camera shows. The usual path is to write maps or templates into the content copy, Start, Load,
 * then inspect nodes or the captured log. Loads in one test share the same game, so a level can
 * also be checked for traces of the one before. Expected positions convert a map's tiles, counted
 * from the top left with y down, into a world centred on the map with y up.
 */
#include "LevelFixture.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/LevelBox.h"
#include "Code/Infrastructure/Services/SceneLoaderService/LevelSceneSource.h"
#include "Code/Runtime/Environment/MapRotator.h"

#include "engine/core/Log.h"
#include "engine/di/Injectable.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"

#include <cmath>

namespace leveltest {
namespace {

using Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter::LevelBox;
using Tamblor::Code::Infrastructure::Services::SceneContext::ISceneContextService;

// A missing parent gives an empty list, so the comparison fails with a readable difference instead
// of a crash.
std::vector<std::string> Names(const engine::Node* parent) {
    std::vector<std::string> out;
    if (parent)
        for (auto& c : parent->Children()) out.push_back(c->Name());
    return out;
}

// Children without a LevelBox are skipped, so the list can be shorter than the child count. The
// box's objectID holds the kind, such as "Blue", not the number a map calls objectID.
std::vector<std::string> CrateKinds(const engine::Node* parent) {
    std::vector<std::string> out;
    if (parent)
        for (auto& c : parent->Children())
            if (auto* box = c->GetComponent<LevelBox>()) out.push_back(box->objectID);
    return out;
}

// A missing node lands at 1e9 on both axes, far outside the EXPECT_NEAR tolerances used here, so
// such a check fails without a null access.
engine::Vec2 At(const engine::Node* node) { return node ? node->Position().XY() : engine::Vec2{1e9f, 1e9f}; }

float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

using LevelScene = LevelFixture;

TEST_F(LevelScene, Level01LoadsWithEveryObjectUnderItsParentAndTheClockwiseTurnSlidesTheFirstCrateHome) {
    Start();
    ASSERT_TRUE(Load("Level01"));
    // The 20 x 16 map hangs centred on the rotating root.
    engine::Node* spawn = Context().PlayerSpawnPoint();
    ASSERT_NE(spawn, nullptr);
    EXPECT_EQ(spawn, Find("Map/PlayerSpawnPoint"));
    EXPECT_NEAR(At(spawn).x, 0.5f, 1e-4f); // in the alcove with the door
    EXPECT_NEAR(At(spawn).y, 1.8f, 1e-4f);
    ASSERT_TRUE(Context().EnemySpawnPoints());
    EXPECT_EQ(Context().EnemySpawnPoints()->size(), 1u);
    ASSERT_NE(Context().MapRotator(), nullptr);
    EXPECT_EQ(&Context().MapRotator()->GetNode(), Find("Map"));

    EXPECT_EQ(CrateKinds(Find("Map/Crates")), (std::vector<std::string>{"Blue", "Blue"}));
    EXPECT_EQ(Names(Find("Map/Crates")), (std::vector<std::string>{"BlueCrate0", "BlueCrate1"}));
    EXPECT_EQ(Names(Find("Map/BlueprintPositions")).size(), 2u);
    EXPECT_EQ(Names(Find("Map/Stars")).size(), 3u);
    EXPECT_EQ(Names(Find("Map/Coins")).size(), 3u);
    EXPECT_NE(Find("Map/Props/ExitDoor"), nullptr);
    EXPECT_NE(Find("RotationWheel/Tutorial"), nullptr) << "Level01 is the tutorial";
    for (const char* node : {"HUD", "RotationWheel", "Pause", "Boosters", "LevelLogic", "Map/Characters"})
        EXPECT_NE(Find(node), nullptr) << node;

    // The crates start at rest; the second already sits on its position.
    std::vector<engine::Vec2> start;
    for (auto& c : Find("Map/Crates")->Children()) start.push_back(At(c.get()));
    RunFrames(50);
    for (size_t i = 0; i < start.size(); ++i)
        EXPECT_LT(Length(At(Find("Map/Crates")->Child(i)) - start[i]), 0.05f) << i;
    auto* positions = Find("Map/BlueprintPositions");
    ASSERT_EQ(positions->ChildCount(), 2u);
    EXPECT_LT(Length(At(Find("Map/Crates")->Child(1)) - At(positions->Child(1))), 0.1f);

    // The tutorial's clockwise turn slides the first crate into the far corner, onto its position, and
    // the second off its own after it.
    Context().MapRotator()->RotateToAngle({0, 0, 310}, 10);
    // The turn to 310 degrees, the same as 50 clockwise, and the slide get 240 frames of 0.02 s,
    // or 4.8 seconds. The low speed checked below shows the crate has come to rest and is not just
    // passing its position.
    RunFrames(240);
    engine::Node* first = Find("Map/Crates")->Child(0);
    EXPECT_LT(Length(At(first) - At(positions->Child(0))), 0.15f);
    EXPECT_LT(Length(first->GetComponent<engine::physics::Rigidbody2D>()->Velocity()), 0.05f);
    // The positions hang under Map and turn with it, so a crate that had kept its place in the map
    // would still be near its own.
    EXPECT_GT(Length(At(Find("Map/Crates")->Child(1)) - At(positions->Child(1))), 1.0f);
}

TEST_F(LevelScene, SpawnPointsFollowTheMapAndEachLevelReplacesThePreviousEntries) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, json>> layers;
        bool playerSpawn;
        // nullopt means no list was registered at all; an empty vector means a list was registered
        // with nothing in it. The loop tells the two apart.
        std::optional<std::vector<std::string>> enemies;
    };
    const std::vector<Case> cases = {
        {"TwoEnemies",
         {{"Spawns", json::array({Object(1, "PlayerSpawn", 1, 5, 0, 0)})},
          {"Enemies", json::array({[] {
                                       // Object leaves the name blank, so it is filled in here. B
                                       // comes before A in the map, which shows the list keeps map
                                       // order and is not sorted by name.
                                       auto o = Object(2, "EnemySpawn", 6, 5, 0, 0);
                                       o["name"] = "B";
                                       return o;
                                   }(),
                                   [] {
                                       auto o = Object(3, "EnemySpawn", 2, 5, 0, 0);
                                       o["name"] = "A";
                                       return o;
                                   }()})}},
         true,
         std::vector<std::string>{"B", "A"}},
        // No enemy spawn anywhere and no layer for them: none registered, even after a level that had some.
        {"NoEnemyLayer", {{"Spawns", json::array({Object(1, "PlayerSpawn", 1, 5, 0, 0)})}}, true, std::nullopt},
        // An empty enemy layer: an empty list, which the loading state takes without a warning.
        {"EmptyEnemyLayer",
         {{"Spawns", json::array({Object(1, "PlayerSpawn", 1, 5, 0, 0)})}, {"EnemySpawnPoints", json::array()}},
         true,
         std::vector<std::string>{}},
        {"NoPlayerSpawn",
         {{"Enemies", json::array({Object(1, "EnemySpawn", 3, 5, 0, 0)})}},
         false,
         std::vector<std::string>{"EnemySpawnPoint0"}},
    };
    for (auto& c : cases) WriteMap(c.name, Map(8, 7, c.layers));
    Start();
    // The order of the cases matters: NoEnemyLayer follows TwoEnemies, so spawn points left from
    // the earlier level would show up.
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(Load(c.name));
        EXPECT_EQ(Context().PlayerSpawnPoint() != nullptr, c.playerSpawn);
        EXPECT_EQ(Find("Map/PlayerSpawnPoint") != nullptr, c.playerSpawn);
        auto enemies = Context().EnemySpawnPoints();
        ASSERT_EQ(enemies.has_value(), c.enemies.has_value());
        EXPECT_EQ(Find("Map/EnemySpawnPoints") != nullptr, c.enemies.has_value());
        if (!enemies) continue;
        // A spawn without a name is called after its index, hence EnemySpawnPoint0 in the last
        // case.
        std::vector<std::string> names;
        for (engine::Node* n : *enemies) names.push_back(n->Name());
        EXPECT_EQ(names, *c.enemies);
    }
}

TEST_F(LevelScene, ObjectsLandAtTheirWorldPosesUnderTheirParentsInObjectIDOrder) {
    json star = Object(3, "Star", 4, 6, 1, 1, json::array({Prop("_sortingOrder", "int", 42)}));
    // With a gid the object's y is its bottom edge. At (4, 6) and one tile in size its centre is
    // (4.5, 5.5), which in the world is (-5 + 4.5, 4 - 5.5) = (-0.5, -1.5).
    star["gid"] = 1; // a tile object stands on its position
    json position = Object(4, "BlueprintPosition", 6, 2, 2, 1, json::array({Prop("kind", "string", "Red")}));
    // The turn is about the top-left corner (6, 2). The centre offset (1, 0.5) becomes (-0.5, 1),
    // so the centre is (5.5, 3) in tiles and (0.5, 1) in the world.
    position["rotation"] = 90; // clockwise in Tiled
    WriteMap(
        "Poses",
        Map(10, 8,
            {{"Objects", json::array({Object(1, "Crate", 2, 3, 1, 1,
                                             json::array({Prop("kind", "string", "Blue"), Prop("objectID", "int", 1)})),
                                      Object(2, "Crate", 6, 3, 1, 1,
                                             json::array({Prop("kind", "string", "Red"), Prop("objectID", "int", 0)})),
                                      star, position, Object(5, "PlayerSpawn", 1, 6.5f, 0, 0)})}}));
    Start();
    ASSERT_TRUE(Load("Poses"));
    // The 10 x 8 map's top-left corner sits at (-5, 4).
    EXPECT_EQ(Names(Find("Map/Crates")), (std::vector<std::string>{"CrateRed0", "CrateBlue1"}));
    // Blue comes first in the map but has objectID 1, so red with 0 leads.
    EXPECT_EQ(CrateKinds(Find("Map/Crates")), (std::vector<std::string>{"Red", "Blue"}));
    engine::Node* red = Find("Map/Crates/CrateRed0");
    engine::Node* blue = Find("Map/Crates/CrateBlue1");
    // A plain rectangle starts at its top-left: tile (6, 3) has its centre at (6.5, 3.5), which is
    // (1.5, 0.5) in the world.
    EXPECT_NEAR(At(red).x, 1.5f, 1e-4f);
    EXPECT_NEAR(At(red).y, 0.5f, 1e-4f);
    EXPECT_NEAR(At(blue).x, -2.5f, 1e-4f);
    EXPECT_NEAR(At(blue).y, 0.5f, 1e-4f);
    ASSERT_EQ(Find("Map/Stars")->ChildCount(), 1u);
    engine::Node* starNode = Find("Map/Stars")->Child(0);
    EXPECT_NEAR(At(starNode).x, -0.5f, 1e-4f);
    EXPECT_NEAR(At(starNode).y, -1.5f, 1e-4f);
    EXPECT_EQ(starNode->GetComponent<engine::render::SpriteRenderer>()->SortingOrder(), 42);
    ASSERT_EQ(Find("Map/BlueprintPositions")->ChildCount(), 1u);
    engine::Node* pos = Find("Map/BlueprintPositions")->Child(0);
    EXPECT_NEAR(At(pos).x, 0.5f, 1e-4f);
    EXPECT_NEAR(At(pos).y, 1.0f, 1e-4f);
    // The world turns the other way, so 90 clockwise is -90. remainder folds full turns away, so
    // 270 passes as well.
    EXPECT_NEAR(std::remainder(pos->Rotation() + 90.0f, 360.0f), 0.0f, 1e-3f);
    EXPECT_NEAR(At(Context().PlayerSpawnPoint()).x, -4.0f, 1e-4f);
    EXPECT_NEAR(At(Context().PlayerSpawnPoint()).y, -2.5f, 1e-4f);

    // Both crates fall onto the bottom row, whose top is at y = -3.
    RunFrames(100);
    // Resting at -2.52 puts the centre 0.48 above the floor, a little under half a tile.
    EXPECT_NEAR(At(red).y, -2.52f, 0.03f);
    EXPECT_NEAR(At(blue).y, -2.52f, 0.03f);
}

TEST_F(LevelScene, AMapThatCannotBeUsedBuildsNothingAndNamesTheFileAndTheObject) {
    auto crate = [](int id, json props) { return Object(id, "Crate", 2, 2, 1, 1, props); };
    auto red = [](int objectID) {
        return json::array({Prop("kind", "string", "Red"), Prop("objectID", "int", objectID)});
    };
    auto withMapProperty = [](json property) {
        json map = Map(6, 6);
        map["properties"] = json::array({property});
        return map.dump();
    };
    // expected holds pieces of text that must all occur in one error message; the full wording is
    // left open.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> expected;
    };
    // A kind becomes part of a template path, as Level/Crate/Pink shows, which is why one with ../
    // in it must be refused as not a plain name. When two objects clash, the second is the one to
    // be named.
    const std::vector<Case> cases = {
        {"Truncated", R"({"width": 3, "layers": [)", {"content/levels/Truncated.tmj"}},
        {"UnknownClass",
         Map(6, 6, {{"Objects", json::array({Object(7, "Spaceship", 1, 1)})}}).dump(),
         {"content/levels/UnknownClass.tmj", "object 7", "Spaceship"}},
        {"NoKind",
         Map(6, 6, {{"Objects", json::array({crate(3, json::array())})}}).dump(),
         {"content/levels/NoKind.tmj", "object 3", "needs a \"kind\""}},
        {"UnknownKind",
         Map(6, 6, {{"Objects", json::array({crate(4, json::array({Prop("kind", "string", "Pink")}))})}}).dump(),
         {"content/levels/UnknownKind.tmj", "object 4", "Level/Crate/Pink"}},
        {"PathKind",
         Map(6, 6, {{"Objects", json::array({crate(5, json::array({Prop("kind", "string", "../../Star")}))})}}).dump(),
         {"content/levels/PathKind.tmj", "object 5", "plain name"}},
        {"SameObjectID",
         Map(6, 6, {{"Objects", json::array({crate(1, red(4)), crate(2, red(4))})}}).dump(),
         {"content/levels/SameObjectID.tmj", "object 2", "objectID 4 is used by"}},
        {"TwoPlayers",
         Map(6, 6,
             {{"Objects", json::array({Object(1, "PlayerSpawn", 1, 1, 0, 0), Object(2, "PlayerSpawn", 2, 1, 0, 0)})}})
             .dump(),
         {"content/levels/TwoPlayers.tmj", "object 2", "one PlayerSpawn"}},
        {"WrongFieldType",
         Map(6, 6,
             {{"Objects",
               json::array({Object(9, "Star", 1, 1, 1, 1, json::array({Prop("_sortingOrder", "string", "high")}))})}})
             .dump(),
         {"content/levels/WrongFieldType.tmj", "object 9", "_sortingOrder"}},
        // The map's own nailing rules: whole counts from 0, typed as Tiled's int.
        {"NailsNegative",
         withMapProperty(Prop("nails", "int", -1)),
         {"content/levels/NailsNegative.tmj", "map property \"nails\""}},
        {"NailsAsText",
         withMapProperty(Prop("nails", "string", "three")),
         {"content/levels/NailsAsText.tmj", "map property \"nails\"", "int"}},
        {"PullersFraction",
         withMapProperty(Prop("pullers", "float", 1.5)),
         {"content/levels/PullersFraction.tmj", "map property \"pullers\""}},
        {"PullersHuge",
         withMapProperty(Prop("pullers", "int", 100000)),
         {"content/levels/PullersHuge.tmj", "map property \"pullers\""}},
    };
    for (auto& c : cases) Write(std::string("levels/") + c.name + ".tmj", c.text);
    Start();
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so an error from an earlier map cannot satisfy this one.
        engine::LogCapture log;
        EXPECT_FALSE(Load(c.name));
        EXPECT_EQ(Find("Map"), nullptr);
        bool named = false;
        for (auto& e : log.Entries()) {
            if (e.level != engine::LogLevel::Error) continue;
            bool all = true;
            // All pieces have to be in the same entry; the file in one message and the object in
            // another does not count.
            for (auto& part : c.expected) all = all && e.text.find(part) != std::string::npos;
            named = named || all;
        }
        EXPECT_TRUE(named);
        if (!named)
            for (auto& e : log.Entries()) ADD_FAILURE() << e.text;
    }
}

TEST_F(LevelScene, ALevelTemplateWithoutTheNodesAMapNeedsIsRefusedNamingTheTemplate) {
    std::ifstream in(Content() / "templates/LevelScene.json");
    json level = json::parse(in);
    for (auto& root : level["nodes"])
        if (root["name"] == "Map") {
            auto& children = root["children"];
            // After an erase the next child moves into slot i, so i steps back once. At 0 it wraps
            // around and the loop's ++i brings it back to 0, which is well defined for size_t.
            for (size_t i = 0; i < children.size(); ++i)
                if (children[i]["name"] == "Crates") children.erase(i--);
        }
    Write("templates/LevelScene.json", level.dump());
    Start();
    engine::LogCapture log;
    EXPECT_FALSE(Load("Level01"));
    EXPECT_EQ(Find("Map"), nullptr);
    // The blueprint's tracker names the missing node first, as a field of the template.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "content/templates/LevelScene.json"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "'Map/Crates'"));
}

// Records the order in which level components are injected and created.
std::vector<std::string> g_events;

// Stands in for a level component and logs two moments: injection and creation. At creation it
// also looks whether the context already knows the player spawn and the rotator, which needs the
// level to be registered by then.
class CreationProbe final : public engine::Component, public engine::di::Injectable<CreationProbe> {
public:
    void Construct(ISceneContextService& context) {
        _context = &context;
        g_events.push_back("inject");
    }
    void OnCreated() override {
        g_events.push_back(_context && _context->PlayerSpawnPoint() && _context->MapRotator() ? "created, level known"
                                                                                              : "created early");
    }

private:
    ISceneContextService* _context = nullptr;
};

TEST_F(LevelScene, TheWholeLevelIsInjectedAndRegisteredBeforeAnyOfItsComponentsIsCreated) {
    Write("templates/Level/Star.json", R"({"name": "Star", "components": [{"type": "CreationProbe"}]})");
    WriteMap("Probed", Map(8, 6,
                           {{"Objects", json::array({Object(1, "Star", 1, 1), Object(2, "Star", 2, 1),
                                                     Object(3, "PlayerSpawn", 3, 4, 0, 0)})}}));
    beforeStart = [](engine::assets::ComponentRegistry& r) { r.Register<CreationProbe>("CreationProbe"); };
    Start();
    g_events.clear();
    ASSERT_TRUE(Load("Probed"));
    // With two stars, both injections have to come before the first creation. Handling one star at
    // a time would give inject, created, inject, created.
    EXPECT_EQ(g_events, (std::vector<std::string>{"inject", "inject", "created, level known", "created, level known"}));
}

} // namespace
} // namespace leveltest

namespace leveltest {
namespace {

TEST_F(LevelScene, TheCameraFramesTheLevelAsASquareLetterboxedTo16By9UnderACoveringBackground) {
    // Static because the render system is given a reference to it and belongs to world, a fixture
    // member that is destroyed only after this body returns.
    static engine::render::NullRenderer renderer(1170, 540); // a 19.5:9 phone; outlives the world
    auto& render = world.AddSystem<engine::render::RenderSystem>(engine::SystemOrder::Render, renderer);
    Start();
    ASSERT_TRUE(Load("Level01"));
    RunFrames(1);
    const engine::render::Camera& camera = render.GetCamera();
    EXPECT_NEAR(camera.Center().x, 0.0f, 1e-4f);
    EXPECT_NEAR(camera.Center().y, 0.0f, 1e-4f);
    const engine::render::RectF view = camera.VisibleWorldRect();
    EXPECT_NEAR(view.h, 21.0f, 1e-3f); // the 20 x 16 map's longer side and half a unit each way
    EXPECT_NEAR(view.w / view.h, 16.0f / 9.0f, 1e-3f);
    // At the full height of 540 pixels a 16:9 picture is 960 wide, which leaves 105 on each side
    // of 1170.
    EXPECT_LT(camera.Viewport().w, 1170.0f); // bars at the sides
    auto* background = Find("Background")->GetComponent<engine::render::SpriteRenderer>();
    ASSERT_TRUE(background->GetSprite().IsValid());
    const engine::Vec2 size = background->GetSprite().WorldSize();
    const engine::Vec3 scale = Find("Background")->LocalScale();
    // The background may be larger than the view but not smaller; the small allowance is for float
    // rounding.
    EXPECT_GE(size.x * scale.x, view.w - 1e-3f);
    EXPECT_GE(size.y * scale.y, view.h - 1e-3f);
}

TEST_F(LevelScene, EveryShippedMapBuildsWithoutAnError) {
    Start();
    size_t maps = 0;
    for (auto& e : std::filesystem::directory_iterator(Content() / "levels")) {
        if (e.path().extension() != ".tmj") continue;
        const std::string name = e.path().stem().string();
        engine::LogCapture log;
        EXPECT_TRUE(Load(name)) << name;
        for (auto& line : log.Entries()) EXPECT_NE(line.level, engine::LogLevel::Error) << name << ": " << line.text;
        ++maps;
    }
    // Guards against a pass on an empty folder, where the loop would check nothing.
    EXPECT_GE(maps, 2u);
}

} // namespace
} // namespace leveltest

TEST(LevelSceneSource, OnlyPlainSceneNamesStandForMapsInTheLevelsFolder) {
    using Tamblor::Code::Infrastructure::Services::SceneLoaderService::LevelSceneSource;
    EXPECT_EQ(LevelSceneSource::MapPathOf("Level01"), "levels/Level01.tmj");
    EXPECT_EQ(LevelSceneSource::MapPathOf("Test_Room2"), "levels/Test_Room2.tmj");
    // An empty path means the name stands for no map. Dots, slashes, backslashes, spaces and
    // non-ASCII letters are all refused, so none of these names leads out of the levels folder.
    for (const char* name : {"", "../scenes/BootstrapScene", "Level01.tmj", "sub/Level01", "/etc/passwd", "Level 01",
                             "Level01\\x", "..", "L\xc3\xa9vel"})
        EXPECT_EQ(LevelSceneSource::MapPathOf(name), "") << name;
    // Each character is allowed, so it is the length of 65 that gets this name refused.
    EXPECT_EQ(LevelSceneSource::MapPathOf(std::string(65, 'a')), "");
}
