#pragma once

#include <QPrintDialog>
#include <QString>

// Printing letters into PDF files as a person does through the print dialog, and reading the
// files back with poppler's tools.
namespace bagquote::testing {

// The text pdftotext finds in a PDF, its layout kept; empty when it cannot be read.
QString pdfText(const QString& path);

// What pdfinfo says of a PDF; empty when it cannot be read.
QString pdfInfo(const QString& path);

// The print dialog's own file field, as a person fills it: the whole name replaced, then Enter.
// Where the dialog offers no printing to a file it is cancelled, and the test's check of the PDF
// fails.
void printIntoFile(QPrintDialog& dialog, const QString& path);

}  // namespace bagquote::testing
