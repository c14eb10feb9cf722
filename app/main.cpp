// bagquote: the quote window. Ends with exit code 0 from "退出" and from closing the window.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <variant>

#include <fontconfig/fontconfig.h>

#include "desktop/price_book_choice.h"
#include "desktop/program_start.h"
#include "desktop/qt_text.h"
#include "window/after_first_drawing.h"
#include "window/contact_details.h"
#include "window/desktop_link_opener.h"
#include "window/on_demand/on_demand_parts.h"
#include "window/quote_window.h"

namespace {

// What the command line asks of the window: a price book of the user's choice, and whether the
// factory's site may be asked for newer prices.
struct WindowRequest {
    std::optional<QString> pricesPath;
    bool noUpdate = false;
};

// Answers --help and --version and refuses unknown options, returning the exit code; else what
// the window is to open with. Qt's own options (-platform, -style, ...) are taken off the
// arguments by QApplication before this sees them. The answer returns to main, so that the
// application is torn down (and the font configuration read for it freed) before the exit.
std::variant<int, WindowRequest> readCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Price calculator for non-woven fabric bags: enter the order in the window and press "
        "\"点我报价\" for the unit price and the fabric cutting plan.\n"
        "For quotes in a terminal or from a script, use bagquote-cli."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption prices(
        QStringLiteral("prices"),
        QStringLiteral("Quote with the price book in <file> instead of the user's or the "
                       "built-in one."),
        QStringLiteral("file"));
    parser.addOption(prices);
    const QCommandLineOption noUpdate(
        QStringLiteral("no-update"),
        QStringLiteral("Do not ask the factory's site for newer prices this time."));
    parser.addOption(noUpdate);
    if (!parser.parse(application.arguments())) {
        std::fprintf(stderr, "bagquote: %s\n", qPrintable(parser.errorText()));
        return EXIT_FAILURE;
    }
    if (parser.isSet(version)) {
        return bagquote::writeAnswer(application.applicationName() + QLatin1Char(' ') +
                                         application.applicationVersion() + QLatin1Char('\n'),
                                     application.applicationName());
    }
    if (parser.isSet(QStringLiteral("help-all"))) {
        parser.process(application);  // Qt alone knows its options' help; it answers and exits
    }
    if (parser.isSet(help)) {
        return bagquote::writeAnswer(parser.helpText(), application.applicationName());
    }
    WindowRequest request;
    if (parser.isSet(prices)) request.pricesPath = parser.value(prices);
    request.noUpdate = parser.isSet(noUpdate);
    return request;
}

// The factory's site is asked for newer prices when the build names it, unless the user turned
// that off or chose a book for this run; and never on the offscreen platform, which tests run on.
bool wantsPriceUpdate(const WindowRequest& request) {
    return !bagquote::kPriceBookUrl.empty() && !request.noUpdate && !request.pricesPath &&
           QGuiApplication::platformName() != QLatin1String("offscreen");
}

// What the daily check asks for, and the book it is to beat: the one the window quotes with, the
// user's, or the built-in one when the user's is missing or cannot be used.
bagquote::PriceBookUpdateSettings priceUpdateSettings(const bagquote::QuoteWindow& window) {
    return {QUrl(bagquote::toQString(bagquote::kPriceBookUrl)), bagquote::userPriceBookPath(),
            window.priceBook().date};
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("bagquote"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BAGQUOTE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BAGQUOTE_APP_ID));
    const bool desktop = bagquote::hasDesktopSession(argc, argv);
    // Reading the font configuration takes milliseconds that the window's first font lookup
    // would wait for; it is read while the application connects to the display instead.
    std::jthread fontConfigurationReader;
    if (desktop) fontConfigurationReader = std::jthread([] { FcInit(); });
    // Without a desktop the window system cannot start, but --help and --version still answer.
    const std::unique_ptr<QCoreApplication> application =
        desktop ? std::make_unique<QApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    if (fontConfigurationReader.joinable()) fontConfigurationReader.join();
    const std::variant<int, WindowRequest> commandLine = readCommandLine(*application);
    if (const int* answered = std::get_if<int>(&commandLine)) return *answered;
    if (!desktop) {
        std::fputs(
            "bagquote: the quote window needs a desktop session (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set).\n"
            "Start it from a graphical desktop, or use bagquote-cli for a quote in the "
            "terminal.\n",
            stderr);
        return EXIT_FAILURE;
    }
    const WindowRequest& request = std::get<WindowRequest>(commandLine);
    bagquote::WindowPriceBook prices = bagquote::choosePriceBook(request.pricesPath);
    const QString refusal =
        prices.problems.isEmpty() ? QString() : bagquote::refusedPriceBooksMessage(prices);
    bagquote::DesktopLinkOpener linkOpener;
    // The report box, the register's window and the price update are loaded from the program's
    // modules when first used.
    bagquote::OnDemandParts parts(
        bagquote::OnDemandParts::folderBeside(QCoreApplication::applicationDirPath()));
    bagquote::QuoteWindow window(
        std::move(prices.book),
        [&parts](const bagquote::QuoteResult& result) { parts.showReportBox(result); }, linkOpener);
    parts.linkQuoteWindow(
        &window, bagquote::QuoteWindowLink{
                     [&window]() -> const bagquote::PriceBook& { return window.priceBook(); },
                     [&window](const bagquote::QuoteForm& form) {
                         window.loadForm(form);
                         window.activateWindow();
                     }});
    QObject::connect(&window, &bagquote::QuoteWindow::registerRequested, &window,
                     [&parts] { parts.showRegister(); });
    QObject::connect(&window, &bagquote::QuoteWindow::exitRequested, application.get(),
                     &QCoreApplication::quit);
    std::unique_ptr<QObject> priceCheck;
    window.show();
    if (wantsPriceUpdate(request)) {
        bagquote::callAfterFirstDrawing(
            window, [&parts, &priceCheck, &window, settings = priceUpdateSettings(window)] {
                priceCheck = parts.startPriceCheck(
                    settings, bagquote::kPriceBookPublicKey,
                    [&window](const bagquote::PriceBook& book) { window.usePriceBook(book); });
            });
    }
    if (!refusal.isEmpty()) {
        // Told once the window is on the screen, over it.
        QTimer::singleShot(0, &window, [&window, &refusal] {
            QMessageBox::warning(&window, QStringLiteral("价格表"), refusal);
        });
    }
    QCoreApplication::exec();
    return EXIT_SUCCESS;
}
