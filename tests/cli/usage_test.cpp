// The help and the manual page's lists, which are made from the form's field table, against
// golden files: their columns and escapes are generated, their text must stay as it was written.

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <tuple>

#include "cli/cli_manual.h"
#include "cli/cli_usage.h"
#include "tests/support/golden_file.h"

namespace bagquote {
namespace {

constexpr std::string_view kFieldOptionsMark = ".\\\" {field options}\n";
constexpr std::string_view kBatchColumnsMark = ".\\\" {batch columns}\n";
constexpr std::string_view kWarningPercentMark = ".\\\" {warning percent}\n";

std::string manualTemplate(std::string_view fieldOptions, std::string_view batchColumns,
                           std::string_view warningPercent = kWarningPercentMark) {
    return ".TH PARTS 1\n" + std::string(fieldOptions) + ".SH BETWEEN\n" +
           std::string(batchColumns) + ".SH AFTER\nmore than\n" + std::string(warningPercent) +
           "of it\n";
}

TEST(UsageTest, HelpIsTheGoldenText) { EXPECT_EQ(cliUsage(), golden("usage.txt")); }

TEST(ManualPageTest, TheMarkedLinesBecomeTheOptionsTheBatchColumnsAndTheShare) {
    std::string error;
    const std::string page =
        filledManualPage(manualTemplate(kFieldOptionsMark, kBatchColumnsMark), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(page, golden("manual_parts.1"));
}

TEST(ManualPageTest, ATemplateWithoutAMarkIsRefused) {
    for (const auto& [fieldOptions, batchColumns, warningPercent, missing] :
         {std::tuple{std::string_view{}, kBatchColumnsMark, kWarningPercentMark, "{field options}"},
          std::tuple{kFieldOptionsMark, std::string_view{}, kWarningPercentMark, "{batch columns}"},
          std::tuple{kFieldOptionsMark, kBatchColumnsMark, std::string_view{},
                     "{warning percent}"}}) {
        std::string error;
        EXPECT_EQ(
            filledManualPage(manualTemplate(fieldOptions, batchColumns, warningPercent), error),
            "");
        EXPECT_NE(error.find(missing), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace bagquote
