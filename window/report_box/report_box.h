#pragma once

#include <QMessageBox>

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/form/memory_form.h"
#include "register/saved_quote.h"
#include "report/quote_result.h"

namespace bagquote {

class PriceBreaksPanel;
class QuoteRegister;

// The box that shows a report: a message box with one OK button and no icon, with the look of
// every box that shows a report (giveReportBoxLook). Below the report, when the quote has a
// price (a number), the price breaks of the order as entered, their chart, a larger order that
// costs less and "打印报价单…", which prints the quote letter in Chinese or English; a quote
// without a price (an infinity or NaN) shows the report alone. Given a register, "保存报价…"
// saves the quote there with whom it is for, and printing a letter saves it too (once): the
// letter carries the register's number as its reference. A quote the register could not take
// stays on screen, unsaved, and the box says why. "报价记录…" closes the box and asks for the
// register's window.
class ReportBox final : public QMessageBox {
    Q_OBJECT

public:
    explicit ReportBox(const QuoteResult& result, QuoteRegister* quoteRegister = nullptr);

    // The part below the report; none for a quote without a price.
    PriceBreaksPanel* priceBreaks() const { return priceBreaks_; }
    // The register's number of the quote, once saved.
    const std::optional<std::string>& savedNumber() const { return savedNumber_; }
    // Whether the box was closed by "报价记录…".
    bool registerAsked() const { return registerAsked_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void addPriceBreaks();
    void printLetter();
    void saveQuote();
    // Saves the quote once; its number, or none (said) when the register could not take it.
    std::optional<std::string> keepQuote(const CustomerDetails& details,
                                         const std::optional<LetterRecord>& letter);

    std::optional<MemoryForm> asEntered_;
    const PriceBook* book_ = nullptr;
    QuoteRegister* register_ = nullptr;
    PriceBreaksPanel* priceBreaks_ = nullptr;
    std::optional<std::string> savedNumber_;
    bool registerAsked_ = false;
};

// The report box of a result, not yet shown; saving into the register where one is given.
std::unique_ptr<ReportBox> makeReportBox(const QuoteResult& result,
                                         QuoteRegister* quoteRegister = nullptr);

// Shows the report box, saving into the register where one is given, and returns once it is
// closed; "报价记录…" in it calls `openRegister` then.
void showSavingReportBox(const QuoteResult& result, QuoteRegister* quoteRegister,
                         const std::function<void()>& openRegister);

}  // namespace bagquote
