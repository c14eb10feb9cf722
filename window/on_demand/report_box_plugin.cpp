// The module that holds the report box: what the window loads at its first quote.

#include <QObject>
#include <QtPlugin>

#include "window/on_demand/report_box_part.h"
#include "window/report_box.h"

namespace bagquote {

class ReportBoxPlugin final : public QObject, public ReportBoxPart {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID BAGQUOTE_REPORT_BOX_PART_IID)
    Q_INTERFACES(bagquote::ReportBoxPart)

public:
    void showReportBox(const QuoteResult& result) override { bagquote::showReportBox(result); }
};

}  // namespace bagquote

#include "report_box_plugin.moc"
