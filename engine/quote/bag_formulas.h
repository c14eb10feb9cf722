#pragma once

#include "engine/form/form_numbers.h"
#include "engine/prices/price_book.h"

namespace bagquote {

// The measures and prices that several stages of a quote share, from the form's numbers and the
// price book. Lengths are in cm, areas in cm². Each formula keeps the order of its operations, so
// that every stage gets the same bits.

inline constexpr double kSquareCmPerSquareMetre = 10000;
inline constexpr double kGramsPerKilogram = 1000;

// The weight of an area of the fabric, in grams.
inline double fabricGrams(const FormNumbers& in, double area) {
    return (area / kSquareCmPerSquareMetre) * in.gsm();
}

// The main piece: front and back in one length, with the side width and a seam allowance.
inline double mainCutLength(const FormNumbers& in, const PriceBook::Allowances& allowances) {
    return ((in.height() * 2) + in.side()) + allowances.frontAndBack;
}

// One handle: the bag's width and an allowance.
inline double strapLength(const FormNumbers& in, const PriceBook::Allowances& allowances) {
    return in.width() + allowances.strap;
}

// The binding tape round an ordinary bag: four heights and two side widths.
inline double tapeLengthRoundBag(const FormNumbers& in) {
    return (in.height() * 4) + (in.side() * 2);
}

// The extra term of a folding-wallet bag, in its fabric area and its tape alike.
inline double walletFold(const FormNumbers& in) {
    return (((in.width() / 3) * in.height()) * 2) / 3;
}

// Front and back as one piece of (height × 2 + allowance) by width.
inline double frontAndBackArea(const FormNumbers& in, double lengthAllowance) {
    return ((in.height() * 2) + lengthAllowance) * in.width();
}

// The two side panels.
inline double sidePanelsArea(const FormNumbers& in, const PriceBook::Allowances& allowances) {
    return (in.side() * (in.height() + allowances.sidePanel)) * 2;
}

// The laminated sheet: (width + side + allowance) by (height × 2 + side + allowance).
inline double laminatedSheetArea(const FormNumbers& in, const PriceBook::Allowances& allowances,
                                 double lengthAllowance) {
    const double width = (in.width() + in.side()) + allowances.laminatedSheetWidth;
    const double length = ((in.height() * 2) + in.side()) + lengthAllowance;
    return width * length;
}

inline double strapCost(const FormNumbers& in, const PriceBook& book) {
    return (strapLength(in, book.allowances) * book.rolls.handleStrapPrice) / book.rolls.lengthInCm;
}

inline double tapeCost(double tapeLength, const PriceBook::Rolls& rolls) {
    return (tapeLength * rolls.bindingTapePrice) / rolls.lengthInCm;
}

inline double areaCharge(double area, const PriceBook& book) {
    return (area / kSquareCmPerSquareMetre) * book.areaChargePerSquareMetre;
}

// The fabric of an area: its grams times the price per kg, then ÷ 1000.
inline double fabricCostPricingGrams(const FormNumbers& in, double area) {
    return (fabricGrams(in, area) * in.clothPrice()) / kGramsPerKilogram;
}

// The same in the other order: the grams ÷ 1000, then times the price per kg.
inline double fabricCostPricingKilograms(const FormNumbers& in, double area) {
    return (fabricGrams(in, area) / kGramsPerKilogram) * in.clothPrice();
}

}  // namespace bagquote
