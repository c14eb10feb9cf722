// The module that holds the report box and the register's window: what the window loads at its
// first quote, or when the register is first asked for.

#include <QObject>
#include <QtPlugin>

#include <memory>
#include <utility>

#include "window/on_demand/report_box_part.h"
#include "window/register/register_desk.h"

namespace bagquote {

class ReportBoxPlugin final : public QObject, public ReportBoxPart {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BAGQUOTE_REPORT_BOX_PART_IID)
    Q_INTERFACES(bagquote::ReportBoxPart)

public:
    void linkQuoteWindow(QWidget* quoteWindow, QuoteWindowLink link) override {
        desk_ = std::make_unique<RegisterDesk>(quoteWindow, std::move(link));
    }
    void showReportBox(const QuoteResult& result) override { desk().showReportBox(result); }
    void showRegister() override { desk().showRegister(); }

private:
    // A part that was never linked shows its boxes without an owner.
    RegisterDesk& desk() {
        if (!desk_) desk_ = std::make_unique<RegisterDesk>(nullptr, QuoteWindowLink{});
        return *desk_;
    }

    std::unique_ptr<RegisterDesk> desk_;
};

}  // namespace bagquote

#include "report_box_plugin.moc"
