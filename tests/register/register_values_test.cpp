// The register's small rules: quote numbers, the texts it takes, the change of an amount, where
// a register is and what a message may show of a URL, the form as kept.

#include <gtest/gtest.h>

#include <string>

#include "engine/form/memory_form.h"
#include "register/detail_texts.h"
#include "register/quote_number.h"
#include "register/register_location.h"
#include "register/requote.h"
#include "register/saved_form.h"
#include "register/store/quote_keys.h"

namespace bagquote {
namespace {

TEST(QuoteNumberTest, WritesTheYearTheSerialAndTheRevision) {
    EXPECT_EQ((QuoteNumber{2026, 123, 1}).text(), "BQ-2026-000123");
    EXPECT_EQ((QuoteNumber{2026, 123, 2}).text(), "BQ-2026-000123-r2");
    EXPECT_EQ((QuoteNumber{2026, 1234567, 12}).text(), "BQ-2026-1234567-r12");
    EXPECT_EQ((QuoteNumber{2026, 123, 3}).baseText(), "BQ-2026-000123");
}

TEST(QuoteNumberTest, ReadsWhatItWritesAndNothingElse) {
    for (const char* text : {"BQ-2026-000123", "BQ-2026-000123-r2", "BQ-2027-1234567-r15"}) {
        const std::optional<QuoteNumber> number = parseQuoteNumber(text);
        ASSERT_TRUE(number) << text;
        EXPECT_EQ(number->text(), text);
    }
    EXPECT_EQ(parseQuoteNumber("bq-2026-000123-R2")->text(), "BQ-2026-000123-r2");
    for (const char* text :
         {"", "BQ-2026-", "BQ-2026-00123", "BQ-2026-000000", "BQ-26-000123", "QB-2026-000123",
          "BQ-2026-000123-r1", "BQ-2026-000123-r0", "BQ-2026-000123-r02", "BQ-2026-000123-",
          "BQ-2026-0001234", "BQ-2026-000123-r2x", "BQ-2026-000123 ",
          "BQ-2026-99999999999999999999", "BQ-20260-000123", "' OR 1=1 --"}) {
        EXPECT_FALSE(parseQuoteNumber(text)) << text;
    }
}

struct TextCase {
    const char* name;
    std::string text;
    const char* fault;  // a part of the message, or nullptr when the text is taken
};

TEST(DetailTextTest, TakesAnyCharacterButControlsUpToItsLength) {
    const std::string rightToLeft = "\u200F\u05E9\u05DC\u05D5\u05DD \u202Eabc\u202C";
    const TextCase cases[] = {
        {"quotes", "O'Brien \"Bags\"; DROP TABLE quotes; --", nullptr},
        {"Chinese", "华联超市（北京）有限公司", nullptr},
        {"right-to-left marks", rightToLeft, nullptr},
        {"empty", "", nullptr},
        {"200 characters", std::string(200, 'x'), nullptr},
        {"200 Chinese characters",
         [] {
             std::string text;
             for (int i = 0; i < 200; ++i) text += "华";
             return text;
         }(),
         nullptr},
        {"201 characters", std::string(201, 'x'), "longer than 200 characters (201)"},
        {"1 MB", std::string(1 << 20, 'x'), "longer than 200 characters"},
        {"NUL", std::string("a\0b", 3), "control character (U+0000 at character 2)"},
        {"line feed", "a\nb", "U+000A"},
        {"tab", "a\tb", "U+0009"},
        {"delete", "a\x7F", "U+007F"},
        {"C1 control", "a\xC2\x85", "U+0085"},
        {"line separator", "a\u2028b", "U+2028"},
        {"invalid UTF-8", "ab\xFF", "not valid UTF-8 (byte 0xFF at byte 3)"},
        {"cut-off UTF-8", "\xE5\x8D", "not valid UTF-8 (byte 0xE5 at byte 1)"},
        {"overlong UTF-8", "\xC0\xAF", "not valid UTF-8"},
    };
    for (const TextCase& c : cases) {
        const std::optional<std::string> fault = detailTextFault(DetailText::customer, c.text);
        if (c.fault == nullptr) {
            EXPECT_FALSE(fault) << c.name << ": " << *fault;
        } else {
            ASSERT_TRUE(fault) << c.name;
            EXPECT_NE(fault->find("the customer"), std::string::npos) << *fault;
            EXPECT_NE(fault->find(c.fault), std::string::npos) << c.name << ": " << *fault;
        }
    }
}

TEST(DetailTextTest, EachTextHasItsOwnLength) {
    EXPECT_FALSE(detailTextFault(DetailText::note, std::string(2000, 'n')));
    EXPECT_TRUE(detailTextFault(DetailText::note, std::string(2001, 'n')));
    EXPECT_TRUE(detailTextFault(DetailText::contact, std::string(201, 'c')));
    EXPECT_TRUE(detailTextFault(DetailText::reason, std::string(501, 'r')));
    const std::optional<std::string> fault =
        customerDetailsFault({"Acme", "ok", std::string("bad\x01", 4)});
    ASSERT_TRUE(fault);
    EXPECT_NE(fault->find("the note"), std::string::npos) << *fault;
}

TEST(DetailTextTest, FormTextsAreKeptExactlyOrRefused) {
    EXPECT_FALSE(formTextFault("quantity", "2000个\t"));
    EXPECT_NE(formTextFault("width", std::string("3\0"
                                                 "0",
                                                 3))
                  ->find("the form's width holds a NUL"),
              std::string::npos);
    EXPECT_NE(formTextFault("style", "\xFF")->find("not valid UTF-8"), std::string::npos);
}

TEST(DetailTextTest, SearchKeysFoldAsciiLettersOnly) {
    EXPECT_EQ(customerSearchKey("ACME Bags Ltd."), "acme bags ltd.");
    EXPECT_EQ(customerSearchKey("Ärger 华联 ABC"), "Ärger 华联 abc");
}

TEST(AmountChangeTest, SubtractsExactlyWithASign) {
    const struct {
        const char* before;
        const char* after;
        const char* change;
    } cases[] = {
        {"0.96", "0.99", "+0.03"},
        {"0.99", "0.96", "-0.03"},
        {"0.96", "0.96", "0.00"},
        {"1920.00", "1980.00", "+60.00"},
        {"0.10", "1.05", "+0.95"},
        {"-0.50", "0.25", "+0.75"},
        {"0.25", "-0.50", "-0.75"},
        {"-1.00", "-3.00", "-2.00"},
        {"99999999999999999999.99", "100000000000000000000.00", "+0.01"},
        {"1.5", "1.25", "-0.25"},
        {"12", "15", "+3"},
        {"1.#INF", "0.96", ""},
        {"0.96", "-1.#IND", ""},
        {"", "0.96", ""},
        {"1e+013.00", "1.00", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(amountChange(c.before, c.after), c.change) << c.before << " -> " << c.after;
    }
}

TEST(AmountTest, CentsOfAmountsWithTwoDecimals) {
    EXPECT_EQ(centsOf("0.96"), 96);
    EXPECT_EQ(centsOf("-12.30"), -1230);
    EXPECT_EQ(centsOf("1920.00"), 192000);
    for (const char* text :
         {"", "1.#INF", "-1.#IND", "1.5", "12", ".50", "1e+013.00", "99999999999999999999.99"}) {
        EXPECT_FALSE(centsOf(text)) << text;
    }
}

TEST(RegisterLocationTest, OptionThenEnvironmentThenTheDataFolder) {
    EXPECT_EQ(locateRegister("a.sqlite3", "b.sqlite3", "/x", "/home/u").location->target,
              "a.sqlite3");
    EXPECT_EQ(locateRegister(std::nullopt, "b.sqlite3", "/x", "/home/u").location->target,
              "b.sqlite3");
    EXPECT_EQ(locateRegister(std::nullopt, "", "/data", "/home/u").location->target,
              "/data/bagquote/register.sqlite3");
    // A relative XDG_DATA_HOME is ignored, as the base directory rules say.
    EXPECT_EQ(locateRegister(std::nullopt, "", "data", "/home/u").location->target,
              "/home/u/.local/share/bagquote/register.sqlite3");
    EXPECT_FALSE(locateRegister(std::nullopt, "", "", "").location);
    EXPECT_FALSE(locateRegister("", "b", "/x", "/h").location);
}

TEST(RegisterLocationTest, UrlsNamePostgresqlAndLoseTheirPasswordsInMessages) {
    const struct {
        const char* url;
        const char* shown;
    } cases[] = {
        {"postgresql://sales:s3cr%40t@db.example.com:5433/quotes",
         "postgresql://sales@db.example.com:5433/quotes"},
        {"postgres://sales:p@ss@db/quotes?sslmode=require",
         "postgres://sales@db/quotes?sslmode=require"},
        {"postgresql:///quotes?host=/run/pg&password=hunter2&user=sales",
         "postgresql:///quotes?host=/run/pg&user=sales"},
        {"postgresql://?service=bagquote", "postgresql://?service=bagquote"},
        {"postgresql://db/quotes?password=x", "postgresql://db/quotes"},
    };
    for (const auto& c : cases) {
        const RegisterLocation location = registerLocationOf(c.url);
        EXPECT_EQ(location.kind, RegisterLocation::Kind::postgresql) << c.url;
        EXPECT_EQ(location.target, c.url);
        EXPECT_EQ(location.shownName, c.shown);
    }
    EXPECT_EQ(registerLocationOf("quotes.sqlite3").kind, RegisterLocation::Kind::sqliteFile);
    EXPECT_EQ(registerLocationOf("./postgresql://x").kind, RegisterLocation::Kind::sqliteFile);
}

TEST(SavedFormTest, KeepsEveryTextAndChoiceByTheFieldTablesNames) {
    MemoryForm form;
    form.setText(TextField::quantity, "5,000个 \"x\"\\");
    form.setText(TextField::clothPrice, "");
    form.setStyleText("面粉袋");
    form.setFabric(kLaminatedFabric);
    form.setChecked(Choice::invoice, true);
    const std::string json = savedFormJson(form);
    EXPECT_NE(json.find("\"quantity\":"), std::string::npos) << json;
    EXPECT_NE(json.find("\"fabric\":\"laminated\""), std::string::npos) << json;
    EXPECT_NE(json.find("\"invoice\":true"), std::string::npos) << json;
    const std::optional<MemoryForm> read = formFromSavedJson(json);
    ASSERT_TRUE(read);
    for (const TextField field : kAllTextFields) EXPECT_EQ(read->text(field), form.text(field));
    EXPECT_EQ(read->styleText(), "面粉袋");
    EXPECT_EQ(fabricOf(*read).name, fabricOf(form).name);
    EXPECT_TRUE(read->isChecked(Choice::invoice));
    // A field the text lacks keeps a new form's start.
    EXPECT_EQ(formFromSavedJson("{}")->text(TextField::quantity), "2000");
    EXPECT_FALSE(formFromSavedJson("[1]"));
    EXPECT_FALSE(formFromSavedJson("{"));
}

}  // namespace
}  // namespace bagquote
