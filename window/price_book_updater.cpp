/*
 * Fetches a price book from the configured address and, when it is newer than the settings' date,
 * stores it atomically as the user's book and emits newerBookStored. check() refuses addresses and
 * checks that are not due, then ask() sends one GET whose bytes are capped as they arrive, whose
 * redirects are followed only to https, and which a deadline cuts off. Every path ends in
 * finish(), which emits finished once with the outcome; cutOff() only aborts the reply and stores
 * the reason, which takeAnswer then reports.
 */
#include "window/price_book_updater.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QLoggingCategory>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

#include <string_view>
#include <utility>

#include "desktop/atomic_file.h"
#include "window/price_check_stamp.h"

namespace bagquote {
namespace {

// Off unless asked for (QT_LOGGING_RULES="bagquote.prices.update.info=true"): a failed check is
// no business of the user's.
Q_LOGGING_CATEGORY(updateLog, "bagquote.prices.update", QtWarningMsg)

// A site that moves its book once or twice is followed; a chain longer than this is a fault.
constexpr int kMostRedirects = 5;

// Prices fetched over plain http could be changed on the way; on the loopback nothing lies
// between, which is where tests serve their books.
bool isAllowedAddress(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return false;
    if (url.scheme() == QLatin1String("https")) return true;
    return url.scheme() == QLatin1String("http") && QHostAddress(url.host()).isLoopback();
}

}  // namespace

PriceBookUpdater::PriceBookUpdater(PriceBookUpdateSettings settings, QObject* parent)
    : QObject(parent), settings_(std::move(settings)) {
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, [this] { cutOff(Outcome::timedOut); });
}

// Disconnected so that a reply outliving this object never calls into it.
PriceBookUpdater::~PriceBookUpdater() {
    // A check still running ends with the network's manager, without calling back.
    if (reply_ != nullptr) reply_->disconnect(this);
}

QString PriceBookUpdater::stampPath() const {
    return QFileInfo(settings_.userBookPath).dir().filePath(QStringLiteral("last-price-check"));
}

void PriceBookUpdater::check() {
    if (reply_ != nullptr) return;  // the check under way answers
    // Refusals are reported from the event loop, so finished comes after check() returns and a
    // caller connecting afterwards still hears it.
    if (!isAllowedAddress(settings_.url)) return finishLater(Outcome::addressRefused);
    const PriceCheckStamp stamp(stampPath());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!stamp.checkDue(now)) return finishLater(Outcome::notDue);
    // The stamp is written before the asking, whatever the answer; failing to write it is only
    // logged.
    if (const QString problem = stamp.record(now); !problem.isEmpty()) {
        qCInfo(updateLog) << "cannot record the check in" << stamp.path() << ":" << problem;
    }
    ask();
}

void PriceBookUpdater::ask() {
    received_.clear();
    cutOffFor_.reset();
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(settings_.url);
    // With this policy every redirect waits for redirectAllowed, which only followOnlyToHttps
    // emits.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &PriceBookUpdater::checkAnnouncedSize);
    connect(reply_, &QNetworkReply::readyRead, this, &PriceBookUpdater::takeArrivedBytes);
    connect(reply_, &QNetworkReply::redirected, this, &PriceBookUpdater::followOnlyToHttps);
    connect(reply_, &QNetworkReply::finished, this, &PriceBookUpdater::takeAnswer);
    deadline_.start(settings_.timeout);
}

void PriceBookUpdater::checkAnnouncedSize() {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    // An announced length of 2,000,000 against a cap of 1,000,000 aborts before any body is read.
    if (length.isValid() && length.toLongLong() > settings_.maxBytes) cutOff(Outcome::tooLarge);
}

void PriceBookUpdater::takeArrivedBytes() {
    // Counted as they come, for an answer that announces no length or a false one.
    received_ += reply_->readAll();
    if (received_.size() > settings_.maxBytes) cutOff(Outcome::tooLarge);
}

void PriceBookUpdater::followOnlyToHttps(const QUrl& target) {
    if (target.scheme() != QLatin1String("https")) {
        qCInfo(updateLog) << "not following a redirect to" << target;
        return cutOff(Outcome::failed);
    }
    // Bytes counted before the redirect are dropped; only the final answer's body counts against
    // the cap.
    received_.clear();
    emit reply_->redirectAllowed();
}

void PriceBookUpdater::takeAnswer() {
    // An aborted reply also reports an error; the stored reason wins over it.
    if (cutOffFor_) return finish(*cutOffFor_);
    if (reply_->error() != QNetworkReply::NoError) {
        qCInfo(updateLog) << "no answer:" << reply_->errorString();
        return finish(Outcome::failed);
    }
    // Only 200 is taken; a 204 or 304 ends as failed.
    if (const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        status != 200) {
        qCInfo(updateLog) << "HTTP status" << status;
        return finish(Outcome::failed);
    }
    // Takes whatever arrived after the last readyRead.
    received_ += reply_->readAll();
    if (received_.size() > settings_.maxBytes) return finish(Outcome::tooLarge);
    const PriceBookReading reading = readPriceBook(
        std::string_view(received_.constData(), static_cast<std::size_t>(received_.size())));
    if (!reading.book) {
        qCInfo(updateLog) << "not a price book:" << reading.error.c_str();
        return finish(Outcome::bookRefused);
    }
    // A book of the same date or older leaves the user's file untouched.
    if (reading.book->date <= settings_.dateToBeat) return finish(Outcome::notNewer);
    if (const QString problem = replaceFileAtomically(settings_.userBookPath, received_);
        !problem.isEmpty()) {
        qCInfo(updateLog) << "cannot store" << settings_.userBookPath << ":" << problem;
        return finish(Outcome::notStored);
    }
    emit newerBookStored(*reading.book);
    finish(Outcome::stored);
}

void PriceBookUpdater::cutOff(Outcome why) {
    // The first reason sticks: a deadline after a size cut-off changes nothing.
    if (reply_ == nullptr || cutOffFor_) return;
    cutOffFor_ = why;
    reply_->abort();  // finished follows, which takes the reason
}

void PriceBookUpdater::finish(Outcome outcome) {
    deadline_.stop();
    if (reply_ != nullptr) {
        reply_->disconnect(this);
        // Deleted later because finish can run from inside the reply's own finished signal.
        reply_->deleteLater();
        reply_ = nullptr;
    }
    received_.clear();
    qCInfo(updateLog) << "check ended:" << outcome;
    emit finished(outcome);
}

void PriceBookUpdater::finishLater(Outcome outcome) {
    // Bound to this, so the call is dropped if the updater is destroyed first.
    QTimer::singleShot(0, this, [this, outcome] { finish(outcome); });
}

}  // namespace bagquote
