#include "Code/UI/Components/OpenWindowButton.h"

namespace Tamblor::Code::UI::Components {

void OpenWindowButton::OnCreated() {
    _button = GetComponent<engine::ui::Button>();
    if (engine::ui::Button* button = _button.Get()) button->OnClick.Subscribe(this, &OpenWindowButton::Open);
}

void OpenWindowButton::OnDestroyed() {
    if (engine::ui::Button* button = _button.Get()) button->OnClick.Unsubscribe(this, &OpenWindowButton::Open);
}

void OpenWindowButton::Open() {
    if (_uiFactory) _uiFactory->CreateWindow(_windowID);
}

} // namespace Tamblor::Code::UI::Components
