#pragma once
#include "Code/Infrastructure/Data/WindowID.h"

#include "engine/core/Node.h"

namespace engine::assets {
class ObjectTemplate;
}

namespace Tamblor::Code::Infrastructure::Services::UIFactory {

/// Makes the persistent UI root and the windows under it.
class IUIFactory {
public:
    virtual ~IUIFactory() = default;
    /// Replaces the UI root (destroying the old one with its windows) by a fresh one from its template.
    virtual void CreateUiRoot() = 0;
    /// A new window as the UI root's last child; nullptr when the window has no template.
    virtual engine::Node* CreateWindow(Data::WindowID windowID) = 0;
    /// A new top-level node from the template, not under the UI root; its creator destroys it.
    virtual engine::Node* CreateWindowWithoutParent(const engine::assets::ObjectTemplate& windowTemplate) = 0;
    /// Destroys every current window at the end of the frame; the root stays.
    virtual void ClearUIRoot() = 0;
    /// nullptr before CreateUiRoot.
    virtual engine::Node* GetUIRoot() const = 0;

    /// The component of type T on a new window; nullptr when there is no window or no such component.
    template <class T> T* CreateWindow(Data::WindowID windowID) {
        engine::Node* node = CreateWindow(windowID);
        return node ? node->GetComponent<T>() : nullptr;
    }
};

} // namespace Tamblor::Code::Infrastructure::Services::UIFactory
