// The quote letter: whole letters against golden files, and the parts it is made of.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/form/memory_form.h"
#include "engine/prices/built_in_price_book.h"
#include "report/break_quantities.h"
#include "report/letter_chart.h"
#include "report/letter_html.h"
#include "report/letter_reference.h"
#include "report/letter_text.h"
#include "report/letter_texts.h"
#include "report/quote_letter.h"
#include "tests/support/golden_file.h"

namespace bagquote {
namespace {

// The built-in book with two exchange rates, as a factory might add them.
PriceBook bookWithRates() {
    // Copies the built-in book and adds USD and EUR rates, so letters can be priced in either
    // currency.
    PriceBook book = builtInPriceBook();
    book.exchangeRates = {{"USD", 0.1382, "2024-05-06"}, {"EUR", 0.1285, "2024-05-06"}};
    return book;
}

// Everything but the language and currency is fixed, so the golden files stay the same from run to
// run.
LetterSettings settingsFor(LetterLanguage language, std::optional<std::string> currency) {
    return {language,
            "2024-05-06",
            std::move(currency),
            {"10000", "0000-0000000", "00000000000", "http://www.example.com"},
            std::nullopt};
}

// One golden case: the file to compare with, the language and optional currency, and the style and
// quantity entered on the form.
struct GoldenLetter {
    const char* file;
    LetterLanguage language;
    std::optional<std::string> currency;
    std::string_view style;
    const char* quantity;
};

// Names a case by its golden file.
void PrintTo(const GoldenLetter& c, std::ostream* os) { *os << c.file; }

class GoldenLetterTest : public testing::TestWithParam<GoldenLetter> {};

// The worked example (the window's start values) and a flat bag that a larger order makes
// cheaper, with the page's quantities around the one entered.
TEST_P(GoldenLetterTest, MatchesItsGoldenFile) {
    const GoldenLetter& c = GetParam();
    const PriceBook book = bookWithRates();
    MemoryForm form;
    form.setStyleText(c.style);
    form.setText(TextField::quantity, c.quantity);
    // std::stoull needs a whole-number quantity text. The break quantities are built around the
    // entered number.
    const BreakQuantities quantities = breakQuantitiesFor(std::stoull(c.quantity));
    const LetterMaking making =
        makeQuoteLetter(form, book, quantities.quantities, settingsFor(c.language, c.currency));
    // If no letter is made, the maker's error text is shown with the failed assertion.
    ASSERT_TRUE(making.letter) << making.error;
    const std::string file(c.file);
    // The golden file's extension picks the writer: .txt gives the plain-text letter, and anything
    // else gives HTML.
    const std::string written =
        file.ends_with(".txt") ? quoteLetterText(*making.letter) : quoteLetterHtml(*making.letter);
    EXPECT_EQ(written, golden(file));
}

INSTANTIATE_TEST_SUITE_P(Letters, GoldenLetterTest,
                         testing::Values(GoldenLetter{"letter_zh.html", LetterLanguage::chinese,
                                                      std::nullopt, kStyleHandlesWithSides, "2000"},
                                         GoldenLetter{"letter_zh.txt", LetterLanguage::chinese,
                                                      std::nullopt, kStyleHandlesWithSides, "2000"},
                                         GoldenLetter{"letter_en.html", LetterLanguage::english,
                                                      std::nullopt, kStyleHandlesWithSides, "2000"},
                                         GoldenLetter{"letter_en_usd.html", LetterLanguage::english,
                                                      "USD", kStyleHandlesWithSides, "2000"},
                                         GoldenLetter{"letter_en_usd.txt", LetterLanguage::english,
                                                      "USD", kStyleHandlesWithSides, "2000"},
                                         GoldenLetter{"letter_flat_zh.txt", LetterLanguage::chinese,
                                                      std::nullopt, kStyleFlat, "4999"},
                                         GoldenLetter{"letter_flat_en_eur.txt",
                                                      LetterLanguage::english, "EUR", kStyleFlat,
                                                      "4999"}));

TEST(LetterTest, ACurrencyTheBookLacksOrADateThatIsNoDayGivesNoLetter) {
    const PriceBook book = builtInPriceBook();
    const std::vector<std::uint64_t> quantities{1000};
    const MemoryForm form;
    // The built-in book has no exchange rates, so asking for USD fails with a message naming the
    // code.
    const LetterMaking noRate = makeQuoteLetter(
        form, book, quantities, settingsFor(LetterLanguage::english, std::string("USD")));
    EXPECT_FALSE(noRate.letter);
    EXPECT_EQ(noRate.error, "the price book has no exchange rate for USD");
    LetterSettings settings = settingsFor(LetterLanguage::chinese, std::nullopt);
    // February has no 30th, so a well-formed but nonexistent date is also refused.
    settings.date = "2024-02-30";
    const LetterMaking noDay = makeQuoteLetter(form, book, quantities, settings);
    EXPECT_FALSE(noDay.letter);
    EXPECT_EQ(noDay.error, "not a day as YYYY-MM-DD: 2024-02-30");
}

TEST(LetterTest, HtmlIsEscapedAndHoldsNothingFromElsewhere) {
    MemoryForm form;
    // Markup typed into a form field must come out as entities.
    form.setText(TextField::width, "<b>30</b>&");
    const std::vector<std::uint64_t> quantities{1000, 2000};
    const LetterMaking making = makeQuoteLetter(form, builtInPriceBook(), quantities,
                                                settingsFor(LetterLanguage::chinese, {}));
    ASSERT_TRUE(making.letter);
    const std::string html = quoteLetterHtml(*making.letter);
    EXPECT_NE(html.find("&lt;b&gt;30&lt;/b&gt;&amp;"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    // The HTML may load nothing from outside itself: no scripts, no sources or links, no CSS url()
    // or @import.
    for (const char* outside : {"<script", "src=", "href=", "url(", "@import"}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
}

// For a renderer without inline SVG the chart is an image the renderer fills; nothing else of
// the letter changes. A letter without a chart has no image either.
TEST(LetterTest, TheChartCanBeAnImageReference) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    const std::vector<std::uint64_t> quantities{1000, 2000};
    const LetterSettings settings = settingsFor(LetterLanguage::chinese, std::nullopt);
    const QuoteLetter letter = *makeQuoteLetter(form, book, quantities, settings).letter;
    // The expected page is the inline-SVG page with only the chart swapped for an img tag. The
    // swap needs the SVG to appear in the page exactly as letterChartSvg writes it.
    std::string expected = quoteLetterHtml(letter);
    const std::string svg = letterChartSvg(letter);
    ASSERT_NE(expected.find(svg), std::string::npos);
    // The & in the image name is written as &amp; in the src attribute. The 250 by 170 size is the
    // chart's own, and 250 is also the width the label test keeps inside.
    expected.replace(expected.find(svg), svg.size(),
                     "<img class=\"chart\" src=\"chart&amp;1.png\" width=\"250\" height=\"170\" "
                     "alt=\"单价随数量的变化\">\n");
    EXPECT_EQ(quoteLetterHtml(letter, "chart&1.png"), expected);

    form.setText(TextField::width, "1e999");  // an infinite width: no price is a number
    const QuoteLetter unpriced = *makeQuoteLetter(form, book, quantities, settings).letter;
    // With no priced quantity there is no chart, so even with an image name given no img tag is
    // written.
    EXPECT_EQ(quoteLetterHtml(unpriced, "chart.png").find("<img"), std::string::npos);
}

// One chart label: its x position, its text-anchor value and its text. The y position is not kept.
struct ChartLabel {
    double x = 0;
    std::string anchor;
    std::string text;
};

// The chart's labels, as the chart writes each: <text x="X" y="Y" text-anchor="A">TEXT</text>.
std::vector<ChartLabel> chartLabels(const std::string& svg) {
    // Finds open from position at, then leaves at on the closing delimiter and returns the text
    // between them. The next search therefore continues past what was read.
    const auto between = [&svg](std::size_t& at, std::string_view open, std::string_view close) {
        const std::size_t begin = svg.find(open, at) + open.size();
        at = svg.find(close, begin);
        return svg.substr(begin, at - begin);
    };
    std::vector<ChartLabel> labels;
    for (std::size_t at = svg.find("<text "); at != std::string::npos;
         at = svg.find("<text ", at)) {
        ChartLabel label;
        label.x = std::stod(between(at, "x=\"", "\""));
        label.anchor = between(at, "text-anchor=\"", "\"");
        label.text = between(at, ">", "</text>");
        labels.push_back(std::move(label));
    }
    return labels;
}

// Every label of the chart lies within it, and the entered break's label clears the price axis,
// whether the entered quantity is the first break, one in the middle or the last. The labels are
// ASCII, about 0.6 of the 9-pixel size wide a character.
TEST(LetterTest, TheChartsLabelsStayInsideAndOffThePriceAxis) {
    const PriceBook book = builtInPriceBook();
    for (const std::uint64_t quantity : {1001U, 2000U, 100000U}) {
        MemoryForm form;
        form.setText(TextField::quantity, std::to_string(quantity));
        const QuoteLetter letter =
            *makeQuoteLetter(form, book, breakQuantitiesFor(quantity).quantities,
                             settingsFor(LetterLanguage::english, std::nullopt))
                 .letter;
        const std::string entered = std::to_string(quantity) + ": ";
        bool enteredFound = false;
        for (const ChartLabel& label : chartLabels(letterChartSvg(letter))) {
            // Width is estimated at 0.6 × 9 = 5.4 pixels per character; for example, a
            // 10-character label is 54 pixels wide.
            const double width = 0.6 * 9 * static_cast<double>(label.text.size());
            // The left edge follows the anchor: at x for start, x − width for end, and x − width/2
            // for middle.
            const double left = label.anchor == "start" ? label.x
                                : label.anchor == "end" ? label.x - width
                                                        : label.x - width / 2;
            EXPECT_GE(left, 0) << quantity << ": " << label.text;
            // 250 is the chart's width, so the right edge may not pass it.
            EXPECT_LE(left + width, 250) << quantity << ": " << label.text;
            if (label.text.starts_with(entered)) {
                enteredFound = true;
                // The entered quantity's label must begin right of x = 46, where the price axis is
                // taken to be.
                EXPECT_GT(left, 46) << quantity << ": the entered label crosses the price axis";
            }
        }
        // Each of the three quantities must have its own label on the chart.
        EXPECT_TRUE(enteredFound) << quantity;
    }
}

TEST(LetterTest, ValidityCountsCalendarDays) {
    // The 30-day check crosses a month end. The next two cases are a leap-year February and a
    // common-year February.
    EXPECT_EQ(dateAfterDays("2024-05-06", 30), "2024-06-05");
    EXPECT_EQ(dateAfterDays("2024-02-28", 1), "2024-02-29");
    EXPECT_EQ(dateAfterDays("2023-02-28", 1), "2023-03-01");
    EXPECT_EQ(dateAfterDays("2023-12-15", 30), "2024-01-14");
    EXPECT_EQ(dateAfterDays("2024-05-06", 0), "2024-05-06");
    // 1999-12-31 plus 3653 days (ten years, three of them leap) is 2009-12-31, and 7 more days
    // give 2010-01-07.
    EXPECT_EQ(dateAfterDays("1999-12-31", 3660), "2010-01-07");
    // A month 13 or text not in YYYY-MM-DD form gives nullopt rather than a date.
    EXPECT_EQ(dateAfterDays("2024-13-01", 1), std::nullopt);
    EXPECT_EQ(dateAfterDays("6 May", 1), std::nullopt);
}

TEST(LetterTest, TheReferenceChangesWithTheOrderTheBookAndTheDay) {
    const PriceBook book = builtInPriceBook();
    const MemoryForm form;
    const std::string reference = quoteReference(form, book, "2024-05-06");
    // The reference depends only on its inputs, so an equal form, an equal book and the same day
    // give the same reference.
    EXPECT_EQ(reference, quoteReference(MemoryForm{}, builtInPriceBook(), "2024-05-06"));
    EXPECT_EQ(reference.substr(0, 12), "BQ-20240506-");
    // "BQ-" plus the eight date digits and a dash take 12 of the 20 characters, leaving 8.
    EXPECT_EQ(reference.size(), 20u);
    MemoryForm invoiced;
    invoiced.setChecked(Choice::invoice, true);
    // Digits move between the quantity and width fields here, so the reference must keep the
    // fields apart to differ.
    MemoryForm movedDigits;  // "200" and "0" where the form has "2000" and ""
    movedDigits.setText(TextField::quantity, "200");
    movedDigits.setText(TextField::width, "030");
    PriceBook newer = builtInPriceBook();
    newer.version = "2024-V7";
    // Each single change must change the reference: the invoice choice, the field texts, the
    // book's version or the day.
    for (const std::string& other :
         {quoteReference(invoiced, book, "2024-05-06"),
          quoteReference(movedDigits, book, "2024-05-06"),
          quoteReference(form, newer, "2024-05-06"), quoteReference(form, book, "2024-05-07")}) {
        EXPECT_NE(other, reference);
    }
}

// One case for placing the entered quantity. An index of -1 means no quantity was entered.
struct BreakQuantityCase {
    std::optional<std::uint64_t> entered;
    std::vector<std::uint64_t> quantities;
    int enteredIndex;
};

TEST(LetterTest, TheEnteredQuantityTakesItsPlaceAmongTheStandardOnes) {
    // The standard quantities run from 1000 to 20000. An entered quantity is inserted in order,
    // and one already in the list, such as 2000, is not added twice. The index points at the
    // entered quantity.
    const std::vector<BreakQuantityCase> cases{
        {std::nullopt, {1000, 2000, 3000, 5000, 10000, 20000}, -1},
        {1, {1, 1000, 2000, 3000, 5000, 10000, 20000}, 0},
        {2000, {1000, 2000, 3000, 5000, 10000, 20000}, 1},
        {4999, {1000, 2000, 3000, 4999, 5000, 10000, 20000}, 3},
        {20001, {1000, 2000, 3000, 5000, 10000, 20000, 20001}, 6},
    };
    for (const BreakQuantityCase& c : cases) {
        const BreakQuantities found = breakQuantitiesFor(c.entered);
        EXPECT_EQ(found.quantities, c.quantities) << c.entered.value_or(0);
        EXPECT_EQ(found.enteredIndex, c.enteredIndex) << c.entered.value_or(0);
    }
}

// Codes come from command lines and addresses as typed: only the exact code names a language.
TEST(LetterTest, OnlyALanguagesOwnCodeNamesIt) {
    EXPECT_EQ(letterLanguageCoded("zh"), LetterLanguage::chinese);
    EXPECT_EQ(letterLanguageCoded("en"), LetterLanguage::english);
    // Anything but the exact lower-case code gives nullopt: a different case, a region suffix,
    // surrounding spaces, the language's own name, or an unknown code.
    for (const std::string_view code : {"", "ZH", "En", "zh-CN", " en", "en ", "中文", "fr"}) {
        EXPECT_EQ(letterLanguageCoded(code), std::nullopt) << code;
    }
}

}  // namespace
}  // namespace bagquote
