#pragma once

#include <QMessageBox>

#include <memory>
#include <optional>

#include "engine/form/memory_form.h"
#include "report/quote_result.h"
#include "window/report_presenter.h"

namespace bagquote {

class PriceBreaksPanel;

// The box that shows a report: a message box with one OK button and no icon, with the look of
// every box that shows a report (giveReportBoxLook). Below the report, when the quote has a
// price (a number), the price breaks of the order as entered, their chart, a larger order that
// costs less and "打印报价单…", which prints the quote letter in Chinese or English; a quote
// without a price (an infinity or NaN) shows the report alone.
class ReportBox final : public QMessageBox {
    Q_OBJECT

public:
    explicit ReportBox(const QuoteResult& result);

    // The part below the report; none for a quote without a price.
    PriceBreaksPanel* priceBreaks() const { return priceBreaks_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addPriceBreaks();
    void printLetter();

    std::optional<MemoryForm> asEntered_;
    const PriceBook* book_ = nullptr;
    PriceBreaksPanel* priceBreaks_ = nullptr;
};

// The report box of a result, not yet shown.
std::unique_ptr<ReportBox> makeReportBox(const QuoteResult& result);

// Shows the report box and returns once it is closed.
void showReportBox(const QuoteResult& result);

}  // namespace bagquote
