#pragma once
#include "Code/Windows/WindowBase.h"

namespace Tamblor::Code::UI::Windows::MainMenu::Tutorial {

/// A loading-screen tutorial card: a plain window, shown over the loading screen and removed by the
/// scene loader before the screen fades out.
class TutorialWindow : public Code::Windows::WindowBase {};

} // namespace Tamblor::Code::UI::Windows::MainMenu::Tutorial
