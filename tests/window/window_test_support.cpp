#include "window_test_support.h"
#include "engine/prices/built_in_price_book.h"
#include "window/form_label.h"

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

StrayModalCloser::StrayModalCloser() {
    timer_.setInterval(3000);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            closedAny_ = true;
            modal->close();
        }
    });
    timer_.start();
}

ModalSteps::ModalSteps(std::vector<Step> steps) : steps_(std::move(steps)) {
    timer_.setInterval(20);
    QObject::connect(&timer_, &QTimer::timeout, [this] { takeStep(); });
    timer_.start();
}

void ModalSteps::takeStep() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == last_ || allTaken()) return;
    if (steps_[next_](*modal)) {
        ++next_;
        last_ = modal;
    }
}

void ModalGuardedTest::init() { guard_ = std::make_unique<StrayModalCloser>(); }

void ModalGuardedTest::cleanup() {
    const bool closedAny = guard_->closedAny();
    guard_.reset();
    QVERIFY2(!closedAny, "a modal window was left open");
}

void ShownWindowTest::init() {
    ModalGuardedTest::init();
    ui_ = std::make_unique<WindowUnderTest>();
    QVERIFY(ui_->showActive());
}

void ShownWindowTest::cleanup() {
    ui_.reset();
    ModalGuardedTest::cleanup();
}

WindowUnderTest::WindowUnderTest() : window(builtInPriceBook(), recorder.presenter(), opener) {}

bool WindowUnderTest::showActive() {
    window.show();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

QString WindowUnderTest::fieldText(const char* name) const { return field(name)->text(); }

QString WindowUnderTest::focusedName() const {
    const QWidget* focused = QApplication::focusWidget();
    return focused != nullptr ? focused->objectName() : QString();
}

std::string dearerPriceBook(const std::string& version, const std::string& date) {
    std::string text(builtInPriceBookText());
    const auto replace = [&text](const std::string& piece, const std::string& replacement) {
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

UserDataFolder::UserDataFolder() { qputenv("XDG_DATA_HOME", folder_.path().toUtf8()); }

UserDataFolder::~UserDataFolder() { qunsetenv("XDG_DATA_HOME"); }

ReportRecorder::Report quoteInMemory(MemoryForm& form) {
    ReportRecorder recorder;
    const PriceBook book = builtInPriceBook();
    recorder.record(runQuoteKeepingEntry(form, book));
    return recorder.reports.at(0);
}

}  // namespace bagquote::testing
