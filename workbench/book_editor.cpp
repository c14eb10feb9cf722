/*
 * Builds a form for editing a price book from its description: one group box per part, with a grid
 * row for each key outside a list and a ListEditor for each list. Every edit goes into the
 * PriceBookDraft, whether it is typed, offered, or an item added or removed. After each edit the
 * faults of the whole draft are shown beside their fields, and the changes against the reference
 * book are marked. load has to come before any edit, since the handlers use the draft without
 * checking it. Changes are marked only once both load and setReference have run.
 */
#include "workbench/book_editor.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QVBoxLayout>

#include <algorithm>

#include "desktop/qt_text.h"
#include "engine/prices/price_book_meanings.h"
#include "engine/prices/price_book_texts.h"
#include "workbench/field_marks.h"
#include "workbench/list_editor.h"

namespace bagquote {
namespace {

// The columns of a part's grid: key, value, what is wrong with it, unit; under each key's line,
// its meaning and limits across them all.
enum Column { kKeyColumn, kValueColumn, kFaultColumn, kUnitColumn, kColumns };

// The "meaning" property lets the style sheet select these labels. The left margin indents by two
// average characters, and the bottom margin leaves a third of a line before the next key.
QLabel* meaningLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setProperty("meaning", true);
    label->setContentsMargins(label->fontMetrics().averageCharWidth() * 2, 0, 0,
                              label->fontMetrics().height() / 3);
    return label;
}

}  // namespace

BookEditor::BookEditor(QWidget* parent) : QWidget(parent), description_(describePriceBook()) {
    auto* layout = new QVBoxLayout(this);
    // Every part's keys, values and units stand in the same columns.
    for (const KeyDescription& key : description_.keys) {
        keyWidth_ = std::max(keyWidth_, fontMetrics().horizontalAdvance(toQString(key.path)));
    }
    // The parts in the book's order, each with its keys outside lists and then its lists.
    std::vector<const KeyDescription*> keys;
    // A part's keys are taken to come together: a key of a new part flushes those gathered so far.
    // For parts A, A, B this gives addPart(A, two keys), and the loop goes on with B.
    for (const KeyDescription& key : description_.keys) {
        if (!keys.empty() && keys.front()->part != key.part) {
            addPart(toQString(keys.front()->part), keys);
            keys.clear();
        }
        keys.push_back(&key);
    }
    // The last part is added after the loop, which needs at least one key in the description for
    // keys.front().
    addPart(toQString(keys.front()->part), keys);
    layout->addStretch(1);
}

void BookEditor::addPart(const QString& title, const std::vector<const KeyDescription*>& keys) {
    auto* part = new QGroupBox(title, this);
    part->setObjectName(title);
    auto* partLayout = new QVBoxLayout(part);
    auto* grid = new QGridLayout;
    grid->setColumnStretch(kUnitColumn, 1);
    partLayout->addLayout(grid);
    // Each value key takes two grid rows, its line and its meaning under it, so row steps by 2.
    int row = 0;
    for (const KeyDescription* key : keys) {
        if (key->list.empty()) {
            addValueRow(grid, row, *key);
            row += 2;
            continue;
        }
        // All of a list's keys lead to one editor. Once that editor is the last one made, the
        // further keys of its list are skipped. Only the last editor is looked at, so a list's
        // keys are taken to stand together.
        if (!lists_.empty() && lists_.back()->listKey() == toQString(key->list)) continue;
        std::vector<const KeyDescription*> columns;
        for (const KeyDescription* column : keys) {
            if (column->list == key->list) columns.push_back(column);
        }
        for (const ListDescription& list : description_.lists) {
            if (list.key != key->list) continue;
            auto* editor = new ListEditor(list, columns, part);
            connect(editor, &ListEditor::typed, this, &BookEditor::takeTyped);
            // Adding or removing an item changes the draft's items, so every list editor redraws
            // from the draft, not only the one that asked.
            connect(editor, &ListEditor::addRequested, this, [this](const QString& listKey) {
                draft_->addItem(toUtf8(listKey));
                for (ListEditor* each : lists_) each->showItems(*draft_);
                showFaults();
                emit changed();
            });
            connect(editor, &ListEditor::removeRequested, this,
                    [this](const QString& listKey, int index) {
                        draft_->removeItem(toUtf8(listKey), static_cast<std::size_t>(index));
                        for (ListEditor* each : lists_) each->showItems(*draft_);
                        showFaults();
                        emit changed();
                    });
            partLayout->addWidget(editor);
            lists_.push_back(editor);
        }
    }
    layout()->addWidget(part);
}

