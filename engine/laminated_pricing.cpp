#include "engine/laminated_pricing.h"

#include "engine/comparisons.h"
#include "engine/form_numbers.h"

namespace bagquote {
namespace {

constexpr double kNoSmallRunChargeFrom = 10000;  // pieces
constexpr const char* kLaminatedClothPrice = "11.1";

}  // namespace

void applyLaminatedPricing(QuoteForm& form, QuoteFigures& figures) {
    const FormNumbers in(form);
    figures.laminationSmallRunCharge =
        isAtLeast(in.quantity(), kNoSmallRunChargeFrom) ? 0 : 500 / in.quantity();
    form.setText(TextField::clothPrice, kLaminatedClothPrice);
    // The sheet is (width + side + 8) wide and (height × 2 + side + 6) long; the area charge
    // takes the shorter length (height × 2 + side + 3).
    figures.areaCharge =
        (in.width() + in.side() + 8) * (in.height() * 2 + in.side() + 3) / 10000 * 0.8;
    figures.clothCost = (in.width() + in.side() + 8) * (in.height() * 2 + in.side() + 6) / 10000 *
                        in.gsm() * in.clothPrice() / 1000;
    // 0.1 yuan per cm² and colour for the whole order.
    figures.laminationPrintCost = (in.width() + in.side() + 8) * (in.height() * 2 + in.side() + 6) *
                                  in.printColorsFB() * 0.1 / in.quantity();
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
