#include "window/form/form_fonts.h"

#include "desktop/qt_text.h"

namespace bagquote {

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
QStringList FormFonts::familiesFor(const FontFace& face) const {
    QStringList families;
    for (std::string_view name : face.substitutes) {
        const QString family = toQString(name);
        if (installed_.contains(family)) {
            return {family};
        }
        families.append(family);
    }
    return families;
}

QFont FormFonts::font(const FontLook& look) const {
    const FontFace& face = look.face != nullptr ? *look.face : kDefaultFace;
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
    if (face.typewriter) {
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
    }
    return font;
}

}  // namespace bagquote
