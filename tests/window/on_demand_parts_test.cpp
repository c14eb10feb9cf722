// The parts the window loads when first used: the window starts without Qt SVG, Print Support,
// SQLite, libpq, Network and libsodium; the first quote loads the report box's module with the
// first four (the register's window comes with it, and the register brings libsodium for its
// books' digests), a price check the update's module with Network and libsodium. A module that
// cannot be loaded still leaves the report shown. The cases run in order in one process, as the
// program would meet them: a library once loaded stays mapped.
//
// Qt SVG is the one that the window's first drawing maps all the same: the Fusion style draws a
// group box's frame from a PNG picture, and Qt's image reader, which has no plugin of its own for
// PNG, loads every image format plugin to ask it about the file, the SVG one among them.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QUrl>

#include <memory>
#include <optional>

#include "desktop/qt_text.h"
#include "engine/prices/built_in_price_book.h"
#include "register/register_captions.h"
#include "report/quote_result.h"
#include "tests/support/state_wait.h"
#include "window/on_demand/on_demand_parts.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// Whether a file whose path contains `part` is mapped into this process.
bool isMapped(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(part);
}

constexpr const char* kSvgLibrary = "libQt6Svg.so";
constexpr const char* kPrintLibrary = "libQt6PrintSupport.so";
constexpr const char* kNetworkLibrary = "libQt6Network.so";
constexpr const char* kSigningLibrary = "libsodium.so";
constexpr const char* kSqliteLibrary = "libsqlite3.so";
constexpr const char* kPostgresLibrary = "libpq.so";

// The program's window, quoting through the parts in `folder`.
struct PartsWindow {
    explicit PartsWindow(const QString& folder)
        : parts(folder),
          window(
              builtInPriceBook(),
              [this](const QuoteResult& result) { parts.showReportBox(result); }, opener) {
        parts.linkQuoteWindow(
            &window, QuoteWindowLink{[this]() -> const PriceBook& { return window.priceBook(); },
                                     [this](const QuoteForm& form) { window.loadForm(form); }});
        QObject::connect(&window, &QuoteWindow::registerRequested, &window,
                         [this] { parts.showRegister(); });
    }

    bool showExposed() {
        window.show();
        return QTest::qWaitForWindowExposed(&window, kStateWaitMs);
    }
    void clickQuote() {
        QTest::mouseClick(window.findChild<QWidget*>(QString::fromUtf8("点我报价")),
                          Qt::LeftButton);
    }

    FakeLinkOpener opener;
    OnDemandParts parts;
    QuoteWindow window;
};

// What the box a quote opened showed, once closed.
struct SeenBox {
    QString title;
    QString text;
    Qt::WindowModality modality = Qt::NonModal;
    bool priceBreaks = false;
};

// A click on "点我报价" and what the box it opened showed, once closed; none when no box opened.
std::optional<SeenBox> quoteOnce(PartsWindow& ui) {
    SeenBox seen;
    const ModalSteps steps({[&seen](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr) return false;
        seen = {box->windowTitle(), box->text(), box->windowModality(),
                box->findChild<QTableWidget*>() != nullptr};
        box->accept();
        return true;
    }});
    ui.clickQuote();
    if (!steps.allTaken()) return std::nullopt;
    return seen;
}

// The report of the window's first quote, in a box of the report's look.
bool showsTheFirstReport(const SeenBox& seen) {
    return seen.title == toQString(kQuoteReportTitle) &&
           seen.text.contains(QStringLiteral("单  价  为：0.96 元/个")) &&
           seen.modality == Qt::ApplicationModal;
}

// A check that ends at once, asking nothing: the address is refused.
PriceBookUpdateSettings refusedCheck(const UserDataFolder& folder) {
    return {QUrl(QStringLiteral("http://example.invalid/prices.json")),
            folder.filePath(QStringLiteral("prices.json")), "2013-08-08"};
}

}  // namespace

class OnDemandPartsTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    // The program finds the modules beside it as the build lays them out, as installed.
    void theProgramFindsTheModules() {
        const QDir found(OnDemandParts::folderBeside(QStringLiteral(BAGQUOTE_PROGRAM_FOLDER)));
        QVERIFY(found.exists());
        QCOMPARE(found.canonicalPath(),
                 QDir(QStringLiteral(BAGQUOTE_MODULES_FOLDER)).canonicalPath());
    }

    void theWindowStartsWithoutThePartsLibraries() {
        PartsWindow ui(QStringLiteral(BAGQUOTE_MODULES_FOLDER));
        for (const char* library :
             {kSvgLibrary, kPrintLibrary, kSqliteLibrary, kPostgresLibrary, kNetworkLibrary,
              kSigningLibrary, BAGQUOTE_REPORT_BOX_MODULE, BAGQUOTE_PRICE_UPDATE_MODULE}) {
            QVERIFY2(!isMapped(library), library);
        }
        QVERIFY(ui.showExposed());
        for (const char* library :
             {kPrintLibrary, kSqliteLibrary, kPostgresLibrary, kNetworkLibrary, kSigningLibrary,
              BAGQUOTE_REPORT_BOX_MODULE, BAGQUOTE_PRICE_UPDATE_MODULE}) {
            QVERIFY2(!isMapped(library), library);
        }
    }

    // The box the program shows: the report with the price breaks below it.
    void theFirstQuoteLoadsTheReportBoxPart() {
        const UserDataFolder data;  // where the report box's register would be made
        PartsWindow ui(QStringLiteral(BAGQUOTE_MODULES_FOLDER));
        QVERIFY(ui.showExposed());
        for (int quote = 0; quote < 2; ++quote) {
            const std::optional<SeenBox> seen = quoteOnce(ui);
            QVERIFY(seen);
            QVERIFY(showsTheFirstReport(*seen));
            QVERIFY(seen->priceBreaks);
        }
        for (const char* library : {kSvgLibrary, kPrintLibrary, kSqliteLibrary, kPostgresLibrary,
                                    BAGQUOTE_REPORT_BOX_MODULE}) {
            QVERIFY2(isMapped(library), library);
        }
        for (const char* library : {kNetworkLibrary, BAGQUOTE_PRICE_UPDATE_MODULE}) {
            QVERIFY2(!isMapped(library), library);
        }
    }

    // The register's key opens the register's window from the report box's module; asked again,
    // the same window comes back.
    void theRegisterKeyOpensTheRegisterWindow() {
        const UserDataFolder data;
        PartsWindow ui(QStringLiteral(BAGQUOTE_MODULES_FOLDER));
        QVERIFY(ui.showExposed());
        const auto registerWindows = [] {
            QList<QWidget*> found;
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (widget->isVisible() &&
                    widget->windowTitle() == toQString(kRegisterWindowCaption)) {
                    found.append(widget);
                }
            }
            return found;
        };
        QTest::keyClick(&ui.window, Qt::Key_R, Qt::ControlModifier);
        BAGQUOTE_TRY_COMPARE(registerWindows().size(), 1);
        QWidget* first = registerWindows().front();
        first->close();
        QTest::keyClick(&ui.window, Qt::Key_R, Qt::ControlModifier);
        BAGQUOTE_TRY_COMPARE(registerWindows().size(), 1);
        QCOMPARE(registerWindows().front(), first);
    }

    void aPriceCheckLoadsThePriceUpdatePart() {
        const UserDataFolder folder;
        QVERIFY(folder.isValid());
        OnDemandParts parts(QStringLiteral(BAGQUOTE_MODULES_FOLDER));
        bool tookBook = false;
        const std::unique_ptr<QObject> check = parts.startPriceCheck(
            refusedCheck(folder), "", [&tookBook](const PriceBook&) { tookBook = true; });
        QVERIFY(check != nullptr);
        for (const char* library :
             {kNetworkLibrary, kSigningLibrary, BAGQUOTE_PRICE_UPDATE_MODULE}) {
            QVERIFY2(isMapped(library), library);
        }
        QTest::qWait(50);
        QVERIFY(!tookBook);
    }

    // A module missing from an installation: the report still shows, alone, with its look.
    void aModuleThatCannotBeLoadedLeavesTheReportAlone() {
        const QString folder = QStringLiteral("/nonexistent/bagquote-modules");
        PartsWindow ui(folder);
        QVERIFY(ui.showExposed());
        const QRegularExpression warning(
            QStringLiteral("^bagquote: cannot load /nonexistent/bagquote-modules/\\S+: .+"));
        QTest::ignoreMessage(QtWarningMsg, warning);
        const std::optional<SeenBox> seen = quoteOnce(ui);
        QVERIFY(seen);
        QVERIFY(showsTheFirstReport(*seen));
        QVERIFY(!seen->priceBreaks);

        const UserDataFolder data;
        QTest::ignoreMessage(QtWarningMsg, warning);
        QVERIFY(ui.parts.startPriceCheck(refusedCheck(data), "", [](const PriceBook&) {}) ==
                nullptr);
    }
};

QTEST_MAIN(OnDemandPartsTest)
#include "on_demand_parts_test.moc"
