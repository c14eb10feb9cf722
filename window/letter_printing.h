#pragma once

#include <QPrinter>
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

}  // namespace bagquote
