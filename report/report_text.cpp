#include "report/report_text.h"

#include "engine/real_to_text.h"

namespace bagquote {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::size_t kTypicalReportBytes = 512;

}  // namespace

ReportLines reportLines(const FormTexts& form, const QuoteFigures& figures) {
    const std::string& width = form.text(TextField::width);
    const std::string& quantity = form.text(TextField::quantity);

    ReportLines report;
    report.reserve(kTypicalReportBytes);
    report.append("                     单  价  为：");
    report.append(figures.unitPriceText);
    report.append(" 元/个");
    report.endLine();
    report.endLine();
    report.endLine();
    report.append("您刚输入的产品类型为：");
    report.append(form.style);
    report.endLine();
    report.append("您刚输入的袋子尺寸为宽");
    report.append(width);
    report.append("CM × 高");
    report.append(form.text(TextField::height));
    report.append("CM × 侧边宽");
    report.append(form.text(TextField::side));
    report.append("CM");
    report.endLine();
    report.append("数量");
    report.append(quantity);
    report.append("个， 正反面印刷");
    report.append(form.text(TextField::printColorsFB));
    report.append("色，侧面印刷");
    report.append(form.text(TextField::printColorsSide));
    report.append("色。");
    report.endLine();
    report.endLine();
    report.append("                    切  布  规  格");
    report.endLine();
    report.append("     大片：");
    report.append(width);
    report.append("CM × ");
    report.append(realToText(figures.mainCutLength));
    report.append("CM   ");
    report.append(quantity);
    report.append(" 片");
    report.endLine();
    report.append("     侧面：");
    report.append(realToText(figures.sideCutWidth));
    report.append("CM × ");
    report.append(realToText(figures.sideCutLength));
    report.append("CM   ");
    report.append(realToText(figures.sideCutCount));
    report.append(" 片");
    report.endLine();
    report.append("     手提：");
    report.append(realToText(figures.handleRolls));
    report.append(" 盘   [默认400米一盘]");
    report.endLine();
    report.append("     包边：");
    report.append(realToText(figures.bindingRolls));
    report.append(" 盘      [默认400米一盘]");
    report.endLine();
    return report;
}

std::string reportText(const QuoteResult& result) {
    const ReportLines& lines = result.lines;
    std::string text;
    text.reserve(lines.characterCount() + (lines.size() - 1) * kLineBreak.size());
    for (std::size_t index = 0; index < lines.size(); ++index) {
        if (index > 0) text += kLineBreak;
        text += lines.line(index);
    }
    return text;
}

std::string buildQuoteReportText(const QuoteForm& form, const QuoteFigures& figures) {
    return reportText(quoteResultOf(form, figures));
}

}  // namespace bagquote
