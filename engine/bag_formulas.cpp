/*
 * Measures and costs of one bag from the form's numbers, in cm, cm² and yuan; every stage of a
 * quote calls these, so all stages share one order of operations.
 */
#include "engine/bag_formulas.h"

namespace bagquote {
namespace {

constexpr double kStrapAllowance = 10;
constexpr double kSidePanelAllowance = 3;
constexpr double kLaminatedSheetAllowance = 8;

double fabricGrams(const FormNumbers& in, double area) {
    return (area / kSquareCmPerSquareMetre) * in.gsm();
}

}  // namespace

// With width 30, height 40 and side 8: 40 × 2 + 8 + 6 = 94.
double mainCutLength(const FormNumbers& in) {
    return ((in.height() * 2) + in.side()) + kFrontAndBackAllowance;
}

double strapLength(const FormNumbers& in) { return in.width() + kStrapAllowance; }

double tapeLengthRoundBag(const FormNumbers& in) { return (in.height() * 4) + (in.side() * 2); }

// With width 30 and height 40: 10 × 40 × 2 ÷ 3 ≈ 266.67.
double walletFold(const FormNumbers& in) { return (((in.width() / 3) * in.height()) * 2) / 3; }

double frontAndBackArea(const FormNumbers& in, double lengthAllowance) {
    return ((in.height() * 2) + lengthAllowance) * in.width();
}

double sidePanelsArea(const FormNumbers& in) {
    return (in.side() * (in.height() + kSidePanelAllowance)) * 2;
}

double laminatedSheetArea(const FormNumbers& in, double lengthAllowance) {
    const double width = (in.width() + in.side()) + kLaminatedSheetAllowance;
    const double length = ((in.height() * 2) + in.side()) + lengthAllowance;
    return width * length;
}

// With width 30: 40 × 24 ÷ 40000 = 0.024.
double strapCost(const FormNumbers& in) {
    return (strapLength(in) * kStrapRollPrice) / kRollLength;
}

double tapeCost(double tapeLength) { return (tapeLength * kTapeRollPrice) / kRollLength; }

double areaCharge(double area) {
    return (area / kSquareCmPerSquareMetre) * kAreaChargePerSquareMetre;
}

// Gives the same value as the kilograms variant except for rounding in the last bits: 3268 cm² at
// 80 g/m² is 26.144 g, which at 12 a kg costs 0.313728.
double fabricCostPricingGrams(const FormNumbers& in, double area) {
    return (fabricGrams(in, area) * in.clothPrice()) / kGramsPerKilogram;
}

double fabricCostPricingKilograms(const FormNumbers& in, double area) {
    return (fabricGrams(in, area) / kGramsPerKilogram) * in.clothPrice();
}

}  // namespace bagquote
