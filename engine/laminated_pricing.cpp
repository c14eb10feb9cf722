#include "engine/laminated_pricing.h"

#include "engine/bag_formulas.h"
#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {
namespace {

constexpr double kNoSmallRunChargeFrom = 10000;  // pieces
constexpr double kSmallRunTotal = 500;           // yuan, spread over a smaller order
constexpr const char* kLaminatedClothPrice = "11.1";
constexpr double kPrintPricePerSquareCm = 0.1;  // yuan a colour, for the whole order

}  // namespace

void applyLaminatedPricing(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.laminationSmallRunCharge =
        isAtLeast(in.quantity(), kNoSmallRunChargeFrom) ? 0 : kSmallRunTotal / in.quantity();
    form.setText(TextField::clothPrice, kLaminatedClothPrice);
    // The area charge takes a sheet shorter by 3 cm than the fabric and the printing.
    figures.areaCharge = areaCharge(laminatedSheetArea(in, kShortLaminatedAllowance));
    figures.clothCost = fabricCostPricingGrams(in, laminatedSheetArea(in, kFrontAndBackAllowance));
    // 0.1 yuan per cm² and colour for the whole order.
    figures.laminationPrintCost = laminatedSheetArea(in, kFrontAndBackAllowance) *
                                  in.printColorsFB() * kPrintPricePerSquareCm / in.quantity();
    figures.widthCharge = 0;
    figures.printCost = 0;
    figures.handleCost = 0;
    figures.bindingCost = 0;
    figures.smallRunChargeA = 0;
    figures.chargeA = 0;
    figures.chargeB = 0.02;
    figures.walletStyleCharge = 0;
    figures.flatStyleCharge = 0;
    figures.laminationCharge = 0.5;
    figures.smallRunChargeB = 0;
}

}  // namespace bagquote
