#pragma once

#include <QGridLayout>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <optional>
#include <vector>

#include "engine/prices/price_book_description.h"
#include "engine/prices/price_book_draft.h"

namespace bagquote {

class ListEditor;

// Every key of a price book, grouped by part, each with its meaning and unit, and a field for
// its value. Each value is checked as it is typed, by the reader's rules, and what is wrong is
// named beside its field. The print tiers and the exchange rates are tables of their own.
class BookEditor : public QWidget {
    Q_OBJECT

public:
    explicit BookEditor(QWidget* parent = nullptr);

    // Shows a book to edit, every fault cleared.
    void load(const PriceBook& book);
    const PriceBookDraft& draft() const { return *draft_; }
    // Takes a value as if typed into its field, for what the window offers (today's date).
    void offer(const std::string& path, const QString& text);
    // Marks the values that differ from this book's, the one the edited book is compared with.
    void setReference(const PriceBook& book);

signals:
    // A value was typed, or an item added or removed: the draft has changed.
    void changed();

private:
    struct ValueRow {
        QLineEdit* field = nullptr;
        QLabel* fault = nullptr;
    };

    void addPart(const QString& title, const std::vector<const KeyDescription*>& keys);
    // The key's line at `row` of the grid, its meaning on the next.
    void addValueRow(QGridLayout* grid, int row, const KeyDescription& key);
    void takeTyped(const QString& path, const QString& text);
    void showFaults();
    void showChanges();

    PriceBookDescription description_;
    std::optional<PriceBookDraft> draft_;
    std::optional<PriceBookDraft> reference_;  // the compared book's values, as written
    int keyWidth_ = 0;                         // room for the longest key
    QHash<QString, ValueRow> rows_;
    std::vector<ListEditor*> lists_;
};

}  // namespace bagquote
