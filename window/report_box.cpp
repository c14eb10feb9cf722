#include "window/report_box.h"

#include "report/report_text.h"
#include "window/qt_text.h"

namespace bagquote {

std::unique_ptr<QMessageBox> makeReportBox(const QuoteResult& result) {
    QString shown = toQString(reportText(result));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // No owner: the box disables every window of the program while it is open.
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, toQString(result.title), shown,
                                             QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);  // keeps the leading blanks and the line breaks
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAccessibleName(toQString(result.title));
    box->setAccessibleDescription(shown);
    return box;
}

void showReportBox(const QuoteResult& result) { makeReportBox(result)->exec(); }

}  // namespace bagquote
