// The check for newer prices as the window starts it, through its module: the factory's key is
// given as the build names it (text) and read by the module, so that a book is taken only with a
// signature that the key verifies, and never unsigned when the key cannot be read.

#include <QFile>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

#include "canned_http_server.h"
#include "desktop/price_book_choice.h"
#include "signing/secret_key.h"
#include "signing/signature.h"
#include "tests/support/state_wait.h"
#include "window/on_demand/on_demand_parts.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

const std::string kUsersDate = "2020-06-01";
const QByteArray kNewerBook = QByteArray::fromStdString(dearerPriceBook("工厂的", "2020-06-02"));

QByteArray fixture(const char* name) {
    QFile file(QStringLiteral(SIGNING_FIXTURES "/keys/") + QString::fromUtf8(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The book's minisign signature by the fixtures' secret key of that name.
QByteArray signedBy(const char* keyName) {
    const SecretKeyReading opened =
        openSecretKeyFile(std::string(SIGNING_FIXTURES "/keys/") + keyName, "");
    if (!opened.key) return {};
    return QByteArray::fromStdString(
        signDetached(kNewerBook.toStdString(), *opened.key, "prices for the tests").text);
}

// How a check ended, by the name of its outcome; empty when it did not end in time.
QString outcomeOf(QObject& check) {
    QSignalSpy finished(&check, SIGNAL(finished(bagquote::PriceBookUpdater::Outcome)));
    if (!finished.isValid() || !finished.wait(kStateWaitMs)) return {};
    const QMetaObject& meta = *check.metaObject();
    const QMetaEnum outcomes = meta.enumerator(meta.indexOfEnumerator("Outcome"));
    return QString::fromLatin1(outcomes.valueToKey(finished.at(0).at(0).toInt()));
}

}  // namespace

class OnDemandPriceUpdateTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    void theFactorysKeyDecidesWhatIsTaken_data() {
        QTest::addColumn<QByteArray>("factoryKey");
        QTest::addColumn<QByteArray>("signature");  // served after the book; none when empty
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<int>("requests");

        const QByteArray keyFile = fixture("factory.pub");
        QTest::newRow("signed by the factory, its key file's text")
            << keyFile << signedBy("factory.key") << QStringLiteral("stored") << 2;
        QTest::newRow("signed by the factory, its key's line alone")
            << keyFile.split('\n').value(1) << signedBy("factory.key") << QStringLiteral("stored")
            << 2;
        QTest::newRow("signed by a stranger")
            << keyFile << signedBy("stranger.key") << QStringLiteral("signatureRefused") << 2;
        QTest::newRow("no key: unsigned, no signature asked for")
            << QByteArray() << QByteArray() << QStringLiteral("stored") << 1;
    }

    void theFactorysKeyDecidesWhatIsTaken() {
        QFETCH(QByteArray, factoryKey);
        QFETCH(QByteArray, signature);
        QFETCH(QString, outcome);
        QFETCH(int, requests);
        const UserDataFolder data;
        CannedHttpServer server;
        QVERIFY(server.isListening());
        QList<CannedHttpServer::Answer> answers{CannedHttpServer::whole(200, kNewerBook)};
        if (!signature.isEmpty()) answers.append(CannedHttpServer::whole(200, signature));
        server.setAnswers(answers);

        OnDemandParts parts(QStringLiteral(BAGQUOTE_MODULES_FOLDER));
        std::optional<std::string> taken;
        const std::unique_ptr<QObject> check = parts.startPriceCheck(
            {server.url(), userPriceBookPath(), kUsersDate}, factoryKey.toStdString(),
            [&taken](const PriceBook& book) { taken = book.date; });
        QVERIFY(check != nullptr);
        QCOMPARE(outcomeOf(*check), outcome);
        QCOMPARE(server.requestsSeen(), requests);
        const bool stored = outcome == QStringLiteral("stored");
        QCOMPARE(taken, stored ? std::optional<std::string>("2020-06-02") : std::nullopt);
        QCOMPARE(QFile::exists(userPriceBookPath()), stored);
    }

    // A build whose key cannot be read asks the site nothing rather than take a book unsigned.
    void aKeyThatCannotBeReadStartsNoCheck() {
        const UserDataFolder data;
        CannedHttpServer server;
        QVERIFY(server.isListening());
        server.setAnswers({CannedHttpServer::whole(200, kNewerBook)});
        OnDemandParts parts(QStringLiteral(BAGQUOTE_MODULES_FOLDER));
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral(
                                 "^bagquote: no check for newer prices: the factory's key: .+")));
        bool taken = false;
        QVERIFY(parts.startPriceCheck({server.url(), userPriceBookPath(), kUsersDate},
                                      "RWT3 is not a key",
                                      [&taken](const PriceBook&) { taken = true; }) == nullptr);
        QTest::qWait(100);
        QCOMPARE(server.requestsSeen(), 0);
        QVERIFY(!taken);
        QVERIFY(!QFile::exists(userPriceBookPath()));
    }
};

QTEST_MAIN(OnDemandPriceUpdateTest)
#include "on_demand_price_update_test.moc"
