/*
 * Asks for the details of a quote before it is saved, using three captioned line edits, a hidden
 * problem label and Save and Cancel buttons. details() reads the three texts as UTF-8. accept()
 * checks them with customerDetailsFault; on a fault it shows the message in the label and keeps
 * the dialog open instead of closing it.
 */
#include "window/register/quote_details_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <optional>
#include <string>

#include "desktop/qt_text.h"
#include "register/register_captions.h"

namespace bagquote {
namespace {

// A field for one of the texts, by its caption and with the register's length (Qt counts UTF-16
// units, at least as many as the characters the register counts: the register has the last word).
QLineEdit* detailField(DetailText which, QFormLayout& form, QWidget* parent) {
    const DetailTextRow& row = detailTextRow(which);
    auto* field = new QLineEdit(parent);
    field->setObjectName(toQString(row.caption));
    field->setAccessibleName(toQString(row.caption));
    // Doubled to allow for surrogate pairs. A 20-character register limit lets in 40 UTF-16 units,
    // which is enough for 20 characters outside the Basic Multilingual Plane.
    field->setMaxLength(static_cast<int>(row.maxCharacters) * 2);
    form.addRow(toQString(row.caption) + QStringLiteral("："), field);
    return field;
}

}  // namespace

QuoteDetailsDialog::QuoteDetailsDialog(QWidget* parent) : QDialog(parent) {
    setWindowTitle(toQString(kSaveQuoteCaption));
    setObjectName(toQString(kSaveQuoteCaption));
    auto* form = new QFormLayout;
    customer_ = detailField(DetailText::customer, *form, this);
    contact_ = detailField(DetailText::contact, *form, this);
    note_ = detailField(DetailText::note, *form, this);
    // Sets the field to about 40 average characters, for example 280 px with a 7 px average.
    customer_->setMinimumWidth(customer_->fontMetrics().averageCharWidth() * 40);

    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("保存问题"));
    // Plain text, so that a fault message is never interpreted as rich-text markup.
    problem_->setTextFormat(Qt::PlainText);
    problem_->setWordWrap(true);
    problem_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("保存"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // Save goes through this class's accept, so the check runs first. Cancel goes straight to
    // QDialog::reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QuoteDetailsDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    customer_->setFocus(Qt::OtherFocusReason);
}

CustomerDetails QuoteDetailsDialog::details() const {
    return {toUtf8(customer_->text()), toUtf8(contact_->text()), toUtf8(note_->text())};
}

void QuoteDetailsDialog::accept() {
    // The check runs on the same details() that the caller reads after the dialog is accepted.
    if (const std::optional<std::string> fault = customerDetailsFault(details())) {
        problem_->setText(toQString(*fault));
        problem_->show();
        return;
    }
    QDialog::accept();
}

}  // namespace bagquote
