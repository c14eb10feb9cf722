#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/form/form_defaults.h"
#include "engine/form/quote_form.h"

namespace bagquote {

// A quote form held in memory, for the command line, price breaks and tests. It starts with the
// values the window starts with.
class MemoryForm final : public QuoteForm {
public:
    MemoryForm();
    // A copy of what another form holds now: every text, the style and the three choices.
    static MemoryForm copyOf(const QuoteForm& form);

    std::string text(TextField field) const override;
    void setText(TextField field, std::string_view text) override;
    // Read once when the text is set: a quote reads each number many times.
    double number(TextField field) const override;
    std::string styleText() const override;
    bool isChecked(Choice choice) const override;

    void setStyleText(std::string_view text);
    void setChecked(Choice choice, bool checked);
    void setFabric(const FabricChoice& fabric);

private:
    FieldTexts texts_;
    std::array<double, kAllTextFields.size()> numbers_{};  // textToReal of each text
    std::string style_;
    std::array<bool, kAllChoices.size()> checked_{};
};

}  // namespace bagquote
