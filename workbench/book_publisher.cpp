/*
 * Publishes a price book. The book is written as JSON and signed detached, with a trusted comment
 * of the book's name and a time. The signature is verified with the key's public half, and only
 * then are the book and its signature written into the folder and, when given, the web site. Files
 * written before a failure stay listed in the Publication beside the error.
 */
#include "workbench/book_publisher.h"

#include <QDir>
#include <QFileInfo>

#include <string>

#include "desktop/atomic_file.h"
#include "desktop/qt_text.h"
#include "engine/prices/price_book_writer.h"
#include "signing/signature.h"

namespace bagquote {
namespace {

// Copies size bytes from the string, so a null byte inside it is kept rather than ending the text.
QByteArray bytesOf(const std::string& text) {
    return {text.data(), static_cast<qsizetype>(text.size())};
}

// Writes the book and then its signature into a folder; false, with the error set, on a fault.
bool writePair(const QString& folder, const std::string& book, const std::string& signature,
               Publication& publication) {
    const QString bookPath = QDir(folder).filePath(QString::fromLatin1(kPublishedBookName));
    const QString signaturePath = bookPath + toQString(kSignatureSuffix);
    for (const auto& [path, bytes] :
         {std::pair{bookPath, bytesOf(book)}, std::pair{signaturePath, bytesOf(signature)}}) {
        // The book is written before its signature. Should the signature then fail, the error
        // names the signature file, and written lists the book alone.
        if (const QString failure = replaceFileAtomically(path, bytes); !failure.isEmpty()) {
            publication.error = QStringLiteral("%1 cannot be written: %2").arg(path, failure);
            return false;
        }
        publication.written.append(path);
    }
    return true;
}

}  // namespace

QString webSiteFault(const QString& folder) {
    if (QFileInfo(QDir(folder).filePath(QStringLiteral("index.html"))).isFile()) return {};
    return QStringLiteral("%1 is not the web edition's site: it holds no index.html").arg(folder);
}

Publication publishBook(const PriceBook& book, const SecretKey& key, const PublishTargets& targets,
                        std::int64_t secondsSince1970) {
    Publication publication;
    // The web site is checked before signing, so a wrong folder stops publication before any file
    // is written.
    if (!targets.webSite.isEmpty()) {
        publication.error = webSiteFault(targets.webSite);
        if (!publication.error.isEmpty()) return publication;
    }
    const std::string text = priceBookJson(book);
    const SignatureWriting signature =
        signDetached(text, key, minisignTrustedComment(kPublishedBookName, secondsSince1970));
    if (signature.text.empty()) {
        publication.error =
            QStringLiteral("The book cannot be signed: ") + toQString(signature.error);
        return publication;
    }
    // What is published is checked as a window will check it.
    const SignatureCheck check = verifyDetached(text, signature.text, key.publicKey());
    if (!check.verified) {
        publication.error =
            QStringLiteral("The signature does not verify: ") + toQString(check.error);
        return publication;
    }
    // The folder is written first, then the web site; an empty entry is skipped.
    for (const QString& folder : {targets.folder, targets.webSite}) {
        if (folder.isEmpty()) continue;
        if (!writePair(folder, text, signature.text, publication)) return publication;
    }
    return publication;
}

}  // namespace bagquote
