/*
 * Compares a saved quote's prices with those its form gets from the price book in use. The
 * constructor computes the requote once and lays out a grid with headings for old, new and change,
 * one row for the unit price and one for the order total, plus a line showing the book's version
 * change. saveRevision stores that same requote as one revision and records the number it got,
 * which the register window reads to decide whether to reload.
 */
#include "window/register/requote_dialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>
#include <memory>

#include "desktop/qt_text.h"
#include "register/register_captions.h"
#include "register/register_clock.h"
#include "report/letter_texts.h"
#include "report/quote_letter.h"

namespace bagquote {
namespace {

// Right-aligned plain text, so that the amounts line up in their columns and are never read as
// rich text.
QLabel* cell(const std::string& text, const QString& name, QWidget* parent) {
    auto* label = new QLabel(toQString(text), parent);
    label->setObjectName(name);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

// requote_ is built in the initializer list from the record, the book and a shared stored copy of
// that book, and it is never recomputed afterwards.
RequoteDialog::RequoteDialog(QuoteRegister& quoteRegister, const QuoteRecord& record,
                             const PriceBook& book, QWidget* parent)
    : QDialog(parent),
      register_(quoteRegister),
      requote_(requote(record, book, std::make_shared<StoredPriceBook>(storedPriceBook(book)))) {
    setWindowTitle(toQString(kRequoteCaption) + QStringLiteral("：") + toQString(record.number));
    setObjectName(toQString(kRequoteCaption));
    const YuanBreakHeadings yuan = yuanBreakHeadings(letterTexts(LetterLanguage::chinese));

    auto* grid = new QGridLayout;
    const std::array<QString, 3> columns{toQString(kOldPricePrefix), toQString(kNewPricePrefix),
                                         toQString(kChangeHeading)};
    // Column 0 is left free for the row headings, so the three headings sit in columns 1 to 3.
    for (int column = 0; column < 3; ++column) {
        grid->addWidget(new QLabel(columns[static_cast<std::size_t>(column)], this), 0, column + 1,
                        Qt::AlignRight);
    }
    // The rows hold references into requote_ and yuan, which stay alive for the whole constructor,
    // so nothing is copied.
    const struct {
        const std::string& heading;
        const std::string& oldValue;
        const std::string& newValue;
        const std::string& change;
        QString name;
    } rows[] = {
        {yuan.unitPrice, requote_.oldUnitPrice, requote_.newUnitPrice, requote_.unitPriceChange,
         QStringLiteral("单价")},
        {yuan.orderTotal, requote_.oldOrderTotal, requote_.newOrderTotal, requote_.orderTotalChange,
         QStringLiteral("合计")},
    };
    int row = 1;
    for (const auto& line : rows) {
        grid->addWidget(new QLabel(toQString(line.heading), this), row, 0);
        // Object names join a prefix or suffix with the row's name. For example, the old price
        // prefix followed by "单价" names the old unit price cell.
        grid->addWidget(cell(line.oldValue, toQString(kOldPricePrefix) + line.name, this), row, 1);
        grid->addWidget(cell(line.newValue, toQString(kNewPricePrefix) + line.name, this), row, 2);
        grid->addWidget(cell(line.change, line.name + toQString(kChangeHeading), this), row, 3);
        ++row;
    }
    auto* bookLine = new QLabel(toQString(kPriceBookHeading) + QStringLiteral("：") +
                                    toQString(record.bookVersion) + QStringLiteral(" → ") +
                                    toQString(book.version),
                                this);
    bookLine->setTextFormat(Qt::PlainText);
    saved_ = new QLabel(this);
    saved_->setObjectName(QStringLiteral("修订编号"));
    saved_->setTextFormat(Qt::PlainText);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭"));
    save_ = buttons->addButton(toQString(kSaveRevisionCaption), QDialogButtonBox::ActionRole);
    save_->setObjectName(toQString(kSaveRevisionCaption));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(save_, &QPushButton::clicked, this, &RequoteDialog::saveRevision);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(bookLine);
    layout->addLayout(grid);
    layout->addWidget(saved_);
    layout->addWidget(buttons);
}

// Passes a span of exactly one revision. An empty list of numbers counts as a failure too, but its
// warning carries no cause because there is no fault to read.
void RequoteDialog::saveRevision() {
    const Revision revision{requote_.number, requote_.revision};
    Outcome<std::vector<std::string>> saved =
        register_.saveRevisions(std::span(&revision, 1), registerNow());
    if (!saved || saved->empty()) {
        QMessageBox::warning(this, toQString(kSaveRevisionCaption),
                             QStringLiteral("修订未保存：") +
                                 (saved ? QString() : toQString(saved.fault().message)));
        return;
    }
    // The first number returned is this revision's number. Disabling the button keeps it from
    // being saved a second time.
    savedNumber_ = saved->front();
    saved_->setText(toQString(kSavedQuoteCaption) + QStringLiteral("：") +
                    toQString(*savedNumber_));
    save_->setEnabled(false);
}

}  // namespace bagquote
