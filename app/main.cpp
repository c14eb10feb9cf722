// bagquote: the quote window. Ends with exit code 0 from "退出" and from closing the window.

#include <QApplication>

#include <cstdio>
#include <cstdlib>

#include "window/desktop_link_opener.h"
#include "window/message_box_report_sink.h"
#include "window/quote_window.h"

namespace {

bool hasDesktopSession() {
    const auto isSet = [](const char* name) {
        const char* value = std::getenv(name);
        return value != nullptr && *value != '\0';
    };
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY") || isSet("QT_QPA_PLATFORM");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (!hasDesktopSession()) {
        std::fputs(
            "bagquote: the quote window needs a desktop session (neither DISPLAY nor "
            "WAYLAND_DISPLAY is set).\n"
            "Start it from a graphical desktop, or use bagquote-cli for a quote in the "
            "terminal.\n",
            stderr);
        return EXIT_FAILURE;
    }
    QApplication application(argc, argv);
    bagquote::MessageBoxReportSink reportSink;
    bagquote::DesktopLinkOpener linkOpener;
    bagquote::QuoteWindow window(reportSink, linkOpener);
    QObject::connect(&window, &bagquote::QuoteWindow::exitRequested, &application,
                     &QApplication::quit);
    window.show();
    application.exec();
    return EXIT_SUCCESS;
}
