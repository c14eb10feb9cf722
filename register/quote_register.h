#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "register/register_fault.h"
#include "register/register_location.h"
#include "register/saved_quote.h"

namespace bagquote {

class RegisterStore;

// How long a register held by another program is waited for before giving up.
inline constexpr std::chrono::milliseconds kDefaultBusyTimeout{5000};

// A quote to be saved as the next revision of a number.
struct Revision {
    std::string revises;  // the number of the quote it revises, any revision of it
    QuoteToSave quote;
};

// The quote register: every quote saved, numbered and found again, in a SQLite file or a
// PostgreSQL database. Nothing is opened until it is first used; a SQLite register is made by
// the first save. Every change is one transaction, durable when it returns: a fault leaves the
// register as it was, and its message names the register and the cause (never a password).
class QuoteRegister {
public:
    explicit QuoteRegister(const RegisterLocation& location,
                           std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);
    ~QuoteRegister();
    QuoteRegister(const QuoteRegister&) = delete;
    QuoteRegister& operator=(const QuoteRegister&) = delete;

    // The register as messages name it: the file's path, or the URL without its password.
    const std::string& name() const { return name_; }

    // Saves a new quote as a draft, saved at `now`, under the next number of the local year:
    // the number, never given before however many programs save at once.
    Outcome<std::string> save(const QuoteToSave& quote, RegisterTime now);
    // Saves each quote as the next revision of its number ("-r2", "-r3", ...), linked to the
    // quote it revises, all in one transaction: the new numbers, in order.
    Outcome<std::vector<std::string>> saveRevisions(std::span<const Revision> revisions,
                                                    RegisterTime now);
    // A quote whole, by its number.
    Outcome<SavedQuote> find(std::string_view number);
    // A page of the quotes the filter finds.
    Outcome<std::vector<QuoteRecord>> list(const QuoteFilter& filter, const ListPage& page);
    // How many quotes the filter finds.
    Outcome<std::uint64_t> count(const QuoteFilter& filter);
    // Sets a quote's status with an optional reason, kept in its history with the time.
    Result changeStatus(std::string_view number, QuoteStatus status, std::string_view reason,
                        RegisterTime now);

private:
    std::string name_;
    std::unique_ptr<RegisterStore> store_;
};

// The ways in which a quote to save is refused before the register is touched: a customer,
// contact or note it does not take, or a form text it could not keep exactly.
std::optional<RegisterFault> quoteToSaveFault(const QuoteToSave& quote);

}  // namespace bagquote
