#pragma once

#include <QMessageBox>

#include <functional>
#include <memory>

#include "report/quote_result.h"

namespace bagquote {

// How the window shows a quote's result; returns once the person has seen it. The program shows
// the report box; tests keep the results instead.
using ReportPresenter = std::function<void(const QuoteResult&)>;

// The box that shows a report, not yet shown: the report is its text and, for assistive
// technology, its description, so that a screen reader reads it when the box opens. A modal
// message box with one OK button and no icon; the text can be selected and copied.
std::unique_ptr<QMessageBox> makeReportBox(const QuoteResult& result);

// Shows the report box and returns once it is closed.
void showReportBox(const QuoteResult& result);

}  // namespace bagquote
