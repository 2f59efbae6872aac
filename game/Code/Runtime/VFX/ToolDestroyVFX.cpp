/*
 * Listens for the kill event of the killable component on its own node and answers by
 * instantiating one template in that node's scene. The subscription is made on the first frame and
 * dropped on destruction, each time through a handle that is checked first, so a node without that
 * component simply never gets an effect.
 */
#include "Code/Runtime/VFX/ToolDestroyVFX.h"

#include "Code/Runtime/Components/KillableObjectComponent.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateInstantiator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Runtime::VFX {

void ToolDestroyVFX::DescribeFields(engine::assets::ComponentType<ToolDestroyVFX>& type) {
    type.Field("_vfxTemplates", &ToolDestroyVFX::_vfxTemplates);
}

void ToolDestroyVFX::OnFirstFrame() {
    _killableComponent = GetComponent<Components::KillableObjectComponent>();
    if (auto* killable = _killableComponent.Get())
        killable->OnObjectKilled.Subscribe(this, &ToolDestroyVFX::DestroyObject);
}

void ToolDestroyVFX::OnDestroyed() {
    if (auto* killable = _killableComponent.Get())
        killable->OnObjectKilled.Unsubscribe(this, &ToolDestroyVFX::DestroyObject);
}

void ToolDestroyVFX::DestroyObject(Infrastructure::Data::DeathReason /*deathReason*/) {
    if (_vfxTemplates.empty()) {
        engine::Log::Warning("{}: ToolDestroyVFX has no _vfxTemplates; the tool breaks without an effect",
                             GetNode().Path());
        return;
    }
    // The index must stay below count, so Range has to leave its upper bound out: three templates
    // give 0, 1 or 2.
    const int count = static_cast<int>(_vfxTemplates.size());
    const engine::assets::TemplatePtr& chosen =
        _vfxTemplates[static_cast<size_t>(GetWorld().GetRandom().Range(0, count))];
    // An empty entry can be drawn too; that kill then shows nothing, as no other template is
    // tried.
    if (!chosen) return;
    engine::assets::InstantiateOptions options;
    options.scene = GetNode().GetScene();
    options.position = GetNode().Position();
    options.rotation = 0.0f;
    engine::assets::TemplateInstantiator::Instantiate(GetWorld(), *chosen, options);
}

} // namespace Tamblor::Code::Runtime::VFX
