/*
 * Parses tile maps from the content folder, from small inline JSON and from randomly damaged text,
 * and checks the cells, objects, outlines and world positions that come out. A failed parse gives
 * an empty result and fills the error string, which has to name both file and problem. A tile is
 * one unit wide whatever its pixel size, and rows run downwards from -1, so a map hangs below its
 * node's origin. The ground outlines also go on into a physics collider, where a sliding crate
 * tests that neighbouring tiles really became one surface.
 */
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/TileMapCollider.h"
#include "engine/assets/JsonReader.h"
#include "engine/tilemap/TileMap.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

using namespace engine;
using namespace engine::tilemap;

namespace {

// The content directory is a macro string supplied by the build, so the tests do not depend on the
// working directory.
const std::string LEVELS = std::string(TAMBLOR_CONTENT_DIR) + "/levels/";

// A small map: width x height, ground given as rows of '#' and '.', top row first.
std::string MapJson(const std::vector<std::string>& rows, const std::string& extraObjects = "",
                    const std::string& groundName = "Ground") {
    // Joins the rows into one comma-separated list, '#' as tile 1 and any other character as 0:
    // {"##", "#."} gives 1,1,1,0. There must be at least one row, and the rows must be equally
    // long, because the width is taken from the first.
    std::string data;
    for (auto& r : rows)
        for (char c : r) data += std::string(data.empty() ? "" : ",") + (c == '#' ? "1" : "0");
    // The extra objects are pasted in as raw JSON, so a caller can pass broken ones. The tileset
    // covers ids 1 and 2 only, which leaves 9 free for the case of a tile without a tileset.
    return R"({"width":)" + std::to_string(rows[0].size()) + R"(,"height":)" + std::to_string(rows.size()) +
           R"(,"tilewidth":16,"tileheight":16,"orientation":"orthogonal",
        "tilesets":[{"firstgid":1,"name":"t","tilecount":2,"tilewidth":16,"tileheight":16}],
        "layers":[{"name":")" +
           groundName + R"(","type":"tilelayer","width":)" + std::to_string(rows[0].size()) + R"(,"height":)" +
           std::to_string(rows.size()) + R"(,"data":[)" + data + R"(]},
        {"name":"Objects","type":"objectgroup","objects":[)" +
           extraObjects + "]}]}";
}

// Names the object classes the loader accepts and leaves the other options at their defaults.
TileMapLoadOptions Known(std::vector<std::string> classes) {
    TileMapLoadOptions o;
    o.knownClasses = std::move(classes);
    return o;
}

} // namespace

TEST(TileMap, TestRoomLoadsWithExternalTilesetBase64LayerAndObjects) {
    std::string error;
    auto map = TileMapData::Load(LEVELS + "TestRoom.tmj", Known({"Crate", "PlayerSpawn"}), error);
    ASSERT_TRUE(map) << error;
    EXPECT_EQ(map->Width(), 20);
    EXPECT_EQ(map->Height(), 12);
    ASSERT_EQ(map->Tilesets().size(), 1u);
    EXPECT_EQ(map->Tilesets()[0].tileCount, 4);
    const TileLayer* decor = map->FindTileLayer("Decor");
    ASSERT_NE(decor, nullptr);
    // Layer cells are addressed by non-negative column and row, unlike IsSolid, which takes map
    // cells with negative rows.
    EXPECT_EQ(decor->At(3, 5), 2u);
    EXPECT_EQ(decor->At(15, 9), 3u);

    const CellBounds b = map->GetCellBounds();
    // The upper bounds are exclusive: 20 columns are cells 0 to 19, and 12 rows are cells -12 to
    // -1. That is why (19, -12) is a corner and (20, -1) already lies outside.
    EXPECT_EQ((std::array{b.xMin, b.yMin, b.xMax, b.yMax}), (std::array{0, -12, 20, 0}));
    EXPECT_TRUE(map->IsSolid({0, -1}));   // top-left corner
    EXPECT_FALSE(map->IsSolid({1, -2}));  // inside the room
    EXPECT_TRUE(map->IsSolid({19, -12})); // bottom-right corner
    EXPECT_FALSE(map->IsSolid({20, -1})); // outside the map

    ASSERT_EQ(map->ObjectLayers().size(), 1u);
    const auto& objects = map->ObjectLayers()[0].objects;
    // Fatal on a mismatch, because entries up to index 3 are read below.
    ASSERT_EQ(objects.size(), 4u);
    EXPECT_EQ(objects[0].className, "Crate");
    EXPECT_EQ(objects[3].className, "PlayerSpawn"); // written as the older "type"
    EXPECT_NEAR(objects[0].center.x, 3.5f, 1e-5f);  // 32 px tiles: one unit each, y flipped
    // (3.5, -10.5) is the middle of cell (3, -11), the eleventh row from the top.
    EXPECT_NEAR(objects[0].center.y, -10.5f, 1e-5f);
    const Property* id = objects[1].FindProperty("objectID");
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(id->type, "int");
    EXPECT_EQ(id->value.get<int>(), 1);

    // The room is one ring of ground plus a ledge: three loops, each a handful of corners.
    auto outlines = map->GroundOutlines();
    ASSERT_EQ(outlines.size(), 3u);
    size_t corners = 0;
    for (auto& o : outlines) corners += o.size();
    // Four corners each for the ring's outer edge, its inner edge and the ledge. A straight run of
    // tiles adds no points between its ends.
    EXPECT_EQ(corners, 12u);
}

TEST(TileMap, CellToWorldFollowsTheNode) {
    std::string error;
    auto data = TileMapData::Parse(MapJson({"##", "#."}), "small.tmj", {}, error);
    ASSERT_TRUE(data) << error;
    World world;
    Node* n = world.CreateNode("Map");
    n->SetPosition({10, 5, 2});
    auto* map = n->AddComponent<TileMap>(std::make_shared<TileMapData>(*data));
    // Gives the cell's lower-left corner: (1, -2) from a node at (10, 5) is (11, 3), and z is the
    // node's own.
    Vec3 p = map->CellToWorld({1, -2});
    EXPECT_NEAR(p.x, 11, 1e-5f);
    EXPECT_NEAR(p.y, 3, 1e-5f);
    EXPECT_EQ(p.z, 2);
    n->SetRotation(-90); // a quarter turn clockwise
    // Turned clockwise, (x, y) becomes (y, -x), so (1, -2) lies at (-2, -1) from the node, which
    // is (8, 4) in the world.
    p = map->CellToWorld({1, -2});
    EXPECT_NEAR(p.x, 8, 1e-4f);
    EXPECT_NEAR(p.y, 4, 1e-4f);
    // The way back: (8.5, 4.5) is (-1.5, -0.5) from the node, turned back (0.5, -1.5), and
    // rounding down gives cell (0, -2). Rounding towards zero would give row -1.
    EXPECT_EQ(map->WorldToCell({8.5f, 4.5f}), (CellPos{0, -2}));
}

TEST(TileMap, OutlinesKeepDiagonalNeighboursApartAndHolesInside) {
    std::string error;
    // The two tiles touch in a single point. Tracing straight across it would give one loop of
    // eight points instead of two squares of four.
    auto diag = TileMapData::Parse(MapJson({"#.", ".#"}), "d.tmj", {}, error);
    ASSERT_TRUE(diag) << error;
    EXPECT_EQ(diag->GroundOutlines().size(), 2u);
    for (auto& o : diag->GroundOutlines()) EXPECT_EQ(o.size(), 4u);

    auto ring = TileMapData::Parse(MapJson({"###", "#.#", "###"}), "r.tmj", {}, error);
    ASSERT_TRUE(ring) << error;
    auto loops = ring->GroundOutlines();
    ASSERT_EQ(loops.size(), 2u);
    // Solid on the left: the outer loop winds counter-clockwise, the hole clockwise.
    int ccw = 0, cw = 0;
    for (auto& l : loops) {
        // Sums cross products around the loop, which gives twice its signed area; the modulo joins
        // the last point to the first. The outer 3 x 3 square comes to +18 and the hole to -2, so
        // the sign tells the winding.
        float area = 0;
        for (size_t i = 0; i < l.size(); ++i) area += Vec2::Cross(l[i], l[(i + 1) % l.size()]);
        (area > 0 ? ccw : cw)++;
    }
    EXPECT_EQ(ccw, 1);
    EXPECT_EQ(cw, 1);
}

TEST(TileMap, MalformedMapsAreRejectedNamingFileAndProblem) {
    // Left without its closing brace so that a case can append properties before closing the
    // object.
    const std::string crate = R"({"id":1,"class":"Crate","x":0,"y":0,"width":16,"height":16)";
    struct Case {
        std::string name, text, expect;
    };
    // Each case has one problem and the text the error must contain. The "huge" map has no layers
    // at all, so its 4096 x 4096 size alone must be enough to refuse it. In the case of the tile
    // without a tileset, MapJson gives the same text twice, so the position found in one copy
    // holds for the other, and the replaced piece is 10 characters long.
    std::vector<Case> cases{
        {"no ground", MapJson({"#"}, "", "Floor"), "no tile layer named \"Ground\""},
        {"short data",
         R"({"width":2,"height":2,"tilewidth":16,"tileheight":16,"tilesets":[{"firstgid":1,"tilecount":1,"tilewidth":16,"tileheight":16}],
            "layers":[{"name":"Ground","type":"tilelayer","width":2,"height":2,"data":[1,1,1]}]})",
         "3 entries, expected 4"},
        {"short base64", R"({"width":2,"height":1,"tilewidth":16,"tileheight":16,"tilesets":[],
            "layers":[{"name":"Ground","type":"tilelayer","width":2,"height":1,"encoding":"base64","data":"AAAAAA=="}]})",
         "1 entries, expected 2"},
        {"zlib", R"({"width":1,"height":1,"tilewidth":16,"tileheight":16,"layers":[{"name":"Ground","type":"tilelayer",
            "width":1,"height":1,"encoding":"base64","compression":"zlib","data":"eJxjYAAAAAQAAQ=="}]})",
         "compressed"},
        {"unknown class", MapJson({"#"}, R"({"id":7,"class":"Dragon","x":0,"y":0})"),
         "object 7: unknown object class \"Dragon\""},
        {"bad property type",
         MapJson({"#"}, crate + R"(,"properties":[{"name":"objectID","type":"int","value":"three"}]})"),
         "property \"objectID\": value does not match its type \"int\""},
        {"unknown property type", MapJson({"#"}, crate + R"(,"properties":[{"name":"x","type":"vector","value":1}]})"),
         "unknown property type \"vector\""},
        {"gid without tileset", MapJson({"#"}).replace(MapJson({"#"}).find("\"data\":[1]"), 10, "\"data\":[9]"),
         "belongs to no tileset"},
        {"object template", MapJson({"#"}, R"({"id":2,"template":"crate.tx","x":0,"y":0})"), "templates detached"},
        {"infinite", R"({"infinite":true,"width":1,"height":1,"tilewidth":16,"tileheight":16,"layers":[]})",
         "infinite"},
        {"huge", R"({"width":4096,"height":4096,"tilewidth":16,"tileheight":16,"layers":[]})", "too many cells"},
        {"deep", std::string(100, '[') + std::string(100, ']'), "nested deeper"},
        {"not json", "{\"width\":", "not valid JSON"},
        {"escaping tileset",
         R"({"width":1,"height":1,"tilewidth":16,"tileheight":16,"tilesets":[{"firstgid":1,"source":"../../../etc/passwd"}],"layers":[]})",
         "outside the level folder"},
    };
    for (auto& c : cases) {
        std::string error;
        // No Broken.tmj is read here; the path gives errors their file name and tells the parser
        // which folder an external tileset must stay in.
        auto map = TileMapData::Parse(c.text, LEVELS + "Broken.tmj", Known({"Crate"}), error);
        EXPECT_FALSE(map) << c.name;
        EXPECT_NE(error.find("Broken.tmj"), std::string::npos) << c.name << ": " << error;
        EXPECT_NE(error.find(c.expect), std::string::npos) << c.name << ": " << error;
    }
    std::string error;
    // A file that cannot be opened has to fail in the same way as bad text, with the name in the
    // error.
    EXPECT_FALSE(TileMapData::Load(LEVELS + "Missing.tmj", {}, error));
    EXPECT_NE(error.find("Missing.tmj"), std::string::npos);
}

