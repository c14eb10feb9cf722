#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "engine/prices/price_book.h"
#include "register/quote_register.h"
#include "register/requote.h"

class QLabel;
class QPushButton;

namespace bagquote {

// "按现价重新报价": the saved quote's form quoted with the book in use, the old and new unit
// price and order total side by side with the change of each. "保存为修订" saves it as the
// next revision of its number, once.
class RequoteDialog final : public QDialog {
    Q_OBJECT

public:
    RequoteDialog(QuoteRegister& quoteRegister, const QuoteRecord& record, const PriceBook& book,
                  QWidget* parent = nullptr);

    const Requote& requoted() const { return requote_; }
    const std::optional<std::string>& savedNumber() const { return savedNumber_; }

private:
    void saveRevision();

    QuoteRegister& register_;
    Requote requote_;
    QPushButton* save_ = nullptr;
    QLabel* saved_ = nullptr;
    std::optional<std::string> savedNumber_;
};

}  // namespace bagquote
