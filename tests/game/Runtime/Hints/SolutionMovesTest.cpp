// The moves read back from a recorded solution, and which of them a player has still to make.
#include "Code/Runtime/Systems/Hints/SolutionMoves.h"

#include "support/ShippedLevels.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Tamblor::Code::Runtime::Systems::Hints;
using Kind = SolutionMove::Kind;

namespace {

engine::input::RecordedEvent Touch(uint64_t frame, SDL_EventType type, float px, float py) {
    engine::input::RecordedEvent e;
    e.frame = frame;
    e.event.type = type;
    e.event.tfinger.fingerId = 1;
    e.event.tfinger.x = px / 1920.f;
    e.event.tfinger.y = py / 1080.f;
    return e;
}

// A drag along the wheel's rim from 135 degrees by `degrees` (counter-clockwise positive).
void Drag(std::vector<engine::input::RecordedEvent>& out, uint64_t& frame, float degrees) {
    auto at = [](float deg, float r) {
        const float a = deg * static_cast<float>(M_PI) / 180.f;
        return std::pair{1670 + r * std::cos(a), 810 - r * std::sin(a)};
    };
    auto [x0, y0] = at(135, 138);
    out.push_back(Touch(frame++, SDL_FINGERDOWN, x0, y0));
    const int steps = static_cast<int>(std::ceil(std::fabs(degrees) / 5));
    for (int i = 0; i <= steps; ++i) {
        auto [x, y] = at(135 + degrees * static_cast<float>(i) / static_cast<float>(steps), 150);
        out.push_back(Touch(frame += 2, SDL_FINGERMOTION, x, y));
    }
    auto [x1, y1] = at(135 + degrees, 150);
    out.push_back(Touch(frame += 14, SDL_FINGERUP, x1, y1));
}

void Tap(std::vector<engine::input::RecordedEvent>& out, uint64_t& frame, float x, float y) {
    out.push_back(Touch(frame, SDL_FINGERDOWN, x, y));
    out.push_back(Touch(frame += 2, SDL_FINGERUP, x, y));
    ++frame;
}

} // namespace

TEST(SolutionMoves, DragsBecomeTurnsTapsBecomeNailsAndEachMoveKnowsTheStateBeforeIt) {
    std::vector<engine::input::RecordedEvent> rec;
    uint64_t frame = 450;
    Drag(rec, frame, -90);
    Drag(rec, frame, -45); // one turn of 135 split in two drags
    Tap(rec, frame, 980, 974);
    Drag(rec, frame, 60);
    engine::input::RecordedEvent key;
    key.frame = frame;
    key.event.type = SDL_KEYDOWN;
    key.event.key.keysym.scancode = SDL_SCANCODE_D;
    rec.push_back(key);

    const auto moves = ReadSolutionMoves(rec);
    ASSERT_EQ(moves.size(), 4u);
    EXPECT_EQ(moves[0].kind, Kind::Turn);
    EXPECT_FLOAT_EQ(moves[0].degrees, -135);
    EXPECT_FLOAT_EQ(moves[0].angleBefore, 0);
    EXPECT_EQ(moves[1].kind, Kind::Tap);
    EXPECT_NEAR(moves[1].x, 980 / 1920.f, 1e-4);
    EXPECT_NEAR(moves[1].y, 974 / 1080.f, 1e-4);
    EXPECT_FLOAT_EQ(moves[1].angleBefore, 225);
    EXPECT_EQ(moves[1].nailsBefore, 0);
    EXPECT_EQ(moves[2].kind, Kind::Turn);
    EXPECT_FLOAT_EQ(moves[2].degrees, 60);
    EXPECT_EQ(moves[2].nailsBefore, 1);
    EXPECT_EQ(moves[3].kind, Kind::Key);
    EXPECT_EQ(moves[3].scancode, SDL_SCANCODE_D);
    EXPECT_FLOAT_EQ(moves[3].angleBefore, 285);

    struct Case {
        float angle;
        int nails;
        size_t from;
        std::optional<size_t> next;
    };
    for (const Case& c : std::vector<Case>{{0, 0, 0, 0},             // fresh start: the first turn
                                           {225, 0, 0, 1},           // turned as the solution did: nail
                                           {226, 0, 0, 1},           // within the wheel's step
                                           {270, 0, 0, 0},           // part of the way through the first turn
                                           {225, 1, 0, 2},           // nailed: turn back
                                           {285, 1, 0, 3},           // the last move
                                           {90, 0, 0, std::nullopt}, // turned elsewhere: off the path
                                           {0, 0, 1, std::nullopt}}) // no going back past a shown move
        EXPECT_EQ(NextMove(moves, c.angle, c.nails, 0, c.from), c.next) << c.angle << " " << c.nails << " " << c.from;
}

