#include "window/message_box_report_sink.h"

#include "window/qt_text.h"

namespace bagquote {

std::unique_ptr<QMessageBox> makeReportBox(std::string_view title, std::string_view text) {
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // No owner: the box disables every window of the program while it is open.
    auto box = std::make_unique<QMessageBox>(QMessageBox::NoIcon, toQString(title), shown,
                                             QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);  // keeps the leading blanks and the line breaks
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box->setWindowModality(Qt::ApplicationModal);
    box->setAccessibleName(toQString(title));
    box->setAccessibleDescription(shown);
    return box;
}

void MessageBoxReportSink::show(std::string_view title, std::string_view text) {
    makeReportBox(title, text)->exec();
}

}  // namespace bagquote
