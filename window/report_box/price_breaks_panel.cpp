/*
 * Builds the panel shown under a priced report, all from the quote letter: a read-only table of
 * price breaks beside the chart, the cheaper-order line, and a row of buttons. The buttons only
 * emit the panel's signals, and the report box connects those signals to printing, saving and
 * opening the register. showSaved later relabels the save button and disables it.
 */
#include "window/report_box/price_breaks_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "register/register_captions.h"
#include "report/letter_chart.h"
#include "window/report_box/chart_picture.h"

namespace bagquote {
namespace {

// One read-only cell, right-aligned like a number; bold marks the row of the quantity as entered.
QTableWidgetItem* cell(const std::string& text, bool entered) {
    auto* item = new QTableWidgetItem(toQString(text));
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    QFont font = item->font();
    font.setBold(entered);
    item->setFont(font);
    return item;
}

// The table as tall and wide as its rows, so that it never scrolls.
QTableWidget* breaksTable(const QuoteLetter& letter, QWidget* parent) {
    auto* table = new QTableWidget(static_cast<int>(letter.breaks.size()),
                                   static_cast<int>(letter.breakColumns.size()), parent);
    table->setObjectName(QStringLiteral("价格分档"));
    table->setAccessibleName(toQString(letter.texts->breaksHeading));
    QStringList headings;
    for (const std::string& column : letter.breakColumns) headings << toQString(column);
    table->setHorizontalHeaderLabels(headings);
    for (int row = 0; row < table->rowCount(); ++row) {
        const LetterBreak& priceBreak = letter.breaks[static_cast<std::size_t>(row)];
        // Each row fills the first three columns in order: the quantity, the unit price and the
        // total, as text from the letter.
        const std::string cells[] = {std::to_string(priceBreak.quantity), priceBreak.unitPrice,
                                     priceBreak.total};
        for (int column = 0; column < 3; ++column) {
            table->setItem(row, column, cell(cells[column], priceBreak.entered));
        }
    }
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Columns and rows are sized to their contents first, so the header lengths below are the real
    // extents of the table.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    // The frame is counted on both sides; the vertical header's length sums the row heights, and
    // the horizontal header's height sits above them.
    const int frame = 2 * table->frameWidth();
    table->setFixedSize(
        table->horizontalHeader()->length() + frame,
        table->horizontalHeader()->height() + table->verticalHeader()->length() + frame);
    return table;
}

QLabel* chartLabel(const QuoteLetter& letter, QWidget* parent) {
    // The chart is rendered at the screen's pixel ratio and the image is tagged with it. At ratio
    // 2, a 300-pixel drawing renders 600 pixels wide but still takes 300 logical pixels, staying
    // sharp.
    const qreal density = parent->devicePixelRatioF();
    QImage picture = svgPicture(letterChartSvg(letter), density);
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("单价图"));
    label->setAccessibleName(toQString(letter.texts->chartTitle));
    picture.setDevicePixelRatio(density);
    label->setPixmap(QPixmap::fromImage(picture));
    // A chart that could not be drawn gives a null image, and the label is hidden rather than left
    // blank.
    label->setVisible(!picture.isNull());
    return label;
}

}  // namespace

PriceBreaksPanel::PriceBreaksPanel(const QuoteLetter& letter, bool offersSaving, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("价格分档区"));
    table_ = breaksTable(letter, this);
    auto* prices = new QHBoxLayout;
    prices->addWidget(table_, 0, Qt::AlignTop);
    prices->addWidget(chartLabel(letter, this), 0, Qt::AlignTop);
    prices->addStretch();

    auto* cheaper = new QLabel(toQString(letter.cheaperOrderLine), this);
    cheaper->setObjectName(QStringLiteral("更省的订购"));
    cheaper->setTextFormat(Qt::PlainText);
    // Hidden when the letter has no cheaper order; plain text keeps the line from being read as
    // markup.
    cheaper->setVisible(!letter.cheaperOrderLine.empty());
    QFont bold = cheaper->font();
    bold.setBold(true);
    cheaper->setFont(bold);

    printButton_ = new QPushButton(toQString(kPrintLetterCaption) + QStringLiteral("…"), this);
    printButton_->setObjectName(toQString(kPrintLetterCaption));
    connect(printButton_, &QPushButton::clicked, this, &PriceBreaksPanel::printRequested);
    auto* buttons = new QHBoxLayout;
    // The save and register buttons exist only when saving is offered; otherwise their pointers
    // stay null, which showSaved and the accessors rely on. The order is save, print, register.
    if (offersSaving) {
        saveButton_ = new QPushButton(toQString(kSaveQuoteCaption) + QStringLiteral("…"), this);
        saveButton_->setObjectName(toQString(kSaveQuoteCaption));
        connect(saveButton_, &QPushButton::clicked, this, &PriceBreaksPanel::saveRequested);
        buttons->addWidget(saveButton_);
    }
    buttons->addWidget(printButton_);
    if (offersSaving) {
        registerButton_ =
            new QPushButton(toQString(kRegisterWindowCaption) + QStringLiteral("…"), this);
        registerButton_->setObjectName(toQString(kRegisterWindowCaption));
        connect(registerButton_, &QPushButton::clicked, this, &PriceBreaksPanel::registerRequested);
        buttons->addWidget(registerButton_);
    }
    buttons->addStretch();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(prices);
    layout->addWidget(cheaper);
    layout->addLayout(buttons);
}

void PriceBreaksPanel::showSaved(const QString& number) {
    // Without a save button there is nothing to mark, so the call does nothing.
    if (saveButton_ == nullptr) return;
    saveButton_->setText(toQString(kSavedQuoteCaption) + QStringLiteral("：") + number);
    saveButton_->setEnabled(false);
}

}  // namespace bagquote
