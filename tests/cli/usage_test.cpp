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

// Each mark is a roff comment line (".\" starts one) that names the part filledManualPage puts in
// its place, and each ends in a newline so that it stands as a whole line.
constexpr std::string_view kFieldOptionsMark = ".\\\" {field options}\n";
constexpr std::string_view kBatchColumnsMark = ".\\\" {batch columns}\n";
constexpr std::string_view kWarningPercentMark = ".\\\" {warning percent}\n";
constexpr std::string_view kRegisterLimitsMark = ".\\\" {register limits}\n";

// The four marks sit between fixed sections in the order the real page uses. Passing an empty view
// leaves a mark out. The last two parameters default to their marks, so a caller names only the
// parts it changes.
std::string manualTemplate(std::string_view fieldOptions, std::string_view batchColumns,
                           std::string_view warningPercent = kWarningPercentMark,
                           std::string_view registerLimits = kRegisterLimitsMark) {
    return ".TH PARTS 1\n" + std::string(fieldOptions) + ".SH BETWEEN\n" +
           std::string(batchColumns) + ".SH AFTER\nmore than\n" + std::string(warningPercent) +
           "of it\n" + std::string(registerLimits);
}

TEST(UsageTest, HelpIsTheGoldenText) { EXPECT_EQ(cliUsage(), golden("usage.txt")); }

TEST(ManualPageTest, EveryMarkedLineBecomesItsPart) {
    std::string error;
    // Only the first two marks are passed here, and the defaults supply the other two, so all four
    // are present and no error is expected.
    const std::string page =
        filledManualPage(manualTemplate(kFieldOptionsMark, kBatchColumnsMark), error);
    EXPECT_EQ(error, "");
    EXPECT_EQ(page, golden("manual_parts.1"));
}

TEST(ManualPageTest, ATemplateWithoutAMarkIsRefused) {
    constexpr std::string_view kNone;
    // Each row passes the empty kNone for exactly one mark and keeps the other three. The last
    // element is the braced name that the error must mention.
    for (const auto& [fieldOptions, batchColumns, warningPercent, registerLimits, missing] : {
             std::tuple{kNone, kBatchColumnsMark, kWarningPercentMark, kRegisterLimitsMark,
                        "{field options}"},
             std::tuple{kFieldOptionsMark, kNone, kWarningPercentMark, kRegisterLimitsMark,
                        "{batch columns}"},
             std::tuple{kFieldOptionsMark, kBatchColumnsMark, kNone, kRegisterLimitsMark,
                        "{warning percent}"},
             std::tuple{kFieldOptionsMark, kBatchColumnsMark, kWarningPercentMark, kNone,
                        "{register limits}"},
         }) {
        std::string error;
        // A template that lacks a mark gives an empty page. The error text names the missing part,
        // so all four rows fail in the same way, but each with its own name.
        EXPECT_EQ(
            filledManualPage(
                manualTemplate(fieldOptions, batchColumns, warningPercent, registerLimits), error),
            "");
        EXPECT_NE(error.find(missing), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace bagquote
