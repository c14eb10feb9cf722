#pragma once

#include <QWidget>

#include "report/quote_letter.h"

class QPushButton;
class QTableWidget;

namespace bagquote {

// What the report box shows below the report for a quote with a price, all from the letter the
// core makes for the order: the price-break table (the entered quantity's row in bold) beside the
// letter's chart, the larger order that costs less where there is one, "保存报价…" where the
// quote may be saved, and "打印报价单…".
class PriceBreaksPanel final : public QWidget {
    Q_OBJECT

public:
    PriceBreaksPanel(const QuoteLetter& letter, bool offersSaving, QWidget* parent = nullptr);

    QTableWidget& table() const { return *table_; }
    QPushButton& printButton() const { return *printButton_; }
    // None where the quote may not be saved.
    QPushButton* saveButton() const { return saveButton_; }
    // "报价记录…", beside it; none where the quote may not be saved.
    QPushButton* registerButton() const { return registerButton_; }

    // Once saved, "保存报价…" becomes "已保存：BQ-2026-000123" and cannot be pressed again.
    void showSaved(const QString& number);

signals:
    // "打印报价单…" was pressed.
    void printRequested();
    // "保存报价…" was pressed.
    void saveRequested();
    // "报价记录…" was pressed.
    void registerRequested();

private:
    QTableWidget* table_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* registerButton_ = nullptr;
};

}  // namespace bagquote
