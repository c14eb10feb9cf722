// The style memo tells what the search itself tells, for texts it remembers, texts too long to
// remember and texts it met before it was full and started over.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "orders/input_checks.h"
#include "orders/style_memo.h"

namespace bagquote {
namespace {

TEST(StyleMemoTest, TellsWhatTheSearchTellsAgainAndAgain) {
    const std::string tooLong(StyleMemo::kLongestText + 1, 'x');
    std::vector<std::string> texts{"面粉袋", "手提袋", "", " 围裙 ", "Apron", tooLong};
    for (std::size_t i = 0; i < StyleMemo::kMostTexts + 10; ++i) {
        texts.push_back("style " + std::to_string(i));
    }
    StyleMemo memo;
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::string& text : texts) {
            EXPECT_EQ(memo.unknownStyleMessage(text), unknownStyleMessage(text)) << text;
            EXPECT_EQ(memo.knownStyleAsGbk(text), "") << text;
        }
    }
    EXPECT_EQ(memo.unknownStyleMessage("手提袋"),
              "unknown style \"手提袋\" (nearest: \"面粉袋\"; see --list-styles)");
}

TEST(StyleMemoTest, ReadsAStyleAsGbkWhenItIsNoneOfTheSeven) {
    StyleMemo memo;
    // "围裙" in GBK is also valid UTF-8: "Χȹ".
    EXPECT_EQ(memo.knownStyleAsGbk("\xce\xa7\xc8\xb9"), "围裙");
    EXPECT_EQ(memo.knownStyleAsGbk("\xce\xa7\xc8\xb9"), "围裙");
    EXPECT_EQ(memo.knownStyleAsGbk("围裙"), "");
}

}  // namespace
}  // namespace bagquote
