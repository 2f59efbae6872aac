/*
 * Loads a closed room holding one mixer, turns the whole "Map" node to tip it over, and counts the
 * lumps it releases frame by frame. LoadRoom has to run first, because it boots the level and
 * fills the mixer pointer that Lumps and the tests read. Turn sets an absolute angle, not a step
 * from the last one. The tests rely on a frame being 0.02 s, so each spawn delay converts to a
 * number of frames.
 */
#include "game/Level/AsciiRoom.h"

#include "Code/Runtime/Environment/ConcreteParticle.h"
#include "Code/Runtime/Environment/Tools/ConcreteMixer.h"

#include "engine/audio/AudioEmitter.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

namespace leveltest {
namespace {

using Tamblor::Code::Runtime::Environment::ConcreteParticle;
using Tamblor::Code::Runtime::Environment::Tools::ConcreteMixer;

// A closed 14 x 14 room with the mixer in the middle, so lumps land on a wall at every angle.
const std::vector<std::string> ROOM = {
    "##############", "#............#", "#............#", "#............#", "#............#",
    "#............#", "#............#", "#............#", "#............#", "#............#",
    "#............#", "#............#", "#............#", "##############",
};

struct Mixing : LevelFixture {
    ConcreteMixer* mixer = nullptr;

    void LoadRoom(float spawnDelay, int maxLumps) {
        // The 2 x 2 object at 6, 6 spans tiles 6 to 8 on both axes, so its centre is at 7, the
        // middle of the 14-tile room.
        json mixerObject = Object(
            1, "Mixer", 6, 6, 2, 2,
            json::array({Prop("_spawnDelay", "float", spawnDelay), Prop("_maxConcreteLumpCount", "int", maxLumps)}));
        WriteMap("MixerRoom", AsciiRoom(ROOM, {{"Objects", json::array({mixerObject})}}));
        Start();
        ASSERT_TRUE(Load("MixerRoom"));
        // The mixer is the only object placed in the room, so it is the first child of the props
        // node.
        engine::Node* node = Find("Map/Props")->Child(0);
        mixer = node->GetComponent<ConcreteMixer>();
        ASSERT_NE(mixer, nullptr);
    }
    void Turn(float degrees) { Find("Map")->SetLocalRotation(degrees); }
    // Gathers lumps from both places they can hang: beside the mixer under the props node, and
    // under the mixer itself. Looking in one place alone could miss some of them.
    std::vector<engine::Node*> Lumps() const {
        std::vector<engine::Node*> out;
        for (auto& n : Find("Map/Props")->Children())
            if (n->Name() == "ConcreteLump") out.push_back(n.get());
        for (auto& n : mixer->GetNode().Children())
            if (n->Name() == "ConcreteLump") out.push_back(n.get());
        return out;
    }
    // Hides the fixture's Find so that the const method Lumps can call it. The qualified call
    // reaches the base version; an unqualified one would call itself forever.
    engine::Node* Find(const std::string& path) const { return const_cast<Mixing*>(this)->LevelFixture::Find(path); }
};

TEST_F(Mixing, UprightItNeverPoursTurnedOverItPoursOneLumpPerDelayUpToItsMaximum) {
    LoadRoom(0.1f, 6);
    // 100 frames are 2 s, or twenty delays of 0.1 s, so a count of zero comes from the angle and
    // not from too short a wait.
    RunFrames(100);
    EXPECT_EQ(mixer->SpawnedConcreteLumpCount(), 0);
    for (float notYet : {89.0f, 271.0f}) { // just short of the pouring window on either side
        Turn(notYet);
        RunFrames(20);
        EXPECT_EQ(mixer->SpawnedConcreteLumpCount(), 0) << notYet;
    }

    Turn(180);
    std::vector<int> frameOfLump;
    for (int frame = 1; frame <= 100; ++frame) {
        // Comparing the count before and after a single frame gives the frame of each lump and
        // would reveal two lumps released together.
        const int before = mixer->SpawnedConcreteLumpCount();
        RunFrames(1);
        if (mixer->SpawnedConcreteLumpCount() > before) frameOfLump.push_back(frame);
        EXPECT_LE(mixer->SpawnedConcreteLumpCount() - before, 1) << "one lump a frame at most";
    }
    // 0.1 s is five frames of 0.02 s: the first lump a full delay after it starts, then one per delay.
    ASSERT_EQ(frameOfLump.size(), 6u);
    ASSERT_NE(mixer->PourEmitter(), nullptr);
    EXPECT_FALSE(mixer->PourEmitter()->IsPlaying()) << "the drum falls silent with the last lump";
    // Lump i is due at frame 5 * (i + 1): the first at 5, the sixth at 30. The other 70 frames of
    // the run show that the maximum holds.
    for (size_t i = 0; i < frameOfLump.size(); ++i) EXPECT_NEAR(frameOfLump[i], 5 * static_cast<int>(i + 1), 1) << i;
    EXPECT_FALSE(mixer->IsActive());
    EXPECT_EQ(Lumps().size(), 6u);
}

TEST_F(Mixing, TurningItBackStopsThePourAndTheNextPourWaitsAFreshDelay) {
    LoadRoom(0.2f, 50);
    Turn(120);
    RunFrames(25); // lumps at frames 10 and 20, and 5 frames into the third delay
    EXPECT_EQ(mixer->SpawnedConcreteLumpCount(), 2);
    EXPECT_TRUE(mixer->PourEmitter()->IsPlaying()) << "the drum rumbles while it pours";
    Turn(20);
    // 40 frames would be enough for four more lumps if the pour were still running.
    RunFrames(40);
    EXPECT_EQ(mixer->SpawnedConcreteLumpCount(), 2);
    EXPECT_FALSE(mixer->IsActive());
    EXPECT_FALSE(mixer->PourEmitter()->IsPlaying());
    Turn(240);
    // The delay is 10 frames. Had the 5 frames left from the first pour been kept, a lump would
    // come at frame 5; none may appear by frame 9, and one must by frame 11.
    RunFrames(9);
    EXPECT_EQ(mixer->SpawnedConcreteLumpCount(), 2) << "the countdown starts again from the whole delay";
    RunFrames(2);
    EXPECT_EQ(mixer->SpawnedConcreteLumpCount(), 3);
}

TEST_F(Mixing, LumpsSetIntoFixedGroundThatTurnsWithTheLevel) {
    LoadRoom(0.15f, 8);
    Turn(180);
    // 0.15 s is 7.5 frames, so eight lumps take about 60 frames; the rest of the run gives them
    // time to fall.
    RunFrames(300);
    ASSERT_EQ(mixer->SpawnedConcreteLumpCount(), 8);
    Turn(0);
    RunFrames(200);
    const std::vector<engine::Node*> lumps = Lumps();
    ASSERT_EQ(lumps.size(), 8u);
    std::vector<engine::Vec3> local;
    for (engine::Node* lump : lumps) {
        SCOPED_TRACE(lump->Path());
        EXPECT_EQ(lump->Parent(), Find("Map/Props")) << "set concrete lives beside the mixer";
        EXPECT_EQ(lump->GetComponent<ConcreteParticle>(), nullptr);
        // With no body of its own, a set lump is carried by its parent when the level turns.
        EXPECT_EQ(lump->GetComponent<engine::physics::Rigidbody2D>(), nullptr);
        auto* shape = lump->GetComponent<engine::physics::PolygonCollider>();
        ASSERT_NE(shape, nullptr);
        EXPECT_TRUE(shape->IsSimulated());
        EXPECT_EQ(shape->Layer(), 1) << "ground, so characters stand on it and later lumps set on it";
        EXPECT_EQ(lump->Find("Wet"), nullptr);
        ASSERT_NE(lump->Find("Set"), nullptr);
        EXPECT_TRUE(lump->Find("Set")->IsActiveInHierarchy());
        // Positions are kept relative to the parent, since world positions change with the turn
        // even for a lump that is fixed in place.
        local.push_back(lump->LocalPosition());
    }
    Turn(90);
    RunFrames(60);
    for (size_t i = 0; i < lumps.size(); ++i) {
        EXPECT_NEAR(lumps[i]->LocalPosition().x, local[i].x, 1e-4f);
        EXPECT_NEAR(lumps[i]->LocalPosition().y, local[i].y, 1e-4f);
    }
}

} // namespace
} // namespace leveltest
