/*
 * Connects a button's click to the UI factory, which is asked for the window held in _windowID.
 */
#include "Code/UI/Components/OpenWindowButton.h"

namespace Tamblor::Code::UI::Components {

void OpenWindowButton::DescribeFields(engine::assets::ComponentType<OpenWindowButton>& type) {
    using Infrastructure::Data::WindowID;
    std::vector<std::pair<std::string, WindowID>> names;
    // Each index is cast to a WindowID, so the enum's values have to run from 0 without gaps for
    // the names to match.
    for (size_t i = 0; i < Infrastructure::Data::MemberCount<WindowID>(); ++i)
        names.emplace_back(Infrastructure::Data::ToText(WindowID(i)), WindowID(i));
    type.Field("_windowID", &OpenWindowButton::_windowID, std::move(names));
}

void OpenWindowButton::OnCreated() {
    _button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = _button.Get()) button->OnClick.Subscribe(this, &OpenWindowButton::Open);
}

void OpenWindowButton::OnDestroyed() {
    // Must name the same object and method as the Subscribe call in OnCreated.
    if (engine::ui::Button* button = _button.Get()) button->OnClick.Unsubscribe(this, &OpenWindowButton::Open);
}

void OpenWindowButton::Open() {
    if (_uiFactory) _uiFactory->CreateWindow(_windowID);
}

} // namespace Tamblor::Code::UI::Components
