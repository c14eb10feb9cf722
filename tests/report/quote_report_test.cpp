// The report text, byte for byte, against golden files that keep its CR LF line breaks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/form/memory_form.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/quote/quote_run.h"
#include "report/quote_result.h"
#include "report/report_text.h"
#include "tests/support/golden_file.h"

namespace bagquote {
namespace {

std::string reportFor(MemoryForm& form) {
    const PriceBook book = builtInPriceBook();
    const QuoteFigures figures = computeQuote(form, book);
    return buildQuoteReportText(form, figures);
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(QuoteReportTest, ReportsTheInitialFormByteForByte) {
    MemoryForm form;
    EXPECT_EQ(reportFor(form), golden("initial_form.txt"));
}

TEST(QuoteReportTest, ReportsAClearedFormWithEmptyFieldsInsertingNothing) {
    MemoryForm form;
    for (const TextField field : {TextField::quantity, TextField::width, TextField::height,
                                  TextField::side, TextField::printColorsFB}) {
        form.setText(field, "");
    }
    EXPECT_EQ(reportFor(form), golden("cleared_form.txt"));
    form.setChecked(Choice::invoice, true);
    EXPECT_EQ(reportFor(form), golden("cleared_form.txt"));
}

// The fields show what the flour bag's rule wrote; the cut lines keep the typed side width.
TEST(QuoteReportTest, ShowsFieldsAsTheRunLeftThem) {
    MemoryForm form;
    form.setStyleText(kStyleFlour);
    form.setText(TextField::side, "10");
    form.setText(TextField::printColorsFB, "2");
    form.setText(TextField::printColorsSide, "1");
    form.setText(TextField::quantity, "3000");
    EXPECT_EQ(reportFor(form), golden("flour_bag_overwrites.txt"));
}

TEST(QuoteReportTest, ShowsTypedTextsAsTyped) {
    MemoryForm form;
    form.setText(TextField::width, "３０");
    form.setText(TextField::height, "40cm");
    form.setStyleText("我的袋子");
    const std::vector<std::string> lines = linesOf(reportFor(form));
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(lines[3], "您刚输入的产品类型为：我的袋子");
    EXPECT_EQ(lines[4], "您刚输入的袋子尺寸为宽３０CM × 高40cmCM × 侧边宽8CM");
    EXPECT_EQ(lines[8], "     大片：３０CM × 94CM   2000 片");
}

TEST(QuoteReportTest, ShowsNonFiniteFigures) {
    MemoryForm form;
    form.setText(TextField::quantity, "0");
    const std::vector<std::string> lines = linesOf(reportFor(form));
    EXPECT_EQ(lines[0], "                     单  价  为：-1.#IND 元/个");
    EXPECT_EQ(lines[8], "     大片：30CM × 94CM   0 片");
    EXPECT_EQ(lines[9], "     侧面：8CM × 43CM   0 片");
}

TEST(QuoteReportTest, PrintsCutFiguresWithThirteenDigits) {
    MemoryForm form;
    form.setText(TextField::height, "33.3");
    form.setText(TextField::side, "10");
    form.setText(TextField::quantity, "1001");
    form.setText(TextField::printColorsSide, "1");
    const std::vector<std::string> lines = linesOf(reportFor(form));
    EXPECT_EQ(lines[8], "     大片：30CM × 82.6CM   1001 片");
    EXPECT_EQ(lines[9], "     侧面：40CM × 36.3CM   500.5 片");
}

TEST(QuoteReportTest, QuoteRunGivesOneReportWithItsTitle) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    const QuoteResult result = runQuote(form, book);
    EXPECT_EQ(result.title, "系统为您计算的单价为：");
    EXPECT_EQ(reportText(result), golden("initial_form.txt"));
}

// The result holds what the run computed and the texts as the run left them, which the style
// rule of the apron corrected.
TEST(QuoteReportTest, QuoteRunKeepsTheFinalFiguresAndTexts) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    form.setStyleText(kStyleApron);
    const QuoteResult result = runQuote(form, book);
    EXPECT_EQ(result.figures.unitPrice, 0.952728);
    EXPECT_EQ(result.unitPriceText(), "0.95");
    EXPECT_EQ(result.figures.sideCutWidth, 8);  // the cut lines keep the side typed before
    EXPECT_EQ(result.form.text(TextField::side), "0");
    EXPECT_EQ(form.text(TextField::side), "0");
    EXPECT_NE(result.report.find("\r\n\r\n您刚输入的产品类型为：围裙\r\n"), std::string::npos);
    EXPECT_FALSE(result.asEntered);
}

// A front end that offers price breaks afterwards keeps the form as entered, before the style
// rule of the apron corrected it, beside the same result.
TEST(QuoteReportTest, KeepingTheEntryKeepsTheFormBeforeItsCorrections) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    form.setStyleText(kStyleApron);
    MemoryForm same = MemoryForm::copyOf(form);
    const QuoteResult result = runQuoteKeepingEntry(form, book);
    EXPECT_EQ(result.report, runQuote(same, book).report);
    EXPECT_EQ(form.text(TextField::side), "0");
    ASSERT_TRUE(result.asEntered);
    EXPECT_EQ(result.asEntered->text(TextField::side), "8");
    EXPECT_EQ(result.asEntered->styleText(), kStyleApron);
}

// The report holds a field's text whole, line breaks and all.
TEST(QuoteReportTest, TheReportKeepsLineBreaksOfFieldTexts) {
    const PriceBook book = builtInPriceBook();
    MemoryForm form;
    form.setStyleText("a\r\nb");
    const QuoteResult result = runQuote(form, book);
    EXPECT_NE(
        result.report.find("您刚输入的产品类型为：a\r\nb\r\n您刚输入的袋子尺寸为宽30CM × 高40CM × "
                           "侧边宽8CM\r\n"),
        std::string::npos);
}

}  // namespace
}  // namespace bagquote
