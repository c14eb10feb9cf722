/*
 * One list of the price book draft is edited here as a grid inside a group box. The constructor
 * lays out the list's meaning, a legend of column meanings, the heading row and an add button.
 * showItems builds row widgets only when the draft's item count differs from the rows shown, then
 * copies each field's text from the draft. showChanges and showFaults walk the same rows, naming
 * every cell by the path that pathOf builds, which the draft, the faults and the emitted signals
 * all share. The draft is never written here: typing, adding and removing leave only as the typed,
 * addRequested and removeRequested signals.
 */
#include "workbench/list_editor.h"

#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/qt_text.h"
#include "engine/prices/price_book_meanings.h"
#include "workbench/field_marks.h"

namespace bagquote {
namespace {

// Columns of the grid: the item's number, its fields, its remove button, what is wrong.
constexpr int kFirstField = 1;

}  // namespace

ListEditor::ListEditor(const ListDescription& list, std::vector<const KeyDescription*> columns,
                       QWidget* parent)
    : QGroupBox(toQString(list.key), parent),
      key_(toQString(list.key)),
      columns_(std::move(columns)) {
    // The list key is also the stem of the child names below, such as key/add, key[row]/remove and
    // key[row]/fault.
    setObjectName(key_);
    auto* layout = new QVBoxLayout(this);
    auto* meaning = new QLabel(toQString(list.meaning), this);
    meaning->setWordWrap(true);
    // The workbench window's style sheet greys every label carrying this property, and the fault
    // labels below likewise take their red from the fault property.
    meaning->setProperty("meaning", true);
    layout->addWidget(meaning);
    // Each column's meaning under the list's, since a table has room only for its key and unit.
    QString legend;
    for (const KeyDescription* column : columns_) {
        if (!legend.isEmpty()) legend += QStringLiteral("; ");
        legend += toQString(column->key) + QStringLiteral(": ") + toQString(column->meaning);
    }
    auto* columnMeanings = new QLabel(legend, this);
    columnMeanings->setWordWrap(true);
    columnMeanings->setProperty("meaning", true);
    layout->addWidget(columnMeanings);

    // Grid row 0 holds the headings, so item i sits in grid row i + 1; with three columns the
    // fields fill grid columns 1 to 3, the remove button column 4 and the fault text column 5.
    rowsBox_ = new QWidget(this);
    grid_ = new QGridLayout(rowsBox_);
    grid_->setContentsMargins(0, 0, 0, 0);
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        const KeyDescription& key = *columns_[column];
        auto* heading = new QLabel(
            toQString(key.key) + QStringLiteral("\n") + toQString(bookUnitText(key.unit)),
            rowsBox_);
        heading->setToolTip(toQString(key.meaning));
        grid_->addWidget(heading, 0, kFirstField + static_cast<int>(column));
    }
    // This index is the fault text column (1 + 3 + 1 = 5 with three columns), so that column takes
    // all spare width while the fields and buttons keep their natural widths at the left.
    grid_->setColumnStretch(kFirstField + static_cast<int>(columns_.size()) + 1, 1);
    layout->addWidget(rowsBox_);

    auto* add = new QPushButton(QStringLiteral("Add a row"), this);
    add->setObjectName(key_ + QStringLiteral("/add"));
    add->setAccessibleName(QStringLiteral("Add a row to ") + key_);
    // Only the list key travels with the signal; no row is added here, and the grid grows only
    // when showItems later sees a larger count.
    connect(add, &QPushButton::clicked, this, [this] { emit addRequested(key_); });
    layout->addWidget(add, 0, Qt::AlignLeft);
}

// With key_ "tiers", row 2 and a column whose key is "price", this gives "tiers[2].price"; row is
// zero-based and column must index columns_.
QString ListEditor::pathOf(int row, int column) const {
    return key_ + QStringLiteral("[%1].").arg(row) +
           toQString(columns_[static_cast<std::size_t>(column)]->key);
}

void ListEditor::clearRows() {
    // Later, not now: the row's remove button may be what asked for this.
    const auto discard = [this](QWidget* widget) {
        // Taken out of the grid and hidden at once, so the rows rebuilt into the same cells are
        // not drawn over by these until the deferred deletion runs.
        grid_->removeWidget(widget);
        widget->hide();
        widget->deleteLater();
    };
    for (Row& row : rows_) {
        for (QLineEdit* field : row.fields) discard(field);
        discard(row.number);
        discard(row.fault);
        discard(row.remove);
    }
    rows_.clear();
}

