// The form table as the web page's build reads it: every control, the focus order, the links'
// colours and the faces, each as the window has them.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "layout/control_keys.h"
#include "layout/form_table.h"

namespace bagquote {
namespace {

using nlohmann::json;

// Reads the exported table once for the whole suite from the path in FORM_LAYOUT_JSON. If the file
// cannot be opened, the assertion stops setup before parsing.
class ExportedFormTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::ifstream file(FORM_LAYOUT_JSON);
        ASSERT_TRUE(file) << FORM_LAYOUT_JSON;
        exported_ = json::parse(file);
    }

    static json exported_;
};

// Definition of the static member, which every test in the suite shares.
json ExportedFormTest::exported_;

// Writes a colour as #rrggbb in lower case and drops the top byte of the Argb value, so 0xff336699
// becomes #336699. Seven characters plus the terminator fill the buffer exactly.
std::string hexColour(Argb colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xffffffu));
    return text;
}

// set::insert reports false for a key already seen, so a duplicate fails and the message names it.
TEST(ControlKeysTest, EveryControlHasAKeyOfItsOwn) {
    std::set<std::string_view> keys;
    for (const ControlRow& row : controlRows()) {
        EXPECT_FALSE(controlKey(row.id).empty()) << row.name;
        EXPECT_TRUE(keys.insert(controlKey(row.id)).second) << controlKey(row.id);
    }
}

TEST_F(ExportedFormTest, EveryControlWithItsPlaceTextFontAndColour) {
    const json& controls = exported_.at("controls");
    // The size is asserted first so that indexing controlRows by the file's index cannot run past
    // its end; control i in the file is checked against row i.
    ASSERT_EQ(controls.size(), controlRows().size());
    for (std::size_t index = 0; index < controls.size(); ++index) {
        const ControlRow& row = controlRows()[index];
        const json& control = controls[index];
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(control.at("id"), controlKey(row.id));
        EXPECT_EQ(control.at("kind"), kindKey(row.kind));
        EXPECT_EQ(control.at("name"), row.name);
        // Only whether a parent exists is compared, not which control it is.
        EXPECT_EQ(control.at("parent").is_null(), !row.parent.has_value());
        const Rect placed{control.at("left"), control.at("top"), control.at("width"),
                          control.at("height")};
        EXPECT_EQ(placed, row.clientGeometry);
        EXPECT_EQ(control.at("text"), row.text);
        EXPECT_EQ(control.at("colour"), hexColour(row.textColour));
        EXPECT_EQ(control.at("alignment"), alignmentKey(row.alignment));
        EXPECT_EQ(control.at("wordWrap"), row.wordWrap);
        EXPECT_EQ(control.at("visible"), row.visible);
        // A row without a face must export a null font; otherwise the face name, pixel size and
        // bold are all compared.
        if (row.font.face == nullptr) {
            EXPECT_TRUE(control.at("font").is_null());
        } else {
            EXPECT_EQ(control.at("font").at("face"), row.font.face->name);
            EXPECT_EQ(control.at("font").at("pixelSize"), row.font.pixelSize);
            EXPECT_EQ(control.at("font").at("bold"), row.font.bold);
        }
    }
}

TEST_F(ExportedFormTest, FocusOrderLinksAndFaces) {
    // Focus order and links are compared position by position, each control by its exported key.
    const json& order = exported_.at("focusOrder");
    ASSERT_EQ(order.size(), kFocusOrder.size());
    for (std::size_t index = 0; index < kFocusOrder.size(); ++index) {
        EXPECT_EQ(order[index], controlKey(kFocusOrder[index]));
    }
    const json& links = exported_.at("links");
    ASSERT_EQ(links.size(), formLinks().size());
    for (std::size_t index = 0; index < links.size(); ++index) {
        const LinkRow& link = formLinks()[index];
        EXPECT_EQ(links[index].at("control"), controlKey(link.control));
        EXPECT_EQ(links[index].at("target"), link.target);
        EXPECT_EQ(links[index].at("normal"), hexColour(link.colours.normal));
        EXPECT_EQ(links[index].at("visited"), hexColour(link.colours.visited));
        EXPECT_EQ(links[index].at("hovered"), hexColour(link.colours.hovered));
    }
    // Every face a control names is listed, and the default face first.
    std::set<std::string> faces;
    for (const json& face : exported_.at("faces")) faces.insert(face.at("name"));
    // The faces list must start with the default face, and defaultFace must name the same face.
    EXPECT_EQ(exported_.at("faces").at(0).at("name"), kDefaultFace.name);
    EXPECT_EQ(exported_.at("defaultFace"), kDefaultFace.name);
    for (const ControlRow& row : controlRows()) {
        if (row.font.face != nullptr) {
            EXPECT_TRUE(faces.contains(std::string(row.font.face->name))) << row.name;
        }
    }
}

}  // namespace
}  // namespace bagquote
