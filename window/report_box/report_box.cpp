/*
 * Builds the report message box and, for a priced quote, the price-breaks panel inside it, then
 * answers the panel's requests. The panel's own letter is made in Chinese only to fill it;
 * printing makes the letter again in the language and currency asked for. keepQuote is the one
 * place that saves, and savedNumber_ keeps a quote from being saved twice.
 */
#include "window/report_box/report_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPrinter>

#include <cmath>

#include "desktop/qt_text.h"
#include "register/quote_register.h"
#include "register/register_captions.h"
#include "window/register/quote_details_dialog.h"
#include "window/register/quote_keeping.h"
#include "window/report_box/letter_choice_dialog.h"
#include "window/report_box/letter_printing.h"
#include "window/report_box/price_breaks_panel.h"
#include "window/report_box/report_box_look.h"
#include "window/report_box/window_letter.h"

namespace bagquote {
namespace {

// The message box's own text, which the box sizes itself by.
QLabel* reportLabel(const QMessageBox& box) {
    // Found by the object name Qt gives the message box's text label; null when there is no such
    // child.
    return box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
}

}  // namespace

ReportBox::ReportBox(const QuoteResult& result, QuoteRegister* quoteRegister)
    : QMessageBox(QMessageBox::NoIcon, toQString(result.title), shownReport(result),
                  QMessageBox::Ok),
      asEntered_(result.asEntered),
      book_(result.priceBook),
      register_(quoteRegister) {
    giveReportBoxLook(*this, result);
    // Only a quote with a form, a book and a finite unit price gets the panel; infinity or NaN
    // shows the report alone.
    if (asEntered_ && book_ != nullptr && std::isfinite(result.figures.unitPrice)) {
        addPriceBreaks();
    }
}

// Into the message box's grid, between the report and the OK button, across the whole width.
void ReportBox::addPriceBreaks() {
    const LetterMaking making = makeWindowLetter(*asEntered_, *book_, LetterLanguage::chinese);
    auto* grid = qobject_cast<QGridLayout*>(layout());
    // When the letter cannot be made, or the box has no grid layout, the box stays a plain report
    // and priceBreaks_ stays null.
    if (!making.letter || grid == nullptr) return;
    priceBreaks_ = new PriceBreaksPanel(*making.letter, register_ != nullptr, this);
    connect(priceBreaks_, &PriceBreaksPanel::printRequested, this, &ReportBox::printLetter);
    connect(priceBreaks_, &PriceBreaksPanel::saveRequested, this, &ReportBox::saveQuote);
    // Records the request and closes the box as accepted; showSavingReportBox then calls
    // openRegister.
    connect(priceBreaks_, &PriceBreaksPanel::registerRequested, this, [this] {
        registerAsked_ = true;
        accept();
    });
    QWidget* buttons = findChild<QDialogButtonBox*>();
    int row = 0;
    int column = 0;
    int rowSpan = 0;
    int columnSpan = 0;
    // The button box's cell is found. The panel takes that row across every column, and the
    // buttons move one row down with their old column and spans, for example from row 2 to row 3.
    grid->getItemPosition(grid->indexOf(buttons), &row, &column, &rowSpan, &columnSpan);
    grid->removeWidget(buttons);
    grid->addWidget(priceBreaks_, row, 0, 1, grid->columnCount());
    grid->addWidget(buttons, row + 1, column, rowSpan, columnSpan);
}

// The message box sizes itself by the report's text and may wrap it; the report's lines stay
// whole and the part below gets the room it asks for.
void ReportBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);
    if (priceBreaks_ == nullptr) return;
    // With word wrap off, the label asks for its full line width. Activating the layout updates
    // the minimum size, and the box is fixed at the larger of its current and minimum sizes.
    if (QLabel* label = reportLabel(*this)) label->setWordWrap(false);
    layout()->activate();
    setFixedSize(size().expandedTo(layout()->totalMinimumSize()));
}

// The letter is saved, and numbered, once the print dialog is accepted: a letter that is not
// printed saves nothing.
void ReportBox::printLetter() {
    LetterChoiceDialog choiceDialog(*book_, this);
    if (choiceDialog.exec() != QDialog::Accepted) return;
    const LetterChoice choice = choiceDialog.choice();
    LetterSettings settings = windowLetterSettings(choice.language, choice.currency);
    // A quote saved before this print carries its number as reference from the first letter made.
    settings.reference = savedNumber_;
    LetterMaking making = makeWindowLetter(*asEntered_, *book_, settings);
    if (!making.letter) {
        QMessageBox::warning(this, windowTitle(), toQString(making.error));
        return;
    }
    const std::unique_ptr<QPrinter> printer =
        chooseLetterPrinter(toQString(making.letter->reference), this);
    if (!printer) return;
    // Saving happens only once a printer is chosen. A new number makes the letter again, so its
    // reference and the document name show that number. If saving fails, the letter prints without
    // one.
    if (register_ != nullptr && !savedNumber_) {
        const LetterRecord record{settings.language, settings.currency, settings.date};
        if (const std::optional<std::string> number = keepQuote({}, record)) {
            settings.reference = number;
            making = makeWindowLetter(*asEntered_, *book_, settings);
            if (!making.letter) return;  // made once already from the same form and book
            printer->setDocName(toQString(*number));
        }
    }
    printLetterOrSay(*making.letter, *printer, this);
}

void ReportBox::saveQuote() {
    QuoteDetailsDialog detailsDialog(this);
    if (detailsDialog.exec() != QDialog::Accepted) return;
    // Saving this way records no letter.
    keepQuote(detailsDialog.details(), std::nullopt);
}

std::optional<std::string> ReportBox::keepQuote(const CustomerDetails& details,
                                                const std::optional<LetterRecord>& letter) {
    // Nothing is saved without a register, a form and a book; a later call returns the first
    // number without saving again.
    if (register_ == nullptr || !asEntered_ || book_ == nullptr) return std::nullopt;
    if (savedNumber_) return savedNumber_;
    Outcome<std::string> saved = saveShownQuote(*register_, *asEntered_, *book_, details, letter);
    // A failed save is reported and leaves savedNumber_ empty, so a later print or save tries
    // again.
    if (!saved) {
        QMessageBox::warning(this, toQString(kSaveQuoteCaption),
                             unsavedQuoteMessage(saved.fault()));
        return std::nullopt;
    }
    savedNumber_ = *saved;
    if (priceBreaks_ != nullptr) priceBreaks_->showSaved(toQString(*saved));
    return savedNumber_;
}

std::unique_ptr<ReportBox> makeReportBox(const QuoteResult& result, QuoteRegister* quoteRegister) {
    return std::make_unique<ReportBox>(result, quoteRegister);
}

void showSavingReportBox(const QuoteResult& result, QuoteRegister* quoteRegister,
                         const std::function<void()>& openRegister) {
    const std::unique_ptr<ReportBox> box = makeReportBox(result, quoteRegister);
    box->exec();
    if (box->registerAsked() && openRegister) openRegister();
}

}  // namespace bagquote
