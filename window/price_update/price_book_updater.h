#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/prices/price_book.h"
#include "engine/prices/price_book_reader.h"
#include "signing/public_key.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace bagquote {

struct PriceBookUpdateSettings {
    // The factory's published book: https; plain http only to this machine (for tests).
    QUrl url;
    // The user's book, which a newer one replaces; the stamp of the last check lies beside it.
    QString userBookPath;
    // The date of the book to beat (YYYY-MM-DD): only a later one is taken.
    std::string dateToBeat;
    // For the whole exchange, from asking to the last byte.
    std::chrono::milliseconds timeout{std::chrono::seconds(15)};
    qint64 maxBytes = static_cast<qint64>(kMaxPriceBookBytes);
    // The factory's key. With one, the book's minisign signature is fetched too, from the book's
    // address with ".minisig" added, and the book is taken only when the signature verifies
    // against this key over exactly the bytes received. Without one, books are taken unsigned.
    std::optional<PublicKey> publicKey = std::nullopt;
};

// Asks the factory's site for its price book, at most once a day, in the background; takes the
// answer when it is a good book dated later than the one to beat (and, with a key, signed by
// it), storing it as the user's book. Anything else (no network, an error, a slow or oversized
// answer, a bad book, a bad signature) changes nothing and is told only to the
// "bagquote.prices.update" logging category.
class PriceBookUpdater final : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        notDue,            // the site was asked less than a day ago
        addressRefused,    // neither https nor http to this machine
        failed,            // no connection, an HTTP error, a redirect to other than https
        timedOut,          // no whole answer within the timeout
        tooLarge,          // more bytes than the cap: cut off
        signatureRefused,  // with a key: no signature, or one that does not verify the book
        bookRefused,       // the answer is not a book that reads
        notNewer,          // dated the day of the book to beat, or earlier
        notStored,         // newer, but it could not be written
        stored,            // newer and now the user's book
    };
    Q_ENUM(Outcome)

    explicit PriceBookUpdater(PriceBookUpdateSettings settings, QObject* parent = nullptr);
    ~PriceBookUpdater() override;

    // Starts a check unless one was made in the last 24 hours; ends with finished, always after
    // returning. Each check started counts, however it ends, so that a site that is down or
    // broken is not asked at every start of the window.
    void check();

    QString stampPath() const;

signals:
    // Emitted before finished(stored): the book now stored as the user's.
    void newerBookStored(const bagquote::PriceBook& book);
    void finished(bagquote::PriceBookUpdater::Outcome outcome);

private:
    // What is being fetched: the book, then, with a key, its signature.
    enum class Fetching { book, signature };

    void ask(Fetching what);
    void checkAnnouncedSize();
    void takeArrivedBytes();
    void followOnlyToHttps(const QUrl& target);
    void takeAnswer();
    std::optional<Outcome> answerFault();
    bool signatureVerifies() const;
    void takeBook(const QByteArray& bytes);
    void cutOff(Outcome why);
    void releaseReply();
    void finish(Outcome outcome);
    void finishLater(Outcome outcome);

    PriceBookUpdateSettings settings_;
    std::unique_ptr<QNetworkAccessManager> network_;
    QNetworkReply* reply_ = nullptr;  // owned by network_ until finished
    QTimer deadline_;
    Fetching fetching_ = Fetching::book;
    qint64 maxBytes_ = 0;  // of what is being fetched
    QByteArray received_;
    QByteArray book_;  // while its signature is fetched
    std::optional<Outcome> cutOffFor_;
};

}  // namespace bagquote
