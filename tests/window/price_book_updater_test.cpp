// Newer prices from the factory's site: a loopback server serves books well and badly, and only a
// good, newer book, whole and in time, is stored as the user's and quoted with; with the
// factory's key, only one whose signature verifies. The site is asked at most once a day.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <string>

#include "canned_http_server.h"
#include "desktop/price_book_choice.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "signing/public_key.h"
#include "signing/secret_key.h"
#include "signing/signature.h"
#include "tests/support/state_wait.h"
#include "window/form/form_label.h"
#include "window/price_update/price_book_updater.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;
using namespace std::chrono_literals;
using Outcome = PriceBookUpdater::Outcome;

// Registers Answer as a metatype so that a QList of answers can serve as a QTest data column.
Q_DECLARE_METATYPE(bagquote::testing::CannedHttpServer::Answer)

namespace {

// A book of the factory's dated as given, dearer than the built-in one.
QByteArray bookDated(const std::string& date, const std::string& version = "工厂的") {
    // The book's version defaults to "工厂的", and the date is the only thing the rows vary.
    return QByteArray::fromStdString(dearerPriceBook(version, date));
}

const std::string kUsersDate = "2020-06-01";
// Dated one day after the user's book, so an updater that must beat kUsersDate takes it as newer.
const QByteArray kNewerBook = bookDated("2020-06-02");

// The signing suite's key pairs: the factory's, and a stranger's.
std::string keyFile(const char* name) { return std::string(SIGNING_FIXTURES "/keys/") + name; }

PublicKey factoryKey() { return readPublicKeyFileOrText(keyFile("factory.pub")).key.value(); }

// The book's signature by the key, made by the library.
QByteArray signedByLibrary(const QByteArray& book, const char* keyName = "factory.key") {
    // The fixture key is opened with an empty passphrase; if it cannot be opened, empty bytes are
    // returned, which the rows then serve as an empty signature.
    const SecretKeyReading opened = openSecretKeyFile(keyFile(keyName), "");
    if (!opened.key) return {};
    return QByteArray::fromStdString(
        signDetached(book.toStdString(), *opened.key, "prices for the tests").text);
}

// The book's signature by the factory's key, made by Debian's minisign.
QByteArray signedByMinisign(const QByteArray& book) {
    // The book is written and closed before minisign runs so that it signs the whole file, and the
    // .minisig it writes beside it is read before the temporary folder is removed on return. Any
    // failure gives empty bytes.
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("prices.json"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(book) != book.size()) return {};
    file.close();
    if (QProcess::execute(QStringLiteral(MINISIGN),
                          {QStringLiteral("-S"), QStringLiteral("-s"),
                           QString::fromStdString(keyFile("factory.key")), QStringLiteral("-m"),
                           path, QStringLiteral("-t"), QStringLiteral("prices for the tests")}) !=
        0) {
        return {};
    }
    QFile signature(path + QStringLiteral(".minisig"));
    return signature.open(QIODevice::ReadOnly) ? signature.readAll() : QByteArray();
}

// The line of a signature, from 0, and where it starts.
qsizetype lineStart(const QByteArray& text, int line) {
    qsizetype at = 0;
    for (int i = 0; i < line; ++i) at = text.indexOf('\n', at) + 1;
    return at;
}

}  // namespace

class PriceBookUpdaterTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    // Each slot gets its own user-data folder and listening server, so a book or stamp stored by
    // one slot cannot reach the next.
    void init() {
        ModalGuardedTest::init();
        data_ = std::make_unique<UserDataFolder>();
        QVERIFY(data_->isValid());
        server_ = std::make_unique<CannedHttpServer>();
        QVERIFY(server_->isListening());
    }

    void cleanup() {
        // Torn down in the reverse of init's order: the server first, then the folder.
        server_.reset();
        data_.reset();
        ModalGuardedTest::cleanup();
    }

    void aNewerBookIsStoredAndTheWindowQuotesWithIt() {
        server_->setAnswers({CannedHttpServer::whole(200, bookDated("2026-12-13", "2026-V7.0版"))});
        ReportRecorder recorder;
        FakeLinkOpener opener;
        QuoteWindow window(builtInPriceBook(), recorder.presenter(), opener);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));
        // No folder of bagquote's yet: the first book stored makes it.
        PriceBookUpdater updater(settings(builtInPriceBook().date));
        connect(&updater, &PriceBookUpdater::newerBookStored, &window, &QuoteWindow::usePriceBook);
        QCOMPARE(run(updater), Outcome::stored);

        QCOMPARE(readUsersBook(), bookDated("2026-12-13", "2026-V7.0版"));
        QCOMPARE(versionLine(window), QStringLiteral("2026-V7.0版"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("点我报价")),
                          Qt::LeftButton);
        QCOMPARE(recorder.reports.size(), std::size_t{1});
        // This unit price comes from the dearer stored book, which shows that the quote used it
        // and not the built-in prices.
        QVERIFY(recorder.reports[0].text.find("单  价  为：1.06 元/个") != std::string::npos);
    }

    // A user who keeps the book elsewhere, private, keeps it there and private.
    void aBookStoredThroughALinkReplacesTheFileItNamesKeepingItsMode() {
        // The user's book path is made a symbolic link to a file kept elsewhere in the folder,
        // with owner-only permissions.
        const QString kept = data_->filePath(QStringLiteral("kept/prices.json"));
        QVERIFY(QDir().mkpath(QFileInfo(kept).path()));
        writeFile(kept, bookDated(kUsersDate));
        const auto privateMode = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(QFile::setPermissions(kept, privateMode));
        QVERIFY(QDir().mkpath(QFileInfo(userPriceBookPath()).path()));
        QVERIFY(QFile::link(kept, userPriceBookPath()));
        server_->setAnswers({CannedHttpServer::whole(200, kNewerBook)});

        PriceBookUpdater updater(settings(kUsersDate));
        QCOMPARE(run(updater), Outcome::stored);
        QVERIFY(QFileInfo(userPriceBookPath()).isSymLink());
        QCOMPARE(readUsersBook(), kNewerBook);
        // ReadUser and WriteUser are masked off because Qt reports them for the current user
        // alongside the owner bits, so only owner, group and other are compared.
        QCOMPARE(QFile::permissions(kept) & ~(QFile::ReadUser | QFile::WriteUser), privateMode);
    }

    void aCheckThatFailsChangesNothing_data() {
        QTest::addColumn<QList<CannedHttpServer::Answer>>("answers");
        QTest::addColumn<int>("timeoutMs");
        QTest::addColumn<Outcome>("expected");
        // Ten seconds for every row but the slow one, so that the refusals under test happen
        // first.
        const int patient = 10'000;  // to be cut off, not timed out, on the busiest machine
        const auto whole = [](const QByteArray& body) {
            return QList{CannedHttpServer::whole(200, body)};
        };
        QTest::newRow("older") << whole(bookDated("2020-05-31")) << patient << Outcome::notNewer;
        QTest::newRow("same day") << whole(bookDated(kUsersDate)) << patient << Outcome::notNewer;
        QTest::newRow("bad JSON") << whole(kNewerBook.left(kNewerBook.size() / 2)) << patient
                                  << Outcome::bookRefused;
        QByteArray negativeRate = kNewerBook;
        // Only the rate's sign changes, so the book still parses but fails the reader's checks.
        negativeRate.replace("\"invoiceRate\": 0.07", "\"invoiceRate\": -0.07");
        QTest::newRow("a book that fails a check")
            << whole(negativeRate) << patient << Outcome::bookRefused;
        QTest::newRow("HTTP error")
            << QList{CannedHttpServer::whole(500, kNewerBook)} << patient << Outcome::failed;
        // Both keep the connection open: only cutting them off ends them before the timeout.
        const QByteArray overCap = QByteArray::number(qint64{kMaxPriceBookBytes} + 1);
        // The header alone announces one byte over the cap, so the refusal must come before the
        // body is read.
        QTest::newRow("announced larger than the cap")
            << QList{CannedHttpServer::Answer{
                   "HTTP/1.1 200 OK\r\nContent-Length: " + overCap + "\r\n\r\n" + kNewerBook,
                   false}}
            << patient << Outcome::tooLarge;
        // With no length given, cap plus one spaces arrive, so the refusal has to come from
        // counting bytes as they come in.
        QTest::newRow("larger than the cap, unannounced")
            << QList{CannedHttpServer::Answer{
                   "HTTP/1.1 200 OK\r\n\r\n" + QByteArray(overCap.toLongLong(), ' '), false}}
            << patient << Outcome::tooLarge;
        // The full length is announced but only half is sent, and the 200 ms timeout ends the
        // wait.
        QTest::newRow("slow: half the book, then nothing")
            << QList{CannedHttpServer::Answer{
                   "HTTP/1.1 200 OK\r\nContent-Length: " + QByteArray::number(kNewerBook.size()) +
                       "\r\n\r\n" + kNewerBook.left(kNewerBook.size() / 2),
                   false}}
            << 200 << Outcome::timedOut;
        // Were the redirect followed, the newer book behind it would be stored.
        QTest::newRow("redirect to plain http")
            << QList{CannedHttpServer::whole(302, {}, "Location: /moved.json\r\n"),
                     CannedHttpServer::whole(200, kNewerBook)}
            << patient << Outcome::failed;
    }
    void aCheckThatFailsChangesNothing() {
        QFETCH(QList<CannedHttpServer::Answer>, answers);
        QFETCH(int, timeoutMs);
        QFETCH(Outcome, expected);
        server_->setAnswers(answers);
        checkChangesNothing(settings(kUsersDate, std::chrono::milliseconds(timeoutMs)), expected);
        // Every failing row asks the server exactly once, the redirect row included, since it is
        // not followed.
        QCOMPARE(server_->requestsSeen(), 1);
    }

    void aSiteThatCannotBeReachedOrTrustedChangesNothing_data() {
        QTest::addColumn<QUrl>("url");
        QTest::addColumn<Outcome>("expected");
        // An empty URL keeps the test server's address, and stopping the server makes the
        // connection fail.
        QTest::newRow("server down") << QUrl() << Outcome::failed;
        // A documentation address (RFC 5737): asked, it would time out, not be refused.
        QTest::newRow("plain http beyond this machine")
            << QUrl(QStringLiteral("http://192.0.2.1/prices.json")) << Outcome::addressRefused;
    }
    void aSiteThatCannotBeReachedOrTrustedChangesNothing() {
        QFETCH(QUrl, url);
        QFETCH(Outcome, expected);
        PriceBookUpdateSettings given = settings(kUsersDate);
        if (!url.isEmpty()) given.url = url;
        // Both rows run with the server stopped, so nothing at the loopback address answers.
        server_->stopListening();
        checkChangesNothing(given, expected);
    }

    void withTheFactorysKeyOnlyABookItSignedIsTaken_data() {
        QTest::addColumn<QByteArray>("servedBook");
        QTest::addColumn<QList<CannedHttpServer::Answer>>("signatureAnswers");
        QTest::addColumn<Outcome>("expected");
        const auto whole = [](const QByteArray& body) {
            return QList{CannedHttpServer::whole(200, body)};
        };
        // Every signature row runs twice, with signatures made by the library and by minisign, and
        // each row's name starts with where its signature came from.
        for (const bool byMinisign : {false, true}) {
            const char* origin = byMinisign ? "minisign: " : "library: ";
            const auto row = [origin](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(QString::fromLatin1(origin) + QLatin1String(name)));
            };
            const auto sign = [byMinisign](const QByteArray& book) {
                return byMinisign ? signedByMinisign(book) : signedByLibrary(book);
            };
            const QByteArray good = sign(kNewerBook);
            // A failed signing (for example, minisign not running) fails the data function instead
            // of serving an empty good signature.
            QVERIFY(!good.isEmpty());
            row("signed and newer") << kNewerBook << whole(good) << Outcome::stored;
            const QByteArray older = bookDated("2020-05-31");
            row("signed, but older") << older << whole(sign(older)) << Outcome::notNewer;
            QByteArray negativeRate = kNewerBook;
            negativeRate.replace("\"invoiceRate\": 0.07", "\"invoiceRate\": -0.07");
            row("signed, but failing a check")
                << negativeRate << whole(sign(negativeRate)) << Outcome::bookRefused;

            QByteArray flippedBook = kNewerBook;
            // Flips the lowest bit of the book's byte 100 while the good signature is served for
            // it.
            flippedBook[100] = static_cast<char>(flippedBook[100] ^ 0x01);
            row("a flipped byte in the book")
                << flippedBook << whole(good) << Outcome::signatureRefused;
            row("the signature of an older book")
                << kNewerBook << whole(sign(older)) << Outcome::signatureRefused;
            QByteArray flippedSignature = good;
            char& inSignature = flippedSignature[lineStart(good, 1) + 40];
            inSignature = inSignature == 'A' ? 'B' : 'A';
            row("a flipped byte in the signature")
                << kNewerBook << whole(flippedSignature) << Outcome::signatureRefused;
            QByteArray changedComment = good;
            // Offset 17 is just past "trusted comment: ", so "2099 " goes at the start of the
            // comment that the global signature covers.
            changedComment.insert(lineStart(good, 2) + 17, "2099 ");
            row("a changed trusted comment")
                << kNewerBook << whole(changedComment) << Outcome::signatureRefused;
            row("a truncated signature")
                << kNewerBook << whole(good.left(good.size() - 10)) << Outcome::signatureRefused;
            row("an empty signature") << kNewerBook << whole({}) << Outcome::signatureRefused;
        }
        QTest::newRow("another key's signature")
            << kNewerBook << whole(signedByLibrary(kNewerBook, "stranger.key"))
            << Outcome::signatureRefused;
        // No answer is queued for the signature request.
        QTest::newRow("no signature (404)")
            << kNewerBook << QList<CannedHttpServer::Answer>{} << Outcome::signatureRefused;
        // Newlines as many as the cap follow a valid signature, so the file is over the cap even
        // though its start would verify.
        QTest::newRow("a signature larger than its cap")
            << kNewerBook
            << whole(signedByLibrary(kNewerBook) +
                     QByteArray(static_cast<qsizetype>(kMaxSignatureFileBytes), '\n'))
            << Outcome::signatureRefused;
        // Were the redirect followed, the good signature behind it would be taken.
        QTest::newRow("the signature redirected to plain http")
            << kNewerBook
            << QList{CannedHttpServer::whole(302, {}, "Location: /moved.minisig\r\n"),
                     CannedHttpServer::whole(200, signedByLibrary(kNewerBook))}
            << Outcome::signatureRefused;
    }
    void withTheFactorysKeyOnlyABookItSignedIsTaken() {
        QFETCH(QByteArray, servedBook);
        QFETCH(QList<CannedHttpServer::Answer>, signatureAnswers);
        QFETCH(Outcome, expected);
        server_->setAnswers(QList{CannedHttpServer::whole(200, servedBook)} + signatureAnswers);
        PriceBookUpdateSettings signedOnly = settings(kUsersDate);
        signedOnly.publicKey = factoryKey();
        // A stored book is checked on its own because checkChangesNothing expects the user's old
        // book to be kept.
        if (expected == Outcome::stored) {
            PriceBookUpdater updater(signedOnly);
            QCOMPARE(run(updater), Outcome::stored);
            QCOMPARE(readUsersBook(), servedBook);
        } else {
            checkChangesNothing(signedOnly, expected);
        }
        // The book, then its signature beside it.
        QCOMPARE(server_->pathsAsked().mid(0, 2),
                 (QList<QByteArray>{"/prices.json", "/prices.json.minisig"}));
    }

    // Without a key the site is asked for the book alone, as before there were signatures.
    void withoutAKeyNoSignatureIsAskedFor() {
        // Without a public key, the book's path is the only one asked.
        server_->setAnswers({CannedHttpServer::whole(200, kNewerBook)});
        PriceBookUpdater updater(settings(kUsersDate));
        QCOMPARE(run(updater), Outcome::stored);
        QCOMPARE(server_->pathsAsked(), QList<QByteArray>{"/prices.json"});
    }

    void aBookThatCannotBeStoredChangesNothing() {
        // A directory where the book would go makes writing it fail, and the directory must stay
        // empty afterwards.
        QVERIFY(QDir().mkpath(userPriceBookPath()));  // a folder where the book would go
        server_->setAnswers({CannedHttpServer::whole(200, kNewerBook)});
        PriceBookUpdater updater(settings(kUsersDate));
        QSignalSpy stored(&updater, &PriceBookUpdater::newerBookStored);
        QCOMPARE(run(updater), Outcome::notStored);
        QVERIFY(stored.isEmpty());
        QVERIFY(QDir(userPriceBookPath()).isEmpty());
    }

    void theSiteIsAskedAtMostOnceADay_data() {
        QTest::addColumn<QString>("stamp");  // empty: none
        QTest::addColumn<bool>("asked");
        const QDateTime now = QDateTime::currentDateTimeUtc();
        const auto hoursAgo = [&now](int hours) {
            // Stamps are UTC times in ISO form with milliseconds; negative hours give a time 48
            // hours in the future.
            return now.addSecs(-3600 * hours).toString(Qt::ISODateWithMs);
        };
        QTest::newRow("never before") << QString() << true;
        QTest::newRow("an hour ago") << hoursAgo(1) << false;
        QTest::newRow("23 hours ago") << hoursAgo(23) << false;
        QTest::newRow("25 hours ago") << hoursAgo(25) << true;
        QTest::newRow("ahead: the clock was set back") << hoursAgo(-48) << true;
        QTest::newRow("unreadable") << QStringLiteral("yesterday") << true;
    }
    void theSiteIsAskedAtMostOnceADay() {
        QFETCH(QString, stamp);
        QFETCH(bool, asked);
        PriceBookUpdater updater(settings(kUsersDate));
        if (!stamp.isEmpty()) {
            QVERIFY(QDir().mkpath(QFileInfo(updater.stampPath()).path()));
            writeFile(updater.stampPath(), stamp.toLatin1());
        }
        server_->setAnswers({CannedHttpServer::whole(200, bookDated("2020-05-31"))});
        // The served book is older, so a check that asks ends notNewer and is told apart from
        // notDue.
        QCOMPARE(run(updater), asked ? Outcome::notNewer : Outcome::notDue);
        QCOMPARE(server_->requestsSeen(), asked ? 1 : 0);
    }

    // However it ended, so that a broken site is not asked at every start of the window.
    void aFailedCheckCountsForTheDay() {
        // The 503 makes the first check fail, the second updater within the day does not ask, and
        // the queued newer book is never served.
        server_->setAnswers(
            {CannedHttpServer::whole(503, {}), CannedHttpServer::whole(200, kNewerBook)});
        PriceBookUpdater first(settings(kUsersDate));
        QCOMPARE(run(first), Outcome::failed);
        PriceBookUpdater second(settings(kUsersDate));
        QCOMPARE(run(second), Outcome::notDue);
        QCOMPARE(server_->requestsSeen(), 1);
        QVERIFY(!QFile::exists(userPriceBookPath()));
    }

