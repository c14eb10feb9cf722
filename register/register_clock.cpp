/*
 * Turns RegisterTime values into texts with strftime, in UTC or in the program's local zone, and
 * turns a local calendar day back into a time with mktime.
 */
#include "register/register_clock.h"

#include <ctime>

#include "report/letter_reference.h"

namespace bagquote {
namespace {

std::string formatted(RegisterTime time, const char* format, bool local) {
    const std::time_t seconds = static_cast<std::time_t>(time.time_since_epoch().count());
    std::tm parts{};
    if (local) {
        localtime_r(&seconds, &parts);
    } else {
        gmtime_r(&seconds, &parts);
    }
    char text[40];
    // strftime returns 0 when the text does not fit in 40 bytes, and then the text is empty; the
    // formats used here write at most 20 characters.
    return std::strftime(text, sizeof text, format, &parts) > 0 ? text : "";
}

int digitsValue(std::string_view digits) {
    int value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

}  // namespace

RegisterTime registerNow() {
    // Floored to whole seconds so a time read back from the register compares equal to the time
    // saved.
    return std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
}

std::string utcTimeText(RegisterTime time) { return formatted(time, "%Y-%m-%dT%H:%M:%SZ", false); }

std::string localTimeText(RegisterTime time, bool seconds) {
    return formatted(time, seconds ? "%Y-%m-%d %H:%M:%S" : "%Y-%m-%d %H:%M", true);
}

std::string localDateOf(RegisterTime time) { return formatted(time, "%Y-%m-%d", true); }

std::optional<RegisterTime> startOfLocalDay(std::string_view date) {
    // dateAfterDays checks the text is a day of the calendar.
    if (!dateAfterDays(date, 0)) return std::nullopt;
    std::tm parts{};
    // The fixed offsets are sound only after the check above: "2026-03-01" gives tm_year 126,
    // tm_mon 2 and tm_mday 1.
    parts.tm_year = digitsValue(date.substr(0, 4)) - 1900;
    parts.tm_mon = digitsValue(date.substr(5, 2)) - 1;
    parts.tm_mday = digitsValue(date.substr(8, 2));
    parts.tm_isdst = -1;  // whatever holds at that midnight
    const std::time_t seconds = std::mktime(&parts);
    return RegisterTime{std::chrono::seconds{seconds}};
}

}  // namespace bagquote
