#pragma once

#include <array>

#include "engine/quote_form.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;

namespace bagquote {

// The quote form over the window's controls: a read gives what the control shows now, a write
// shows at once.
class WindowQuoteForm final : public QuoteForm {
public:
    struct Controls {
        std::array<QLineEdit*, kAllTextFields.size()> fields;  // in TextField order
        QComboBox* styleList;
        QAbstractButton* plainFabric;
        QAbstractButton* laminated;
        QAbstractButton* invoice;
    };

    explicit WindowQuoteForm(const Controls& controls);

    std::string text(TextField field) const override;
    void setText(TextField field, std::string_view text) override;
    std::string styleText() const override;
    bool isChecked(Choice choice) const override;

    // The style list's selected index, and the item value at an index (-1 outside the list).
    int selectedStyleIndex() const;
    int styleItemValue(int index) const;

private:
    QLineEdit& field(TextField which) const;

    Controls controls_;
};

}  // namespace bagquote
