#pragma once

#include <QByteArray>
#include <QString>

namespace bagquote {

// Replaces the file at `path` with `bytes` in one step: a reader sees the old text or the new,
// never a part. A link is followed and the file it names replaced, keeping its mode; a missing
// folder is made. Only a regular file is replaced. Returns why not when it could not, having
// left the old file as it was; empty when the new text is in place.
QString replaceFileAtomically(const QString& path, const QByteArray& bytes);

}  // namespace bagquote
