#pragma once

#include <QDialog>

#include <string>

#include "register/saved_quote.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace bagquote {

// "更改状态": a quote's new status (草稿, 已发送, 成交, 未成交, 已取消; the current one chosen at
// first) and an optional reason, which the register must take: a reason it refuses is named in
// the dialog, which stays open.
class StatusDialog final : public QDialog {
    Q_OBJECT

public:
    StatusDialog(const QuoteRecord& record, QWidget* parent = nullptr);

    QuoteStatus status() const;
    std::string reason() const;

    void accept() override;

private:
    QComboBox* status_ = nullptr;
    QLineEdit* reason_ = nullptr;
    QLabel* problem_ = nullptr;
};

}  // namespace bagquote
