#pragma once

#include <QDoubleSpinBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QWidget>

#include <span>

#include "report/price_comparison.h"
#include "report/sample_orders.h"

namespace bagquote {

// What the edited book does to quotes: the sample orders priced with the book the editing
// started from and with the edited one, the change of each style, the orders that change most,
// largest first, and the warnings. Also where the factory sets the share of a price above which
// a move is warned of and adds orders of its own from a CSV file.
class ComparisonPanel : public QWidget {
    Q_OBJECT

public:
    explicit ComparisonPanel(QWidget* parent = nullptr);

    // Shows a comparison of these orders.
    void showComparison(const PriceComparison& comparison, std::span<const SampleOrder> orders);
    // Shows that there is nothing to compare with: the edited book has faults.
    void showRefused(std::size_t faults);

    double warningPercent() const { return warningPercent_->value(); }

signals:
    void warningPercentChanged();
    void addOrdersRequested();

private:
    QLabel* status_ = nullptr;
    QDoubleSpinBox* warningPercent_ = nullptr;
    QTableWidget* styles_ = nullptr;
    QTableWidget* largest_ = nullptr;
    QPlainTextEdit* warnings_ = nullptr;
};

}  // namespace bagquote
