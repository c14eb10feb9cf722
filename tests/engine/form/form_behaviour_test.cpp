// What the form's controls do to its fields, and how a number field treats typing and leaving,
// independent of any window.

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "engine/form/form_actions.h"
#include "engine/form/memory_form.h"
#include "engine/form/number_field_rules.h"
#include "engine/numbers/portable_numbers.h"
#include "engine/numbers/text_to_real.h"

namespace bagquote {
namespace {

// Every write a form receives, in order.
class WriteLog final : public QuoteForm {
public:
    // Reads and style reads go straight to the inner MemoryForm. Each setText is logged as
    // "name=text" before it is passed on, so later reads inside an action see the value just
    // written.
    std::string text(TextField field) const override { return form.text(field); }
    void setText(TextField field, std::string_view text) override {
        writes.push_back(std::string(textFieldName(field)) + "=" + std::string(text));
        form.setText(field, text);
    }
    std::string styleText() const override { return form.styleText(); }
    bool isChecked(Choice choice) const override { return form.isChecked(choice); }

    // The inner form is public so that a test can set fields on it directly, which keeps those
    // writes out of the log.
    MemoryForm form;
    std::vector<std::string> writes;
};

using Writes = std::vector<std::string>;

TEST(FormActionsTest, PresetsWriteTheirFieldsInOrder) {
    WriteLog log;
    // The laminated preset writes four fields in this order. The plain preset below writes only
    // three.
    applyLaminatedPreset(log);
    EXPECT_EQ(log.writes,
              (Writes{"printColorsFB=5", "printColorsSide=5", "quantity=10000", "gsm=80"}));
    log.writes.clear();
    applyPlainFabricPreset(log);
    EXPECT_EQ(log.writes, (Writes{"printColorsFB=1", "printColorsSide=0", "quantity=2000"}));
    EXPECT_EQ(log.form.text(TextField::gsm), "80");  // the plain preset leaves the weight
}

TEST(FormActionsTest, ClearEmptiesFiveFieldsAndNothingElse) {
    WriteLog log;
    // This write goes to the inner form, so it is not logged. It lets the test check below that
    // clearing leaves the side colours alone.
    log.form.setText(TextField::printColorsSide, "3");
    clearFields(log);
    EXPECT_EQ(log.writes, (Writes{"quantity=", "width=", "height=", "side=", "printColorsFB="}));
    EXPECT_EQ(log.form.text(TextField::gsm), "80");
    EXPECT_EQ(log.form.text(TextField::clothPrice), "12");
    EXPECT_EQ(log.form.text(TextField::printColorsSide), "3");
}

// Every style of the list holds 0 as its item value: a pick writes "0", never the typed side.
TEST(FormActionsTest, StylePickWritesTheItemValueOfEveryListedStyle) {
    // Each style is set on the inner form, so the log holds only what the pick itself writes: the
    // side and the side colours, both given the same item value.
    for (const std::string_view style : kBagStylesInListOrder) {
        WriteLog log;
        log.form.setStyleText(style);
        applyStyleSelection(log);
        EXPECT_EQ(log.writes, (Writes{"side=0", "printColorsSide=0"})) << style;
    }
}

TEST(FormActionsTest, StylePickOfATextOutsideTheListWritesMinusOne) {
    WriteLog log;
    log.form.setStyleText("平口袋（打孔无手提无侧面）");  // full-width opening bracket
    // A text that matches no listed style exactly takes -1 for both fields.
    applyStyleSelection(log);
    EXPECT_EQ(log.writes, (Writes{"side=-1", "printColorsSide=-1"}));
}

TEST(FormDefaultsTest, ANewFormIsTheWindowAtStartUp) {
    const MemoryForm form;
    // The array is indexed by each field's enumerator value, so its order must follow TextField's.
    // Each number must equal what textToReal reads from the default text.
    const std::array<std::string_view, 8> texts{"2000", "30", "40", "8", "80", "12", "1", "0"};
    for (const TextField field : kAllTextFields) {
        EXPECT_EQ(form.text(field), texts[static_cast<std::size_t>(field)]);
        EXPECT_EQ(form.number(field), textToReal(texts[static_cast<std::size_t>(field)]));
    }
    EXPECT_EQ(form.styleText(), "普通带手提带侧面");
    EXPECT_TRUE(form.isChecked(Choice::plainFabric));
    EXPECT_FALSE(form.isChecked(Choice::laminated));
    EXPECT_FALSE(form.isChecked(Choice::invoice));
    // fabricOf returns a reference, and comparing addresses checks that the form refers to the
    // kPlainFabric object itself, not an equal copy.
    EXPECT_EQ(&fabricOf(form), &kPlainFabric);
}

TEST(FormDefaultsTest, CopyKeepsEveryTextStyleAndChoice) {
    MemoryForm form;
    // Full-width digits are kept verbatim as text, and the copy must hold the same text.
    form.setText(TextField::side, "１２");
    form.setStyleText("围裙");
    form.setFabric(kNoFabric);
    form.setChecked(Choice::invoice, true);
    const MemoryForm copy = MemoryForm::copyOf(form);
    EXPECT_EQ(copy.text(TextField::side), "１２");
    EXPECT_EQ(copy.styleText(), "围裙");
    EXPECT_EQ(&fabricOf(copy), &kNoFabric);
    EXPECT_TRUE(copy.isChecked(Choice::invoice));
}

// A memory form reads each text as a number when it is set; what a quote reads must always be
// the number of the text the form holds now.
TEST(FormDefaultsTest, NumbersFollowEveryWriteAndCopy) {
    MemoryForm form;
    // The texts cover full-width digits, a thousands separator, empty, non-numeric and
    // negative-zero input. Comparing bit patterns keeps -0 apart from 0, which == would not.
    const std::array<std::string_view, 5> texts{"１２.５", "3,000", "", "abc", "-0"};
    for (const std::string_view text : texts) {
        form.setText(TextField::quantity, text);
        EXPECT_EQ(bitsOfReal(form.number(TextField::quantity)), bitsOfReal(textToReal(text)))
            << text;
    }
    form.setText(TextField::width, "7");
    MemoryForm assigned;
    // Plain assignment must carry the cached numbers too, not only copyOf.
    assigned = form;
    EXPECT_EQ(assigned.number(TextField::width), 7.0);
    EXPECT_EQ(MemoryForm::copyOf(form).number(TextField::width), 7.0);
    // The interface's own reading, for forms that keep no numbers.
    const QuoteForm& asInterface = form;
    // The qualified call skips virtual dispatch and runs QuoteForm's own reading, which must agree
    // with the cached number.
    EXPECT_EQ(asInterface.QuoteForm::number(TextField::width), 7.0);
}

TEST(NumberFieldRulesTest, TypingTakesDigitsMinusAndPointOnly) {
    std::string taken;
    // Scanning the ASCII range in order yields the accepted characters sorted by code: '-' (0x2D),
    // then '.' (0x2E), then the digits.
    for (char32_t c = 0; c < 0x80; ++c) {
        if (isNumberCharacter(c)) taken += static_cast<char>(c);
    }
    EXPECT_EQ(taken, "-.0123456789");
    EXPECT_FALSE(isNumberCharacter(U'\uFF11'));  // a full-width digit is not typed into a field
    EXPECT_FALSE(isNumberCharacter(U'\u0660'));  // nor an Arabic-Indic one
}

TEST(NumberFieldRulesTest, OnlyTheWeightHasALengthLimit) {
    for (const TextField field : kAllTextFields) {
        // The weight field is limited to 3 characters. Every other field gets 0, which the test's
        // name reads as no limit.
        EXPECT_EQ(fieldLengthLimit(field), field == TextField::gsm ? 3 : 0) << textFieldName(field);
    }
}

struct LeavingCase {
    const char* before;
    const char* after;
};

// googletest calls this to name a parameter in failure output. Only the input text is printed, in
// quotes.
void PrintTo(const LeavingCase& c, std::ostream* os) { *os << '"' << c.before << '"'; }

class LeavingAFieldTest : public testing::TestWithParam<LeavingCase> {};

TEST_P(LeavingAFieldTest, ShowsTheNumberTheTextStartsWith) {
    EXPECT_EQ(normalizedNumberText(GetParam().before), GetParam().after);
}

// Reading stops at the first character that cannot continue a number: "1.2.3" gives "1.2" and
// "12-3" gives "12". Zero shows as empty, so "0", "000", "-" and "." all give "". "1e400" passes
// double's range and shows "1.#INF". The last case keeps 13 fractional digits.
INSTANTIATE_TEST_SUITE_P(Texts, LeavingAFieldTest,
                         testing::Values(LeavingCase{"2000", "2000"}, LeavingCase{"2000.", "2000"},
                                         LeavingCase{"08", "8"}, LeavingCase{"1.50", "1.5"},
                                         LeavingCase{".5", "0.5"}, LeavingCase{"1.2.3", "1.2"},
                                         LeavingCase{"12-3", "12"}, LeavingCase{"-5", "-5"},
                                         LeavingCase{"0", ""}, LeavingCase{"000", ""},
                                         LeavingCase{"-", ""}, LeavingCase{".", ""},
                                         LeavingCase{"", ""}, LeavingCase{"12abc", "12"},
                                         LeavingCase{"1e400", "1.#INF"}, LeavingCase{"１２", "12"},
                                         LeavingCase{"0.1234567890123456", "0.1234567890123"}));

}  // namespace
}  // namespace bagquote
