#pragma once

#include "engine/form_numbers.h"

namespace bagquote {

// The measures and unit prices that several stages of a quote share. Lengths are in cm, areas in
// cm². Each formula keeps the order of its operations, so that every stage gets the same bits.

inline constexpr double kSquareCmPerSquareMetre = 10000;
inline constexpr double kGramsPerKilogram = 1000;
inline constexpr double kRollLength = 40000;   // cm: 400 m a roll of handle strap or binding tape
inline constexpr double kStrapRollPrice = 24;  // yuan a roll of handle strap
inline constexpr double kTapeRollPrice = 12;   // yuan a roll of binding tape
inline constexpr double kAreaChargePerSquareMetre = 0.8;

// Lengths added to twice the height: for front and back (and the main piece), for front and back
// of punched and flat bags, and for the laminated sheet that the area charge is taken on.
inline constexpr double kFrontAndBackAllowance = 6;
inline constexpr double kLongFrontAndBackAllowance = 12;
inline constexpr double kShortLaminatedAllowance = 3;

// Added to the width for one handle, to the height for a side panel, and to the width and side
// for the laminated sheet.
inline constexpr double kStrapAllowance = 10;
inline constexpr double kSidePanelAllowance = 3;
inline constexpr double kLaminatedSheetAllowance = 8;

// The weight of an area of the fabric, in grams.
inline double fabricGrams(const FormNumbers& in, double area) {
    return (area / kSquareCmPerSquareMetre) * in.gsm();
}

// The main piece: front and back in one length, with the side width and a seam allowance.
inline double mainCutLength(const FormNumbers& in) {
    return ((in.height() * 2) + in.side()) + kFrontAndBackAllowance;
}

// One handle: the bag's width and an allowance.
inline double strapLength(const FormNumbers& in) { return in.width() + kStrapAllowance; }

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
inline double sidePanelsArea(const FormNumbers& in) {
    return (in.side() * (in.height() + kSidePanelAllowance)) * 2;
}

// The laminated sheet: (width + side + 8) by (height × 2 + side + allowance).
inline double laminatedSheetArea(const FormNumbers& in, double lengthAllowance) {
    const double width = (in.width() + in.side()) + kLaminatedSheetAllowance;
    const double length = ((in.height() * 2) + in.side()) + lengthAllowance;
    return width * length;
}

inline double strapCost(const FormNumbers& in) {
    return (strapLength(in) * kStrapRollPrice) / kRollLength;
}

inline double tapeCost(double tapeLength) { return (tapeLength * kTapeRollPrice) / kRollLength; }

inline double areaCharge(double area) {
    return (area / kSquareCmPerSquareMetre) * kAreaChargePerSquareMetre;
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
