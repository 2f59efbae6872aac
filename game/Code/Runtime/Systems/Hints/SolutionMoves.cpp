#include "Code/Runtime/Systems/Hints/SolutionMoves.h"

#include <cmath>
#include <map>

namespace Tamblor::Code::Runtime::Systems::Hints {
namespace {

constexpr float SCREEN_W = 1920.f, SCREEN_H = 1080.f;
constexpr float TAP_SLOP = 12.f;  // pixels a tapping finger may wander
constexpr float ANGLE_SLOP = 3.f; // less than the wheel's 5-degree step
// The nail puller's button as Level/UI/Boosters lays it out on that screen: 150 px square, 88 px in
// from the right edge, 150 px above the middle.
constexpr float PULLER_X = SCREEN_W - 88.f - 75.f, PULLER_Y = SCREEN_H / 2 - 150.f, PULLER_HALF = 75.f;

bool OnPuller(float x, float y) {
    return std::fabs(x - PULLER_X) <= PULLER_HALF && std::fabs(y - PULLER_Y) <= PULLER_HALF;
}

float Wrap(float degrees) {
    float a = std::fmod(degrees, 360.f);
    if (a < 0) a += 360.f;
    return a;
}

float AngleBetween(float a, float b) { return std::fabs(std::fmod(Wrap(a - b) + 180.f, 360.f) - 180.f); }

struct Point {
    float x = 0, y = 0;
};

// The centre of the circle through three points, or nothing when they are on one line.
std::optional<Point> CircleCentre(Point a, Point b, Point c) {
    const float d = 2 * (a.x * (b.y - c.y) + b.x * (c.y - a.y) + c.x * (a.y - b.y));
    if (std::fabs(d) < 1e-3f) return std::nullopt;
    const float a2 = a.x * a.x + a.y * a.y, b2 = b.x * b.x + b.y * b.y, c2 = c.x * c.x + c.y * c.y;
    return Point{(a2 * (b.y - c.y) + b2 * (c.y - a.y) + c2 * (a.y - b.y)) / d,
                 (a2 * (c.x - b.x) + b2 * (a.x - c.x) + c2 * (b.x - a.x)) / d};
}

// How far a stroke turns about the centre of its arc, counter-clockwise as seen (screen y grows down).
float SweptDegrees(const std::vector<Point>& stroke) {
    // The first point is the touch inside the rim; the arc starts at the first move.
    const size_t first = stroke.size() > 3 ? 1 : 0;
    const auto centre = CircleCentre(stroke[first], stroke[(first + stroke.size() - 1) / 2], stroke.back());
    if (!centre) return 0;
    float total = 0;
    for (size_t i = first + 1; i < stroke.size(); ++i) {
        const float a0 = std::atan2(-(stroke[i - 1].y - centre->y), stroke[i - 1].x - centre->x);
        const float a1 = std::atan2(-(stroke[i].y - centre->y), stroke[i].x - centre->x);
        float d = a1 - a0;
        while (d > static_cast<float>(M_PI)) d -= 2 * static_cast<float>(M_PI);
        while (d < -static_cast<float>(M_PI)) d += 2 * static_cast<float>(M_PI);
        total += d;
    }
    return std::round(total * 180.f / static_cast<float>(M_PI));
}

} // namespace

float LevelAngleOfRotator(float rotatorZ) { return Wrap(rotatorZ); }

std::vector<SolutionMove> ReadSolutionMoves(const std::vector<engine::input::RecordedEvent>& recording) {
    std::vector<SolutionMove> moves;
    std::map<SDL_FingerID, std::vector<Point>> strokes;
    float angle = 0;
    int nails = 0, pulls = 0;
    auto add = [&](SolutionMove move) {
        move.angleBefore = angle;
        move.nailsBefore = nails;
        move.pullsBefore = pulls;
        if (move.kind == SolutionMove::Kind::Turn && !moves.empty() && moves.back().kind == SolutionMove::Kind::Turn &&
            (moves.back().degrees > 0) == (move.degrees > 0)) {
            moves.back().degrees += move.degrees;
        } else {
            moves.push_back(move);
        }
        if (move.kind == SolutionMove::Kind::Turn) angle = Wrap(angle + move.degrees);
        if (move.kind == SolutionMove::Kind::Tap) ++nails;
        if (move.kind == SolutionMove::Kind::Pull) {
            --nails;
            ++pulls;
        }
    };
    for (const auto& recorded : recording) {
        const SDL_Event& e = recorded.event;
        if (e.type == SDL_FINGERDOWN || e.type == SDL_FINGERMOTION) {
            strokes[e.tfinger.fingerId].push_back({e.tfinger.x * SCREEN_W, e.tfinger.y * SCREEN_H});
        } else if (e.type == SDL_FINGERUP) {
            auto& stroke = strokes[e.tfinger.fingerId];
            stroke.push_back({e.tfinger.x * SCREEN_W, e.tfinger.y * SCREEN_H});
            float travel = 0;
            for (const auto& p : stroke) travel = std::max(travel, std::hypot(p.x - stroke[0].x, p.y - stroke[0].y));
            if (travel <= TAP_SLOP) {
                const auto kind =
                    OnPuller(stroke.back().x, stroke.back().y) ? SolutionMove::Kind::Pull : SolutionMove::Kind::Tap;
                add({.kind = kind, .x = stroke.back().x / SCREEN_W, .y = stroke.back().y / SCREEN_H});
            } else if (const float swept = SweptDegrees(stroke); swept != 0) {
                add({.kind = SolutionMove::Kind::Turn, .degrees = swept});
            }
            strokes.erase(e.tfinger.fingerId);
        } else if (e.type == SDL_KEYDOWN && !e.key.repeat) {
            add({.kind = SolutionMove::Kind::Key, .scancode = static_cast<int32_t>(e.key.keysym.scancode)});
        }
    }
    return moves;
}

std::optional<size_t> NextMove(const std::vector<SolutionMove>& moves, float angle, int nails, int pulls, size_t from) {
    for (size_t i = from; i < moves.size(); ++i) {
        const SolutionMove& m = moves[i];
        if (m.nailsBefore != nails || m.pullsBefore != pulls) continue;
        if (AngleBetween(m.angleBefore, angle) <= ANGLE_SLOP) return i;
        // Part of the way through a turn (one made of several drags, or a whole turn) is still on it.
        if (m.kind == SolutionMove::Kind::Turn) {
            const float travelled = Wrap((angle - m.angleBefore) * (m.degrees < 0 ? -1.f : 1.f));
            if (travelled < std::fabs(m.degrees) - ANGLE_SLOP) return i;
        }
    }
    return std::nullopt;
}

} // namespace Tamblor::Code::Runtime::Systems::Hints
