/*
 * Shows a saved quote read-only. A headline gives its number, any revision source, customer,
 * status as of today and book version. The tabs hold the stored report, then the price breaks and
 * the letter when the stored book text reads back and a letter can be made from it, then the
 * status history. The letter made at construction is kept for printing. The load and requote
 * buttons only emit signals, which the register window connects to its own actions.
 */
#include "window/register/saved_quote_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "engine/prices/price_book_reader.h"
#include "register/register_captions.h"
#include "register/register_clock.h"
#include "report/letter_text.h"
#include "window/report_box/letter_printing.h"
#include "window/report_box/price_breaks_panel.h"
#include "window/report_box/window_letter.h"

namespace bagquote {
namespace {

// CRLF is turned into LF so that stored line ends show as single breaks. No wrapping keeps each
// report line whole.
QPlainTextEdit* textPage(const QString& text, const QString& name, QWidget* parent) {
    auto* page = new QPlainTextEdit(parent);
    page->setObjectName(name);
    page->setReadOnly(true);
    page->setLineWrapMode(QPlainTextEdit::NoWrap);
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    page->setPlainText(shown);
    return page;
}

// "报价编号 BQ-2026-000123 · 客户 华联超市 · 状态 已发送 · 价格表 2013-V6.5版…"
QString headLine(const QuoteRecord& record) {
    const QString dot = QStringLiteral(" · ");
    QString line = toQString(kQuoteNumberHeading) + QStringLiteral(" ") + toQString(record.number);
    if (record.revisionOf) {
        line += dot + toQString(kRevisionOfHeading) + QStringLiteral(" ") +
                toQString(*record.revisionOf);
    }
    line += dot + toQString(detailTextRow(DetailText::customer).caption) + QStringLiteral(" ") +
            toQString(record.details.customer);
    line += dot + toQString(kStatusHeading) + QStringLiteral(" ") +
            toQString(shownStatusCaption(record.shownOn(localDateOf(registerNow()))));
    line +=
        dot + toQString(kPriceBookHeading) + QStringLiteral(" ") + toQString(record.bookVersion);
    return line;
}

// One line per change: time, status caption and, only when it is non-empty, the reason, separated
// by two spaces.
QString historyText(const SavedQuote& quote) {
    QString text;
    for (const StatusChange& change : quote.history) {
        text += toQString(localTimeText(change.at)) + QStringLiteral("  ") +
                toQString(statusRow(change.status).caption);
        if (!change.reason.empty()) text += QStringLiteral("  ") + toQString(change.reason);
        text += QLatin1Char('\n');
    }
    return text;
}

// The letter as it was printed (its language, currency and date), or as it would have been
// printed the day the quote was saved; the register's number is its reference.
LetterSettings savedLetterSettings(const QuoteRecord& record) {
    // The default date is the day of saving. A record that has printed-letter settings then
    // overrides the language, currency and date.
    LetterSettings settings = windowLetterSettings(LetterLanguage::chinese);
    settings.date = localDateOf(record.savedAt);
    if (record.letter) {
        settings.language = record.letter->language;
        settings.currency = record.letter->currency;
        settings.date = record.letter->date;
    }
    // The reference is set after the override, so it is always the register's number.
    settings.reference = record.number;
    return settings;
}

}  // namespace

SavedQuoteDialog::SavedQuoteDialog(const SavedQuote& quote, QWidget* parent) : QDialog(parent) {
    const QuoteRecord& record = quote.record;
    setWindowTitle(toQString(record.number));
    setObjectName(QStringLiteral("保存的报价"));
    auto* head = new QLabel(headLine(record), this);
    head->setObjectName(QStringLiteral("报价概要"));
    head->setTextFormat(Qt::PlainText);
    head->setWordWrap(true);

    tabs_ = new QTabWidget(this);
    tabs_->addTab(textPage(toQString(quote.report), QStringLiteral("报价内容"), tabs_),
                  QStringLiteral("报价"));
    // When the book text does not read back, or no letter can be made from it, both letter tabs
    // are left out and priceBreaks_ stays null. The report and history tabs are added either way.
    const PriceBookReading book = readPriceBook(quote.bookText);
    if (book.book) {
        const LetterMaking making =
            makeWindowLetter(record.form, *book.book, savedLetterSettings(record));
        if (making.letter) {
            letter_ = making.letter;
            priceBreaks_ = new PriceBreaksPanel(*making.letter, false, tabs_);
            connect(priceBreaks_, &PriceBreaksPanel::printRequested, this,
                    &SavedQuoteDialog::printLetter);
            tabs_->addTab(priceBreaks_, QStringLiteral("价格分档"));
            tabs_->addTab(textPage(toQString(quoteLetterText(*making.letter)),
                                   toQString(kLetterHeading), tabs_),
                          toQString(kLetterHeading));
        }
    }
    tabs_->addTab(textPage(historyText(quote), toQString(kHistoryHeading), tabs_),
                  toQString(kHistoryHeading));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    QPushButton* load =
        buttons->addButton(toQString(kLoadFormCaption), QDialogButtonBox::ActionRole);
    load->setObjectName(toQString(kLoadFormCaption));
    QPushButton* requote =
        buttons->addButton(toQString(kRequoteCaption), QDialogButtonBox::ActionRole);
    requote->setObjectName(toQString(kRequoteCaption));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(load, &QPushButton::clicked, this, &SavedQuoteDialog::loadRequested);
    connect(requote, &QPushButton::clicked, this, &SavedQuoteDialog::requoteRequested);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(head);
    layout->addWidget(tabs_, 1);
    layout->addWidget(buttons);
    resize(720, 640);
}

// Prints only when a letter was made and chooseLetterPrinter returns a printer. The document is
// named after the letter's reference, which is the quote's number.
void SavedQuoteDialog::printLetter() {
    if (!letter_) return;
    if (const std::unique_ptr<QPrinter> printer =
            chooseLetterPrinter(toQString(letter_->reference), this)) {
        printLetterOrSay(*letter_, *printer, this);
    }
}

}  // namespace bagquote
