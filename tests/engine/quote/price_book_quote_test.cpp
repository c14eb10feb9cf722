// The engine prices with the book it is handed: every number of the book reaches the quotes that
// depend on it, as a hand computation says.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/form/bag_styles.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_keys.h"
#include "engine/prices/price_book_rules.h"
#include "engine/quote/quote_run.h"
#include "form_fixture.h"

namespace bagquote {
namespace {

using testing_support::formWith;

// The form's start values (2000 bags of 30 × 40 × 8 cm, 80 g/m², 12 yuan/kg, one colour front
// and back) cost, at the built-in prices: fabric 0.313728, printing 0.1, handles 0.024, tape
// 0.0528, width 0.22, small runs 0.03 + 0.02, charges 0.01 + 0.19.
constexpr double kStartPrice = 0.960528;

struct WorkedCase {
    const char* name;
    void (*change)(PriceBook&);
    double unitPrice;  // of the form's start values, by hand
};

void PrintTo(const WorkedCase& c, std::ostream* out) { *out << c.name; }

class WorkedCaseTest : public testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCaseTest, ChangesTheStartQuoteAsComputedByHand) {
    PriceBook book = builtInPriceBook();
    GetParam().change(book);
    MemoryForm form;
    EXPECT_NEAR(computeQuote(form, book).unitPrice, GetParam().unitPrice, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    PriceBookQuoteTest, WorkedCaseTest,
    testing::Values(
        WorkedCase{"built_in", [](PriceBook&) {}, kStartPrice},
        // 2000 bags print at the second tier's rate.
        WorkedCase{"print_rate", [](PriceBook& b) { b.printTiers[1].rate = 0.2; },
                   kStartPrice + 0.1},
        WorkedCase{"charge_b", [](PriceBook& b) { b.fixedCharges.chargeB = 0.29; },
                   kStartPrice + 0.1},
        // Two handles of (30 + 10) cm at 48 yuan a 400 m roll.
        WorkedCase{"strap_price", [](PriceBook& b) { b.rolls.handleStrapPrice = 48; },
                   kStartPrice + 0.024},
        // 30 cm is no longer narrow: the middle charge of 0.3.
        WorkedCase{"narrow_width", [](PriceBook& b) { b.widthCharge.narrowUpTo = 25; },
                   kStartPrice + 0.08},
        // 2000 bags are now a small run: 30 / 2000 and 100 / 2000 in place of 0.03 and 0.02.
        WorkedCase{"small_run_limit", [](PriceBook& b) { b.smallRunCharges.upTo = 5000; },
                   kStartPrice - 0.05 + 0.015 + 0.05},
        // The side panels are cut 2 cm longer: 8 × 2 × 2 cm² more fabric at 0.96 yuan a m².
        WorkedCase{"side_panel_allowance", [](PriceBook& b) { b.allowances.sidePanel = 5; },
                   kStartPrice + 32.0 / 10000 * 80 * 12 / 1000}),
    [](const testing::TestParamInfo<WorkedCase>& param) { return std::string(param.param.name); });

TEST(PriceBookQuoteTest, TheInvoiceRateAndTheLaminatedPriceComeFromTheBook) {
    PriceBook book = builtInPriceBook();
    book.invoiceRate = 0.1;
    MemoryForm invoiced;
    invoiced.setChecked(Choice::invoice, true);
    EXPECT_NEAR(computeQuote(invoiced, book).unitPrice, kStartPrice * 1.1, 1e-12);

    // The laminated example: a sheet of 46 × 94 cm, 80 g/m², five colours, 10000 bags. Its fabric
    // cost at 20 yuan/kg in place of 11.1: 0.4324 m² × 0.08 kg × 20.
    book.laminated.clothPriceText = "20";
    MemoryForm laminated =
        formWith({{TextField::quantity, "10000"}, {TextField::printColorsFB, "5"}});
    laminated.setChecked(Choice::plainFabric, false);
    laminated.setChecked(Choice::laminated, true);
    const QuoteFigures figures = computeQuote(laminated, book);
    EXPECT_EQ(laminated.text(TextField::clothPrice), "20");
    EXPECT_NEAR(figures.clothCost, 0.4324 * 80 * 20 / 1000, 1e-15);
}

// Every number of the book, changed alone, changes some quote: none is read and left unused,
// none is used for another. Each is probed on every style and fabric at quantities and widths on
// both sides of every limit of the built-in book, with side colours and without.
struct BookNumber {
    std::string path;
    double* value;
};

class NumberCollector {
public:
    explicit NumberCollector(std::vector<BookNumber>& numbers, std::string path = {})
        : numbers_(numbers), path_(std::move(path)) {}

