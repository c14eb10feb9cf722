// Any double written as text reads back to a value within 13 significant digits of it; the
// two-decimal price text reads back within half a cent.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "engine/numbers/real_to_text.h"
#include "engine/numbers/text_to_real.h"
#include "fuzz_check.h"

namespace {

using namespace bagquote;

bool isNonFiniteText(const std::string& text) {
    return text == "1.#INF" || text == "-1.#INF" || text == "-1.#IND";
}

// Half a unit in the 13th significant digit is at most 5e-13 of the value; the reading's own
// rounding adds about 1e-16 more.
bool withinThirteenDigits(double read, double value) {
    return std::fabs(read - value) <= 5.005e-13 * std::fabs(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    double value = 0;
    std::memcpy(&value, data, sizeof value);

    const std::string text = realToText(value);
    if (!std::isfinite(value)) {
        FUZZ_CHECK(isNonFiniteText(text));
    } else {
        FUZZ_CHECK(!isNonFiniteText(text));
        FUZZ_CHECK(withinThirteenDigits(textToReal(text), value));
    }

    const std::string price = realToFixedText(value, 2);
    const double rounded = roundHalfUpNudged(value, 2);
    if (!std::isfinite(rounded)) {
        FUZZ_CHECK(isNonFiniteText(price));
        // Only a value too large to scale by 100 rounds to an infinity.
        FUZZ_CHECK(!std::isfinite(value) || std::fabs(value) * 100 > 1.7e308);
        return 0;
    }
    const std::size_t point = price.find('.');
    FUZZ_CHECK(point != std::string::npos && price.size() - point - 1 >= 2);
    FUZZ_CHECK(withinThirteenDigits(textToReal(price), rounded));
    // The nudge and the rounding move a value by at most half a cent, beyond what 100 × value
    // itself loses to rounding.
    FUZZ_CHECK(std::fabs(rounded - value) <= 0.005 + 1e-12 + 4e-16 * std::fabs(value));
    return 0;
}
