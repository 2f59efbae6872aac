/*
 * Maps a position between 0 and 1 to an eased value, and converts easings to and from their names.
 * Evaluate settles both ends first and then picks a formula, so the formulas only see positions
 * strictly between 0 and 1. The power and bounce families share small helpers, while the others
 * are written out in the switch. Nothing here keeps state.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

#include <array>
#include <cmath>

namespace engine::tween {
namespace {

constexpr float BACK = 1.70158f; // overshoot of the Back curves (about 10 %)
// A larger constant because each half of the in-out curve is drawn at half height, which would
// shrink the overshoot.
constexpr float BACK_IN_OUT = BACK * 1.525f;
constexpr float ELASTIC = 2 * PI / 3; // one oscillation period of 0.3
constexpr float ELASTIC_IN_OUT = 2 * PI / 4.5f;

// Four arcs of the same parabola, each shifted so that neighbours meet at 1. The second has its
// low point of 0.75 at t = 1.5 / 2.75 and is back at 0.75 + 0.25 = 1 when t = 2 / 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Power(float t, int n) {
    float r = 1;
    for (int i = 0; i < n; ++i) r *= t;
    return r;
}
float InPow(float t, int n) { return Power(t, n); }
float OutPow(float t, int n) { return 1 - Power(1 - t, n); }
float InOutPow(float t, int n) { return t < 0.5f ? Power(2, n - 1) * Power(t, n) : 1 - Power(-2 * t + 2, n) / 2; }

// Indexed by the enumerator's number, so the order and count must match Ease; EaseName and
// ParseEase both cast between the two.
constexpr std::array<std::string_view, 31> NAMES{
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",   "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",    "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",      "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce",
};

} // namespace

float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0; // also NaN
    // The early returns make the ends exact. InExpo's formula alone would give 2^-10, about 0.001,
    // at t = 0.
    if (t >= 1) return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return 1 - std::cos(t * PI / 2);
    case Ease::OutSine:
        return std::sin(t * PI / 2);
    case Ease::InOutSine:
        return -(std::cos(PI * t) - 1) / 2;
    case Ease::InQuad:
        return InPow(t, 2);
    case Ease::OutQuad:
        return OutPow(t, 2);
    case Ease::InOutQuad:
        return InOutPow(t, 2);
    case Ease::InCubic:
        return InPow(t, 3);
    case Ease::OutCubic:
        return OutPow(t, 3);
    case Ease::InOutCubic:
        return InOutPow(t, 3);
    case Ease::InQuart:
        return InPow(t, 4);
    case Ease::OutQuart:
        return OutPow(t, 4);
    case Ease::InOutQuart:
        return InOutPow(t, 4);
    case Ease::InQuint:
        return InPow(t, 5);
    case Ease::OutQuint:
        return OutPow(t, 5);
    case Ease::InOutQuint:
        return InOutPow(t, 5);
    case Ease::InExpo:
        return std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo:
        return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
        return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc:
        return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
        return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
        return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack:
        // Negative until t = BACK / (BACK + 1), about 0.63, with its lowest value of about -0.1
        // near t = 0.42.
        return (BACK + 1) * t * t * t - BACK * t * t;
    case Ease::OutBack: {
        float u = t - 1;
        return 1 + (BACK + 1) * u * u * u + BACK * u * u;
    }
    case Ease::InOutBack: {
        constexpr float c = BACK_IN_OUT;
        if (t < 0.5f) return (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2;
        float u = 2 * t - 2;
        return (u * u * ((c + 1) * u + c) + 2) / 2;
    }
    case Ease::InElastic:
        // The 10.75 shifts the sine so that it is -1 at t = 1, where the result is then exactly
        // the end value of 1 up to rounding.
        return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * ELASTIC);
    case Ease::OutElastic:
        return std::pow(2.0f, -10 * t) * std::sin((10 * t - 0.75f) * ELASTIC) + 1;
    case Ease::InOutElastic:
        return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT)) / 2
                        : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * ELASTIC_IN_OUT)) / 2 + 1;
    case Ease::InBounce:
        // The out curve turned about the centre: time and value are both reversed.
        return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::InOutBounce:
        return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    }
    // Reached only by a value that is no enumerator, which plays as linear; EaseName names it
    // Linear too.
    return t;
}

std::string_view EaseName(Ease ease) {
    auto i = static_cast<size_t>(ease);
    return i < NAMES.size() ? NAMES[i] : std::string_view("Linear");
}

std::optional<Ease> ParseEase(std::string_view name) {
    for (size_t i = 0; i < NAMES.size(); ++i)
        if (NAMES[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

} // namespace engine::tween
