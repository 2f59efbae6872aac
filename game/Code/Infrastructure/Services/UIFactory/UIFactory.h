#pragma once
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Handle.h"
#include "engine/di/Inject.h"

namespace engine::assets {
class TemplateLibrary;
}

namespace Tamblor::Code::Infrastructure::Services {
namespace StaticData {
class IStaticDataService;
}
namespace InjectingFactory {
class IInjectingFactory;
}
} // namespace Tamblor::Code::Infrastructure::Services

namespace Tamblor::Code::Infrastructure::Services::UIFactory {

/// Windows from the static data's window table. A window config names its template by path; the
/// template library reads it. Windows go under the UI root, which lives in the persistent scene.
class UIFactory final : public IUIFactory {
public:
    using Inject = engine::di::Inject<StaticData::IStaticDataService&, InjectingFactory::IInjectingFactory&,
                                      engine::assets::TemplateLibrary&>;
    UIFactory(StaticData::IStaticDataService& staticDataService, InjectingFactory::IInjectingFactory& injectingFactory,
              engine::assets::TemplateLibrary& templates)
        : _staticDataService(staticDataService), _injectingFactory(injectingFactory), _templates(templates) {}

    void CreateUiRoot() override;
    engine::Node* CreateWindow(Data::WindowID windowID) override;
    engine::Node* CreateWindowWithoutParent(const engine::assets::ObjectTemplate& windowTemplate) override;
    void ClearUIRoot() override;
    engine::Node* GetUIRoot() const override { return _uiRoot.Get(); }
    using IUIFactory::CreateWindow;

private:
    /// The window's template, or nullptr after logging which window has none.
    engine::assets::TemplatePtr WindowTemplate(Data::WindowID windowID);

    StaticData::IStaticDataService& _staticDataService;
    InjectingFactory::IInjectingFactory& _injectingFactory;
    engine::assets::TemplateLibrary& _templates;
    engine::Handle<engine::Node> _uiRoot;
};

} // namespace Tamblor::Code::Infrastructure::Services::UIFactory
