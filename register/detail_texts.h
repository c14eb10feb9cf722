#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bagquote {

// The texts a person writes beside a saved quote: whom it is for, how to reach them, a note, and
// the reason given with a change of status.
enum class DetailText {
    customer,
    contact,
    note,
    reason,
};

struct DetailTextRow {
    DetailText text;
    // As the command line's option (without "--") and the JSON member name it.
    std::string_view name;
    // As the window captions it.
    std::string_view caption;
    // The most characters (code points) the register keeps.
    std::size_t maxCharacters;
};

inline constexpr std::array kDetailTextRows{
    DetailTextRow{DetailText::customer, "customer", "客户", 200},
    DetailTextRow{DetailText::contact, "contact", "联系人", 200},
    DetailTextRow{DetailText::note, "note", "备注", 2000},
    DetailTextRow{DetailText::reason, "reason", "原因", 500},
};

constexpr const DetailTextRow& detailTextRow(DetailText text) {
    return kDetailTextRows[static_cast<std::size_t>(text)];
}

// Whom a quote is for, as a person wrote it.
struct CustomerDetails {
    std::string customer;
    std::string contact;
    std::string note;
    bool operator==(const CustomerDetails&) const = default;
};

// Why the register refuses a text, naming it and where the fault is; none when it takes it. It
// takes UTF-8 up to the row's length, any character but the control characters (C0, DEL, C1)
// and the line and paragraph separators, which would break a line of a list or a table.
std::optional<std::string> detailTextFault(DetailText which, std::string_view text);

// The first refused text of the three, with its fault.
std::optional<std::string> customerDetailsFault(const CustomerDetails& details);

// Why the register refuses a form's text (named by `name`): texts are kept exactly, so a byte
// that is not UTF-8, or a NUL, which no database text can hold, is refused.
std::optional<std::string> formTextFault(std::string_view name, std::string_view text);

// The key a customer is searched by: the name with ASCII letters in lower case, so that
// "acme" finds "ACME Bags".
std::string customerSearchKey(std::string_view name);

}  // namespace bagquote
