#pragma once

#include <QMessageBox>

#include <memory>

#include "report/quote_report.h"

namespace bagquote {

// Shows a quote report in a modal message box with one OK button and no icon; returns once the
// box is closed. The text can be selected and copied.
class MessageBoxReportSink final : public ReportSink {
public:
    void show(std::string_view title, std::string_view text) override;
};

// The box that shows a report, not yet shown: the report is its text and, for assistive
// technology, its description, so that a screen reader reads it when the box opens.
std::unique_ptr<QMessageBox> makeReportBox(std::string_view title, std::string_view text);

}  // namespace bagquote
