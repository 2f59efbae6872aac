#pragma once
#include "engine/animation/AnimatorController.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"

#include <limits>
#include <memory>
#include <vector>

namespace engine::assets {
template <class T> class ComponentType;
}

namespace engine::render {
class TextureAtlas;
class SpriteRenderer;
} // namespace engine::render

namespace engine::animation {

/// What a layer is playing.
struct AnimatorStateInfo {
    int32_t nameHash = 0;
    /// 0 at the state's start, 1 at the end of its first pass, 2 at the end of the second, ...
    float normalizedTime = 0;
    float length = 0;
    bool loop = false;
    bool IsName(std::string_view name) const { return nameHash == StringToHash(name); }
};

/// Plays a controller's states on the SpriteRenderer of its node (or below it). Advanced by the
/// AnimationSystem once per frame on scaled time, after the components' OnFrame, so requests made in
/// OnFrame show in the same frame.
class Animator : public Component {
public:
    /// "No start time": a state that is already playing goes on, any other starts at 0.
    static constexpr float NO_TIME = -std::numeric_limits<float>::infinity();

    /// Uses the controller, its frames cut from the atlas (a frame the atlas lacks draws nothing and is
    /// logged once). Every layer starts in its default state; parameters take their defaults.
    void SetController(std::shared_ptr<const AnimatorController> controller, const render::TextureAtlas* atlas);
    const AnimatorController* Controller() const { return _controller.get(); }
    bool HasController() const { return _controller != nullptr; }

    /// Plays the state in the given layer (-1: the first layer that has it), from normalizedTime.
    /// An unknown state is logged and changes nothing.
    void Play(int32_t stateHash, int layer = -1, float normalizedTime = NO_TIME);
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = NO_TIME) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    /// Fades to the state over normalizedDuration (in the current state's normalised time). While it
    /// fades, the current state is still the old one and the new one's frames are shown.
    void CrossFade(int32_t stateHash, float normalizedDuration, int layer = -1, float normalizedTime = NO_TIME);
    void CrossFade(std::string_view stateName, float normalizedDuration, int layer = -1) {
        CrossFade(StringToHash(stateName), normalizedDuration, layer);
    }

    void SetBool(int32_t hash, bool value);
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    bool GetBool(int32_t hash) const;
    void SetFloat(int32_t hash, float value);
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    float GetFloat(int32_t hash) const;
    /// A trigger stays set until a transition uses it (or ResetTrigger).
    void SetTrigger(int32_t hash);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int32_t hash);
    bool HasParameter(int32_t hash) const;

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    /// Multiplies every state's speed.
    void SetSpeed(float speed) { _speed = speed >= 0 ? speed : 0; }
    float Speed() const { return _speed; }

    /// Advances time, follows transitions and shows the current frame. Called by the AnimationSystem.
    void Update(float deltaTime);
    /// The sprite layer 0 shows now (invalid when there is none).
    const render::Sprite* CurrentSprite() const;

    void OnCreated() override;
    /// Content field "_controller": a controller name, found through the AnimationSystem when created.
    static void DescribeFields(assets::ComponentType<Animator>& type);
    const std::string& ControllerName() const { return _controllerName; }

private:
    struct LayerState {
        int state = 0;
        float time = 0;     // normalised time of the current state
        int next = -1;      // fading to this state
        float nextTime = 0; // its normalised time
        float fade = 0;     // fade length and progress, in the current state's normalised time
        float fadeDone = 0;
    };
    int ResolveLayer(int32_t hash, int layer, int& state) const;
    void Enter(LayerState& ls, int state, float normalizedTime);
    bool Holds(const TransitionCondition& c) const;
    void FollowTransitions(int layerIndex);
    void ShowFrame();
    float& Param(int32_t hash, ParameterType type, bool& found);

    std::shared_ptr<const AnimatorController> _controller;
    std::string _controllerName;
    std::vector<std::vector<std::vector<render::Sprite>>> _frames; // layer, state, frame
    std::vector<LayerState> _layers;
    std::vector<float> _values;
    std::vector<int32_t> _warnedHashes;
    Handle<render::SpriteRenderer> _target;
    float _speed = 1;
};

} // namespace engine::animation
