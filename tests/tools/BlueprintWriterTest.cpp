// The blueprint writer run from the command line on a map with a crate layout: the positions it writes,
// that the level then loads with them, and the maps it refuses.
#include "game/Level/LevelFixture.h"

#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/BlueprintMapWriter.h"
#include "Code/Infrastructure/Saving/BlueprintObjectsWriter/InspectorUI.h"
#include "Code/Runtime/Components/CrateCollisionCheckComponent.h"
#include "Code/Runtime/Systems/GameProcess/PlacementTracker.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

using namespace leveltest;
using Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter::WriteBlueprint;
using Tamblor::Code::Runtime::Components::CrateCollisionCheckComponent;
using Tamblor::Code::Runtime::Systems::GameProcess::PlacementTracker;

namespace {

// Properties for a map object. A negative number leaves `objectID` out altogether, which is how a
// crate without a number of its own is made.
json Kind(const std::string& kind, int number = -1) {
    json p = json::array({Prop("kind", "string", kind)});
    if (number >= 0) p.push_back(Prop("objectID", "int", number));
    return p;
}

// Gives an empty string when the file can't be opened, so a missing file shows up as a failed
// comparison or parse.
std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds a sample map and a way to run the command-line writer to the level fixture, whose content
// folder holds the maps.
struct BlueprintWriter : LevelFixture {
    // A stale position to be dropped, two crates of the level, and the layout: Blue numbered first.
    json LaidOut() {
        // The Red crate comes first in the layout but has no number, while Blue carries 0. The
        // order in the file and the order of the IDs therefore differ, and a writer that just
        // counted along the array would be caught.
        return Map(10, 6,
                   {{"Objects", json::array({Object(1, "Crate", 2, 4, 1, 1, Kind("Red")),
                                             Object(2, "BlueprintPosition", 8, 4, 1, 1, Kind("Green"))})},
                    {"BlueprintLayout", json::array({Object(3, "Crate", 6, 4, 1, 1, Kind("Red")),
                                                     Object(4, "Crate", 3, 2, 1, 1, Kind("Blue", 0))})}});
    }
    // Runs the writer on `map`, which it changes in place, and puts stdout and stderr together
    // into `output`. The text passes through a file beside the map, named like "Laid.tmj.out.txt".
    int Run(const std::filesystem::path& map, std::string& output) {
        const auto out = map.string() + ".out.txt";
        const std::string command =
            std::string(TAMBLOR_BLUEPRINT_WRITER) + " '" + map.string() + "' > '" + out + "' 2>&1";
        // This is the raw status from `std::system`, not a plain exit code, so the tests only
        // compare it with zero.
        const int status = std::system(command.c_str());
        output = ReadAll(out);
        return status;
    }
};

} // namespace

// Goes the whole way: the tool rewrites the map file, the file is checked as JSON, and then the
// game loads that same file and has to end up with the same IDs and kinds.
TEST_F(BlueprintWriter, WritesOnePositionPerLaidOutCrateAndTheLevelLoadsThemWithTheirIDs) {
    WriteMap("Laid", LaidOut());
    const auto path = Content() / "levels/Laid.tmj";
    std::string output;
    ASSERT_EQ(Run(path, output), 0) << output;
    EXPECT_NE(output.find("2 blueprint positions written"), std::string::npos) << output;

    // The map now holds exactly the two positions, in layout order, where the crates were laid.
    const json written = json::parse(ReadAll(path));
    std::vector<std::tuple<std::string, std::string, double, double>> positions;
    for (const json& layer : written["layers"])
        for (const json& o : layer.value("objects", json::array()))
            if (o["type"] == "BlueprintPosition") {
                // Both stay empty when a property is missing, which makes the comparison below
                // fail and print the incomplete position.
                std::string kind, id;
                for (const json& p : o["properties"]) {
                    if (p["name"] == "kind") kind = p["value"];
                    if (p["name"] == "_positionID") id = p["value"];
                }
                // The file holds pixels; dividing by 32 gets back the units the layout was given
                // in, so an x of 96 becomes 3.
                positions.emplace_back(id, kind, o["x"].get<double>() / 32, o["y"].get<double>() / 32);
            }
    using P = std::tuple<std::string, std::string, double, double>;
    // The order counts too: Blue with ID 0 first, then Red with 1. The stale Green position at 8,
    // 4 would show up as a third entry. Whole multiples of 32 divide exactly, so the doubles can
    // be compared without a tolerance.
    EXPECT_EQ(positions, (std::vector<P>{P{"0", "Blue", 3, 2}, P{"1", "Red", 6, 4}}));

    Start();
    ASSERT_TRUE(Load("Laid"));
    RunFrames(1);
    // Just the Red crate from the "Objects" layer.
    EXPECT_EQ(Find("Map/Crates")->ChildCount(), 1u) << "the layout itself is not built";
    auto* tracker = Find("LevelLogic")->GetComponent<PlacementTracker>();
    ASSERT_EQ(tracker->TargetObjectsData.Count(), 2u);
    // Looked up by position ID; the `ID` of the entry found is the kind of crate wanted there.
    EXPECT_EQ(tracker->TargetObjectsData.Find("0")->ID, "Blue");
    EXPECT_EQ(tracker->TargetObjectsData.Find("1")->ID, "Red");
    auto triggers = Find("Map/BlueprintPositions")->GetComponentsInChildren<CrateCollisionCheckComponent>();
    ASSERT_EQ(triggers.size(), 2u);
    // The level is centred on the origin. Red was laid at x 6 and is 1 wide, so its centre is 6.5,
    // and taking off half of the map's width of 10 leaves 1.5.
    EXPECT_NEAR(triggers[1]->GetNode().Position().x, 6.5f - 5.0f, 1e-4f);
}

