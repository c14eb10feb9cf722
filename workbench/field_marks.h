#pragma once

#include <QLineEdit>
#include <QString>

#include <string>

#include "engine/prices/price_book_draft.h"

namespace bagquote {

// Marks a field as holding a value that is not taken, or clears the mark; the window's style
// sheet draws it.
void markFaulty(QLineEdit* field, bool faulty);

// Marks a field whose value differs from the one of the book compared with, telling that one in
// its tip; clears the mark where they are the same.
void markChange(QLineEdit* field, const PriceBookDraft& edited, const PriceBookDraft& reference,
                const std::string& path);

// The width of a field for a value: room for a long price or a date, the same for every field,
// so that the values of all parts stand in one column.
int valueFieldWidth(const QWidget& field);

}  // namespace bagquote
