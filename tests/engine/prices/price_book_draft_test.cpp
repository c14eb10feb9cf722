// A book edited value by value: each text checked as the reader checks it, the faults of the
// whole book at their keys, and lists whose items come and go.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_draft.h"
#include "engine/prices/price_book_reader.h"

namespace bagquote {
namespace {

// The built-in book's text with one piece replaced, read.
PriceBook builtInWith(const std::string& piece, const std::string& replacement) {
    // Only the first occurrence of piece is replaced; if it is absent, find gives npos and replace
    // throws.
    std::string text(builtInPriceBookText());
    text.replace(text.find(piece), piece.size(), replacement);
    PriceBookReading reading = readPriceBook(text);
    EXPECT_TRUE(reading.book) << reading.error;
    // A text that fails to read yields an empty book, so the caller's comparison fails instead of
    // reading an empty optional.
    return reading.book.value_or(PriceBook{});
}

// A new draft holds each key's text as the writer writes it, gives "" for an item past a list's
// end, and rebuilds the same book with no faults.
TEST(PriceBookDraftTest, StartsWithTheTextsABookIsWrittenWith) {
    const PriceBookDraft draft(builtInPriceBook());
    EXPECT_EQ(draft.text("printTiers[2].rate"), "0.095");
    EXPECT_EQ(draft.text("rolls.lengthInCm"), "40000");
    EXPECT_EQ(draft.text("laminated.clothPriceText"), "11.1");
    EXPECT_EQ(draft.text("version"), "2013-V6.5版--8月08日更新");
    EXPECT_EQ(draft.text("printTiers[10].rate"), "");
    EXPECT_EQ(draft.paths().front(), "version");
    EXPECT_EQ(draft.paths().back(), "letter.validDays");
    EXPECT_TRUE(draft.faults().empty());
    EXPECT_EQ(draft.book(), builtInPriceBook());
}

// A key's path, the text typed there, and the fault setText must return, empty when the text is
// accepted.
struct TypedCase {
    const char* path;
    std::string text;
    const char* fault;
};

void PrintTo(const TypedCase& typed, std::ostream* out) {
    *out << typed.path << " typed as \"" << typed.text << "\"";
}

class TypedValueTest : public testing::TestWithParam<TypedCase> {};

// Each case starts from a fresh built-in draft, so the typed value is the only fault it can have.
TEST_P(TypedValueTest, IsCheckedAsTheReaderChecksIt) {
    PriceBookDraft draft(builtInPriceBook());
    const TypedCase& typed = GetParam();
    EXPECT_EQ(draft.setText(typed.path, typed.text), typed.fault);
    // Kept as typed, right or wrong; a key the book lacks holds nothing.
    const bool known = std::string(typed.fault) != "is not a key of a price book";
    EXPECT_EQ(draft.text(typed.path), known ? typed.text : "");
    const std::vector<BookFault> faults = draft.faults();
    if (!known) {
        EXPECT_TRUE(faults.empty());
    } else if (std::string(typed.fault).empty()) {
        EXPECT_TRUE(faults.empty());
        EXPECT_TRUE(draft.book());
    } else {
        ASSERT_EQ(faults.size(), 1U);
        EXPECT_EQ(faults[0].path, typed.path);
        EXPECT_EQ(faults[0].what, typed.fault);
        EXPECT_FALSE(draft.book());
    }
}

// The draft checks more strictly than textToReal: ".1", "0,1" and an empty text are refused,
// "-0.0" counts as negative, and an overflow such as 1e400 is not a number, while blanks around "
// 1e-1 " are allowed. An impossible day and a 65-character version are refused too.
INSTANTIATE_TEST_SUITE_P(
    PriceBookDraftTest, TypedValueTest,
    testing::Values(
        TypedCase{"printTiers[2].rate", "0.195", ""}, TypedCase{"printTiers[2].rate", " 1e-1 ", ""},
        TypedCase{"printTiers[2].rate", "-0.1", "must not be negative"},
        TypedCase{"printTiers[2].rate", "-0.0", "must not be negative"},
        TypedCase{"printTiers[2].rate", "", "must be a number such as 12 or 0.095"},
        TypedCase{"printTiers[2].rate", "0,1", "must be a number such as 12 or 0.095"},
        TypedCase{"printTiers[2].rate", ".1", "must be a number such as 12 or 0.095"},
        TypedCase{"printTiers[2].rate", "1e400", "must be a number such as 12 or 0.095"},
        TypedCase{"rolls.lengthInCm", "0", "must be above 0"},
        TypedCase{"letter.validDays", "30.5", "must be a whole number of days, at most 3660"},
        TypedCase{"date", "2024-02-30", "must be a day as YYYY-MM-DD"},
        TypedCase{"version", std::string(65, 'v'), "must be at most 64 characters"},
        TypedCase{"laminated.clothPriceText", "11.1元",
                  "must be a number of digits with at most one point"},
        TypedCase{"fixedCharges.chargeC", "1", "is not a key of a price book"}));

// Faults of single values come before breaks in the tier chain, and book() stays empty until both
// are mended.
TEST(PriceBookDraftTest, NamesEveryFaultAtItsKeyAndGivesTheBookOnceMended) {
    PriceBookDraft draft(builtInPriceBook());
    EXPECT_EQ(draft.setText("printTiers[4].from", "5500"), "");
    EXPECT_EQ(draft.setText("printTiers[2].rate", "x"), "must be a number such as 12 or 0.095");
    EXPECT_EQ(
        draft.faults(),
        (std::vector<BookFault>{
            {"printTiers[2].rate", "must be a number such as 12 or 0.095"},
            {"printTiers[4].from", "must equal printTiers[3].below: the tiers leave a gap"}}));
    EXPECT_FALSE(draft.book());
    // The faulty text is kept as typed, to be mended.
    EXPECT_EQ(draft.text("printTiers[2].rate"), "x");

    EXPECT_EQ(draft.setText("printTiers[4].from", "5000"), "");
    EXPECT_EQ(draft.setText("printTiers[2].rate", "0.195"), "");
    EXPECT_TRUE(draft.faults().empty());
    // Mending restores the tier's from, so the book differs from the built-in one only in the new
    // rate.
    EXPECT_EQ(draft.book(), builtInWith("\"rate\": 0.095", "\"rate\": 0.195"));
}

// The new tier starts at 15000, where the last one ends, so the chain stays unbroken.
TEST(PriceBookDraftTest, TiersAreAddedAfterTheLastAndRemovedAnywhere) {
    PriceBookDraft draft(builtInPriceBook());
    draft.addItem("printTiers");
    EXPECT_EQ(draft.itemCount("printTiers"), 11U);
    EXPECT_EQ(draft.text("printTiers[10].from"), "15000");
    EXPECT_EQ(draft.text("printTiers[10].below"), "20000");
    EXPECT_EQ(draft.text("printTiers[10].rate"), "0.06");
    EXPECT_TRUE(draft.faults().empty());

    // A faulty text moves up with its tier when one before it goes.
    draft.setText("printTiers[5].rate", "cheap");
    // Items after tier 3 move down one place with their texts, the faulty one included. The old
    // tier 4 now follows tier 2 but starts where the removed tier ended, so a gap appears at
    // printTiers[3].from.
    draft.removeItem("printTiers", 3);
    EXPECT_EQ(draft.itemCount("printTiers"), 10U);
    EXPECT_EQ(draft.text("printTiers[3].rate"), "0.085");
    EXPECT_EQ(draft.text("printTiers[4].rate"), "cheap");
    // The list now holds ten tiers, so index 10 is past its end.
    EXPECT_EQ(draft.text("printTiers[10].rate"), "");
    EXPECT_EQ(
        draft.faults(),
        (std::vector<BookFault>{
            {"printTiers[4].rate", "must be a number such as 12 or 0.095"},
            {"printTiers[3].from", "must equal printTiers[2].below: the tiers leave a gap"}}));
}

// A new rate starts with empty texts, so each of its three keys is a fault until filled; removing
// it again gives back the built-in book, which has no rates.
TEST(PriceBookDraftTest, AnExchangeRateIsAddedEmptyAndFilledIn) {
    PriceBookDraft draft(builtInPriceBook());
    draft.addItem("exchangeRates");
    std::vector<std::string> faulty;
    for (const BookFault& fault : draft.faults()) faulty.push_back(fault.path);
    EXPECT_EQ(faulty,
              (std::vector<std::string>{"exchangeRates[0].currency", "exchangeRates[0].perYuan",
                                        "exchangeRates[0].date"}));
    draft.setText("exchangeRates[0].currency", "USD");
    draft.setText("exchangeRates[0].perYuan", "0.1382");
    draft.setText("exchangeRates[0].date", "2024-05-06");
    ASSERT_TRUE(draft.book());
    EXPECT_EQ(draft.book()->exchangeRates,
              (std::vector<PriceBook::ExchangeRate>{{"USD", 0.1382, "2024-05-06"}}));
    draft.removeItem("exchangeRates", 0);
    EXPECT_EQ(draft.book(), builtInPriceBook());
}

}  // namespace
}  // namespace bagquote
