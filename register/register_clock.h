#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "register/saved_quote.h"

namespace bagquote {

// The register's times as texts. Local means the time zone of the program (TZ).

// Now, to the second.
RegisterTime registerNow();

// "2026-03-01T06:05:04Z": UTC, as JSON and CSV write it.
std::string utcTimeText(RegisterTime time);
// "2026-03-01 14:05": local, as a table shows it; "2026-03-01 14:05:04" with seconds.
std::string localTimeText(RegisterTime time, bool seconds = false);
// "2026-03-01": the local day of a time.
std::string localDateOf(RegisterTime time);

// The first second of a local day (YYYY-MM-DD), or none when the text is no day of the calendar.
std::optional<RegisterTime> startOfLocalDay(std::string_view date);

}  // namespace bagquote
