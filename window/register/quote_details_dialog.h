#pragma once

#include <QDialog>

#include "register/detail_texts.h"

class QLabel;
class QLineEdit;

namespace bagquote {

// "保存报价": asks whom a quote is for before it is saved: the customer, a contact and a note,
// each as long as the register keeps it. Enter saves, Escape cancels. A text the register would
// refuse (a control character, pasted in) is named below the fields and nothing is saved.
class QuoteDetailsDialog final : public QDialog {
    Q_OBJECT

public:
    explicit QuoteDetailsDialog(QWidget* parent = nullptr);

    CustomerDetails details() const;

    void accept() override;

private:
    QLineEdit* customer_ = nullptr;
    QLineEdit* contact_ = nullptr;
    QLineEdit* note_ = nullptr;
    QLabel* problem_ = nullptr;
};

}  // namespace bagquote
