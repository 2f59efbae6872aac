#pragma once
#include "Code/Infrastructure/Data/DeathReason.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <vector>

namespace engine::assets {
template <class T> class ComponentType;
}
namespace Tamblor::Code::Runtime::Components {
class KillableObjectComponent;
}

namespace Tamblor::Code::Runtime::VFX {

/// Leaves a break effect where its tool dies: one of its effect templates, picked at random, at the
/// tool's position with no rotation. The effect removes itself.
class ToolDestroyVFX final : public engine::Component {
public:
    void DestroyObject(Infrastructure::Data::DeathReason deathReason);
    void SetVfxTemplates(std::vector<engine::assets::TemplatePtr> templates) { _vfxTemplates = std::move(templates); }

    static void DescribeFields(engine::assets::ComponentType<ToolDestroyVFX>& type);

protected:
    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    std::vector<engine::assets::TemplatePtr> _vfxTemplates;
    engine::Handle<Components::KillableObjectComponent> _killableComponent;
};

} // namespace Tamblor::Code::Runtime::VFX
