#include "desktop/atomic_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace bagquote {

QString replaceFileAtomically(const QString& path, const QByteArray& bytes) {
    const QFileInfo given(path);
    QString finalPath = path;
    if (given.exists()) {
        // A folder, a pipe or a device in the book's place is the user's, not ours to replace.
        if (!given.isFile()) return QStringLiteral("not a regular file");
        finalPath = given.canonicalFilePath();
    } else if (given.isSymLink()) {
        return QStringLiteral("a link to a file that is not there");
    }
    const QFileInfo target(finalPath);
    if (!QDir().mkpath(target.absolutePath())) {
        return QStringLiteral("cannot make the folder ") + target.absolutePath();
    }
    // QSaveFile gives the new file the old one's mode: a book the user made private stays so.
    QSaveFile file(finalPath);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    if (file.write(bytes) != bytes.size()) return file.errorString();
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace bagquote
