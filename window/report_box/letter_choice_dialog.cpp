/*
 * Builds the dialog that asks which quote letter to print, and reads the choice back. The
 * constructor puts two radio buttons in one exclusive group, with Chinese checked. Only when the
 * price book has exchange rates does it add a currency combo box. choice() turns the checked
 * button and the selected entry into a LetterChoice.
 */
#include "window/report_box/letter_choice_dialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/qt_text.h"

namespace bagquote {
namespace {

// Looks up a language's own name in kLetterLanguages; a language not in that list gives an empty
// view, so its button has no text.
std::string_view ownNameOf(LetterLanguage language) {
    for (const LetterLanguageName& name : kLetterLanguages) {
        if (name.language == language) return name.ownName;
    }
    return {};
}

}  // namespace

LetterChoiceDialog::LetterChoiceDialog(const PriceBook& book, QWidget* parent) : QDialog(parent) {
    setWindowTitle(toQString(kPrintLetterCaption));
    setObjectName(QStringLiteral("报价单选项"));
    auto* form = new QFormLayout;

    chinese_ = new QRadioButton(toQString(ownNameOf(LetterLanguage::chinese)), this);
    english_ = new QRadioButton(toQString(ownNameOf(LetterLanguage::english)), this);
    chinese_->setChecked(true);
    auto* languages = new QButtonGroup(this);
    languages->addButton(chinese_);
    languages->addButton(english_);
    auto* languageRow = new QHBoxLayout;
    languageRow->addWidget(chinese_);
    languageRow->addWidget(english_);
    languageRow->addStretch();
    form->addRow(QStringLiteral("语言："), languageRow);

    if (!book.exchangeRates.empty()) {
        currency_ = new QComboBox(this);
        currency_->setObjectName(QStringLiteral("另列货币"));
        // Index 0 carries no data and stands for no extra currency; each rate follows with its
        // currency as both text and data.
        currency_->addItem(QStringLiteral("不另列"));
        for (const PriceBook::ExchangeRate& rate : book.exchangeRates) {
            currency_->addItem(toQString(rate.currency), toQString(rate.currency));
        }
        form->addRow(QStringLiteral("另列货币："), currency_);
    }

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

LetterChoice LetterChoiceDialog::choice() const {
    LetterChoice chosen;
    chosen.language = english_->isChecked() ? LetterLanguage::english : LetterLanguage::chinese;
    // With no combo box, or index 0 chosen, the currency stays empty; otherwise the item's data is
    // taken.
    if (currency_ != nullptr && currency_->currentIndex() > 0) {
        chosen.currency = toUtf8(currency_->currentData().toString());
    }
    return chosen;
}

}  // namespace bagquote
