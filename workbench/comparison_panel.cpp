/*
 * Lays out the comparison panel: a status line, the warning share and the button for adding
 * orders, a table of change by style, a table of the largest changes, and the warnings.
 * showComparison fills these from a PriceComparison, naming orders through the positions it holds
 * in the span of sample orders. showRefused empties them and states the fault count instead. The
 * panel computes nothing: its spin box and button only emit signals, so that whoever owns it can
 * compare again.
 */
#include "workbench/comparison_panel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "engine/form/setting_table.h"
#include "report/price_comparison_text.h"

namespace bagquote {
namespace {

// The tables are read-only and select whole rows. Word wrap is off, so each row stays one line
// high: the font's height plus six pixels.
QTableWidget* tableWith(const QStringList& headings, const QString& name, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headings.size()), parent);
    table->setObjectName(name);
    table->setAccessibleName(name);
    table->setHorizontalHeaderLabels(headings);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setWordWrap(false);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    return table;
}

// Numbers are aligned right so that the digits of a column line up.
QTableWidgetItem* numberItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

QLabel* headingLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

}  // namespace

ComparisonPanel::ComparisonPanel(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(headingLabel(QStringLiteral("What the edited book does to quotes"), this));
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("comparisonStatus"));
    status_->setWordWrap(true);
    layout->addWidget(status_);

    auto* settings = new QHBoxLayout;
    auto* shareCaption = new QLabel(QStringLiteral("Warn where a price moves by more than"), this);
    warningPercent_ = new QDoubleSpinBox(this);
    warningPercent_->setObjectName(QStringLiteral("warningPercent"));
    warningPercent_->setAccessibleName(shareCaption->text());
    // From no change to a tenfold move, in tenths of a per cent.
    warningPercent_->setRange(0, 1000);
    warningPercent_->setDecimals(1);
    warningPercent_->setSuffix(QStringLiteral(" %"));
    warningPercent_->setValue(kDefaultWarningPercent);
    shareCaption->setBuddy(warningPercent_);
    // valueChanged carries the new value, but the panel's signal takes none; listeners read
    // warningPercent() instead.
    connect(warningPercent_, &QDoubleSpinBox::valueChanged, this,
            &ComparisonPanel::warningPercentChanged);
    auto* addOrders = new QPushButton(QStringLiteral("Add orders from CSV…"), this);
    addOrders->setObjectName(QStringLiteral("addOrders"));
    connect(addOrders, &QPushButton::clicked, this, &ComparisonPanel::addOrdersRequested);
    settings->addWidget(shareCaption);
    settings->addWidget(warningPercent_);
    settings->addStretch(1);
    settings->addWidget(addOrders);
    layout->addLayout(settings);

    layout->addWidget(
        headingLabel(QStringLiteral("Change by style, in yuan a bag and per cent"), this));
    styles_ =
        tableWith({toQString(kStyleCaption), QStringLiteral("orders"), QStringLiteral("lowest"),
                   QStringLiteral("median"), QStringLiteral("highest")},
                  QStringLiteral("styleChanges"), this);
    // The style table sizes its columns to their contents as they change. The largest-change table
    // is resized once each time it is filled.
    styles_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The stretch factors 2, 3 and 2 give the largest-change table three sevenths of the height
    // the three boxes share.
    layout->addWidget(styles_, 2);

    layout->addWidget(
        headingLabel(QStringLiteral("The largest changes, unit prices in yuan"), this));
    largest_ = tableWith({QStringLiteral("old"), QStringLiteral("new"), QStringLiteral("change"),
                          QStringLiteral("order")},
                         QStringLiteral("largestChanges"), this);
    layout->addWidget(largest_, 3);

    layout->addWidget(headingLabel(QStringLiteral("Warnings"), this));
    warnings_ = new QPlainTextEdit(this);
    warnings_->setObjectName(QStringLiteral("warnings"));
    warnings_->setAccessibleName(QStringLiteral("Warnings"));
    warnings_->setReadOnly(true);
    layout->addWidget(warnings_, 2);
}

void ComparisonPanel::showComparison(const PriceComparison& comparison,
                                     std::span<const SampleOrder> orders) {
    status_->setText(QStringLiteral("%1 orders compared, %2 with a new unit price.")
                         .arg(comparison.orders.size())
                         .arg(comparison.changed()));
    // The row count is set first, so rows from an earlier comparison beyond the new count are
    // dropped, and setItem replaces the rest.
    styles_->setRowCount(static_cast<int>(comparison.styles.size()));
    for (int row = 0; row < styles_->rowCount(); ++row) {
        const StyleChanges& style = comparison.styles[static_cast<std::size_t>(row)];
        styles_->setItem(row, 0, new QTableWidgetItem(toQString(style.style)));
        styles_->setItem(row, 1, numberItem(QString::number(style.orders)));
        styles_->setItem(
            row, 2, numberItem(toQString(changeText(style.yuan.lowest, style.percent.lowest))));
        styles_->setItem(
            row, 3, numberItem(toQString(changeText(style.yuan.median, style.percent.median))));
        styles_->setItem(
            row, 4, numberItem(toQString(changeText(style.yuan.highest, style.percent.highest))));
    }
    largest_->setRowCount(static_cast<int>(comparison.largest.size()));
    for (int row = 0; row < largest_->rowCount(); ++row) {
        // largest holds positions in comparison.orders, largest change first. Each OrderChange
        // holds its order's position in the span, so the span has to be the orders the comparison
        // was made from.
        const OrderChange& change =
            comparison.orders[comparison.largest[static_cast<std::size_t>(row)]];
        auto* oldPrice = numberItem(toQString(change.oldUnitPriceText));
        // Which order the row is, for whoever reads the table back.
        oldPrice->setData(Qt::UserRole, static_cast<qulonglong>(change.order));
        largest_->setItem(row, 0, oldPrice);
        largest_->setItem(row, 1, numberItem(toQString(change.newUnitPriceText)));
        largest_->setItem(row, 2,
                          numberItem(toQString(changeText(change.change, change.changePercent))));
        largest_->setItem(row, 3,
                          new QTableWidgetItem(toQString(comparedOrderName(orders[change.order]))));
    }
    largest_->resizeColumnsToContents();
    QStringList warnings;
    for (const ComparisonWarning& warning : comparison.warnings) {
        // Each warning also points into the span by position, and its order is named as in the
        // table's order column.
        warnings.append(toQString(comparedOrderName(orders[warning.order])) + QStringLiteral(": ") +
                        toQString(warning.text));
    }
    warnings_->setPlainText(warnings.join(QLatin1Char('\n')));
}

void ComparisonPanel::showRefused(std::size_t faults) {
    // For 1 this reads "has 1 fault; mend it", and for 3 it reads "has 3 faults; mend them".
    status_->setText(QStringLiteral("Not compared: the edited book has %1 %2; mend %3 to see "
                                    "what it does to quotes.")
                         .arg(faults)
                         .arg(faults == 1 ? QStringLiteral("fault") : QStringLiteral("faults"))
                         .arg(faults == 1 ? QStringLiteral("it") : QStringLiteral("them")));
    // Zero rows empty both tables, so no figures from an earlier book stay beside the refusal.
    styles_->setRowCount(0);
    largest_->setRowCount(0);
    warnings_->clear();
}

}  // namespace bagquote
