/*
 * Chooses the price book the window quotes with. A path given by the caller is tried first, then
 * the user's book in the generic data folder if it exists, then the built-in book. Every book that
 * is tried and refused leaves its reason in the choice's problems. refusedPriceBooksMessage turns
 * those reasons into one message that names the book finally used.
 */
#include "desktop/price_book_choice.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "desktop/qt_text.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"

namespace bagquote {
namespace {

// Reads the book at `path`; a refusal goes to the problems and gives none.
std::optional<PriceBook> readOrNote(const QString& path, QStringList& problems) {
    PriceBookReading reading = readPriceBookFile(QFile::encodeName(path).toStdString());
    if (!reading.book) problems.append(QString::fromUtf8(reading.error));
    return std::move(reading.book);
}

}  // namespace

QString userPriceBookPath() {
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(data).filePath(QStringLiteral("bagquote/prices.json"));
}

WindowPriceBook choosePriceBook(const std::optional<QString>& givenPath) {
    WindowPriceBook chosen;
    QStringList candidates;
    if (givenPath) candidates.append(*givenPath);
    // A missing user's book is the usual case and no problem; one given by name must be there.
    if (const QString user = userPriceBookPath(); QFileInfo::exists(user)) {
        candidates.append(user);
    }
    for (const QString& path : candidates) {
        // The first book that reads wins; the problems of books tried before it are kept.
        if (std::optional<PriceBook> book = readOrNote(path, chosen.problems)) {
            chosen.book = std::move(*book);
            chosen.path = path;
            return chosen;
        }
    }
    // When every candidate is refused or none is present, the path stays empty, which the message
    // shows as the built-in book.
    chosen.book = builtInPriceBook();
    return chosen;
}

QString refusedPriceBooksMessage(const WindowPriceBook& chosen) {
    QString message = QStringLiteral("价格表无法使用：\n\n") +
                      chosen.problems.join(QStringLiteral("\n\n")) +
                      QStringLiteral("\n\n现按价格表“") + toQString(chosen.book.version) +
                      QStringLiteral("”报价");
    message += chosen.path.isEmpty() ? QStringLiteral("（程序内置）。")
                                     : QStringLiteral("（") + chosen.path + QStringLiteral("）。");
    return message;
}

}  // namespace bagquote
