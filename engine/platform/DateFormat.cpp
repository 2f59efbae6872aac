/*
 * Formats a UTC time by splitting it into date and time of day, then walking the pattern in runs
 * of one repeated character. The run's length picks the form: for day 5 of month 3, "dd MMM" gives
 * "05 Mar". Month names are fixed English text, whatever the locale.
 */
#include "engine/platform/DateFormat.h"

#include <array>
#include <cstdio>

namespace engine::platform {
namespace {

constexpr std::array<std::string_view, 12> MONTHS = {"January",   "February", "March",    "April",
                                                     "May",       "June",     "July",     "August",
                                                     "September", "October",  "November", "December"};

// The width is a minimum: 7 at width 2 gives "07", while 123 stays "123".
std::string Padded(long long value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*lld", width, value);
    return buf;
}

} // namespace

// Months outside 1 to 12 give an empty view, which ShortMonthName can still cut without throwing.
std::string_view DateFormat::MonthName(int month) {
    if (month < 1 || month > 12) return {};
    return MONTHS[static_cast<size_t>(month - 1)];
}

std::string_view DateFormat::ShortMonthName(int month) { return MonthName(month).substr(0, 3); }

std::string DateFormat::Format(UtcClock::TimePoint utc, std::string_view pattern) {
    using namespace std::chrono;
    // Rounds down even before the epoch, so the time of day is never negative: one second before
    // it is 23:59:59 of the previous day.
    const auto day = floor<days>(utc);
    const year_month_day ymd{day};
    const auto inDay = floor<seconds>(utc - day);
    const long long year = static_cast<int>(ymd.year());
    const long long month = static_cast<unsigned>(ymd.month());
    const long long dayOfMonth = static_cast<unsigned>(ymd.day());
    const long long hour = duration_cast<hours>(inDay).count();
    const long long minute = duration_cast<minutes>(inDay).count() % 60;
    const long long second = inDay.count() % 60;

    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        const int width = run >= 2 ? 2 : 1;
        switch (c) {
        case 'y':
            // Fewer than four letters give two digits, so 1987 becomes "87".
            out += run >= 4 ? Padded(year, 4) : Padded(year % 100, 2);
            break;
        case 'M':
            if (run >= 4)
                out += MonthName(static_cast<int>(month));
            else if (run == 3)
                out += ShortMonthName(static_cast<int>(month));
            else
                out += Padded(month, width);
            break;
        case 'd':
            out += Padded(dayOfMonth, width);
            break;
        case 'H':
            out += Padded(hour, width);
            break;
        case 'm':
            out += Padded(minute, width);
            break;
        case 's':
            out += Padded(second, width);
            break;
        case '\'': {
            const size_t end = pattern.find('\'', i + 1);
            // Quoted text is copied as it is. A missing closing quote takes the rest of the
            // pattern, and an empty pair adds nothing.
            const size_t stop = end == std::string_view::npos ? pattern.size() : end;
            out.append(pattern.substr(i + 1, stop - i - 1));
            i = stop + 1;
            continue;
        }
        case '\\':
            // The next character loses its meaning, so "\d" prints a d; a backslash at the end
            // prints nothing.
            if (i + 1 < pattern.size()) out.push_back(pattern[i + 1]);
            i += 2;
            continue;
        default:
            out.append(run, c);
            break;
        }
        i += run;
    }
    return out;
}

} // namespace engine::platform
