// The window's price book: found in its places, shown on the version line, quoted with, and a
// book that cannot be used told about, with the next good one in its place.

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <optional>
#include <string>

#include "desktop/price_book_choice.h"
#include "desktop/qt_text.h"
#include "engine/prices/built_in_price_book.h"
#include "tests/support/state_wait.h"
#include "window/form/form_label.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// Only the first character of the built-in text is replaced, so every later byte matches a book
// that loads, and the refusal comes from that one change alone.
const std::string kBadBook =
    std::string(builtInPriceBookText()).replace(0, 1, "[");  // not an object: a syntax error

}  // namespace

// Each slot gets a fresh UserDataFolder from init, and cleanup drops it, so a book written by one
// slot is never seen by the next.
class PriceBookWindowTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    void init() {
        ModalGuardedTest::init();
        data_ = std::make_unique<UserDataFolder>();
        QVERIFY(data_->isValid());
        // The bagquote folder is made up front because write() opens files inside it and QFile
        // does not create folders; without it the user's book would not be written.
        QVERIFY(QDir(data_->path()).mkpath(QStringLiteral("bagquote")));
    }

    void cleanup() {
        data_.reset();
        ModalGuardedTest::cleanup();
    }

    void theUsersBookIsInTheUsersDataFolder() {
        QCOMPARE(userPriceBookPath(), data_->filePath(QStringLiteral("bagquote/prices.json")));
    }

    // init makes only the folder, so there is no user's file here; with no given path the choice
    // falls back to the built-in book, with an empty path and no problems.
    void withoutABookOfItsOwnTheWindowQuotesWithTheBuiltInOne() {
        const WindowPriceBook chosen = choosePriceBook(std::nullopt);
        QVERIFY(chosen.problems.isEmpty());
        QVERIFY(chosen.path.isEmpty());
        QVERIFY(chosen.book == builtInPriceBook());
    }

    // The version string must come back unchanged on the version line, and the unit price of 1.06
    // against the built-in 0.96 shows which book the quote used.
    void theUsersBookIsShownAndQuotedWith() {
        const QString user = write(QStringLiteral("bagquote/prices.json"),
                                   dearerPriceBook("2026-V7.0版--12月13日更新"));
        WindowPriceBook chosen = choosePriceBook(std::nullopt);
        QCOMPARE(chosen.path, user);
        QVERIFY(chosen.problems.isEmpty());

        ReportRecorder recorder;
        FakeLinkOpener opener;
        // The book is moved out of chosen; only path and problems, already checked, remain
        // meaningful in it.
        QuoteWindow window(std::move(chosen.book), recorder.presenter(), opener);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));
        QCOMPARE(versionLine(window), QStringLiteral("2026-V7.0版--12月13日更新"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("点我报价")),
                          Qt::LeftButton);
        QCOMPARE(recorder.reports.size(), std::size_t{1});
        QVERIFY(recorder.reports[0].text.find("单  价  为：1.06 元/个") != std::string::npos);

        // Another book takes over from the next quote, and the version line says so.
        window.usePriceBook(builtInPriceBook());
        // The new version shows at once, before any new quote is run.
        QCOMPARE(versionLine(window), QStringLiteral("2013-V6.5版--8月08日更新"));
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("点我报价")),
                          Qt::LeftButton);
        // at(1) throws rather than reading past the end if the second click made no report.
        QVERIFY(recorder.reports.at(1).text.find("单  价  为：0.96 元/个") != std::string::npos);
    }

    void aLongerVersionIsSetSmallerNotCutOff() {
        ReportRecorder recorder;
        FakeLinkOpener opener;
        QuoteWindow window(builtInPriceBook(), recorder.presenter(), opener);
        const FormLabel* line = window.findChild<FormLabel*>(QStringLiteral("标签2"));
        const int ownSize = line->font().pixelSize();
        // 12 pixels is the label's own size; the later checks compare against this value.
        QCOMPARE(ownSize, 12);

        PriceBook longer = builtInPriceBook();
        longer.version = "2026-V7.0版--12月13日更新";
        window.usePriceBook(longer);
        QVERIFY(line->font().pixelSize() < ownSize);
        // Nothing is cut off when the text's horizontal advance in the shrunk font is at most the
        // label's width.
        QVERIFY(QFontMetrics(line->font()).horizontalAdvance(line->text()) <= line->width());

        // A shorter one again takes the line's own size.
        window.usePriceBook(builtInPriceBook());
        QCOMPARE(line->font().pixelSize(), ownSize);
    }

    // Both files exist and both load, so only precedence decides: the path passed to
    // choosePriceBook wins over the user's file.
    void aBookGivenByNameComesBeforeTheUsers() {
        write(QStringLiteral("bagquote/prices.json"), dearerPriceBook("用户的"));
        const QString given = write(QStringLiteral("given.json"), dearerPriceBook("给定的"));
        const WindowPriceBook chosen = choosePriceBook(given);
        QCOMPARE(chosen.path, given);
        QCOMPARE(toQString(chosen.book.version), QStringLiteral("给定的"));
    }

    // given says whether a bad file is passed by name; userBookGood says whether the user's file
    // loads. A good user's book with no given book is covered by theUsersBookIsShownAndQuotedWith.
    void aBadBookIsToldAndTheNextGoodOneQuotes_data() {
        QTest::addColumn<bool>("given");
        QTest::addColumn<bool>("userBookGood");
        QTest::addColumn<QString>("expectedVersion");
        QTest::newRow("the user's bad: the built-in one")
            << false << false << "2013-V6.5版--8月08日更新";
        QTest::newRow("the given bad: the user's") << true << true << "用户的";
        QTest::newRow("both bad: the built-in one") << true << false << "2013-V6.5版--8月08日更新";
    }
    void aBadBookIsToldAndTheNextGoodOneQuotes() {
        QFETCH(bool, given);
        QFETCH(bool, userBookGood);
        QFETCH(QString, expectedVersion);
        const QString user = write(QStringLiteral("bagquote/prices.json"),
                                   userBookGood ? dearerPriceBook("用户的") : kBadBook);
        const QString bad = write(QStringLiteral("bad.json"), kBadBook);
        const WindowPriceBook chosen = choosePriceBook(given ? std::optional(bad) : std::nullopt);
        QCOMPARE(toQString(chosen.book.version), expectedVersion);
        // Worked count: the row "both bad" has given=true and userBookGood=false, so refused = 1 +
        // 1 = 2; the row "the given bad" gives 1 + 0 = 1.
        const qsizetype refused = (given ? 1 : 0) + (userBookGood ? 0 : 1);
        QCOMPARE(chosen.problems.size(), refused);
        // The first problem names the book tried first: the given one when there is one, otherwise
        // the user's. Each problem starts with its path and ": ".
        QVERIFY(chosen.problems.first().startsWith((given ? bad : user) + QStringLiteral(": ")));

        // The message must carry every problem, the version that quotes instead, and where that
        // book came from: the user's path, or 程序内置 for the built-in one.
        const QString message = refusedPriceBooksMessage(chosen);
        for (const QString& problem : chosen.problems) QVERIFY(message.contains(problem));
        QVERIFY(message.contains(expectedVersion));
        QVERIFY(message.contains(userBookGood ? user : QStringLiteral("程序内置")));
    }

    // A given path with no file behind it yields exactly one problem, carrying the system's read
    // error. Which book is chosen instead is not checked here.
    void aMissingGivenBookIsTold() {
        const QString missing = data_->filePath(QStringLiteral("missing.json"));
        const WindowPriceBook chosen = choosePriceBook(missing);
        QCOMPARE(chosen.problems,
                 QStringList{missing + QStringLiteral(": cannot read: No such file or directory")});
    }

private:
    // Writes raw bytes into the data folder. When the file cannot be opened it returns an empty
    // QString, which makes the callers' later path comparisons fail.
    QString write(const QString& name, const std::string& text) const {
        const QString path = data_->filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) return {};
        file.write(text.data(), static_cast<qint64>(text.size()));
        return path;
    }

    std::unique_ptr<UserDataFolder> data_;
};

QTEST_MAIN(PriceBookWindowTest)
#include "price_book_window_test.moc"
