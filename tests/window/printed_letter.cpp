/*
 * Runs poppler's pdftotext and pdfinfo as child processes to read a printed PDF back, waiting up
 * to kStateWaitMs for each. It also fills a QPrintDialog's file field with simulated keys, so a
 * test prints the way a person would.
 */
#include "printed_letter.h"
#include "tests/support/state_wait.h"

#include <QLineEdit>
#include <QProcess>
#include <QTest>

namespace bagquote::testing {

QString pdfText(const QString& path) {
    QProcess pdftotext;
    // -layout keeps the columns lined up, and "-" sends the text to stdout, which is read once the
    // process has ended.
    pdftotext.start(QStringLiteral(PDFTOTEXT), {QStringLiteral("-layout"), path, "-"});
    // A timeout and a nonzero exit both give an empty string, the same result as a PDF with no
    // text.
    if (!pdftotext.waitForFinished(kStateWaitMs) || pdftotext.exitCode() != 0) return {};
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

QString pdfInfo(const QString& path) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral(PDFINFO), {path});
    if (!pdfinfo.waitForFinished(kStateWaitMs) || pdfinfo.exitCode() != 0) return {};
    return QString::fromUtf8(pdfinfo.readAllStandardOutput());
}

void printIntoFile(QPrintDialog& dialog, const QString& path) {
    auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    if (fileName == nullptr || !fileName->isVisible()) {
        dialog.reject();
        return;
    }
    fileName->setFocus();
    // Ctrl+A selects whatever name the dialog had already filled in, so the typed path replaces it
    // instead of being appended.
    QTest::keyClick(fileName, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(fileName, path);
    QTest::keyClick(fileName, Qt::Key_Return);
}

}  // namespace bagquote::testing
