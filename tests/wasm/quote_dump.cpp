// Prints every figure (as its bits), every field text after the run and the report text of many
// quotes, and the conversions of many numbers and texts. Built natively and for WebAssembly, the
// two outputs must be equal byte for byte: tests/wasm/run_wasm_diff.sh compares them.

#include <array>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <random>
#include <string>
#include <string_view>
#include <utility>

#include "engine/form/bag_styles.h"
#include "engine/form/memory_form.h"
#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/real_to_text.h"
#include "engine/numbers/text_to_real.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/quote/quote_run.h"
#include "report/quote_json.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace bagquote {
namespace {

// Printable ASCII as it is, every other byte as \xHH: the JavaScript console would replace
// malformed UTF-8.
std::string escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F && c != '\\') {
            out += c;
        } else {
            std::array<char, 5> hex{};
            std::snprintf(hex.data(), hex.size(), "\\x%02X", byte);
            out += hex.data();
        }
    }
    return out;
}

void printLine(std::string_view label, std::string_view text) {
    std::printf("%.*s %s\n", static_cast<int>(label.size()), label.data(), escaped(text).c_str());
}

void printReal(std::string_view label, double real) {
    std::printf("%.*s %016" PRIX64 "\n", static_cast<int>(label.size()), label.data(),
                bitsOfReal(real));
}

void dumpQuote(MemoryForm& form) {
    const PriceBook book = builtInPriceBook();
    const QuoteResult result = runQuote(form, book);
    const QuoteFigures& figures = result.figures;
    for (const FigureEntry& entry : kFigureTable) printReal(entry.name, figures.*entry.member);
    printLine("unitPriceText", figures.unitPriceText);
    for (const TextField field : kAllTextFields) printLine(textFieldName(field), form.text(field));
    printLine("report", reportText(result));
    // The JSON writes every figure as its shortest round-trip text.
    printLine("json", quoteJson(result));
}

// Runs the quote twice: the second run reads what the first wrote into the fields.
void dumpForm(const std::string& name, MemoryForm form) {
    printLine("form", name);
    dumpQuote(form);
    dumpQuote(form);
}

using FieldTexts = std::initializer_list<std::pair<TextField, std::string_view>>;

MemoryForm formWith(FieldTexts texts, std::string_view style, bool laminated, bool invoice) {
    MemoryForm form;
    for (const auto& [field, text] : texts) form.setText(field, text);
    form.setStyleText(style);
    form.setChecked(Choice::plainFabric, !laminated);
    form.setChecked(Choice::laminated, laminated);
    form.setChecked(Choice::invoice, invoice);
    return form;
}

void dumpWorkedExamples() {
    dumpForm("initial", MemoryForm{});
    const FieldTexts example{{TextField::quantity, "2000"},   {TextField::width, "40"},
                             {TextField::height, "30"},       {TextField::side, "10"},
                             {TextField::gsm, "80"},          {TextField::clothPrice, "12"},
                             {TextField::printColorsFB, "1"}, {TextField::printColorsSide, "0"}};
    for (const std::string_view style : kBagStylesInListOrder) {
        for (const bool laminated : {false, true}) {
            for (const bool invoice : {false, true}) {
                dumpForm("example", formWith(example, style, laminated, invoice));
            }
        }
    }
    for (const std::string_view quantity : {"10000", "5000", "9999"}) {
        dumpForm("laminated sheet", formWith({{TextField::quantity, quantity},
                                              {TextField::width, "30"},
                                              {TextField::height, "40"},
                                              {TextField::side, "8"},
                                              {TextField::gsm, "80"},
                                              {TextField::printColorsFB, "5"}},
                                             kStyleHandlesWithSides, true, false));
    }
    MemoryForm cleared;
    for (const TextField field : kAllTextFields) cleared.setText(field, "");
    cleared.setStyleText("");
    dumpForm("cleared", cleared);
}

// Field texts of every kind: everyday numbers, the edges of the thresholds, zero and huge
// quantities, exponents, full-width forms, hostile and malformed texts.
constexpr std::array<std::string_view, 40> kTextPool{
    "",
    "0",
    "-0",
    "1",
    "2000",
    "999",
    "999.00000005",
    "1000",
    "1000.0000001",
    "4999.99999995",
    "5000",
    "9999",
    "10000",
    "15000",
    "0.5",
    "12.5",
    "-3",
    "1e3",
    "1d-2",
    "2.5E+2",
    "1e400",
    "-1e400",
    "1e-400",
    "1e300",
    "123456789012345678901234567890",
    "0.1000000000000000055511151231257827021181583404541015625",
    "１２．５",
    "\u3000 40",
    "－５",
    "４０ｃｍ",
    "12abc",
    "abc",
    "1,5",
    "\xff\xfe",
    "4\xe3\x80",
    "  +7.25e1 ",
    "9"
    "99999999999999999999",
    "3.14159265358979323846",
    "数量12",
    "0x10"};

// Style texts that name no style: empty, a full-width "（", a trailing blank.
constexpr std::array<std::string_view, 3> kNoStyles{"", "平口袋（打孔无手提无侧面）", "围裙 "};

void dumpGeneratedForms(int count) {
    std::mt19937_64 random(20261212);  // raw output only: the same sequence everywhere
    const auto pick = [&random](std::size_t size) {
        return static_cast<std::size_t>(random() % size);
    };
    for (int n = 0; n < count; ++n) {
        MemoryForm form;
        for (const TextField field : kAllTextFields) {
            std::string text;
            if (random() % 3 == 0) {
                text = std::to_string(random() % 30000);
                if (random() % 2 == 0) text += "." + std::to_string(random() % 1000);
            } else {
                text = kTextPool[pick(kTextPool.size())];
            }
            form.setText(field, text);
        }
        const std::size_t style = pick(kBagStylesInListOrder.size() + kNoStyles.size());
        form.setStyleText(style < kBagStylesInListOrder.size()
                              ? kBagStylesInListOrder[style]
                              : kNoStyles[style - kBagStylesInListOrder.size()]);
        form.setChecked(Choice::plainFabric, random() % 2 == 0);
        form.setChecked(Choice::laminated, random() % 2 == 0);
        form.setChecked(Choice::invoice, random() % 2 == 0);
        dumpForm("generated " + std::to_string(n), form);
    }
}

// The conversions on their own, over far more values than the quotes reach.
void dumpConversions(int count) {
    std::mt19937_64 random(7);
    for (int n = 0; n < count; ++n) {
        const double real = realFromBits(random());
        printLine("realToText", realToText(real));
        printLine("realToFixedText", realToFixedText(real, 2));
        if (std::isfinite(real)) {
            printLine("shortestRoundTripText", shortestRoundTripText(real));
        }
        constexpr std::string_view kAlphabet = " +-..0123456789012345678900eEdD";
        std::string text;
        for (std::uint64_t length = random() % 40; length > 0; --length) {
            text += kAlphabet[random() % kAlphabet.size()];
        }
        if (n % 10 == 0) text += "e" + std::to_string(static_cast<int>(random() % 700) - 350);
        printReal("textToReal", textToReal(text));
    }
}

}  // namespace
}  // namespace bagquote

int main() {
    bagquote::dumpWorkedExamples();
    bagquote::dumpGeneratedForms(400);
    bagquote::dumpConversions(20'000);
    return std::fflush(stdout) == 0 && std::ferror(stdout) == 0 ? 0 : 1;
}