void ListEditor::showItems(const PriceBookDraft& draft) {
    // The item count comes from the draft under this list's key, so the draft and not the widgets
    // decides how many rows exist.
    const auto count = static_cast<int>(draft.itemCount(toUtf8(key_)));
    // A rebuild happens only when the count changes, so plain typing keeps the same widgets, focus
    // and cursor. A change rebuilds every row because paths are baked into names and signal
    // captures; removing row 0 of 3 makes old row 1 answer to path [0].
    if (static_cast<int>(rows_.size()) != count) {
        clearRows();
        for (int row = 0; row < count; ++row) {
            Row& added = rows_.emplace_back();
            // The number shown counts from 1 while paths and the emitted remove index count from
            // 0.
            added.number = new QLabel(QString::number(row + 1), rowsBox_);
            grid_->addWidget(added.number, row + 1, 0);
            for (int column = 0; column < static_cast<int>(columns_.size()); ++column) {
                auto* field = new QLineEdit(rowsBox_);
                field->setFixedWidth(valueFieldWidth(*field));
                const QString path = pathOf(row, column);
                field->setObjectName(path);
                field->setAccessibleName(path);
                field->setAccessibleDescription(
                    toQString(columns_[static_cast<std::size_t>(column)]->meaning));
                // The path is captured by value when the row is built, which is why a shifted row
                // must be rebuilt instead of reused.
                connect(field, &QLineEdit::textEdited, this,
                        [this, path](const QString& text) { emit typed(path, text); });
                grid_->addWidget(field, row + 1, kFirstField + column);
                added.fields.append(field);
            }
            auto* remove = new QPushButton(QStringLiteral("Remove"), rowsBox_);
            remove->setObjectName(key_ + QStringLiteral("[%1]/remove").arg(row));
            remove->setAccessibleName(QStringLiteral("Remove row %1 of ").arg(row + 1) + key_);
            connect(remove, &QPushButton::clicked, this,
                    [this, row] { emit removeRequested(key_, row); });
            added.remove = remove;
            grid_->addWidget(remove, row + 1, kFirstField + static_cast<int>(columns_.size()));
            added.fault = new QLabel(rowsBox_);
            added.fault->setObjectName(key_ + QStringLiteral("[%1]/fault").arg(row));
            added.fault->setProperty("fault", true);
            added.fault->setWordWrap(true);
            grid_->addWidget(added.fault, row + 1,
                             kFirstField + static_cast<int>(columns_.size()) + 1);
        }
    }
    // setText runs only on a difference, since it would move the cursor of a field being typed in;
    // setText does not emit textEdited, so this sync sends no typed signal back.
    for (int row = 0; row < count; ++row) {
        for (int column = 0; column < static_cast<int>(columns_.size()); ++column) {
            QLineEdit* field = rows_[static_cast<std::size_t>(row)].fields[column];
            const QString text = toQString(draft.text(toUtf8(pathOf(row, column))));
            if (field->text() != text) field->setText(text);
        }
    }
}

// Relies on rows_ matching the draft, so it belongs after showItems for the same draft.
void ListEditor::showChanges(const PriceBookDraft& draft, const PriceBookDraft& reference) {
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        const Row& shown = rows_[static_cast<std::size_t>(row)];
        for (int column = 0; column < shown.fields.size(); ++column) {
            markChange(shown.fields[column], draft, reference, toUtf8(pathOf(row, column)));
        }
    }
}

// Each field's path is matched exactly against every fault, so a fault whose path names no field
// of a shown row appears nowhere in this editor. With the prefix "tiers[2]." a fault at
// "tiers[2].price" is listed as "price: " plus its text.
void ListEditor::showFaults(const std::vector<BookFault>& faults) {
    for (int row = 0; row < static_cast<int>(rows_.size()); ++row) {
        Row& shown = rows_[static_cast<std::size_t>(row)];
        const QString prefix = key_ + QStringLiteral("[%1].").arg(row);
        QStringList said;
        for (int column = 0; column < shown.fields.size(); ++column) {
            const QString path = pathOf(row, column);
            bool faulty = false;
            for (const BookFault& fault : faults) {
                if (toQString(fault.path) != path) continue;
                faulty = true;
                said.append(path.mid(prefix.size()) + QStringLiteral(": ") + toQString(fault.what));
            }
            markFaulty(shown.fields[column], faulty);
        }
        // An empty join clears text left by an earlier call once a row's faults are mended.
        shown.fault->setText(said.join(QStringLiteral("\n")));
    }
}

}  // namespace bagquote
