#pragma once
#include "Code/Infrastructure/Data/EnumText.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Data {

/// Keys of the window templates in the static data's window table.
enum class WindowID : int32_t {
    UiRoot = 0, // the canvas every other window is created under
    MainMenu = 1,
    Settings = 2,
    Win = 3,
    Lose = 4,
    SelectLevel = 5,
    About = 6,
    Comics = 7,
    Pause = 8,
    Tutorial = 9, // loading-screen tutorial cards come from the tutorial table instead
    FinalComics = 10,
    PurchaseNails = 11,
    PurchasePullers = 12,
};

template <> struct EnumText<WindowID> {
    static constexpr std::array<std::string_view, 13> NAMES = {
        "UiRoot", "MainMenu", "Settings", "Win",         "Lose",          "SelectLevel",     "About",
        "Comics", "Pause",    "Tutorial", "FinalComics", "PurchaseNails", "PurchasePullers",
    };
};

} // namespace Tamblor::Code::Infrastructure::Data
