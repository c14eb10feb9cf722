/*
 * Checks a quote form before it is priced. shapeOf sorts each number field's text into a plain
 * number, a comma-grouped number or something else, and grouped numbers may be rewritten without
 * commas, depending on the flag given at construction. Every other field that is not a plain
 * number adds a message to the caller's findings, and so does an unknown style. Style messages
 * come through a StyleMemo, so a repeated misspelling is searched only once; the free
 * unknownStyleMessage does the search itself by edit distance.
 */
#include "orders/input_checks.h"

#include <cmath>

#include "engine/form/bag_styles.h"
#include "engine/numbers/ascii.h"
#include "engine/numbers/real_to_text.h"
#include "engine/numbers/text_to_real.h"
#include "orders/ascii_text.h"
#include "orders/form_settings.h"
#include "orders/text_distance.h"

namespace bagquote {
namespace {

enum class NumberShape { number, grouped, other };

// Returns the first index at or after i that is not an ASCII digit, or the text's size.
std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isAsciiDigit(text[i])) ++i;
    return i;
}

// Whether a text (full-width forms folded, blanks trimmed) is one number as the window reads
// it: a sign, digits with at most one point, an exponent after "e"; or a number grouped by
// commas into thousands ("1,234,567.5"), of which the window reads only the first group.
NumberShape shapeOf(std::string_view text) {
    // Traced on "1,234,567.5": there is no sign, and the integer "1" ends at 1. The group loop
    // takes ",234" and ",567" and ends at 9. The point adds one fraction digit and end reaches 11,
    // the size, so the text is grouped.
    std::size_t i = text.starts_with('+') || text.starts_with('-') ? 1 : 0;
    const std::size_t integerEnd = skipDigits(text, i);
    std::size_t end = integerEnd;
    bool grouped = false;
    // Grouping is tried only when one to three digits lead, so "1234,567" is never grouped. Each
    // group must be a comma and exactly three digits, so "12,3456" stops at the comma and ends as
    // other.
    if (integerEnd > i && integerEnd - i <= 3) {
        while (end + 4 <= text.size() && text[end] == ',' && skipDigits(text, end + 1) == end + 4) {
            end += 4;
            grouped = true;
        }
    }
    // A trailing or extra comma after valid groups, as in "1,234,", makes the whole text other
    // rather than a number that stops early.
    if (grouped && end < text.size() && text[end] == ',') return NumberShape::other;
    std::size_t digits = end - i;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = skipDigits(text, end + 1);
        digits += fractionEnd - end - 1;
        end = fractionEnd;
    }
    // With no digit before or after the point, "", "+", "." and "e5" are all other, while ".5" and
    // "5." count as numbers.
    if (digits == 0) return NumberShape::other;
    // Only ungrouped numbers take an exponent. An "e" with no digits after it is left unconsumed,
    // so "1e" fails the end check below.
    if (!grouped && end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponent = end + 1;
        if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
        const std::size_t exponentEnd = skipDigits(text, exponent);
        if (exponentEnd > exponent) end = exponentEnd;
    }
    if (end != text.size()) return NumberShape::other;
    return grouped ? NumberShape::grouped : NumberShape::number;
}

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

}  // namespace

void InputChecks::prepareForQuote(QuoteForm& form, std::vector<std::string>& findings) const {
    StyleMemo styles;
    prepareForQuote(form, findings, styles);
}

void InputChecks::prepareForQuote(QuoteForm& form, std::vector<std::string>& findings,
                                  StyleMemo& styles) const {
    for (const TextField field : kAllTextFields) {
        const std::string text = form.text(field);
        // Full-width forms are folded only when the text has non-ASCII bytes; an ASCII text is
        // used as it is.
        const std::string folded = hasNonAscii(text) ? foldFullWidth(text) : text;
        const std::string_view number = trimBlanks(folded);
        const NumberShape shape = shapeOf(number);
        if (shape == NumberShape::number) continue;
        // "3,000" is written back as "3000". Without readGroupedNumbers_, a grouped number falls
        // through to a finding.
        if (shape == NumberShape::grouped && readGroupedNumbers_) {
            std::string withoutCommas;
            for (const char c : number) {
                if (c != ',') withoutCommas += c;
            }
            form.setText(field, withoutCommas);
            continue;
        }
        // The message quotes the field's text as it stood, before folding and trimming, and shows
        // what realToText gives for textToReal of that same text.
        findings.push_back(
            std::string(settingNameOf(field)) + " " + quoted(text) +
            (shape == NumberShape::grouped ? " has digit-group commas" : " is not a number") +
            ": the window reads " + realToText(textToReal(text)));
    }
    // An empty message means the style is listed. The reference is read before any further call on
    // the memo.
    const std::string& style = styles.unknownStyleMessage(form.styleText());
    if (!style.empty()) findings.push_back(style);
}

void InputChecks::checkPrice(const QuoteFigures& figures, std::vector<std::string>& findings) {
    // std::isfinite rejects both NaN and the infinities, so either kind of unit price is reported
    // with its text.
    if (!std::isfinite(figures.unitPrice)) {
        findings.push_back("the unit price is not a number: " + figures.unitPriceText);
    }
}

bool isListedStyle(std::string_view style) {
    for (const std::string_view known : kBagStylesInListOrder) {
        if (style == known) return true;
    }
    return false;
}

std::string unknownStyleMessage(std::string_view style) {
    if (isListedStyle(style)) return {};
    // The search starts from the first listed style, and only a strictly smaller distance replaces
    // it, so ties keep the earliest style in list order.
    std::string_view nearest = kBagStylesInListOrder.front();
    std::size_t nearestDistance = editDistance(style, nearest);
    for (const std::string_view known : kBagStylesInListOrder) {
        const std::size_t distance = editDistance(style, known);
        if (distance < nearestDistance) {
            nearest = known;
            nearestDistance = distance;
        }
    }
    return "unknown style " + quoted(style) + " (nearest: " + quoted(nearest) +
           "; see --list-styles)";
}

}  // namespace bagquote
