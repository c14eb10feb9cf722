// How long one press of the quote button takes without the window, and each conversion.

#include <benchmark/benchmark.h>

#include <string>

#include "engine/form/memory_form.h"
#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/real_to_text.h"
#include "engine/numbers/text_to_real.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace bagquote {
namespace {

// A press of the quote button as the window handles it: the run, then the report's text.
void QuoteRunWithReport(benchmark::State& state) {
    const PriceBook book = builtInPriceBook();
    for (auto _ : state) {
        MemoryForm form;  // a fresh window's fields, as at start-up
        const QuoteResult result = runQuote(form, book);
        benchmark::DoNotOptimize(reportText(result));
    }
}
BENCHMARK(QuoteRunWithReport);

void LaminatedFlourQuoteWithReport(benchmark::State& state) {
    const PriceBook book = builtInPriceBook();
    for (auto _ : state) {
        MemoryForm form;
        form.setStyleText(kStyleFlour);
        form.setFabric(kLaminatedFabric);
        const QuoteResult result = runQuote(form, book);
        benchmark::DoNotOptimize(reportText(result));
    }
}
BENCHMARK(LaminatedFlourQuoteWithReport);

// A price book read and checked, as each program does once at start.
void ReadPriceBook(benchmark::State& state) {
    const std::string_view text = builtInPriceBookText();
    for (auto _ : state) benchmark::DoNotOptimize(readPriceBook(text));
}
BENCHMARK(ReadPriceBook);

void TextToReal(benchmark::State& state) {
    const std::string text = "2000.5";
    for (auto _ : state) benchmark::DoNotOptimize(textToReal(text));
}
BENCHMARK(TextToReal);

void TextToRealFullWidth(benchmark::State& state) {
    const std::string text = "２０００．５";
    for (auto _ : state) benchmark::DoNotOptimize(textToReal(text));
}
BENCHMARK(TextToRealFullWidth);

void RealToText(benchmark::State& state) {
    const double value = 0.960528;
    for (auto _ : state) benchmark::DoNotOptimize(realToText(value));
}
BENCHMARK(RealToText);

void RealToTextInteger(benchmark::State& state) {
    const double value = 4000;
    for (auto _ : state) benchmark::DoNotOptimize(realToText(value));
}
BENCHMARK(RealToTextInteger);

void RealToTextOutsideFastRange(benchmark::State& state) {
    const double value = 1e-300;
    for (auto _ : state) benchmark::DoNotOptimize(realToText(value));
}
BENCHMARK(RealToTextOutsideFastRange);

void RealToFixedText(benchmark::State& state) {
    const double value = 1.025916;
    for (auto _ : state) benchmark::DoNotOptimize(realToFixedText(value, 2));
}
BENCHMARK(RealToFixedText);

// The JSON numbers: the fewest digits that read back, without floating-point to_chars.
void ShortestRoundTripText(benchmark::State& state) {
    const double value = 0.960528;
    for (auto _ : state) benchmark::DoNotOptimize(shortestRoundTripText(value));
}
BENCHMARK(ShortestRoundTripText);

void ShortestRoundTripTextSeventeenDigits(benchmark::State& state) {
    const double value = 2.0 / 3;
    for (auto _ : state) benchmark::DoNotOptimize(shortestRoundTripText(value));
}
BENCHMARK(ShortestRoundTripTextSeventeenDigits);

}  // namespace
}  // namespace bagquote
