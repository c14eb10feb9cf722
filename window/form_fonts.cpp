#include "window/form_fonts.h"

#include <array>

#include "window/qt_text.h"

namespace bagquote {
namespace {

// The faces the form was laid out with give ASCII characters half the width of a Chinese one;
// the captions and notes count on that (the blanks under the download link, the wrapped lines of
// the notes). So each face maps to a Chinese face of fixed pitch first.
constexpr std::string_view kDefaultFaceName = "宋体";

struct FaceSubstitutes {
    std::string_view face;
    std::array<std::string_view, 3> substitutes;
};

// Every Chinese face of the form has the same substitutes: Chinese faces of fixed pitch.
constexpr std::array<std::string_view, 3> kChineseFixedPitch{
    "Noto Sans Mono CJK SC", "WenQuanYi Micro Hei Mono", "Noto Sans CJK SC"};

constexpr std::array kFaceSubstitutes{
    FaceSubstitutes{"宋体", kChineseFixedPitch},
    FaceSubstitutes{"黑体", kChineseFixedPitch},
    FaceSubstitutes{"幼圆", kChineseFixedPitch},
    FaceSubstitutes{"文鼎CS长美黑", kChineseFixedPitch},
    FaceSubstitutes{"文鼎CS大黑", kChineseFixedPitch},
    FaceSubstitutes{"方正中等线简体", kChineseFixedPitch},
    // The number fields' face is Korean, of fixed pitch, used here for digits only.
    FaceSubstitutes{"@DotumChe", {"Noto Sans Mono CJK SC", "DejaVu Sans Mono", "Liberation Mono"}},
};

const FaceSubstitutes& substitutesOf(std::string_view face) {
    for (const FaceSubstitutes& row : kFaceSubstitutes) {
        if (row.face == face) {
            return row;
        }
    }
    return kFaceSubstitutes.front();
}

}  // namespace

FormFonts::FormFonts(const QStringList& installedFamilies) {
    for (const QString& family : installedFamilies) {
        // A family that more than one foundry makes is listed as "Family [Foundry]".
        const qsizetype foundry = family.indexOf(QStringLiteral(" ["));
        installed_.insert(foundry < 0 ? family : family.left(foundry));
    }
}

// One installed face, not the list of them: Qt looks up the system's fallback faces as it loads a
// font that names several, and that lookup is a good part of the window's start-up. For a
// character the face lacks, Qt still looks them up when it meets one. Where no listed face is
// installed, Qt is given them all and finds what it can.
QStringList FormFonts::familiesFor(std::string_view face) const {
    QStringList families;
    for (std::string_view name : substitutesOf(face).substitutes) {
        const QString family = toQString(name);
        if (installed_.contains(family)) {
            return {family};
        }
        families.append(family);
    }
    return families;
}

QFont FormFonts::font(const FontLook& look) const {
    const std::string_view face = look.face.empty() ? kDefaultFaceName : look.face;
    QFont font;
    font.setFamilies(familiesFor(face));
    font.setPixelSize(look.pixelSize);
    font.setBold(look.bold);
    if (look.bold) {
        // None of the form's faces has a bold drawing on Windows, which thickens the regular
        // strokes instead. So does Qt when asked for the regular style at bold weight, and the
        // bold face's file, megabytes once mapped, is never loaded.
        font.setStyleName(QStringLiteral("Regular"));
    }
    if (face == "@DotumChe") {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

}  // namespace bagquote
