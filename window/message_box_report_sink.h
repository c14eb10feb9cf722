#pragma once

#include "report/quote_report.h"

namespace bagquote {

// Shows a quote report in a modal message box with one OK button and no icon; returns once the
// box is closed. The text can be selected and copied.
class MessageBoxReportSink final : public ReportSink {
public:
    void show(std::string_view title, std::string_view text) override;
};

}  // namespace bagquote
