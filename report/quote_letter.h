#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/form/quote_form.h"
#include "engine/prices/price_book.h"
#include "report/cheaper_order.h"
#include "report/letter_texts.h"

namespace bagquote {

// The factory's contact details as a letter shows them: build-time settings that each front end
// fills from its generated header.
struct LetterContacts {
    std::string_view inquiryChatNumber;
    std::string_view phoneNumber1;
    std::string_view phoneNumber2;
    std::string_view homePageUrl;
};

// What a letter is asked for: its language, its date (YYYY-MM-DD, so that a letter can be made
// again as it was), a currency of the book to show beside the yuan, or none, and its reference:
// the quote register's number of a saved quote, or none for one made from the order itself.
struct LetterSettings {
    LetterLanguage language = LetterLanguage::chinese;
    std::string date;
    std::optional<std::string> currency;
    LetterContacts contacts;
    std::optional<std::string> reference;
};

// A caption and its value, one row of a letter's table.
struct LetterRow {
    std::string caption;
    std::string value;
};

// One quantity of the price-break table, in yuan and, where asked, in the other currency.
struct LetterBreak {
    std::uint64_t quantity = 0;
    std::string unitPrice;
    std::string total;
    std::string convertedUnitPrice;
    std::string convertedTotal;
    bool entered = false;
};

// Everything a quote letter says, in its language, ready for a writer.
struct QuoteLetter {
    const LetterTexts* texts = nullptr;
    std::string contactLine;
    std::string date;
    std::string reference;
    std::string validUntil;
    std::string priceBookVersion;
    std::vector<LetterRow> order;  // the form as entered
    std::string unitPrice;         // "0.96 元/个", with the other currency where asked
    std::string orderTotal;        // empty when the quantity is not a whole number of bags
    std::vector<std::string> breakColumns;
    std::vector<LetterBreak> breaks;
    std::string currency;  // empty: yuan only
    std::string rateLine;  // the rate and its date, under the table
    std::string cheaperOrderLine;
    std::string reportText;              // Chinese: the report as the box shows it, LF line ends
    std::vector<LetterRow> cuttingPlan;  // English: the cutting plan in words
};

struct LetterMaking {
    std::optional<QuoteLetter> letter;
    std::string error;  // why there is none: a currency the book lacks, a date that is none
};

// The headings of a price-break table's yuan columns in the texts' language, each with its unit:
// "单价(元/个)" and "合计(元)".
struct YuanBreakHeadings {
    std::string unitPrice;
    std::string orderTotal;
};
YuanBreakHeadings yuanBreakHeadings(const LetterTexts& texts);

// The letter for the form as entered, quoted with the book, with price breaks at these
// quantities (on copies of the form, as bagquote-cli --breaks quotes them).
LetterMaking makeQuoteLetter(const QuoteForm& asEntered, const PriceBook& book,
                             std::span<const std::uint64_t> breakQuantities,
                             const LetterSettings& settings);

}  // namespace bagquote
