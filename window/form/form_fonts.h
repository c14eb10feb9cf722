#pragma once

#include <QFont>
#include <QSet>
#include <QString>
#include <QStringList>

#include "layout/form_faces.h"

namespace bagquote {

// The fonts the controls of the form are drawn with: for each Windows face of the form, the first
// installed face that draws it at the same weight, size and pitch. The fonts name installed faces,
// not Windows ones, so that the Windows faces one installed face stands in for make one font to
// Qt, loaded once.
class FormFonts {
public:
    // installedFamilies as QFontDatabase::families() gives them.
    explicit FormFonts(const QStringList& installedFamilies);

    QFont font(const FontLook& look) const;

private:
    QStringList familiesFor(const FontFace& face) const;

    QSet<QString> installed_;
};

}  // namespace bagquote
