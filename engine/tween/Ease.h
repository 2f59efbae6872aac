#pragma once
#include <optional>
#include <string_view>

namespace engine::tween {

/// Easing curves: f(0) = 0 and f(1) = 1; Back and Elastic overshoot in between.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// The easing of every tween that sets none: a quick start that settles gently.
inline constexpr Ease DEFAULT_EASE = Ease::OutQuad;

/// The eased value of a position t in [0, 1] (clamped).
float Evaluate(Ease ease, float t);

/// "OutQuad" and so on, as the enumerators are spelled; used by content files.
std::string_view EaseName(Ease ease);
/// The easing named exactly like an enumerator; nothing for an unknown name.
std::optional<Ease> ParseEase(std::string_view name);

} // namespace engine::tween