TEST(TileMap, CrateSlidesAlongMergedGroundWithoutCatchingOnSeams) {
    // A long floor of single tiles: pushed once, a frictionless crate must keep nearly all its speed.
    std::string error;
    std::string row(40, '#');
    // Two empty rows above the floor put its cells in row -3 and its surface at y = -2.
    auto data = TileMapData::Parse(MapJson({std::string(40, '.'), std::string(40, '.'), row}), "floor.tmj", {}, error);
    ASSERT_TRUE(data) << error;
    World world;
    // Added before any collider is made; IsSimulated below confirms that the ground was taken in.
    world.AddSystem<physics::PhysicsWorld>(SystemOrder::Physics);
    Node* level = world.CreateNode("Level");
    level->AddComponent<TileMap>(std::make_shared<TileMapData>(*data));
    auto* ground = level->AddComponent<physics::TileMapCollider>(data->GroundOutlines());
    ground->SetFriction(0);
    ASSERT_TRUE(ground->IsSimulated());
    Node* crate = world.CreateNode("Crate");
    // The crate is one unit high, so with its centre at -1.5 its underside lies exactly on the
    // surface at -2.
    crate->SetPosition({2, -1.5f});
    auto* box = crate->AddComponent<physics::BoxCollider>(Vec2{1, 1});
    // With no friction on either side, a loss of speed points to a collision with an edge in the
    // floor. Angular damping is zero too, so that it cannot hide a beginning tip.
    box->SetFriction(0);
    auto* rb = crate->AddComponent<physics::Rigidbody2D>();
    rb->SetAngularDamping(0);
    // Half a second at rest lets contacts form before the push, so the landing does not count in
    // the speed measured.
    for (int i = 0; i < 25; ++i) world.Tick(0.02f); // settle
    rb->SetVelocity({8, 0});
    float minSpeed = 8;
    // At 8 units a second the crate moves 0.16 a tick and needs about 213 ticks for the 34 units.
    // The limit of 400 ends the loop if it gets stuck, and x = 36 stops it before the floor ends
    // at 40.
    for (int i = 0; i < 400 && crate->Position().x < 36; ++i) {
        world.Tick(0.02f);
        minSpeed = std::min(minSpeed, rb->Velocity().x);
        EXPECT_LT(std::fabs(rb->Rotation()), 1.0f) << "tipped over a seam at x=" << crate->Position().x;
    }
    EXPECT_GT(crate->Position().x, 36);
    // The lowest speed of the whole run is kept, so a short catch shows even if the crate came
    // free again.
    EXPECT_GT(minSpeed, 7.9f);
}

