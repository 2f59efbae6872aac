#pragma once
#include "engine/platform/UtcClock.h"

#include <string>
#include <string_view>

namespace engine::platform {

/// Date and time text in English (the game's one culture), from UTC time points.
class DateFormat {
public:
    /// "January" ... "December" for 1..12; empty for any other number.
    static std::string_view MonthName(int month);
    /// "Jan" ... "Dec" for 1..12; empty for any other number.
    static std::string_view ShortMonthName(int month);

    /// Formats a UTC time with a pattern of these fields: yyyy (four-digit year), yy, MMMM (month name),
    /// MMM (short month name), MM, M, dd, d, HH (24-hour), H, mm, m, ss, s. Two-letter fields are
    /// zero-padded. Text in single quotes, a character after a backslash, and every other character are
    /// copied as they stand. Example: "HH:mm dd MMMM, yyyy" gives "07:05 03 March, 2026".
    static std::string Format(UtcClock::TimePoint utc, std::string_view pattern);
};

} // namespace engine::platform
