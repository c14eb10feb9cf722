#include "report/report_text.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/numbers/real_to_text.h"

namespace bagquote {
namespace {

// Where a piece of the report comes from: a literal, the price text, the style, a field's text
// as it stands, or a figure as realToText writes it.
enum class Source { literal, unitPriceText, style, field, figure };

struct ReportPiece {
    Source source;
    std::string_view literal{};
    TextField field{};
    double QuoteFigures::*figure = nullptr;
};

constexpr ReportPiece text(std::string_view literal) { return {Source::literal, literal}; }
constexpr ReportPiece fieldText(TextField field) { return {Source::field, {}, field}; }
constexpr ReportPiece figureText(double QuoteFigures::*figure) {
    return {Source::figure, {}, {}, figure};
}

// The report's 33 pieces, in order. Literals hold the line breaks, as CR LF.
constexpr std::array<ReportPiece, 33> kReportPieces{{
    text("                     单  价  为："),
    {Source::unitPriceText},
    text(" 元/个\r\n\r\n\r\n您刚输入的产品类型为："),
    {Source::style},
    text("\r\n您刚输入的袋子尺寸为宽"),
    fieldText(TextField::width),
    text("CM × 高"),
    fieldText(TextField::height),
    text("CM × 侧边宽"),
    fieldText(TextField::side),
    text("CM\r\n数量"),
    fieldText(TextField::quantity),
    text("个， 正反面印刷"),
    fieldText(TextField::printColorsFB),
    text("色，侧面印刷"),
    fieldText(TextField::printColorsSide),
    text("色。\r\n\r\n                    切  布  规  格\r\n     大片："),
    fieldText(TextField::width),
    text("CM × "),
    figureText(&QuoteFigures::mainCutLength),
    text("CM   "),
    fieldText(TextField::quantity),
    text(" 片\r\n     侧面："),
    figureText(&QuoteFigures::sideCutWidth),
    text("CM × "),
    figureText(&QuoteFigures::sideCutLength),
    text("CM   "),
    figureText(&QuoteFigures::sideCutCount),
    text(" 片\r\n     手提："),
    figureText(&QuoteFigures::handleRolls),
    text(" 盘   [默认400米一盘]\r\n     包边："),
    figureText(&QuoteFigures::bindingRolls),
    text(" 盘      [默认400米一盘]"),
}};

// How many of the pieces are figures: each needs a buffer for its text.
constexpr std::size_t kFigurePieces = static_cast<std::size_t>(
    std::count_if(kReportPieces.begin(), kReportPieces.end(),
                  [](const ReportPiece& piece) { return piece.source == Source::figure; }));

}  // namespace

std::string buildReportText(const QuotedForm& form, const QuoteFigures& figures) {
    // Every piece's text first, then the report at its size in one go: appending piece by piece
    // would check the room 33 times.
    std::array<std::string_view, kReportPieces.size()> texts;
    std::array<RealText, kFigurePieces> figureTexts;
    std::size_t figureCount = 0;
    std::size_t size = 0;
    for (std::size_t index = 0; index < kReportPieces.size(); ++index) {
        const ReportPiece& piece = kReportPieces[index];
        std::string_view& text = texts[index];
        switch (piece.source) {
            case Source::literal: text = piece.literal; break;
            case Source::unitPriceText: text = figures.unitPriceText; break;
            case Source::style: text = form.style; break;
            case Source::field: text = form.text(piece.field); break;
            case Source::figure:
                figureTexts[figureCount] = RealText(figures.*piece.figure);
                text = figureTexts[figureCount++].view();
                break;
        }
        size += text.size();
    }
    std::string report(size, '\0');
    char* next = report.data();
    for (const std::string_view text : texts) next = std::copy(text.begin(), text.end(), next);
    return report;
}

const std::string& reportText(const QuoteResult& result) { return result.report; }

std::string buildQuoteReportText(const QuoteForm& form, const QuoteFigures& figures) {
    return buildReportText(QuotedForm::of(form), figures);
}

}  // namespace bagquote
