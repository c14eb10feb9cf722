#pragma once

#include <QDateTime>
#include <QString>

#include <utility>

namespace bagquote {

// When the factory's site was last asked for a price book: a small file that holds the time of
// the last check, so that the site is asked at most once a day however often the window opens.
class PriceCheckStamp {
public:
    explicit PriceCheckStamp(QString path) : path_(std::move(path)) {}

    // True unless a check is recorded less than a day before `now`. A missing or unreadable
    // stamp, and one ahead of `now` (the clock was set back), make a check due.
    bool checkDue(const QDateTime& now) const;

    // Records a check at `now`; returns why not when the stamp cannot be written.
    QString record(const QDateTime& now) const;

    const QString& path() const { return path_; }

private:
    QString path_;
};

}  // namespace bagquote