TEST(SolutionMoves, Level04sSolutionIsATipANailAndATurnOver) {
    std::string error;
    auto rec = engine::input::InputRecordingFormat::Load(TAMBLOR_CONTENT_DIR "/replays/Level04.jsonl", error);
    ASSERT_TRUE(rec) << error;
    const auto moves = ReadSolutionMoves(*rec);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].kind, Kind::Turn);
    EXPECT_FLOAT_EQ(moves[0].degrees, -45);
    EXPECT_EQ(moves[1].kind, Kind::Tap);
    EXPECT_FLOAT_EQ(moves[1].angleBefore, 315);
    EXPECT_EQ(moves[2].kind, Kind::Turn);
    EXPECT_FLOAT_EQ(moves[2].degrees, -90);
    EXPECT_EQ(moves[2].nailsBefore, 1);
}

// The state before each move: where a player who has followed the solution so far stands.
struct PlayerState {
    float angle = 0;
    int nails = 0, pulls = 0;
    void After(const SolutionMove& move) {
        if (move.kind == Kind::Turn) angle = std::fmod(angle + move.degrees + 720.f, 360.f);
        if (move.kind == Kind::Tap) ++nails;
        if (move.kind == Kind::Pull) --nails, ++pulls;
    }
};

// Level15 nails a crate, pulls the nail with the puller's button and nails the other: the tap on the
// button is a pull, and the nail it takes out is counted.
TEST(SolutionMoves, Level15sPullerTapIsAPull) {
    std::string error;
    auto rec = engine::input::InputRecordingFormat::Load(TAMBLOR_CONTENT_DIR "/replays/Level15.jsonl", error);
    ASSERT_TRUE(rec) << error;
    const auto moves = ReadSolutionMoves(*rec);
    const std::vector<Kind> kinds{Kind::Tap, Kind::Turn, Kind::Turn, Kind::Pull, Kind::Tap, Kind::Turn};
    ASSERT_EQ(moves.size(), kinds.size());
    for (size_t i = 0; i < kinds.size(); ++i) EXPECT_EQ(moves[i].kind, kinds[i]) << "move " << i;
    EXPECT_EQ(moves[3].nailsBefore, 1);
    EXPECT_EQ(moves[4].nailsBefore, 0) << "the pull took the nail out";
    EXPECT_EQ(moves[4].pullsBefore, 1);
}

// Every shipped solution (but the tutorial's, which offers no hint) passes through no state twice before
// it is won, so at every step of it the hint points at the move after it: a player who follows the hints
// never goes round in a loop.
TEST(SolutionMoves, EveryStepOfEveryShippedSolutionPointsTheHintAtTheNextMove) {
    for (const std::string& level : testing_support::LevelsWithSolutions()) {
        if (level == "Level01") continue;
        std::string error;
        auto rec = engine::input::InputRecordingFormat::Load(
            std::string(TAMBLOR_CONTENT_DIR) + "/replays/" + level + ".jsonl", error);
        ASSERT_TRUE(rec) << error;
        const auto moves = ReadSolutionMoves(*rec);
        PlayerState state;
        for (size_t i = 0; i < moves.size(); ++i) {
            // A push leaves no trace in what the hint reads (angle, nails, pulls): after one the hint
            // still shows the push (Level07), so the step after a push is not checked here.
            if (i == 0 || moves[i - 1].kind != Kind::Key) {
                EXPECT_EQ(NextMove(moves, state.angle, state.nails, state.pulls, 0), std::optional<size_t>(i))
                    << level << ", before move " << i;
            }
            state.After(moves[i]);
        }
    }
}

TEST(SolutionMoves, ATapBesideThePullersButtonIsANail) {
    std::vector<engine::input::RecordedEvent> rec;
    uint64_t frame = 450;
    Tap(rec, frame, 1757, 390);           // the button's centre
    Tap(rec, frame, 1757 - 70, 390 + 70); // inside its corner
    Tap(rec, frame, 1757, 390 + 80);      // just below it: a crate drawn there
    const auto moves = ReadSolutionMoves(rec);
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].kind, Kind::Pull);
    EXPECT_EQ(moves[1].kind, Kind::Pull);
    EXPECT_EQ(moves[2].kind, Kind::Tap);
}
