#pragma once
// The moves of a level's recorded solution (content/replays/LevelNN.jsonl), read back from its device
// events: a drag on the wheel is a turn, a finger that stays put is a tap on a crate (a nail) or on the
// nail puller's button (a pull), a held key is a key move. The hint shows the next of these to a player
// who follows the same path.
#include "engine/input/InputRecording.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace Tamblor::Code::Runtime::Systems::Hints {

struct SolutionMove {
    enum class Kind { Turn, Tap, Key, Pull };
    Kind kind = Kind::Turn;
    float degrees = 0;     ///< Turn: how far the level turns, counter-clockwise positive
    float angleBefore = 0; ///< the level's angle before the move, degrees counter-clockwise in [0, 360)
    int nailsBefore = 0;   ///< crates the solution has nailed (and not pulled) before the move
    int pullsBefore = 0;   ///< nails the solution has pulled before the move
    float x = 0, y = 0;    ///< Tap: where, on the screen (0..1 each way)
    int32_t scancode = 0;  ///< Key: which key
};

/// The moves in order. Touch positions are those of the 1920 x 1080 screen the solutions are written
/// for. Consecutive drags the same way are one turn.
std::vector<SolutionMove> ReadSolutionMoves(const std::vector<engine::input::RecordedEvent>& recording);

/// The level angle (counter-clockwise, [0, 360)) of a map rotator's z angle, which may have any whole turns.
float LevelAngleOfRotator(float rotatorZ);

/// The first move at or after `from` that a player whose level stands at `angle` with `nails` crates
/// nailed and `pulls` nails pulled has still to make (a turn also while the level is part of the way
/// through it); none when the player has left the solution's path (or it is done).
std::optional<size_t> NextMove(const std::vector<SolutionMove>& moves, float angle, int nails, int pulls, size_t from);

} // namespace Tamblor::Code::Runtime::Systems::Hints
