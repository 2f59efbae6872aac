/*
 * Builds the UI root and its windows from templates named in the static data, so that data has to
 * be loaded first. CreateUiRoot must succeed before CreateWindow can place anything, while
 * parentless windows need no root. Instances are made through the injecting factory, and the root
 * is held by a handle.
 */
#include "Code/Infrastructure/Services/UIFactory/UIFactory.h"

#include "Code/Infrastructure/Services/InjectingFactory/IInjectingFactory.h"
#include "Code/Infrastructure/Services/StaticData/IStaticDataService.h"

#include "engine/assets/TemplateLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace Tamblor::Code::Infrastructure::Services::UIFactory {

using Data::WindowID;

engine::assets::TemplatePtr UIFactory::WindowTemplate(WindowID windowID) {
    const Infrastructure::StaticData::WindowConfig* config = _staticDataService.GetWindow(windowID);
    // A missing table entry and an entry with an empty template path are treated alike.
    if (!config || config->Window.empty()) {
        engine::Log::Error("UIFactory: no window template for WindowID {} in the static data's _windows",
                           Data::ToText(windowID));
        return nullptr;
    }
    return _templates.Get(config->Window); // logs why when it cannot
}

void UIFactory::CreateUiRoot() {
    if (engine::Node* old = _uiRoot.Get()) old->GetWorld().Destroy(old);
    // Reset before the template lookup, so that an early return below leaves no root instead of
    // one already marked for destruction.
    _uiRoot.Reset();
    engine::assets::TemplatePtr rootTemplate = WindowTemplate(WindowID::UiRoot);
    if (!rootTemplate) return;
    engine::Node* root = _injectingFactory.Instantiate(*rootTemplate);
    if (!root) return;
    root->SetParent(nullptr);
    // The root outlives every scene load.
    root->GetWorld().MarkPersistent(*root);
    _uiRoot = root;
}

engine::Node* UIFactory::CreateWindow(WindowID windowID) {
    engine::Node* root = _uiRoot.Get();
    // The handle can still resolve to a root that is being destroyed; a window put under it would
    // go down with it.
    if (!root || root->IsDestroying()) {
        engine::Log::Error("UIFactory: window {} asked for before the UI root exists", Data::ToText(windowID));
        return nullptr;
    }
    engine::assets::TemplatePtr windowTemplate = WindowTemplate(windowID);
    return windowTemplate ? _injectingFactory.Instantiate(*windowTemplate, root) : nullptr;
}

engine::Node* UIFactory::CreateWindowWithoutParent(const engine::assets::ObjectTemplate& windowTemplate) {
    engine::Node* window = _injectingFactory.Instantiate(windowTemplate);
    // Such a window (a tutorial card over the loading screen) outlives the scene it was made in.
    if (window) window->GetWorld().MarkPersistent(*window);
    return window;
}

void UIFactory::ClearUIRoot() {
    engine::Node* root = _uiRoot.Get();
    if (!root) return;
    // The loop relies on Destroy being deferred to the end of the frame: removing children at once
    // would change the list under the iteration. Windows added later in the same frame are not
    // marked.
    for (auto& child : root->Children()) root->GetWorld().Destroy(child.get());
}

} // namespace Tamblor::Code::Infrastructure::Services::UIFactory
