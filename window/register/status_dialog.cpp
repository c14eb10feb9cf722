/*
 * Asks for a quote's new status and a reason. The choices follow kQuoteStatusRows, and status()
 * maps the chosen index back through the same rows. accept checks the reason with detailTextFault
 * and keeps the dialog open, showing the fault, until the check passes.
 */
#include "window/register/status_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>

#include "desktop/qt_text.h"
#include "register/register_captions.h"

namespace bagquote {

StatusDialog::StatusDialog(const QuoteRecord& record, QWidget* parent) : QDialog(parent) {
    setWindowTitle(toQString(kChangeStatusCaption) + QStringLiteral("：") +
                   toQString(record.number));
    setObjectName(toQString(kChangeStatusCaption));
    status_ = new QComboBox(this);
    status_->setObjectName(toQString(kStatusHeading));
    for (const QuoteStatusRow& row : kQuoteStatusRows) status_->addItem(toQString(row.caption));
    // The record's status value is used directly as an index, so kQuoteStatusRows must be ordered
    // like QuoteStatus's values for the current status to be the one selected.
    status_->setCurrentIndex(static_cast<int>(record.status));
    const DetailTextRow& reasonRow = detailTextRow(DetailText::reason);
    reason_ = new QLineEdit(this);
    reason_->setObjectName(toQString(reasonRow.caption));
    // The field admits up to twice the reason's character limit. A reason that is too long can
    // therefore still be typed, and accept then refuses it with the fault's text.
    reason_->setMaxLength(static_cast<int>(reasonRow.maxCharacters) * 2);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("状态问题"));
    problem_->setTextFormat(Qt::PlainText);
    problem_->hide();

    auto* form = new QFormLayout;
    form->addRow(toQString(kStatusHeading) + QStringLiteral("："), status_);
    form->addRow(toQString(reasonRow.caption) + QStringLiteral("："), reason_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &StatusDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    status_->setFocus(Qt::OtherFocusReason);
}

QuoteStatus StatusDialog::status() const {
    return kQuoteStatusRows.at(static_cast<std::size_t>(status_->currentIndex())).status;
}

std::string StatusDialog::reason() const { return toUtf8(reason_->text()); }

// Any fault from detailTextFault blocks closing. Only a reason it passes reaches QDialog::accept,
// and with it changeStatus in the register window.
void StatusDialog::accept() {
    if (const std::optional<std::string> fault = detailTextFault(DetailText::reason, reason())) {
        problem_->setText(toQString(*fault));
        problem_->show();
        return;
    }
    QDialog::accept();
}

}  // namespace bagquote
