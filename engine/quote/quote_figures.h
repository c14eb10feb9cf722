#pragma once

#include <array>
#include <string>
#include <string_view>

namespace bagquote {

// Every figure of one quote run. A run starts from a record of zeros; lengths are in cm, areas in
// cm², costs and charges in yuan per bag.
struct QuoteFigures {
    // Cutting plan, shown in the report, never priced.
    double sideCutWidth = 0;
    double mainCutLength = 0;
    double sideCutCount = 0;
    double sideCutLength = 0;

    double clothArea = 0;
    double areaCharge = 0;
    double clothCost = 0;
    double chargeA = 0;
    double chargeB = 0;

    // Rolls of 400 m for the whole order.
    double handleRolls = 0;
    double bindingRolls = 0;

    double handleCost = 0;
    double bindingCost = 0;
    double walletClothArea = 0;
    double widthCharge = 0;
    double printCost = 0;
    double smallRunChargeA = 0;
    double smallRunChargeB = 0;
    double walletStyleCharge = 0;
    double flatStyleCharge = 0;
    double laminationSmallRunCharge = 0;
    double laminationPrintCost = 0;
    double laminationCharge = 0;

    double invoiceRate = 0;
    double unitPrice = 0;
    std::string unitPriceText;
};

struct FigureEntry {
    std::string_view name;
    double QuoteFigures::*member;
};

// The 25 real figures by name, in the order of the record.
inline constexpr std::array<FigureEntry, 25> kFigureTable{{
    {"sideCutWidth", &QuoteFigures::sideCutWidth},
    {"mainCutLength", &QuoteFigures::mainCutLength},
    {"sideCutCount", &QuoteFigures::sideCutCount},
    {"sideCutLength", &QuoteFigures::sideCutLength},
    {"clothArea", &QuoteFigures::clothArea},
    {"areaCharge", &QuoteFigures::areaCharge},
    {"clothCost", &QuoteFigures::clothCost},
    {"chargeA", &QuoteFigures::chargeA},
    {"chargeB", &QuoteFigures::chargeB},
    {"handleRolls", &QuoteFigures::handleRolls},
    {"bindingRolls", &QuoteFigures::bindingRolls},
    {"handleCost", &QuoteFigures::handleCost},
    {"bindingCost", &QuoteFigures::bindingCost},
    {"walletClothArea", &QuoteFigures::walletClothArea},
    {"widthCharge", &QuoteFigures::widthCharge},
    {"printCost", &QuoteFigures::printCost},
    {"smallRunChargeA", &QuoteFigures::smallRunChargeA},
    {"smallRunChargeB", &QuoteFigures::smallRunChargeB},
    {"walletStyleCharge", &QuoteFigures::walletStyleCharge},
    {"flatStyleCharge", &QuoteFigures::flatStyleCharge},
    {"laminationSmallRunCharge", &QuoteFigures::laminationSmallRunCharge},
    {"laminationPrintCost", &QuoteFigures::laminationPrintCost},
    {"laminationCharge", &QuoteFigures::laminationCharge},
    {"invoiceRate", &QuoteFigures::invoiceRate},
    {"unitPrice", &QuoteFigures::unitPrice},
}};

}  // namespace bagquote
