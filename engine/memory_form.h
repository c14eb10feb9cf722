#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/bag_styles.h"
#include "engine/quote_form.h"

namespace bagquote {

// A quote form held in memory, for the command line and for tests. It starts with the values the
// window starts with.
class MemoryForm final : public QuoteForm {
public:
    MemoryForm();

    std::string text(TextField field) const override;
    void setText(TextField field, std::string_view text) override;
    std::string styleText() const override;
    bool isChecked(Choice choice) const override;

    void setStyleText(std::string_view text);
    void setChecked(Choice choice, bool checked);

private:
    std::array<std::string, kAllTextFields.size()> texts_;
    std::string style_;
    std::array<bool, 3> checked_{};
};

// The initial text of each field of the window.
std::string_view initialFieldText(TextField field);

}  // namespace bagquote
