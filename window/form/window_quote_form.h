#pragma once

#include "engine/form/quote_form.h"
#include "window/form/controls_by_id.h"

namespace bagquote {

// The quote form over the window's controls: a read gives what the control shows now, a write
// shows at once.
class WindowQuoteForm final : public QuoteForm {
public:
    explicit WindowQuoteForm(const ControlsById& controls) : controls_(controls) {}

    std::string text(TextField field) const override;
    void setText(TextField field, std::string_view text) override;
    std::string styleText() const override;
    bool isChecked(Choice choice) const override;

private:
    const ControlsById& controls_;
};

}  // namespace bagquote
