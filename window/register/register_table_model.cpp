/*
 * Presents register quotes as a table filled a page at a time. reload clears the rows, refreshes
 * filter_.today and reads the first page; views then call canFetchMore and fetchMore for further
 * pages of kPageSize. Sorting maps a column to a ListOrder and reloads, so the register does the
 * ordering. data formats each field by column and shows expired quotes in dark red, judged against
 * the same date the status text uses.
 */
#include "window/register/register_table_model.h"

#include <QBrush>
#include <QFont>
#include <QPalette>

#include "desktop/qt_text.h"
#include "engine/form/field_table.h"
#include "register/register_captions.h"
#include "register/register_clock.h"
#include "report/letter_texts.h"
#include "report/quote_letter.h"

namespace bagquote {
namespace {

// "普通带手提带侧面 30×40×8": the style and the size as entered (width × height × side, cm).
QString styleAndSize(const QuoteForm& form) {
    return toQString(form.styleText()) + QStringLiteral(" ") +
           toQString(form.text(TextField::width)) + QStringLiteral("×") +
           toQString(form.text(TextField::height)) + QStringLiteral("×") +
           toQString(form.text(TextField::side));
}

// These columns are right-aligned in data().
bool isAmountColumn(int column) {
    return column == RegisterTableModel::quantityColumn ||
           column == RegisterTableModel::unitPriceColumn ||
           column == RegisterTableModel::orderTotalColumn;
}

}  // namespace

ListOrder listOrderOf(RegisterTableModel::Column column) {
    switch (column) {
        case RegisterTableModel::numberColumn: return ListOrder::number;
        case RegisterTableModel::customerColumn: return ListOrder::customer;
        case RegisterTableModel::quantityColumn: return ListOrder::quantity;
        case RegisterTableModel::unitPriceColumn: return ListOrder::unitPrice;
        case RegisterTableModel::orderTotalColumn: return ListOrder::orderTotal;
        case RegisterTableModel::statusColumn: return ListOrder::status;
        case RegisterTableModel::validUntilColumn: return ListOrder::validUntil;
        // The remaining columns, the saved date and the style, fall back to saved-at order.
        default: return ListOrder::savedAt;  // the date, and the style, which has no order
    }
}

RegisterTableModel::RegisterTableModel(QuoteRegister& quoteRegister, QObject* parent)
    : QAbstractTableModel(parent), register_(quoteRegister) {
    // The page size is fixed here; sort changes only the order and the direction.
    page_.limit = kPageSize;
}

void RegisterTableModel::setFilter(const QuoteFilter& filter) {
    filter_ = filter;
    reload();
}

void RegisterTableModel::reload() {
    beginResetModel();
    rows_.clear();
    complete_ = false;
    // today is refreshed on every reload, so the status words and expiry colours follow the date
    // on which the list was last read.
    filter_.today = localDateOf(registerNow());
    endResetModel();
    // Called after endResetModel, so the first page arrives as an ordinary row insertion.
    fetchMore({});
}

int RegisterTableModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no row has children.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int RegisterTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columnCount_;
}

QVariant RegisterTableModel::displayed(const QuoteRecord& record, int column) const {
    switch (column) {
        case numberColumn: return toQString(record.number);
        case savedAtColumn: return toQString(localTimeText(record.savedAt));
        case customerColumn: return toQString(record.details.customer);
        case styleAndSizeColumn: return styleAndSize(record.form);
        case quantityColumn: return toQString(record.form.text(TextField::quantity));
        case unitPriceColumn: return toQString(record.unitPrice);
        case orderTotalColumn: return toQString(record.orderTotal);
        case statusColumn: return toQString(shownStatusCaption(record.shownOn(filter_.today)));
        case validUntilColumn: return toQString(record.validUntil);
        default: return {};
    }
}

QVariant RegisterTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const QuoteRecord& quote = record(index.row());
    // Expiry is worked out once per call, against filter_.today.
    const bool expired = quote.expiredOn(filter_.today);
    switch (role) {
        case Qt::DisplayRole: return displayed(quote, index.column());
        case Qt::TextAlignmentRole:
            return isAmountColumn(index.column()) ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                  : QVariant(Qt::AlignLeft | Qt::AlignVCenter);
        // An expired quote is marked in its status and its date, by colour and by the word.
        case Qt::ForegroundRole:
            if (expired && (index.column() == statusColumn || index.column() == validUntilColumn))
                return QBrush(Qt::darkRed);
            return {};
        default: return {};
    }
}

QVariant RegisterTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) {
        // Vertical headers and roles other than display keep Qt's default.
        return QAbstractTableModel::headerData(section, orientation, role);
    }
    const LetterTexts& texts = letterTexts(LetterLanguage::chinese);
    // The unit price and order total headings come from the Chinese letter texts, so the table
    // names amounts as the letter does.
    const YuanBreakHeadings yuan = yuanBreakHeadings(texts);
    switch (section) {
        case numberColumn: return toQString(kQuoteNumberHeading);
        case savedAtColumn: return toQString(kSavedAtHeading);
        case customerColumn: return toQString(detailTextRow(DetailText::customer).caption);
        case styleAndSizeColumn: return toQString(kStyleAndSizeHeading);
        case quantityColumn: return toQString(columnCaption(TextField::quantity));
        case unitPriceColumn: return toQString(yuan.unitPrice);
        case orderTotalColumn: return toQString(yuan.orderTotal);
        case statusColumn: return toQString(kStatusHeading);
        case validUntilColumn: return toQString(kValidUntilHeading);
        default: return {};
    }
}

void RegisterTableModel::sort(int column, Qt::SortOrder order) {
    // Any change of column or direction reloads from the first page.
    page_.order = listOrderOf(static_cast<Column>(column));
    page_.descending = order == Qt::DescendingOrder;
    reload();
}

bool RegisterTableModel::canFetchMore(const QModelIndex& parent) const {
    return !parent.isValid() && !complete_;
}

// A list in the order of saving goes on after the last quote read; any other from its count.
void RegisterTableModel::fetchMore(const QModelIndex& parent) {
    if (parent.isValid() || complete_) return;
    // Starts from page_ each time, clearing offset and after, so that at most one of them is set
    // below.
    ListPage page = page_;
    page.offset = 0;
    page.after.reset();
    if (!rows_.empty()) {
        // For example, after 200 rows ordered by quantity, the next page asks for offset 200.
        // Ordered by saving, it asks for the quotes after the 200th row's position.
        if (page.order == ListOrder::savedAt) {
            page.after = rows_.back().position();
        } else {
            page.offset = rows_.size();
        }
    }
    Outcome<std::vector<QuoteRecord>> read = register_.list(filter_, page);
    if (!read) {
        // A failed read ends fetching, so views stop asking. The message goes out through
        // readFailed.
        complete_ = true;
        emit readFailed(toQString(read.fault().message));
        return;
    }
    // A page shorter than the limit means there is no more. An exactly full last page costs one
    // more read, which comes back empty and returns at the next line.
    complete_ = read->size() < page.limit;
    if (read->empty()) return;
    const int first = rowCount();
    // The insertion range is inclusive: 50 rows added after 200 become rows 200 to 249.
    beginInsertRows({}, first, first + static_cast<int>(read->size()) - 1);
    rows_.insert(rows_.end(), std::make_move_iterator(read->begin()),
                 std::make_move_iterator(read->end()));
    endInsertRows();
}

}  // namespace bagquote
