#pragma once
#include "Code/Infrastructure/Data/EnumText.h"

#include <cstdint>

namespace Tamblor::Code::Infrastructure::Data {

/// Tutorial steps as reported to analytics (by name).
enum class TutorialState : int32_t {
    Started = 0,
    Step1 = 1,
    Step2 = 2,
    Step3 = 3,
    Finished = 4,
};

template <> struct EnumText<TutorialState> {
    static constexpr std::array<std::string_view, 5> NAMES = {"Started", "Step1", "Step2", "Step3", "Finished"};
};

} // namespace Tamblor::Code::Infrastructure::Data
