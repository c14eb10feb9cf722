// bagquote-prices: the factory's price workbench. Edits a price book, shows what it does to
// quotes, saves it and publishes it signed.

#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <variant>

#include "desktop/price_book_choice.h"
#include "desktop/program_start.h"
#include "desktop/qt_text.h"
#include "engine/prices/price_book_reader.h"
#include "workbench/workbench_window.h"

namespace {

// What the command line asks: a book to open, and a book to compare with in place of it.
struct WorkbenchRequest {
    // Left empty, main opens the user's book if its file exists, else the built-in book.
    std::optional<QString> bookPath;
    // When set, this book replaces the opened one as what the edits are compared with.
    std::optional<QString> againstPath;
};

// An int result is the exit status of a command line that is already answered or refused (an
// error, --version, --help); anything else yields the request for the window.
std::variant<int, WorkbenchRequest> readCommandLine(const QCoreApplication& application) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "The factory's price workbench: edit a price book with the meaning of every key, see "
        "what it does to quotes, save it and publish it signed.\n"
        "Opens FILE, else the user's book where there is one, else the built-in book."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption against(
        QStringLiteral("against"),
        QStringLiteral("Compare with the price book in <old> instead of the one opened."),
        QStringLiteral("old"));
    parser.addOption(against);
    parser.addPositionalArgument(QStringLiteral("FILE"), QStringLiteral("The price book to open."),
                                 QStringLiteral("[FILE]"));
    // parse, unlike process, does not end the program on an error, so the message and exit status
    // are chosen here.
    if (!parser.parse(application.arguments())) {
        std::fprintf(stderr, "bagquote-prices: %s\n", qPrintable(parser.errorText()));
        return EXIT_FAILURE;
    }
    if (parser.isSet(version)) {
        return bagquote::writeAnswer(application.applicationName() + QLatin1Char(' ') +
                                         application.applicationVersion() + QLatin1Char('\n'),
                                     application.applicationName());
    }
    // The help-all option is handed to process, which prints the full help and exits on its own.
    if (parser.isSet(QStringLiteral("help-all"))) parser.process(application);
    if (parser.isSet(help)) {
        return bagquote::writeAnswer(parser.helpText(), application.applicationName());
    }
    // A second positional argument is refused rather than ignored.
    if (parser.positionalArguments().size() > 1) {
        std::fputs("bagquote-prices: one price book at a time\n", stderr);
        return EXIT_FAILURE;
    }
    WorkbenchRequest request;
    if (!parser.positionalArguments().isEmpty()) {
        request.bookPath = parser.positionalArguments().front();
    }
    if (parser.isSet(against)) request.againstPath = parser.value(against);
    return request;
}

}  // namespace

int main(int argc, char* argv[]) {
    QCoreApplication::setApplicationName(QStringLiteral("bagquote-prices"));
    QCoreApplication::setApplicationVersion(QStringLiteral(BAGQUOTE_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(BAGQUOTE_WORKBENCH_ID));
    // Decided before any application object exists, because a QApplication needs a display;
    // without one a QCoreApplication still answers --help and --version.
    const bool desktop = bagquote::hasDesktopSession(argc, argv);
    const std::unique_ptr<QCoreApplication> application =
        desktop ? std::make_unique<QApplication>(argc, argv)
                : std::make_unique<QCoreApplication>(argc, argv);
    const std::variant<int, WorkbenchRequest> commandLine = readCommandLine(*application);
    if (const int* answered = std::get_if<int>(&commandLine)) return *answered;
    // Only a request to open the window reaches this point, so a missing desktop session fails
    // here and not for help or version.
    if (!desktop) {
        std::fputs(
            "bagquote-prices: the workbench needs a desktop session (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set).\n"
            "Use bagquote-cli --check-prices and --compare-prices in a terminal.\n",
            stderr);
        return EXIT_FAILURE;
    }
    const WorkbenchRequest& request = std::get<WorkbenchRequest>(commandLine);
    std::optional<bagquote::PriceBook> against;
    // The comparison book is read before any window exists; if it cannot be read the program exits
    // with the reader's message and opens nothing.
    if (request.againstPath) {
        bagquote::PriceBookReading reading =
            bagquote::readPriceBookFile(QFile::encodeName(*request.againstPath).toStdString());
        if (!reading.book) {
            std::fprintf(stderr, "bagquote-prices: %s\n", reading.error.c_str());
            return EXIT_FAILURE;
        }
        against = std::move(reading.book);
    }
    bagquote::WorkbenchWindow window;
    if (request.bookPath) {
        window.openBookFile(*request.bookPath);
    } else if (QFileInfo::exists(bagquote::userPriceBookPath())) {
        window.openUserBook();
    } else {
        window.openBuiltInBook();
    }
    // Applied after opening, because opening makes the opened book its own reference and would
    // undo this. If openBookFile fails the window keeps the built-in book, and the comparison is
    // still applied.
    if (against) window.compareWith(*against, QFileInfo(*request.againstPath).fileName());
    window.show();
    // exec's own status is discarded, so a run that reaches the window always ends with
    // EXIT_SUCCESS.
    QCoreApplication::exec();
    return EXIT_SUCCESS;
}