TEST(TileMap, MutatedMapsNeverCrashTheLoader) {
    // Seeded byte mutations of the test room: each parse either succeeds or names the file.
    assets::DataErrors errors;
    auto file = assets::JsonReader::ReadText(LEVELS + "TestRoom.tmj", "TestRoom.tmj", errors, 1 << 20);
    ASSERT_TRUE(file) << errors.Text();
    const std::string text = *file;
    std::string error;
    // A fixed seed repeats the same damage in each run. Plain remainders are used because the
    // generator's output is set by the standard, while that of the library's distributions is not.
    std::mt19937 rng(7);
    // Mostly JSON punctuation, digits and the letters of true, false and null, so that edits often
    // change the structure and not just some text.
    const std::string alphabet = "{}[]\",:-0123456789.eE truefalsnl\\AZ+/=";
    int accepted = 0;
    for (int i = 0; i < 400; ++i) {
        std::string m = text;
        const int edits = 1 + static_cast<int>(rng() % 6);
        for (int e = 0; e < edits; ++e) {
            // The size is read anew for each edit because erasing and inserting change it. Six
            // edits remove at most 48 characters, far fewer than the room has.
            const size_t at = rng() % m.size();
            switch (rng() % 3) {
            case 0:
                m[at] = alphabet[rng() % alphabet.size()];
                break;
            case 1:
                // erase cuts its count off at the end of the string, so a position near the end
                // needs no check.
                m.erase(at, 1 + rng() % 8);
                break;
            default:
                m.insert(at, 1, alphabet[rng() % alphabet.size()]);
                break;
            }
        }
        error.clear();
        auto map = TileMapData::Parse(m, LEVELS + "Mutated.tmj", Known({"Crate", "PlayerSpawn"}), error);
        // A damaged map may still parse with altered cells, so its outlines are traced as well to
        // run the code behind the parser.
        if (map) {
            ++accepted;
            (void)map->GroundOutlines();
        } else {
            EXPECT_NE(error.find("Mutated.tmj"), std::string::npos) << error;
        }
    }
    // Without this the test would also pass if the loader refused all 400 texts, and the outline
    // step would never have run.
    EXPECT_GT(accepted, 0); // some edits land in harmless places
}
