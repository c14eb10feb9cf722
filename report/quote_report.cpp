/*
 * Builds the plain-text quote report and shows it through a ReportSink. buildQuoteReportText
 * appends fixed literals, the form's texts and style as they stand, the unit price text, and the
 * cut figures as realToText writes them, with CR LF between lines. showQuoteReport pairs that text
 * with the fixed title and hands both to a sink. SinkReporter forwards a quote run's report call
 * to the sink it holds.
 */
#include "report/quote_report.h"

#include <string>

#include "engine/real_to_text.h"

namespace bagquote {

std::string buildQuoteReportText(const QuoteForm& form, const QuoteFigures& figures) {
    // Field texts go in as they stand after the run, unconverted; an empty field inserts nothing.
    const std::string width = form.text(TextField::width);
    // Width and quantity are read once because each appears twice: on the size line and again on
    // the main-piece line of the cutting plan.
    const std::string quantity = form.text(TextField::quantity);

    std::string report;
    // The reserve only saves reallocations; a report longer than 512 bytes still grows as needed.
    report.reserve(512);
    report += "                     单  价  为：";
    report += figures.unitPriceText;
    report += " 元/个\r\n\r\n\r\n您刚输入的产品类型为：";
    report += form.styleText();
    report += "\r\n您刚输入的袋子尺寸为宽";
    report += width;
    report += "CM × 高";
    report += form.text(TextField::height);
    report += "CM × 侧边宽";
    report += form.text(TextField::side);
    report += "CM\r\n数量";
    report += quantity;
    report += "个， 正反面印刷";
    report += form.text(TextField::printColorsFB);
    report += "色，侧面印刷";
    report += form.text(TextField::printColorsSide);
    report += "色。\r\n\r\n                    切  布  规  格\r\n     大片：";
    report += width;
    report += "CM × ";
    // The main piece is the bag's width field by this computed length; only the length comes from
    // the figures.
    report += realToText(figures.mainCutLength);
    report += "CM   ";
    report += quantity;
    report += " 片\r\n     侧面：";
    report += realToText(figures.sideCutWidth);
    report += "CM × ";
    report += realToText(figures.sideCutLength);
    report += "CM   ";
    report += realToText(figures.sideCutCount);
    report += " 片\r\n     手提：";
    report += realToText(figures.handleRolls);
    report += " 盘   [默认400米一盘]\r\n     包边：";
    report += realToText(figures.bindingRolls);
    report += " 盘      [默认400米一盘]";
    return report;
}

void showQuoteReport(const QuoteForm& form, const QuoteFigures& figures, ReportSink& sink) {
    sink.show(kQuoteReportTitle, buildQuoteReportText(form, figures));
}

void SinkReporter::showQuoteReport(const QuoteForm& form, const QuoteFigures& figures) {
    // The qualified name is needed because inside the class the member of the same name would hide
    // the free function.
    bagquote::showQuoteReport(form, figures, sink_);
}

}  // namespace bagquote
