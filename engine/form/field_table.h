#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace bagquote {

// The eight text fields of a quote form. Each holds a number as the user typed it. The order is
// the window's, top to bottom, and every list of fields follows it.
enum class TextField {
    quantity,
    width,
    height,
    side,
    gsm,
    clothPrice,
    printColorsFB,
    printColorsSide,
};

// Everything the program says about one text field, in one place: the window, the command line,
// the batch files, the page and the machine-readable output all read it from here.
struct TextFieldRow {
    TextField field;
    // As code and machine-readable output spell it: the JSON member, the CSV's "after_" column,
    // the page's member and control id.
    std::string_view name;
    // The window's number field, by the name the form gives it.
    std::string_view controlName;
    // The window's caption beside the field, with the unit in brackets.
    std::string_view caption;
    // Shown to the user: the fabric price lies hidden, with its caption.
    bool shown;
    // What the field holds on a new form.
    std::string_view initialText;
    // The most characters the field takes, typed or pasted; 0 for no limit of its own.
    int lengthLimit;
    // The command line's option without its "--"; a batch column of the same name sets it too.
    std::string_view option;
    // What the option sets, as --help says it in its column of meanings, and as the manual says
    // it in a sentence.
    std::string_view helpMeaning;
    std::string_view manualMeaning;
};

// clang-format off
inline constexpr std::array kTextFieldRows{
//               field                       name               control       caption          shown  start   limit option         --help                           manual
    TextFieldRow{TextField::quantity,        "quantity",        "数量",       "数量(个)",      true,  "2000", 0,    "quantity",    "order quantity, pieces",        "Order quantity in pieces"},
    TextFieldRow{TextField::width,           "width",           "宽",         "宽(cm)",        true,  "30",   0,    "width",       "bag width, cm",                 "Bag width in cm"},
    TextFieldRow{TextField::height,          "height",          "长",         "高(cm)",        true,  "40",   0,    "height",      "bag height, cm",                "Bag height in cm"},
    TextFieldRow{TextField::side,            "side",            "侧面",       "侧面(cm)",      true,  "8",    0,    "side",        "side gusset width, cm",         "Side gusset width in cm"},
    TextFieldRow{TextField::gsm,             "gsm",             "克重",       "克重(克/㎡)",   true,  "80",   3,    "gsm",         "fabric weight, g/m²",           "Fabric weight in g/m²"},
    TextFieldRow{TextField::clothPrice,      "clothPrice",      "布价",       "布价(元/Kg)",   false, "12",   0,    "cloth-price", "fabric price, yuan/kg",         "Fabric price in yuan per kg"},
    TextFieldRow{TextField::printColorsFB,   "printColorsFB",   "正反面印刷", "正反面颜色",    true,  "1",    0,    "colors-fb",   "print colours, front and back", "Print colours on the front and back"},
    TextFieldRow{TextField::printColorsSide, "printColorsSide", "侧面印刷",   "侧面颜色",      true,  "0",    0,    "colors-side", "print colours, sides",          "Print colours on the sides"},
};
// clang-format on

constexpr const TextFieldRow& fieldRow(TextField field) {
    return kTextFieldRows[static_cast<std::size_t>(field)];
}

// Every text field, in the table's order.
inline constexpr std::array kAllTextFields = [] {
    std::array<TextField, kTextFieldRows.size()> fields{};
    for (std::size_t index = 0; index < fields.size(); ++index) {
        fields[index] = kTextFieldRows[index].field;
    }
    return fields;
}();

// The caption a reader is shown for a field: none for the hidden fabric price.
constexpr std::string_view fieldCaption(TextField field) {
    return fieldRow(field).shown ? fieldRow(field).caption : std::string_view{};
}

// The caption without its unit ("宽" for "宽(cm)"): how a batch file's column may name the field.
constexpr std::string_view columnCaption(TextField field) {
    const std::string_view caption = fieldRow(field).caption;
    return caption.substr(0, caption.find('('));
}

// The text the field holds on a new form.
constexpr std::string_view initialFieldText(TextField field) { return fieldRow(field).initialText; }

namespace field_table_checks {

// Each row sits at its field's place, so that fieldRow finds it; the last field of the enum
// closes the table, so a field without a row is refused.
constexpr bool rowsFollowTheirFields() {
    for (std::size_t index = 0; index < kTextFieldRows.size(); ++index) {
        if (kTextFieldRows[index].field != static_cast<TextField>(index)) return false;
    }
    return kTextFieldRows.size() == static_cast<std::size_t>(TextField::printColorsSide) + 1;
}

// No two rows share a value of the column: every reader finds a field by it.
template <auto column>
constexpr bool unique() {
    for (std::size_t a = 0; a < kTextFieldRows.size(); ++a) {
        for (std::size_t b = a + 1; b < kTextFieldRows.size(); ++b) {
            if (kTextFieldRows[a].*column == kTextFieldRows[b].*column) return false;
        }
    }
    return true;
}

}  // namespace field_table_checks

static_assert(field_table_checks::rowsFollowTheirFields(), "one row per field, in field order");
static_assert(field_table_checks::unique<&TextFieldRow::name>(), "names differ");
static_assert(field_table_checks::unique<&TextFieldRow::controlName>(), "control names differ");
static_assert(field_table_checks::unique<&TextFieldRow::caption>(), "captions differ");

}  // namespace bagquote