    void part(const char*) {}
    void number(const char* key, double& value, const KeyMeaning&) {
        numbers_.push_back({pathOf(key), &value});
    }
    void text(const char*, std::string&, BookText, const KeyMeaning&) {}
    template <class Part, class Describe>
    void object(const char* key, Part& part, Describe describe) {
        NumberCollector inner(numbers_, pathOf(key));
        describe(inner, part);
    }
    template <class Item, class Describe>
    void list(const char* key, std::vector<Item>& items, std::string_view, Describe describe) {
        for (std::size_t i = 0; i < items.size(); ++i) {
            NumberCollector inner(numbers_, pathOf(key) + "[" + std::to_string(i) + "]");
            describe(inner, items[i]);
        }
    }

private:
    std::string pathOf(const char* key) const { return path_.empty() ? key : path_ + "." + key; }

    std::vector<BookNumber>& numbers_;
    std::string path_;
};

// Every figure and the texts of every probe, as bytes.
std::string probeQuotes(const PriceBook& book) {
    std::string out;
    std::vector<std::string_view> styles(kBagStylesInListOrder.begin(),
                                         kBagStylesInListOrder.end());
    styles.push_back("none of the seven");
    for (const std::string_view style : styles) {
        for (const bool laminated : {false, true}) {
            for (const char* quantity :
                 {"500", "999", "999.5", "1000", "1000.25", "2000", "3000", "4000", "5000", "6000",
                  "7000", "8000", "9000", "9999", "10000", "15000", "20000"}) {
                for (const char* width : {"30", "40.5", "45", "50", "60"}) {
                    for (const char* sideColours : {"0", "2"}) {
                        MemoryForm form = formWith({{TextField::quantity, quantity},
                                                    {TextField::width, width},
                                                    {TextField::printColorsSide, sideColours}},
                                                   style);
                        form.setChecked(Choice::plainFabric, !laminated);
                        form.setChecked(Choice::laminated, laminated);
                        form.setChecked(Choice::invoice, true);
                        const QuoteFigures figures = computeQuote(form, book);
                        for (const FigureEntry& entry : kFigureTable) {
                            const double value = figures.*entry.member;
                            out.append(reinterpret_cast<const char*>(&value), sizeof value);
                        }
                    }
                }
            }
        }
    }
    return out;
}

TEST(PriceBookQuoteTest, EveryNumberOfTheBookReachesSomeQuote) {
    const PriceBook builtIn = builtInPriceBook();
    const std::string reference = probeQuotes(builtIn);
    PriceBook book = builtIn;
    std::vector<BookNumber> numbers;
    NumberCollector collector(numbers);
    visitPriceBook(collector, book);
    ASSERT_GT(numbers.size(), 60U);
    for (const BookNumber& number : numbers) {
        const double original = *number.value;
        // A little up, or where the book's rules refuse that (a limit that a tier shares with
        // the next), a little down.
        *number.value = original + 0.5;
        if (!priceBookRuleFault(book).empty()) *number.value = original - 0.5;
        if (!priceBookRuleFault(book).empty()) {
            *number.value = original;
            continue;  // a shared tier limit: moving it alone breaks the tiers
        }
        EXPECT_TRUE(probeQuotes(book) != reference) << number.path << " changes no quote";
        *number.value = original;
    }
}

}  // namespace
}  // namespace bagquote
