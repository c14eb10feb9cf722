/*
 * Keeps the time of the last price check in a small file. checkDue parses the file's first bytes
 * as an ISO time and compares it with now; record replaces the file atomically with the UTC time,
 * to the millisecond, and a newline.
 */
#include "window/price_update/price_check_stamp.h"

#include <QFile>

#include <chrono>

#include "desktop/atomic_file.h"

namespace bagquote {
namespace {

constexpr std::chrono::hours kCheckInterval{24};
constexpr qint64 kLongestStamp = 64;  // "2026-12-13T10:00:00.000Z" and room to spare

}  // namespace

bool PriceCheckStamp::checkDue(const QDateTime& now) const {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly)) return true;
    const QDateTime last =
        QDateTime::fromString(QString::fromLatin1(file.read(kLongestStamp).trimmed()), Qt::ISODate);
    if (!last.isValid() || last > now) return true;
    // last is not after now here. For example, a stamp 23 hours old gives 82,800,000 ms, which is
    // under 86,400,000, so no check is due.
    return last.msecsTo(now) >= std::chrono::milliseconds(kCheckInterval).count();
}

QString PriceCheckStamp::record(const QDateTime& now) const {
    return replaceFileAtomically(path_, now.toUTC().toString(Qt::ISODateWithMs).toLatin1() + '\n');
}

}  // namespace bagquote
