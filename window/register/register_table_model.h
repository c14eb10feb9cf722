#pragma once

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstddef>
#include <string_view>
#include <vector>

#include "register/quote_register.h"

namespace bagquote {

// The register's quotes as a table: number, date, customer, style and size, quantity, unit
// price, order total, status (expired ones marked) and valid-until date. Rows are read a page at
// a time as the view asks for more, so a register of a million quotes opens as fast as one of a
// hundred. Sorting by a column and filtering read the register again from its first page.
class RegisterTableModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    enum Column {
        numberColumn,
        savedAtColumn,
        customerColumn,
        styleAndSizeColumn,
        quantityColumn,
        unitPriceColumn,
        orderTotalColumn,
        statusColumn,
        validUntilColumn,
        columnCount_,
    };

    // How many quotes one read of the register takes.
    static constexpr std::size_t kPageSize = 200;

    explicit RegisterTableModel(QuoteRegister& quoteRegister, QObject* parent = nullptr);

    // Shows the quotes the filter finds, from the first page.
    void setFilter(const QuoteFilter& filter);
    // Reads the register again, as after a change of a quote's status.
    void reload();
    const QuoteFilter& filter() const { return filter_; }
    const QuoteRecord& record(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;

signals:
    // The register could not be read: its message names the register and the cause.
    void readFailed(const QString& message);

private:
    QVariant displayed(const QuoteRecord& record, int column) const;

    QuoteRegister& register_;
    QuoteFilter filter_;
    ListPage page_;
    std::vector<QuoteRecord> rows_;
    bool complete_ = false;
};

// The list order a column sorts by.
ListOrder listOrderOf(RegisterTableModel::Column column);

}  // namespace bagquote
