#pragma once

#include <QPrinter>
#include <QString>
#include <QTextDocument>

#include <memory>

#include "report/quote_letter.h"

namespace bagquote {

// The letter as a text document: the core's HTML with its chart as a picture that the
// document holds, since a text document draws no inline SVG.
std::unique_ptr<QTextDocument> letterDocument(const QuoteLetter& letter);

// A printer set up for letters: A4, upright, with the letter's margins.
void setUpLetterPage(QPrinter& printer);

// Prints the letter on the printer as it is set up (a paper printer or a PDF file); false when
// the printer could not start, such as a PDF file that cannot be written.
bool printLetter(const QuoteLetter& letter, QPrinter& printer);

// A printer set up for letters and named `documentName`, once the print dialog over `parent` is
// accepted; none when it is cancelled.
std::unique_ptr<QPrinter> chooseLetterPrinter(const QString& documentName, QWidget* parent);

// Prints the letter, or says over `parent` that the printer or file could not be written.
void printLetterOrSay(const QuoteLetter& letter, QPrinter& printer, QWidget* parent);

}  // namespace bagquote
