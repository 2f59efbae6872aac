#pragma once
#include "engine/assets/DataErrors.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::animation {

/// The animator's name hash (32-bit FNV-1a of the UTF-8 name); states and parameters are addressed by it.
int32_t StringToHash(std::string_view name);

enum class ParameterType { Bool, Float, Trigger };
enum class ConditionMode { If, IfNot, Greater, Less };

struct AnimatorParameter {
    std::string name;
    int32_t hash = 0;
    ParameterType type = ParameterType::Bool;
    float defaultValue = 0; // bools and triggers: 0 or 1
};

struct TransitionCondition {
    int parameter = -1; // index into the controller's parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0;
};

/// Leaves `from` (or any state when from is -1) for `to` once every condition holds and, when it has
/// one, the source's normalised time has reached exitTime. Duration is the cross-fade in normalised time
/// of the source state.
struct AnimatorTransition {
    int from = -1;
    int to = 0;
    std::vector<TransitionCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float duration = 0;
    bool canTransitionToSelf = false;
};

/// A state plays one clip: frames (sprite names) at fps, once or in a loop.
struct AnimatorState {
    std::string name;
    int32_t hash = 0;
    std::vector<std::string> frames;
    float fps = 10;
    bool loop = true;
    float speed = 1;
    /// Seconds of one pass at speed 1.
    float Length() const { return fps > 0 && !frames.empty() ? static_cast<float>(frames.size()) / fps : 0; }
};

struct AnimatorLayer {
    std::string name;
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    int defaultState = 0;
    int FindState(int32_t hash) const;
};

/// Shared, read-only description of an animator: parameters, layers, states and transitions. The file is
/// JSON:
///   {"parameters": [{"name", "type": "bool"|"float"|"trigger", "default"}],
///    "layers": [{"name", "defaultState", "states": [{"name", "frames": [...], "fps", "loop", "speed"}],
///                "transitions": [{"from": state|"Any", "to", "conditions": [{"parameter",
///                   "mode": "if"|"ifNot"|"greater"|"less", "threshold"}], "exitTime", "duration",
///                   "canTransitionToSelf"}]}]}
class AnimatorController {
public:
    static constexpr size_t MAX_FILE_BYTES = 1u << 20;
    static constexpr int MAX_DEPTH = 32;

    /// nullptr and an error naming the file and the field on bad data.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path, assets::DataErrors& errors);
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& source,
                                                           assets::DataErrors& errors);
    /// The same reads, with the errors as text.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path, std::string& error);
    /// The same from JSON text; `source` names it in errors.
    static std::shared_ptr<const AnimatorController> Parse(const std::string& text, const std::string& source,
                                                           std::string& error);

    const std::string& Source() const { return _source; }
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorLayer>& Layers() const { return _layers; }
    int FindParameter(int32_t hash) const;

private:
    std::string _source;
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorLayer> _layers;
};

} // namespace engine::animation
