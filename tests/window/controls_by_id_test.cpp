// Controls are found by their ids, and a control the code needs but the window lacks ends the
// program at start-up with its name, in every build type.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>

#include <set>
#include <string_view>

#include "layout/form_table.h"
#include "window/form/controls_by_id.h"

namespace bagquote {
namespace {

// controlRow(row.id) must return this very row, by address, so the table is indexed by id. Since
// every name must be new, the size of the name set also shows that there are kControlCount rows.
TEST(FormControlsTest, EveryRowHasItsOwnIdAndName) {
    std::set<std::string_view> names;
    for (const ControlRow& row : controlRows()) {
        EXPECT_EQ(&controlRow(row.id), &row);
        EXPECT_TRUE(names.insert(row.name).second) << row.name;
        if (row.parent) {
            EXPECT_LT(*row.parent, row.id) << row.name;  // parents are made first
        }
    }
    EXPECT_EQ(names.size(), kControlCount);
}

TEST(FormControlsTest, TheFocusOrderAndTheFieldsNameTakingControls) {
    for (const ControlId id : kFocusOrder) {
        const ControlKind kind = controlRow(id).kind;
        EXPECT_NE(kind, ControlKind::label);
        EXPECT_NE(kind, ControlKind::groupBox);
        EXPECT_TRUE(controlRow(id).visible);
    }
    // Each field's control is a number field that names that same field back.
    for (const TextField field : kAllTextFields) {
        EXPECT_EQ(controlRow(controlOf(field)).kind, ControlKind::numberField);
        EXPECT_EQ(fieldShownBy(controlOf(field)), field);
    }
    EXPECT_EQ(controlRow(controlOf(TextField::height)).name, "长");
    EXPECT_EQ(fieldShownBy(ControlId::quoteButton), std::nullopt);
}

TEST(FormControlsDeathTest, AMissingControlEndsTheProgramNamingIt) {
    const ControlsById none;
    // A default-built ControlsById holds no control, so any get must end the program, and the
    // message gives the control's window name.
    EXPECT_DEATH(none.get(ControlId::quoteButton), "no control 点我报价");
}

// EXPECT_DEATH runs this in a child process, so the QApplication, the button and the lookup exist
// only there. Asking for a push button as a QLineEdit must end the program with the same message
// as a missing control.
void lookUpAButtonAsAField() {
    int argc = 1;
    char name[] = "form_controls_test";
    char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);
    QPushButton button;
    ControlsById controls;
    controls.add(ControlId::quantity, button);
    controls.get<QLineEdit>(ControlId::quantity);
}

TEST(FormControlsDeathTest, AControlOfAnotherTypeEndsTheProgramNamingIt) {
    EXPECT_DEATH(lookUpAButtonAsAField(), "no control 数量");
}

}  // namespace
}  // namespace bagquote
