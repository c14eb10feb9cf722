#pragma once

#include <QDialog>

#include <optional>
#include <string>

#include "engine/prices/price_book.h"
#include "report/letter_texts.h"

class QComboBox;
class QRadioButton;

namespace bagquote {

// What a letter is printed in: its language, and a currency of the book beside the yuan.
struct LetterChoice {
    LetterLanguage language = LetterLanguage::chinese;
    std::optional<std::string> currency;
};

// Asks which letter to print, before the print dialog: 中文 or English, and, where the book has
// exchange rates, a currency to show beside the yuan (none at first). No currency choice is shown
// when the book has no rates. Enter takes the choice, Escape cancels.
class LetterChoiceDialog final : public QDialog {
    Q_OBJECT

public:
    LetterChoiceDialog(const PriceBook& book, QWidget* parent = nullptr);

    LetterChoice choice() const;

private:
    QRadioButton* chinese_ = nullptr;
    QRadioButton* english_ = nullptr;
    QComboBox* currency_ = nullptr;  // none when the book has no rates
};

}  // namespace bagquote
