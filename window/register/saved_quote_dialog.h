#pragma once

#include <QDialog>

#include <optional>

#include "register/saved_quote.h"
#include "report/quote_letter.h"

class QTabWidget;

namespace bagquote {

class PriceBreaksPanel;

// A saved quote as it was quoted: its number, customer and status over its report, its price
// breaks and its letter, all from the very book that priced it (whose version heads the page),
// and the history of its status. "打印报价单…" prints its letter again as it was, the number its
// reference; "载入表单" and "按现价重新报价" ask the register's window.
class SavedQuoteDialog final : public QDialog {
    Q_OBJECT

public:
    SavedQuoteDialog(const SavedQuote& quote, QWidget* parent = nullptr);

    QTabWidget& tabs() const { return *tabs_; }
    // None where the saved book could not be read again.
    PriceBreaksPanel* priceBreaks() const { return priceBreaks_; }

signals:
    void loadRequested();
    void requoteRequested();

private:
    void printLetter();

    std::optional<QuoteLetter> letter_;
    QTabWidget* tabs_ = nullptr;
    PriceBreaksPanel* priceBreaks_ = nullptr;
};

}  // namespace bagquote
