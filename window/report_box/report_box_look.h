#pragma once

#include <QMessageBox>
#include <QString>

#include "desktop/qt_text.h"
#include "report/quote_result.h"
#include "report/report_text.h"

namespace bagquote {

// The report as a box shows it: its lines broken by LF alone.
inline QString shownReport(const QuoteResult& result) {
    QString shown = toQString(reportText(result));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return shown;
}

// What every box that shows a report has: the report as plain text that can be selected, its
// leading blanks and line breaks kept; no owner, so that the box disables every window of the
// program while it is open; and for assistive technology the title as its name and the report
// as its description, so that a screen reader reads it when the box opens.
inline void giveReportBoxLook(QMessageBox& box, const QuoteResult& result) {
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setWindowModality(Qt::ApplicationModal);
    box.setAccessibleName(toQString(result.title));
    box.setAccessibleDescription(box.text());
}

}  // namespace bagquote