// Calls the writer directly on text for the three kinds of unusable map, then runs the command on
// one of them to check the exit status and the file.
TEST_F(BlueprintWriter, MapsItCannotUseAreNamedAndLeftAsTheyWere) {
    // Each pair is the map text and the start of the error expected for it.
    const std::pair<std::string, std::string> cases[] = {
        {"not json {", "Broken.tmj: file: not valid JSON"},
        {Map(4, 4).dump(), "Bare.tmj: layers: no object layer \"BlueprintLayout\""},
        {Map(4, 4, {{"BlueprintLayout", json::array({Object(1, "Crate", 1, 1)})}}).dump(),
         "Kindless.tmj: layer \"BlueprintLayout\" objects[0] property \"kind\""},
    };
    for (const auto& [text, message] : cases) {
        // The file name handed to the writer is cut from the expected message, up to its first
        // colon, so "Broken.tmj" isn't written twice.
        const std::string name = message.substr(0, message.find(':'));
        SCOPED_TRACE(name);
        const auto result = WriteBlueprint(text, name);
        EXPECT_FALSE(result.ok);
        // Only the beginning has to match; a parser's own details may follow.
        EXPECT_EQ(result.error.rfind(message, 0), 0u) << result.error;
    }
    // Through the command line: the map on disk is untouched.
    Write("levels/Bare.tmj", Map(4, 4).dump());
    std::string output;
    EXPECT_NE(Run(Content() / "levels/Bare.tmj", output), 0);
    // Compared as text, so even a rewrite with the same content but different formatting would
    // fail.
    EXPECT_EQ(ReadAll(Content() / "levels/Bare.tmj"), Map(4, 4).dump());
}

TEST_F(BlueprintWriter, ALevelWhosePositionsShareAnIDIsRefusedNamingTheFileAndTheID) {
    // The kind is Red throughout, leaving the ID as what the positions have in common.
    auto position = [](int id, float x, const char* positionID) {
        return Object(id, "BlueprintPosition", x, 4, 1, 1,
                      json::array({Prop("kind", "string", "Red"), Prop("_positionID", "string", positionID)}));
    };
    WriteMap("Twice", Map(10, 6, {{"Objects", json::array({position(1, 2, "7"), position(2, 5, "7")})}}));
    // Here the positions carry neither `_positionID` nor `objectID`, so nothing tells the two Reds
    // apart.
    WriteMap("Unnamed", Map(10, 6,
                            {{"Objects", json::array({Object(1, "BlueprintPosition", 2, 4, 1, 1, Kind("Red")),
                                                      Object(2, "BlueprintPosition", 5, 4, 1, 1, Kind("Red"))})}}));
    Start();
    // Starts after the boot, so messages logged while starting can't satisfy the checks. It spans
    // both loads, which is why each one is checked for a text of its own.
    engine::LogCapture log;
    EXPECT_FALSE(Load("Twice"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "levels/Twice.tmj"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "position ID \"7\" is used by"));
    EXPECT_FALSE(Load("Unnamed"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "positions need their own IDs"));
}

// Uses the writer as a component in a loaded level, working on live nodes instead of a map file.
TEST_F(BlueprintWriter, InsideASceneTheWriterRebuildsThePositionsFromTheCratesUnderItsLayout) {
    WriteMap("Scene", Map(10, 6,
                          {{"Objects", json::array({Object(1, "Crate", 2, 4, 1, 1, Kind("Red", 0)),
                                                    Object(2, "Crate", 6, 4, 1, 1, Kind("Blue", 1)),
                                                    Object(3, "BlueprintPosition", 8, 4, 1, 1, Kind("Green"))})}}));
    Start();
    ASSERT_TRUE(Load("Scene"));
    using Tamblor::Code::Infrastructure::Saving::BlueprintObjectsWriter::InspectorUI;
    auto* writer = world.CreateNode("Writer", world.ActiveScene())->AddComponent<InspectorUI>();
    // The Red template serves for both positions, yet the second is expected to be Blue: the kind
    // has to come from the crate, not from the template.
    writer->Setup(game->Templates().Get("Level/BlueprintPosition/Red"),
                  Find("LevelLogic")->GetComponent<PlacementTracker>(), Find("Map/Crates"));
    // Returns the number of positions made, one for each crate. No frame runs before the checks
    // below, so the old position must already be gone from the search when this returns.
    EXPECT_EQ(writer->SaveDialog(), 2);

    auto triggers = Find("Map/BlueprintPositions")->GetComponentsInChildren<CrateCollisionCheckComponent>();
    // Stops the test here on a wrong count, since the loop indexes both entries.
    ASSERT_EQ(triggers.size(), 2u) << "the stale Green position is gone";
    const char* kinds[] = {"Red", "Blue"};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        // IDs follow the order of the crates under their parent, which here agrees with the
        // numbers 0 and 1 in the map.
        EXPECT_EQ(triggers[i]->positionID(), std::to_string(i));
        EXPECT_EQ(triggers[i]->objectID(), kinds[i]);
        // Crates and positions have different parents, so this compares each pair within its own
        // parent. It also relies on the two lists being in the same order.
        EXPECT_EQ(triggers[i]->GetNode().LocalPosition().XY(), Find("Map/Crates")->Child(i)->LocalPosition().XY());
    }
}
