#pragma once

#include <QtPlugin>

#include "report/quote_result.h"
#include "window/register/quote_window_link.h"

class QWidget;

namespace bagquote {

// The report box as a part of its own, with the price breaks, their chart, the letter that it
// prints and the quote register it saves into: it needs Qt SVG, Qt Print Support and the
// register's database libraries, which the window loads only with it.
class ReportBoxPart {
public:
    virtual ~ReportBoxPart() = default;

    // The quote window that the register's window belongs to and reaches through `link`; told
    // once, before anything is shown.
    virtual void linkQuoteWindow(QWidget* quoteWindow, QuoteWindowLink link) = 0;
    // Shows the report box of a result and returns once it is closed.
    virtual void showReportBox(const QuoteResult& result) = 0;
    // Shows the register's window "报价记录".
    virtual void showRegister() = 0;

protected:
    ReportBoxPart() = default;
    ReportBoxPart(const ReportBoxPart&) = default;
    ReportBoxPart& operator=(const ReportBoxPart&) = default;
};

}  // namespace bagquote

#define BAGQUOTE_REPORT_BOX_PART_IID "io.github.bagquote.Bagquote.ReportBoxPart/2"
Q_DECLARE_INTERFACE(bagquote::ReportBoxPart, BAGQUOTE_REPORT_BOX_PART_IID)