void BookEditor::addValueRow(QGridLayout* grid, int row, const KeyDescription& key) {
    QWidget* part = grid->parentWidget();
    const QString path = toQString(key.path);
    auto* name = new QLabel(path, part);
    name->setMinimumWidth(keyWidth_);
    auto* field = new QLineEdit(part);
    field->setFixedWidth(valueFieldWidth(*field));
    field->setObjectName(path);
    field->setAccessibleName(path);
    field->setAccessibleDescription(toQString(key.meaning));
    name->setBuddy(field);
    if (key.textKind == BookText::version) {
        // Kept to the version line's room; a character beyond the UTF-16 unit count is caught
        // by the check like any other fault.
        field->setMaxLength(static_cast<int>(kMaxVersionCharacters));
        field->setFixedWidth(valueFieldWidth(*field) * 2);
    }
    // textEdited fires only on edits by the person, not on setText, so load and offer do not come
    // back through here; offer calls takeTyped itself.
    connect(field, &QLineEdit::textEdited, this,
            [this, path](const QString& text) { takeTyped(path, text); });
    auto* fault = new QLabel(part);
    // The path and path/fault object names let a row's controls be found by key.
    fault->setObjectName(path + QStringLiteral("/fault"));
    fault->setProperty("fault", true);
    fault->setWordWrap(true);
    fault->hide();
    grid->addWidget(name, row, kKeyColumn);
    grid->addWidget(field, row, kValueColumn);
    grid->addWidget(fault, row, kFaultColumn);
    grid->addWidget(new QLabel(toQString(bookUnitText(key.unit)), part), row, kUnitColumn);
    grid->addWidget(meaningLabel(toQString(key.meaning) + QStringLiteral(" (") +
                                     toQString(key.limits) + QStringLiteral(")"),
                                 part),
                    row + 1, kKeyColumn, 1, kColumns);
    rows_.insert(path, {field, fault});
}

void BookEditor::load(const PriceBook& book) {
    // A new draft replaces any earlier one, edits included. Then the fields are filled from it and
    // the whole of it is checked.
    draft_.emplace(book);
    for (auto row = rows_.begin(); row != rows_.end(); ++row) {
        row->field->setText(toQString(draft_->text(toUtf8(row.key()))));
    }
    for (ListEditor* list : lists_) list->showItems(*draft_);
    showFaults();
}

void BookEditor::setReference(const PriceBook& book) {
    reference_.emplace(book);
    showChanges();
}

void BookEditor::offer(const std::string& path, const QString& text) {
    // A path with no value row, such as a list column or an unknown key, is ignored.
    const auto row = rows_.find(toQString(path));
    if (row == rows_.end()) return;
    row->field->setText(text);
    takeTyped(toQString(path), text);
}

// The draft takes the text even when it is faulty, so field and draft always agree. The faults are
// then worked out again over the whole draft.
void BookEditor::takeTyped(const QString& path, const QString& text) {
    draft_->setText(toUtf8(path), toUtf8(text));
    showFaults();
    emit changed();
}

void BookEditor::showFaults() {
    const std::vector<BookFault> faults = draft_->faults();
    for (auto row = rows_.begin(); row != rows_.end(); ++row) {
        QString said;
        // Where several faults name one path, the last one is shown.
        for (const BookFault& fault : faults) {
            if (toQString(fault.path) == row.key()) said = toQString(fault.what);
        }
        row->fault->setText(said);
        row->fault->setVisible(!said.isEmpty());
        markFaulty(row->field, !said.isEmpty());
    }
    for (ListEditor* list : lists_) list->showFaults(faults);
    showChanges();
}

void BookEditor::showChanges() {
    // There is nothing to mark until both load and setReference have run; whichever of them comes
    // second starts the marking.
    if (!draft_ || !reference_) return;
    for (auto row = rows_.begin(); row != rows_.end(); ++row) {
        markChange(row->field, *draft_, *reference_, toUtf8(row.key()));
    }
    for (ListEditor* list : lists_) list->showChanges(*draft_, *reference_);
}

}  // namespace bagquote
