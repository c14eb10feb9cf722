#pragma once

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QString>

#include <vector>

#include "engine/prices/price_book_description.h"
#include "engine/prices/price_book_draft.h"
#include "engine/prices/price_book_rules.h"

namespace bagquote {

// A list of the book (the print tiers, the exchange rates) as a table: one row an item, one
// field a key of the item, and beside each row what is wrong with it, a gap or an overlap
// between tiers included. Rows are added at the end and removed anywhere.
class ListEditor : public QGroupBox {
    Q_OBJECT

public:
    ListEditor(const ListDescription& list, std::vector<const KeyDescription*> columns,
               QWidget* parent = nullptr);

    const QString& listKey() const { return key_; }
    // Shows the draft's items and their texts.
    void showItems(const PriceBookDraft& draft);
    // Names each row's faults beside it; the row's faulty fields are marked.
    void showFaults(const std::vector<BookFault>& faults);
    // Marks the fields whose values differ from the reference's.
    void showChanges(const PriceBookDraft& draft, const PriceBookDraft& reference);

signals:
    void typed(const QString& path, const QString& text);
    void addRequested(const QString& list);
    void removeRequested(const QString& list, int index);

private:
    struct Row {
        QLabel* number = nullptr;
        QList<QLineEdit*> fields;
        QLabel* fault = nullptr;
        QWidget* remove = nullptr;
    };

    void clearRows();
    QString pathOf(int row, int column) const;

    QString key_;
    std::vector<const KeyDescription*> columns_;
    QGridLayout* grid_ = nullptr;
    QWidget* rowsBox_ = nullptr;
    std::vector<Row> rows_;
};

}  // namespace bagquote
