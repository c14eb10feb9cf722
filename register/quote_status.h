#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bagquote {

// Where a saved quote stands. "Expired" is none of them: a draft or sent quote past its
// valid-until date shows it, and nothing stores it.
enum class QuoteStatus {
    draft,
    sent,
    won,
    lost,
    cancelled,
};

struct QuoteStatusRow {
    QuoteStatus status;
    // As the command line takes and prints it, and as the register stores it.
    std::string_view word;
    // As the window shows it.
    std::string_view caption;
    // Whether the customer may still take it up: a quote the new book may change.
    bool open;
};

inline constexpr std::array kQuoteStatusRows{
    QuoteStatusRow{QuoteStatus::draft, "draft", "草稿", true},
    QuoteStatusRow{QuoteStatus::sent, "sent", "已发送", true},
    QuoteStatusRow{QuoteStatus::won, "won", "成交", false},
    QuoteStatusRow{QuoteStatus::lost, "lost", "未成交", false},
    QuoteStatusRow{QuoteStatus::cancelled, "cancelled", "已取消", false},
};

// What an open quote past its valid-until date shows instead of its status.
inline constexpr std::string_view kExpiredWord = "expired";
inline constexpr std::string_view kExpiredCaption = "已过期";

constexpr const QuoteStatusRow& statusRow(QuoteStatus status) {
    return kQuoteStatusRows[static_cast<std::size_t>(status)];
}

// The status a word names, exactly as the table spells it.
std::optional<QuoteStatus> statusNamed(std::string_view word);

// "draft, sent, won, lost or cancelled", for messages and help.
std::string statusWords();

namespace quote_status_checks {
constexpr bool rowsFollowTheirStatuses() {
    for (std::size_t index = 0; index < kQuoteStatusRows.size(); ++index) {
        if (kQuoteStatusRows[index].status != static_cast<QuoteStatus>(index)) return false;
    }
    return kQuoteStatusRows.size() == static_cast<std::size_t>(QuoteStatus::cancelled) + 1;
}
}  // namespace quote_status_checks
static_assert(quote_status_checks::rowsFollowTheirStatuses(), "one row per status, in order");

}  // namespace bagquote
