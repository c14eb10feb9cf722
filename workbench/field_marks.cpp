#include "workbench/field_marks.h"

#include <QStyle>

#include "desktop/qt_text.h"

namespace bagquote {
namespace {

// The characters a value field has room for.
constexpr int kValueCharacters = 16;

void setMark(QLineEdit* field, const char* mark, bool on) {
    if (field->property(mark).toBool() == on) return;
    field->setProperty(mark, on);
    // The style sheet's selector reads the property: the field is drawn anew.
    field->style()->unpolish(field);
    field->style()->polish(field);
}

// Two texts of a value that mean the same: equal, or numbers of the same value ("0.070", "0.07").
bool sameValue(const QString& a, const QString& b) {
    if (a == b) return true;
    bool aIsNumber = false;
    bool bIsNumber = false;
    const double aNumber = a.toDouble(&aIsNumber);
    const double bNumber = b.toDouble(&bIsNumber);
    return aIsNumber && bIsNumber && aNumber == bNumber;
}

}  // namespace

void markFaulty(QLineEdit* field, bool faulty) { setMark(field, "faulty", faulty); }

void markChange(QLineEdit* field, const PriceBookDraft& edited, const PriceBookDraft& reference,
                const std::string& path) {
    const QString was = toQString(reference.text(path));
    const bool changed = !sameValue(toQString(edited.text(path)), was);
    setMark(field, "changed", changed);
    field->setToolTip(changed ? QStringLiteral("Was: ") +
                                    (was.isEmpty() ? QStringLiteral("(none)") : was)
                              : QString());
}

int valueFieldWidth(const QWidget& field) {
    return field.fontMetrics().averageCharWidth() * kValueCharacters +
           field.style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 4;
}

}  // namespace bagquote
