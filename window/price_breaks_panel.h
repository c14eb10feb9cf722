#pragma once

#include <QWidget>

#include "report/quote_letter.h"

class QPushButton;
class QTableWidget;

namespace bagquote {

// What the report box shows below the report for a quote with a price, all from the letter the
// core makes for the order: the price-break table (the entered quantity's row in bold) beside the
// letter's chart, the larger order that costs less where there is one, and "打印报价单…".
class PriceBreaksPanel final : public QWidget {
    Q_OBJECT

public:
    explicit PriceBreaksPanel(const QuoteLetter& letter, QWidget* parent = nullptr);

    QTableWidget& table() const { return *table_; }
    QPushButton& printButton() const { return *printButton_; }

signals:
    // "打印报价单…" was pressed.
    void printRequested();

private:
    QTableWidget* table_ = nullptr;
    QPushButton* printButton_ = nullptr;
};

}  // namespace bagquote
