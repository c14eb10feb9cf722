#include "window/message_box_report_sink.h"

#include <QMessageBox>

#include "window/qt_text.h"

namespace bagquote {

void MessageBoxReportSink::show(std::string_view title, std::string_view text) {
    QString shown = toQString(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // No owner: the box disables every window of the program while it is open.
    QMessageBox box(QMessageBox::NoIcon, toQString(title), shown, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);  // keeps the leading blanks and the line breaks
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

}  // namespace bagquote