private:
    PriceBookUpdateSettings settings(const std::string& dateToBeat,
                                     std::chrono::milliseconds timeout = 10s) const {
        // The test server's URL, the user's book path, the date a book must beat and the timeout,
        // ten seconds unless given.
        return {server_->url(), userPriceBookPath(), dateToBeat, timeout};
    }

    // Runs one check to its end and gives how it ended.
    static Outcome run(PriceBookUpdater& updater) {
        // The spy is made before check() so a finish emitted at once is still caught. Outcome{-1}
        // stands for no finish or more than one, so the comparison fails.
        QSignalSpy finished(&updater, &PriceBookUpdater::finished);
        updater.check();
        if (!finished.wait(kStateWaitMs) || finished.size() != 1) return Outcome{-1};
        return finished.at(0).at(0).value<Outcome>();
    }

    // A check that fails leaves the user's older book as it was, and nothing beside it but the
    // record of the check.
    void checkChangesNothing(const PriceBookUpdateSettings& given, Outcome expected) {
        // Seeds an older user book, then lists the folder's files, hidden ones included and sorted
        // by name, so anything left beside the book shows up; only addressRefused leaves no
        // last-price-check stamp.
        QVERIFY(QDir().mkpath(QFileInfo(userPriceBookPath()).path()));
        writeFile(userPriceBookPath(), bookDated(kUsersDate));
        PriceBookUpdater updater(given);
        QSignalSpy stored(&updater, &PriceBookUpdater::newerBookStored);
        QCOMPARE(run(updater), expected);
        QVERIFY(stored.isEmpty());
        QCOMPARE(readUsersBook(), bookDated(kUsersDate));
        const QStringList expectedFiles =
            expected == Outcome::addressRefused
                ? QStringList{QStringLiteral("prices.json")}
                : QStringList{QStringLiteral("last-price-check"), QStringLiteral("prices.json")};
        QCOMPARE(
            QFileInfo(userPriceBookPath()).dir().entryList(QDir::Files | QDir::Hidden, QDir::Name),
            expectedFiles);
    }

    // QVERIFY here returns from this helper only, marking the test failed, while the caller goes
    // on.
    static void writeFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(bytes), bytes.size());
    }

    static QByteArray readUsersBook() {
        QFile file(userPriceBookPath());
        // Empty bytes when there is no user book to open.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    std::unique_ptr<UserDataFolder> data_;
    std::unique_ptr<CannedHttpServer> server_;
};

QTEST_MAIN(PriceBookUpdaterTest)
#include "price_book_updater_test.moc"
