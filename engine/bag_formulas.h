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

// The main piece: front and back in one length, with the side width and a seam allowance.
double mainCutLength(const FormNumbers& in);
// One handle: the bag's width and an allowance.
double strapLength(const FormNumbers& in);
// The binding tape round an ordinary bag: four heights and two side widths.
double tapeLengthRoundBag(const FormNumbers& in);
// The extra term of a folding-wallet bag, in its fabric area and its tape alike.
double walletFold(const FormNumbers& in);

// Front and back as one piece of (height × 2 + allowance) by width.
double frontAndBackArea(const FormNumbers& in, double lengthAllowance);
// The two side panels.
double sidePanelsArea(const FormNumbers& in);
// The laminated sheet: (width + side + 8) by (height × 2 + side + allowance).
double laminatedSheetArea(const FormNumbers& in, double lengthAllowance);

double strapCost(const FormNumbers& in);
double tapeCost(double tapeLength);
double areaCharge(double area);
// The fabric of an area: its grams times the price per kg, then ÷ 1000.
double fabricCostPricingGrams(const FormNumbers& in, double area);
// The same in the other order: the grams ÷ 1000, then times the price per kg.
double fabricCostPricingKilograms(const FormNumbers& in, double area);

}  // namespace bagquote
