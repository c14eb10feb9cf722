/*
 * Shows a quote's report in a QMessageBox. When the result carries the form as entered, a price
 * book and a finite unit price, a price-breaks panel is inserted below the report. showEvent then
 * stops the report from wrapping and fixes the box's size to fit both parts. Printing asks for a
 * language and currency, rebuilds the letter with them and prints it through a print dialog.
 */
#include "window/report_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>

#include "desktop/qt_text.h"
#include "window/letter_choice_dialog.h"
#include "window/letter_printing.h"
#include "window/price_breaks_panel.h"
#include "window/report_box_look.h"
#include "window/window_letter.h"

namespace bagquote {
namespace {

// The message box's own text, which the box sizes itself by.
QLabel* reportLabel(const QMessageBox& box) {
    // Looked up by the object name QMessageBox gives its text label. Null when no label has that
    // name, which showEvent allows for.
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

}  // namespace

ReportBox::ReportBox(const QuoteResult& result)
    : QMessageBox(QMessageBox::NoIcon, toQString(result.title), shownReport(result),
                  QMessageBox::Ok),
      asEntered_(result.asEntered),
      book_(result.priceBook) {
    giveReportBoxLook(*this, result);
    // A non-finite unit price gets no panel.
    if (asEntered_ && book_ != nullptr && std::isfinite(result.figures.unitPrice)) {
        addPriceBreaks();
    }
}

// Into the message box's grid, between the report and the OK button, across the whole width.
void ReportBox::addPriceBreaks() {
    // The panel is always made in Chinese; printLetter makes the letter again in the chosen
    // language.
    const LetterMaking making = makeWindowLetter(*asEntered_, *book_, LetterLanguage::chinese);
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (!making.letter || grid == nullptr) return;
    priceBreaks_ = new PriceBreaksPanel(*making.letter, this);
    connect(priceBreaks_, &PriceBreaksPanel::printRequested, this, &ReportBox::printLetter);
    QWidget* buttons = findChild<QDialogButtonBox*>();
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    // The buttons move down one row and the panel takes their row. For example, buttons at row 2,
    // column 1, spanning 1 by 1, put the panel at row 2 across every column and the buttons at row
    // 3, column 1.
    grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(buttons);
    grid->addWidget(priceBreaks_, row, 0, 1, grid->columnCount());
    grid->addWidget(buttons, row + 1, column, rowSpan, columnSpan);
}

// The message box sizes itself by the report's text and may wrap it; the report's lines stay
// whole and the part below gets the room it asks for.
void ReportBox::showEvent(QShowEvent* event) {
    // The base class runs first so that the box has done its own sizing. Activating the layout
    // then recomputes the minimum for the unwrapped text and the panel, and the fixed size grows
    // to at least that minimum.
    QMessageBox::showEvent(event);
    if (priceBreaks_ == nullptr) return;
    if (QLabel* label = reportLabel(*this)) label->setWordWrap(false);
    layout()->activate();
    setFixedSize(size().expandedTo(layout()->totalMinimumSize()));
}

void ReportBox::printLetter() {
    LetterChoiceDialog choiceDialog(*book_, this);
    if (choiceDialog.exec() != QDialog::Accepted) return;
    const LetterChoice choice = choiceDialog.choice();
    const LetterMaking making =
        makeWindowLetter(*asEntered_, *book_, choice.language, choice.currency);
    if (!making.letter) {
        QMessageBox::warning(this, windowTitle(), toQString(making.error));
        return;
    }
    // The page is set up before the dialog opens, so the dialog shows the letter's page settings.
    // The letter's reference names the print job.
    QPrinter printer(QPrinter::HighResolution);
    setUpLetterPage(printer);
    printer.setDocName(toQString(making.letter->reference));
    QPrintDialog printDialog(&printer, this);
    printDialog.setWindowTitle(toQString(kPrintLetterCaption));
    if (printDialog.exec() != QDialog::Accepted) return;
    if (!bagquote::printLetter(*making.letter, printer)) {
        QMessageBox::warning(this, toQString(kPrintLetterCaption),
                             QStringLiteral("报价单未能打印：打印机或文件无法写入。"));
    }
}

std::unique_ptr<ReportBox> makeReportBox(const QuoteResult& result) {
    return std::make_unique<ReportBox>(result);
}

// The box runs modally and is destroyed when exec returns.
void showReportBox(const QuoteResult& result) { makeReportBox(result)->exec(); }

}  // namespace bagquote
