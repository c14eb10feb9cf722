#pragma once

#include <QWidget>

#include <optional>

#include "register/quote_register.h"
#include "window/register/quote_window_link.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;
class QTimer;

namespace bagquote {

class RegisterTableModel;

// "报价记录": the register's quotes as a table, sorted by any column (a click on its heading),
// filtered by a text (customer, number or note), a status and the days saved from and to.
// Enter or a double click opens the quote; the buttons fill the main form with it, requote it
// with the book in use, change its status with a reason and export the selected quotes (or,
// with none selected, the whole list) as CSV.
class RegisterWindow final : public QWidget {
    Q_OBJECT

public:
    RegisterWindow(QuoteRegister& quoteRegister, QuoteWindowLink link, QWidget* parent = nullptr);

    RegisterTableModel& model() const { return *model_; }
    QTableView& table() const { return *table_; }

    // Shows the quotes the filter's fields ask for now, without waiting for typing to pause.
    void applyFilter();

private:
    QWidget* makeFilterRow();
    QWidget* makeButtonRow();
    std::optional<int> currentRow() const;
    void openCurrent();
    void loadCurrent();
    void requoteCurrent();
    void changeStatusOfCurrent();
    void exportSelection();
    void showReadFault(const QString& message);

    QuoteRegister& register_;
    QuoteWindowLink link_;
    RegisterTableModel* model_ = nullptr;
    QTableView* table_ = nullptr;
    QLineEdit* text_ = nullptr;
    QComboBox* status_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLabel* problem_ = nullptr;
    QTimer* filterDelay_ = nullptr;
};

}  // namespace bagquote
