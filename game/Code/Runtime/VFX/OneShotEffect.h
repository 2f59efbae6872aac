#pragma once
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine::assets {
template <class T> class ComponentType;
}
namespace engine::animation {
class Animator;
}

namespace Tamblor::Code::Runtime::VFX {

/// An effect that removes itself once its animation has played through once, or after its longest
/// life (so an effect whose animation cannot play still goes).
class OneShotEffect final : public engine::Component {
public:
    static void DescribeFields(engine::assets::ComponentType<OneShotEffect>& type);

protected:
    void OnCreated() override;
    void OnFrame() override;

private:
    float _maxLifetime = 2.0f;
    float _age = 0;
    engine::Handle<engine::animation::Animator> _animator;
};

} // namespace Tamblor::Code::Runtime::VFX
