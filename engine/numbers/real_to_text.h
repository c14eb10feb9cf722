#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace bagquote {

// realToText's characters in a buffer of their own, for a writer that puts many figures into
// one text: no string is made for each.
class RealText {
public:
    RealText() = default;
    explicit RealText(double real);

    [[nodiscard]] std::string_view view() const { return {chars_.data(), length_}; }

private:
    // The longest text, "-1.234567890123e-308", fits.
    std::array<char, 24> chars_{};
    std::size_t length_ = 0;
};

// Up to 13 significant digits, rounded half up from the 17-digit expansion (itself rounded half
// up). Positional for decimal exponents -4 to 12, else "1.5e+013"; "1.#INF", "-1.#INF", "-1.#IND".
std::string realToText(double real);

// Rounds half away from zero at `decimals` places (the price uses 2), after nudging the scaled
// value up by 1e-12, so that 1.005, stored just below 1.005, still rounds to 1.01.
double roundHalfUpNudged(double real, int decimals);
// realToText of the rounded value, padded with zeros to at least `decimals` places.
std::string realToFixedText(double real, int decimals);

}  // namespace bagquote
