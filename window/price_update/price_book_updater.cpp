#include "window/price_update/price_book_updater.h"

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
#include "desktop/qt_text.h"
#include "signing/signature.h"
#include "window/price_update/price_check_stamp.h"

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

PriceBookUpdater::~PriceBookUpdater() {
    // A check still running ends with the network's manager, without calling back.
    if (reply_ != nullptr) reply_->disconnect(this);
}

QString PriceBookUpdater::stampPath() const {
    return QFileInfo(settings_.userBookPath).dir().filePath(QStringLiteral("last-price-check"));
}

void PriceBookUpdater::check() {
    if (reply_ != nullptr) return;  // the check under way answers
    if (!isAllowedAddress(settings_.url)) return finishLater(Outcome::addressRefused);
    const PriceCheckStamp stamp(stampPath());
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (!stamp.checkDue(now)) return finishLater(Outcome::notDue);
    if (const QString problem = stamp.record(now); !problem.isEmpty()) {
        qCInfo(updateLog) << "cannot record the check in" << stamp.path() << ":" << problem;
    }
    book_.clear();
    deadline_.start(settings_.timeout);  // for the book and its signature together
    ask(Fetching::book);
}

void PriceBookUpdater::ask(Fetching what) {
    fetching_ = what;
    received_.clear();
    cutOffFor_.reset();
    QUrl url = settings_.url;
    if (what == Fetching::signature) url.setPath(url.path() + toQString(kSignatureSuffix));
    maxBytes_ =
        what == Fetching::book ? settings_.maxBytes : static_cast<qint64>(kMaxSignatureFileBytes);
    if (!network_) network_ = std::make_unique<QNetworkAccessManager>();
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMostRedirects);
    reply_ = network_->get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &PriceBookUpdater::checkAnnouncedSize);
    connect(reply_, &QNetworkReply::readyRead, this, &PriceBookUpdater::takeArrivedBytes);
    connect(reply_, &QNetworkReply::redirected, this, &PriceBookUpdater::followOnlyToHttps);
    connect(reply_, &QNetworkReply::finished, this, &PriceBookUpdater::takeAnswer);
}

void PriceBookUpdater::checkAnnouncedSize() {
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > maxBytes_) cutOff(Outcome::tooLarge);
}

void PriceBookUpdater::takeArrivedBytes() {
    // Counted as they come, for an answer that announces no length or a false one.
    received_ += reply_->readAll();
    if (received_.size() > maxBytes_) cutOff(Outcome::tooLarge);
}

void PriceBookUpdater::followOnlyToHttps(const QUrl& target) {
    if (target.scheme() != QLatin1String("https")) {
        qCInfo(updateLog) << "not following a redirect to" << target;
        return cutOff(Outcome::failed);
    }
    received_.clear();
    emit reply_->redirectAllowed();
}

void PriceBookUpdater::takeAnswer() {
    if (const std::optional<Outcome> fault = answerFault()) {
        // A signature that cannot be had is as good as a bad one; running out of time is not.
        const bool noSignature = fetching_ == Fetching::signature && *fault != Outcome::timedOut;
        return finish(noSignature ? Outcome::signatureRefused : *fault);
    }
    if (fetching_ == Fetching::book && settings_.publicKey) {
        book_ = received_;
        releaseReply();
        return ask(Fetching::signature);
    }
    if (fetching_ == Fetching::signature) {
        if (!signatureVerifies()) return finish(Outcome::signatureRefused);
        return takeBook(book_);
    }
    takeBook(received_);
}

// Why the answer cannot be used, when it cannot: cut off, a network error, a status other than
// 200, more bytes than the cap.
std::optional<PriceBookUpdater::Outcome> PriceBookUpdater::answerFault() {
    if (cutOffFor_) return cutOffFor_;
    const char* what = fetching_ == Fetching::book ? "book:" : "signature:";
    if (reply_->error() != QNetworkReply::NoError) {
        qCInfo(updateLog) << what << "no answer:" << reply_->errorString();
        return Outcome::failed;
    }
    if (const int status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        status != 200) {
        qCInfo(updateLog) << what << "HTTP status" << status;
        return Outcome::failed;
    }
    received_ += reply_->readAll();
    if (received_.size() > maxBytes_) return Outcome::tooLarge;
    return std::nullopt;
}

bool PriceBookUpdater::signatureVerifies() const {
    const SignatureCheck check = verifyDetached(
        std::string_view(book_.constData(), static_cast<std::size_t>(book_.size())),
        std::string_view(received_.constData(), static_cast<std::size_t>(received_.size())),
        *settings_.publicKey);
    if (!check.verified) qCInfo(updateLog) << "signature refused:" << check.error.c_str();
    return check.verified;
}

void PriceBookUpdater::takeBook(const QByteArray& bytes) {
    const PriceBookReading reading =
        readPriceBook(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!reading.book) {
        qCInfo(updateLog) << "not a price book:" << reading.error.c_str();
        return finish(Outcome::bookRefused);
    }
    if (reading.book->date <= settings_.dateToBeat) return finish(Outcome::notNewer);
    if (const QString problem = replaceFileAtomically(settings_.userBookPath, bytes);
        !problem.isEmpty()) {
        qCInfo(updateLog) << "cannot store" << settings_.userBookPath << ":" << problem;
        return finish(Outcome::notStored);
    }
    emit newerBookStored(*reading.book);
    finish(Outcome::stored);
}

void PriceBookUpdater::cutOff(Outcome why) {
    if (reply_ == nullptr || cutOffFor_) return;
    cutOffFor_ = why;
    reply_->abort();  // finished follows, which takes the reason
}

void PriceBookUpdater::releaseReply() {
    if (reply_ == nullptr) return;
    reply_->disconnect(this);
    reply_->deleteLater();
    reply_ = nullptr;
}

void PriceBookUpdater::finish(Outcome outcome) {
    deadline_.stop();
    releaseReply();
    received_.clear();
    book_.clear();
    qCInfo(updateLog) << "check ended:" << outcome;
    emit finished(outcome);
}

void PriceBookUpdater::finishLater(Outcome outcome) {
    QTimer::singleShot(0, this, [this, outcome] { finish(outcome); });
}

}  // namespace bagquote
