#pragma once
#include "Code/Infrastructure/Data/EnumText.h"
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"

#include <map>
#include <string_view>

namespace Tamblor::Code::Runtime::Component {

/// Addresses animator states and parameters by the members of the enumeration T: each member's name is
/// turned into the animator's name hash once, in Initialize.
template <::Tamblor::Code::Infrastructure::Data::NamedEnum T> class AnimationControlSystem {
public:
    AnimationControlSystem() = default;

    /// Stores the animator (may be null: every call then does nothing) and hashes every member's name.
    void Initialize(engine::animation::Animator* animator, engine::Random* random = nullptr) {
        _animator = animator;
        _random = random;
        const auto& names = ::Tamblor::Code::Infrastructure::Data::EnumText<T>::NAMES;
        for (std::size_t i = 0; i < names.size(); ++i)
            _parametersHashes.emplace(static_cast<T>(i), engine::animation::StringToHash(names[i]));
    }

    /// Plays the state without a start time: a playing state goes on, another starts from its beginning.
    void PlayAnimation(T parameter) {
        if (auto* a = Target()) a->Play(Hash(parameter));
    }
    /// Plays the state from a normalised time drawn uniformly from [0, 1].
    void PlayAnimationWithRandom(T parameter) {
        if (auto* a = Target()) a->Play(Hash(parameter), -1, RandomValue());
    }
    /// Cross-fades to the state over fadeTime (normalised).
    void PlayAnimation(T parameter, float fadeTime) {
        if (auto* a = Target()) a->CrossFade(Hash(parameter), fadeTime);
    }
    void SetBool(T parameter, bool value) {
        if (auto* a = Target()) a->SetBool(Hash(parameter), value);
    }
    void SetFloat(T parameter, float value) {
        if (auto* a = Target()) a->SetFloat(Hash(parameter), value);
    }
    void SetTrigger(T parameter) {
        if (auto* a = Target()) a->SetTrigger(Hash(parameter));
    }
    /// The first layer's current state has the member's name.
    bool IsCurrentAnimationName(T parameter) const {
        auto* a = Target();
        return a && a->GetCurrentStateInfo(0).nameHash == Hash(parameter);
    }
    /// The first layer's normalised time: 0 at the state's start, 1 at the end of its first pass.
    float GetCurrentAnimationTime() const {
        auto* a = Target();
        return a ? a->GetCurrentStateInfo(0).normalizedTime : 0.0f;
    }
    /// True during a looping state's first pass and until a one-shot state ends.
    bool IsAnimationPlaying(T parameter) const {
        return IsCurrentAnimationName(parameter) && GetCurrentAnimationTime() < 1.0f;
    }

    /// The name hash of a member (0 before Initialize).
    int32_t Hash(T parameter) const {
        auto it = _parametersHashes.find(parameter);
        return it == _parametersHashes.end() ? 0 : it->second;
    }
    const std::map<T, int32_t>& Hashes() const { return _parametersHashes; }

private:
    engine::animation::Animator* Target() const { return _animator.Get(); }
    float RandomValue() {
        if (_random) return _random->Value();
        if (auto* a = Target()) return a->GetWorld().GetRandom().Value();
        return 0.0f;
    }

    // Weak: the animator may be destroyed before its user, and then reads as absent.
    engine::Handle<engine::animation::Animator> _animator;
    engine::Random* _random = nullptr;
    std::map<T, int32_t> _parametersHashes;
};

} // namespace Tamblor::Code::Runtime::Component
