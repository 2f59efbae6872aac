/*
 * Turns a shared, read-only controller into moving sprites. SetController copies what changes at
 * run time into per-animator tables: parameter values, one playback record per layer, and sprites
 * already looked up by layer, state and frame. Those tables use the controller's own indices, so
 * they must be rebuilt together whenever it changes. Play, CrossFade and the parameter setters
 * record requests; Update then moves time on, finishes fades or follows transitions, and ShowFrame
 * hands layer 0's sprite to the renderer. Time is counted in passes of a state, not seconds, and
 * keeps growing beyond 1.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"

#include <algorithm>
#include <cmath>

namespace engine::animation {

void Animator::OnCreated() {
    if (!_target) _target = GetComponentInChildren<render::SpriteRenderer>(true);
    // A controller already set by code wins over the name from content. Without an AnimationSystem
    // in the world the name is left unresolved and nothing is logged.
    if (!_controller && !_controllerName.empty()) {
        if (const AnimationSystem* system = GetWorld().GetSystem<AnimationSystem>()) {
            if (auto found = system->FindController(_controllerName))
                SetController(std::move(found), system->Atlas());
            else
                Log::Warning("Animator on '{}': no animator controller '{}'", GetNode().Path(), _controllerName);
        }
    }
    // Puts a sprite up before the first Update. It also covers a controller set before creation,
    // when ShowFrame does not yet search for a renderer.
    ShowFrame();
}

// Only the name is stored here; OnCreated resolves it, so changing the string later has no effect
// on a controller already in place.
void Animator::DescribeFields(assets::ComponentType<Animator>& type) {
    type.Field("_controller", &Animator::_controllerName);
}

// Everything from the old controller is cleared before the null check, so passing null leaves no
// layers and the index-based methods have nothing stale to read. Pointers from CurrentSprite and
// references from Param end here.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller, const render::TextureAtlas* atlas) {
    _controller = std::move(controller);
    _frames.clear();
    _layers.clear();
    _values.clear();
    if (!_controller) return;
    // Same order as the controller's parameters, so an index from FindParameter also fits _values.
    for (auto& p : _controller->Parameters()) _values.push_back(p.defaultValue);
    for (auto& layer : _controller->Layers()) {
        auto& states = _frames.emplace_back();
        for (auto& st : layer.states) {
            auto& frames = states.emplace_back();
            for (auto& name : st.frames) {
                const render::Sprite* s = atlas ? atlas->Find(name) : nullptr;
                if (!s && atlas)
                    Log::Warning("animator '{}': state '{}' frame '{}' is not in atlas '{}'", _controller->Source(),
                                 st.name, name, atlas->Path());
                // A missing frame still takes its slot. Otherwise later frames would shift, and
                // the count would no longer match the state's Length().
                frames.push_back(s ? *s : render::Sprite{});
            }
        }
        LayerState ls;
        ls.state = layer.defaultState;
        _layers.push_back(ls);
    }
    ShowFrame();
}

// Gives the layer index and sets state, or returns -1 with state at -1. A layer of 0 or more is
// searched alone, with no fallback to the others; a negative one searches from layer 0 up.
int Animator::ResolveLayer(int32_t hash, int layer, int& state) const {
    state = -1;
    if (!_controller) return -1;
    const auto& layers = _controller->Layers();
    if (layer >= 0) {
        if (static_cast<size_t>(layer) >= layers.size()) return -1;
        state = layers[static_cast<size_t>(layer)].FindState(hash);
        return state >= 0 ? layer : -1;
    }
    for (size_t i = 0; i < layers.size(); ++i)
        if ((state = layers[i].FindState(hash)) >= 0) return static_cast<int>(i);
    return -1;
}

// Makes the state current and drops any fade. Negative times become 0, and so do infinities and
// NaN, which is how NO_TIME ends up as a start at 0.
void Animator::Enter(LayerState& ls, int state, float normalizedTime) {
    ls.state = state;
    ls.time = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    ls.next = -1;
    ls.fade = ls.fadeDone = 0;
}

void Animator::Play(int32_t stateHash, int layer, float normalizedTime) {
    int state = -1;
    int li = ResolveLayer(stateHash, layer, state);
    if (li < 0) {
        // Each unknown hash is logged once per animator, so a call repeated every frame does not
        // flood the log.
        if (std::find(_warnedHashes.begin(), _warnedHashes.end(), stateHash) == _warnedHashes.end()) {
            _warnedHashes.push_back(stateHash);
            Log::Warning("animator '{}' on '{}': no state with hash {}", _controller ? _controller->Source() : "(none)",
                         GetNode().Name(), stateHash);
        }
        return;
    }
    LayerState& ls = _layers[static_cast<size_t>(li)];
    if (normalizedTime == NO_TIME && ls.state == state) {
        ls.next = -1; // a fade elsewhere is given up; the state goes on where it was
        ls.fade = ls.fadeDone = 0;
    } else {
        Enter(ls, state, normalizedTime);
    }
    // Only layer 0 is drawn; the other layers just keep time and follow transitions.
    if (li == 0) ShowFrame();
}

void Animator::CrossFade(int32_t stateHash, float normalizedDuration, int layer, float normalizedTime) {
    int state = -1;
    int li = ResolveLayer(stateHash, layer, state);
    // An unknown state goes to Play for its warning. A duration of zero, below zero or NaN becomes
    // a hard cut, and NO_TIME turns into 0 so that the cut restarts a state already playing.
    if (li < 0 || !(normalizedDuration > 0)) {
        Play(stateHash, layer, normalizedTime == NO_TIME ? 0.0f : normalizedTime);
        return;
    }
    LayerState& ls = _layers[static_cast<size_t>(li)];
    // Already settled in that state, so repeating the request each frame does not restart it.
    if (ls.state == state && ls.next < 0 && normalizedTime == NO_TIME) return;
    // Replaces a fade already under way: the old state stays current and progress starts again
    // from 0.
    ls.next = state;
    ls.nextTime = std::isfinite(normalizedTime) ? std::max(0.0f, normalizedTime) : 0.0f;
    ls.fade = normalizedDuration;
    ls.fadeDone = 0;
    if (li == 0) ShowFrame();
}

// Finds the value slot for a hash, but only if the parameter has the wanted type. Otherwise the
// caller gets a zeroed per-thread dummy, since a reference must refer to something; check found
// before writing.
float& Animator::Param(int32_t hash, ParameterType type, bool& found) {
    static thread_local float scratch = 0;
    int i = _controller ? _controller->FindParameter(hash) : -1;
    found = i >= 0 && _controller->Parameters()[static_cast<size_t>(i)].type == type;
    if (!found) {
        if (std::find(_warnedHashes.begin(), _warnedHashes.end(), hash) == _warnedHashes.end()) {
            _warnedHashes.push_back(hash);
            Log::Warning("animator '{}': no parameter of that type with hash {}",
                         _controller ? _controller->Source() : "(none)", hash);
        }
        scratch = 0;
        return scratch;
    }
    return _values[static_cast<size_t>(i)];
}

void Animator::SetBool(int32_t hash, bool value) {
    bool found;
    float& v = Param(hash, ParameterType::Bool, found);
    if (found) v = value ? 1.0f : 0.0f;
}

// Reads without a type check or warning: a set trigger gives true, an unknown hash false.
bool Animator::GetBool(int32_t hash) const {
    int i = _controller ? _controller->FindParameter(hash) : -1;
    return i >= 0 && _values[static_cast<size_t>(i)] != 0;
}

void Animator::SetFloat(int32_t hash, float value) {
    bool found;
    float& v = Param(hash, ParameterType::Float, found);
    // NaN and infinities are dropped and the old value stays, so threshold comparisons keep
    // working on finite numbers.
    if (found && std::isfinite(value)) v = value;
}

float Animator::GetFloat(int32_t hash) const {
    int i = _controller ? _controller->FindParameter(hash) : -1;
    return i >= 0 ? _values[static_cast<size_t>(i)] : 0.0f;
}

void Animator::SetTrigger(int32_t hash) {
    bool found;
    float& v = Param(hash, ParameterType::Trigger, found);
    if (found) v = 1;
}

void Animator::ResetTrigger(int32_t hash) {
    bool found;
    float& v = Param(hash, ParameterType::Trigger, found);
    if (found) v = 0;
}

bool Animator::HasParameter(int32_t hash) const { return _controller && _controller->FindParameter(hash) >= 0; }

// During a fade this describes the state being left. A layer out of range gives the default,
// all-zero info.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (layer < 0 || static_cast<size_t>(layer) >= _layers.size()) return info;
    const LayerState& ls = _layers[static_cast<size_t>(layer)];
    const AnimatorState& st = _controller->Layers()[static_cast<size_t>(layer)].states[static_cast<size_t>(ls.state)];
    info.nameHash = st.hash;
    info.normalizedTime = ls.time;
    info.length = st.Length();
    info.loop = st.loop;
    return info;
}

bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<size_t>(layer) < _layers.size() && _layers[static_cast<size_t>(layer)].next >= 0;
}

bool Animator::Holds(const TransitionCondition& c) const {
    float v = _values[static_cast<size_t>(c.parameter)];
    switch (c.mode) {
    case ConditionMode::If:
        return v != 0;
    case ConditionMode::IfNot:
        return v == 0;
    case ConditionMode::Greater:
        return v > c.threshold;
    case ConditionMode::Less:
        return v < c.threshold;
    }
    return false;
}

// Takes at most one transition per call, the first that passes every test. The first pass looks at
// those with from below 0, the second at those leaving the current state.
void Animator::FollowTransitions(int layerIndex) {
    LayerState& ls = _layers[static_cast<size_t>(layerIndex)];
    const AnimatorLayer& layer = _controller->Layers()[static_cast<size_t>(layerIndex)];
    // Transitions from any state are looked at before the current state's own, each in file order.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : layer.transitions) {
            if ((pass == 0) != (t.from < 0)) continue;
            if (t.from >= 0 && t.from != ls.state) continue;
            if (t.from < 0 && t.to == ls.state && !t.canTransitionToSelf) continue;
            // Time is not wrapped for loops, so an exitTime of 0.9 is also met at 2.3, in the
            // third pass.
            if (t.hasExitTime && ls.time < t.exitTime) continue;
            if (!std::all_of(t.conditions.begin(), t.conditions.end(), [&](auto& c) { return Holds(c); })) continue;
            // Triggers are used up only by the transition actually taken; a candidate that failed
            // a test leaves them set.
            for (auto& c : t.conditions)
                if (_controller->Parameters()[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger)
                    _values[static_cast<size_t>(c.parameter)] = 0;
            if (t.duration > 0) {
                ls.next = t.to;
                ls.nextTime = 0;
                ls.fade = t.duration;
                ls.fadeDone = 0;
            } else {
                Enter(ls, t.to, 0);
            }
            return;
        }
    }
}

void Animator::Update(float deltaTime) {
    // Zero, negative or NaN time stops here, so transitions wait too while the game is paused.
    if (!_controller || !(deltaTime > 0)) return;
    for (size_t li = 0; li < _layers.size(); ++li) {
        LayerState& ls = _layers[li];
        const auto& states = _controller->Layers()[li].states;
        auto advance = [&](int state) {
            const AnimatorState& st = states[static_cast<size_t>(state)];
            float len = st.Length();
            // Converts seconds to passes: 8 frames at 10 fps last 0.8 s, so 0.016 s at speed 1
            // adds 0.02. An empty clip has length 0 and stands still instead of dividing by zero.
            return len > 0 ? deltaTime * _speed * st.speed / len : 0.0f;
        };
        float step = advance(ls.state);
        ls.time += step;
        if (ls.next >= 0) {
            ls.nextTime += advance(ls.next);
            // Fade progress uses the old state's step, so a fade of 0.25 on a 0.8 s state at speed
            // 1 takes 0.2 s.
            ls.fadeDone += step;
            if (ls.fadeDone >= ls.fade) {
                float t = ls.nextTime;
                // The new state keeps the time it gathered while fading, so its visible frames run
                // on without a jump. Transitions are not looked at until the next Update.
                Enter(ls, ls.next, t);
            }
        } else {
            FollowTransitions(static_cast<int>(li));
        }
    }
    ShowFrame();
}

const render::Sprite* Animator::CurrentSprite() const {
    if (_layers.empty()) return nullptr;
    const LayerState& ls = _layers[0];
    int state = ls.next >= 0 ? ls.next : ls.state;
    float t = ls.next >= 0 ? ls.nextTime : ls.time;
    const auto& frames = _frames[0][static_cast<size_t>(state)];
    if (frames.empty()) return nullptr;
    const AnimatorState& st = _controller->Layers()[0].states[static_cast<size_t>(state)];
    float n = static_cast<float>(frames.size());
    // With 4 frames at time 1.3, a loop gives 0.3 * 4 = 1.2, so frame 1; a single run gives
    // min(5.2, 3), holding the last frame.
    float pos = st.loop ? (t - std::floor(t)) * n : std::min(t * n, n - 1);
    size_t index = std::min(frames.size() - 1, static_cast<size_t>(std::max(0.0f, pos)));
    return &frames[index];
}

void Animator::ShowFrame() {
    // Searches again while there is no target, so a renderer added later is picked up.
    if (!_target && IsCreated()) _target = GetComponentInChildren<render::SpriteRenderer>(true);
    render::SpriteRenderer* target = _target.Get();
    if (!target) return;
    const render::Sprite* s = CurrentSprite();
    if (s && s->IsValid())
        target->SetSprite(*s);
    else if (_controller)
        target->ClearSprite();
}

} // namespace engine::animation
