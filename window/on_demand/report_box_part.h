#pragma once

#include <QtPlugin>

#include "report/quote_result.h"

namespace bagquote {

// The report box as a part of its own, with the price breaks, their chart and the letter that
// it prints: it needs Qt SVG and Qt Print Support, which the window loads only with it.
class ReportBoxPart {
public:
    virtual ~ReportBoxPart() = default;

    // Shows the report box of a result and returns once it is closed.
    virtual void showReportBox(const QuoteResult& result) = 0;

protected:
    ReportBoxPart() = default;
    ReportBoxPart(const ReportBoxPart&) = default;
    ReportBoxPart& operator=(const ReportBoxPart&) = default;
};

}  // namespace bagquote

#define BAGQUOTE_REPORT_BOX_PART_IID "io.github.bagquote.Bagquote.ReportBoxPart/1"
Q_DECLARE_INTERFACE(bagquote::ReportBoxPart, BAGQUOTE_REPORT_BOX_PART_IID)
