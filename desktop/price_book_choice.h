#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "engine/prices/price_book.h"

namespace bagquote {

// The book the window quotes with, where it came from, and the books it could not use.
struct WindowPriceBook {
    PriceBook book;
    QString path;          // the file read; empty for the built-in book
    QStringList problems;  // one a book that was refused: "FILE: what is wrong"
};

// The user's own book: prices.json in bagquote's folder of the user's data ($XDG_DATA_HOME,
// ~/.local/share by default). A newer book from the factory is stored there too.
QString userPriceBookPath();

// The book given on the command line; without one the user's book where there is one; else,
// and when a book cannot be used, the next of these that can (the built-in one at worst).
WindowPriceBook choosePriceBook(const std::optional<QString>& givenPath);

// What a message box tells when books were refused: each with what is wrong, and which book
// quotes instead.
QString refusedPriceBooksMessage(const WindowPriceBook& chosen);

}  // namespace bagquote
