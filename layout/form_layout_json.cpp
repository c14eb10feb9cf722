// Writes the window's form table as JSON, for the web page's build, which generates the page's
// controls and their style from it, and for the tests that hold the page against the window.
//   form_layout_json OUTPUT.json

#include <cstdio>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "layout/control_keys.h"
#include "layout/form_table.h"

namespace bagquote {
namespace {

using json = nlohmann::ordered_json;

// "#rrggbb": every colour of the form is opaque.
std::string cssColour(Argb colour) {
    // Eight bytes hold "#", six hex digits and the terminating NUL. The mask keeps only the low 24
    // bits and drops the alpha byte, so kNavy, 0xff000080, becomes "#000080".
    char text[8];
    std::snprintf(text, sizeof text, "#%06x", static_cast<unsigned>(colour & 0xffffffu));
    return text;
}

// A control that lies on the window itself has no parent (kOnWindow), and it is written as JSON
// null rather than an empty key.
json keyOrNull(std::optional<ControlId> control) {
    return control ? json(controlKey(*control)) : json(nullptr);
}

// A row with no face, such as a group box, divider or picture box using kNoFont, gets null instead
// of a font object.
json fontJson(const FontLook& font) {
    if (font.face == nullptr) return nullptr;
    return {{"face", font.face->name}, {"pixelSize", font.pixelSize}, {"bold", font.bold}};
}

// ordered_json keeps the keys in the order listed here, so the output is stable from run to run.
// The geometry written is the client geometry.
json controlJson(const ControlRow& row) {
    const Rect& box = row.clientGeometry;
    return {{"id", controlKey(row.id)},
            {"kind", kindKey(row.kind)},
            {"name", row.name},
            {"parent", keyOrNull(row.parent)},
            {"left", box.left},
            {"top", box.top},
            {"width", box.width},
            {"height", box.height},
            {"text", row.text},
            {"font", fontJson(row.font)},
            {"colour", cssColour(row.textColour)},
            {"alignment", alignmentKey(row.alignment)},
            {"wordWrap", row.wordWrap},
            {"visible", row.visible}};
}

// Empty slots in otherNames are left out, so a face with none, such as kVersionFace, writes an
// empty array. lastResort uses CSS generic family spelling, which means "sans-serif" with a
// hyphen.
json faceJson(const FontFace& face) {
    json otherNames = json::array();
    for (std::string_view name : face.otherNames) {
        if (!name.empty()) otherNames.push_back(name);
    }
    return {{"name", face.name},
            {"otherNames", otherNames},
            {"substitutes", face.substitutes},
            {"lastResort",
             face.lastResort == LastResortFamily::monospace ? "monospace" : "sans-serif"}};
}

// Controls are written in table order, which the table's static_assert makes id order. Links and
// accessible names keep their own tables' order, and faces follow kFormFaces with the default face
// first.
json formJson() {
    json controls = json::array();
    for (const ControlRow& row : controlRows()) controls.push_back(controlJson(row));
    json focusOrder = json::array();
    for (const ControlId id : kFocusOrder) focusOrder.push_back(controlKey(id));
    json links = json::array();
    for (const LinkRow& link : formLinks()) {
        links.push_back({{"control", controlKey(link.control)},
                         {"target", link.target},
                         {"normal", cssColour(link.colours.normal)},
                         {"visited", cssColour(link.colours.visited)},
                         {"hovered", cssColour(link.colours.hovered)}});
    }
    json names = json::array();
    for (const AccessibleNameRow& row : formAccessibleNames()) {
        names.push_back({{"control", controlKey(row.control)},
                         {"captionLabel", keyOrNull(row.captionLabel)},
                         {"name", row.name},
                         {"description", row.description}});
    }
    json faces = json::array();
    for (const FontFace* face : kFormFaces) faces.push_back(faceJson(*face));
    return {{"windowOuterSize", {kWindowOuterSize.width, kWindowOuterSize.height}},
            {"pictureSize", {kPictureSize.width, kPictureSize.height}},
            {"defaultFace", kDefaultFace.name},
            {"faces", faces},
            {"controls", controls},
            {"focusOrder", focusOrder},
            {"links", links},
            {"accessibleNames", names}};
}

}  // namespace
}  // namespace bagquote

// Exit code 2 means a wrong argument count, and 1 means the file could not be opened, fully
// written or closed.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: form_layout_json OUTPUT.json\n", stderr);
        return 2;
    }
    // dump(1) indents by one space per level, and a trailing newline ends the file.
    const std::string text = bagquote::formJson().dump(1) + "\n";
    // Binary mode keeps the newline as a single byte on every platform.
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
    // fclose is checked as well, since buffered bytes can still fail to reach the file when it
    // closes.
    if (std::fclose(file) != 0 || !written) {
        std::fprintf(stderr, "form_layout_json: could not write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
