#pragma once
#include "engine/di/Container.h"
#include "engine/di/IInjectable.h"
#include "engine/di/Inject.h"

namespace engine::di {

/// Base for a component with one injection method; the method's parameter types are deduced from its
/// member-function pointer (see InjectMethod), so the component only writes:
///     class GameBootstrapper : public engine::Component, public engine::di::Injectable<GameBootstrapper> {
///     public:
///         void Construct(IGameStateMachine& gameStateMachine);
///     };
/// The method must be public (the trait takes its address). A subclass with a method of its own overrides
/// InjectFrom and calls the base's first.
template <class Self> class Injectable : public IInjectable {
protected:
    void InjectFrom(Container& container) override {
        constexpr auto method = InjectMethod<Self>::Get();
        static_assert(!std::is_null_pointer_v<decltype(method)>,
                      "an Injectable type needs one (non-overloaded) Construct or Constructor method, or an "
                      "InjectMethod specialisation");
        container.Invoke(static_cast<Self&>(*this), method);
    }
};

} // namespace engine::di
