/*
 * The window tests' helpers: the recorder keeps each presented quote as its title and report text,
 * the fake opener logs every target and answers with its succeeds flag, and WindowUnderTest wires
 * both into a QuoteWindow built on the built-in price book. ShownWindowTest builds a fresh window
 * per test after the modal guard's init and drops it before the guard's cleanup.
 */
#include "window_test_support.h"
#include "engine/prices/built_in_price_book.h"
#include "tests/support/state_wait.h"
#include "window/form/form_label.h"

#include <QApplication>
#include <QTest>

#include "report/report_text.h"

namespace bagquote::testing {

void ReportRecorder::record(const QuoteResult& result) {
    reports.push_back(Report{std::string(result.title), reportText(result)});
}

bool FakeLinkOpener::open(const QString& target) {
    opened.append(target);
    return succeeds;
}

void ShownWindowTest::init() {
    ModalGuardedTest::init();
    ui_ = std::make_unique<WindowUnderTest>();
    QVERIFY(ui_->showActive());
}

void ShownWindowTest::cleanup() {
    // The window is destroyed before the base cleanup runs.
    ui_.reset();
    ModalGuardedTest::cleanup();
}

// recorder and opener are declared before window, so both exist when the window is built and are
// destroyed after it.
WindowUnderTest::WindowUnderTest() : window(builtInPriceBook(), recorder.presenter(), opener) {}

bool WindowUnderTest::showActive() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window, kStateWaitMs);
}

QString WindowUnderTest::fieldText(const char* name) const { return field(name)->text(); }

QString WindowUnderTest::focusedName() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

std::string dearerPriceBook(const std::string& version, const std::string& date) {
    std::string text(builtInPriceBookText());
    const auto replace = [&text](const std::string& piece, const std::string& replacement) {
        // Only the first occurrence of each piece is replaced.
        text.replace(text.find(piece), piece.size(), replacement);
    };
    replace("2013-V6.5版--8月08日更新", version);
    replace("\"2013-08-08\"", "\"" + date + "\"");
    replace("\"chargeB\": 0.19", "\"chargeB\": 0.29");
    return text;
}

QString versionLine(const QuoteWindow& window) {
    return window.findChild<FormLabel*>(QStringLiteral("标签2"))->text();
}

ReportRecorder::Report quoteInMemory(MemoryForm& form) {
    // A recorder of its own keeps this report apart from any window's; the run may correct form's
    // fields, as the window's run corrects its own.
    ReportRecorder recorder;
    const PriceBook book = builtInPriceBook();
    recorder.record(runQuoteKeepingEntry(form, book));
    return recorder.reports.at(0);
}

}  // namespace bagquote::testing
