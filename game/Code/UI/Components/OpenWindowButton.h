/*
 * Declares a component that asks for one chosen window when the button on its node is clicked.
 * Open is the click listener, added in OnCreated and removed in OnDestroyed. The factory comes
 * from Construct.
 */
#pragma once
#include "Code/Infrastructure/Data/WindowID.h"
#include "Code/Infrastructure/Services/UIFactory/IUIFactory.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/di/Injectable.h"
#include "engine/ui/Button.h"

namespace Tamblor::Code::UI::Components {

/// A button that opens a window.
class OpenWindowButton : public engine::Component, public engine::di::Injectable<OpenWindowButton> {
public:
    void Construct(Infrastructure::Services::UIFactory::IUIFactory& uiFactory) { _uiFactory = &uiFactory; }
    // The id is read at each click, so it can change after creation without subscribing again.
    void SetWindowID(Infrastructure::Data::WindowID windowID) { _windowID = windowID; }

    /// Content fields: "_windowID" (a WindowID member name).
    static void DescribeFields(engine::assets::ComponentType<OpenWindowButton>& type);

    void OnCreated() override;
    void OnDestroyed() override;
    void Open();

private:
    Infrastructure::Data::WindowID _windowID = Infrastructure::Data::WindowID::UiRoot;
    engine::Handle<engine::ui::Button> _button;
    // Borrowed, not owned; while it is null, Open does nothing.
    Infrastructure::Services::UIFactory::IUIFactory* _uiFactory = nullptr;
};

} // namespace Tamblor::Code::UI::Components
