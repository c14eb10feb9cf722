#pragma once

#include <string>
#include <string_view>

#include "engine/quote_figures.h"
#include "engine/quote_form.h"
#include "engine/quote_run.h"

namespace bagquote {

inline constexpr std::string_view kQuoteReportTitle = "系统为您计算的单价为：";

// The report text: the unit price, the inputs as they stand and the cutting plan,
// twelve lines joined by CR LF, with no line break at the end.
std::string buildQuoteReportText(const QuoteForm& form, const QuoteFigures& figures);

// Where a report is shown: a message box in the window, standard output in the command line.
// show() returns once the user has closed what it showed.
class ReportSink {
public:
    virtual ~ReportSink() = default;
    virtual void show(std::string_view title, std::string_view text) = 0;

protected:
    ReportSink() = default;
    ReportSink(const ReportSink&) = default;
    ReportSink& operator=(const ReportSink&) = default;
};

void showQuoteReport(const QuoteForm& form, const QuoteFigures& figures, ReportSink& sink);

// Lets a quote run end in a sink: runQuote(form, SinkReporter{sink}).
class SinkReporter final : public QuoteReporter {
public:
    explicit SinkReporter(ReportSink& sink) : sink_(sink) {}
    void showQuoteReport(const QuoteForm& form, const QuoteFigures& figures) override;

private:
    ReportSink& sink_;
};

}  // namespace bagquote
