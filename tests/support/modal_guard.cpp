/*
 * Polls QApplication::activeModalWidget() on Qt timers. StrayModalCloser closes a modal window
 * that is still active at two looks in a row. ModalSteps hands each newly active modal window to
 * its next step. ModalGuardedTest gives each test function a fresh closer and fails the function
 * if that closer closed anything. UserDataFolder points XDG_DATA_HOME at its temporary folder
 * while it lives.
 */
#include "tests/support/modal_guard.h"

#include <QApplication>
#include <QTest>

namespace bagquote::testing {

StrayModalCloser::StrayModalCloser(std::chrono::milliseconds interval) {
    timer_.setInterval(interval);
    QObject::connect(&timer_, &QTimer::timeout, [this] { look(); });
    timer_.start();
}

void StrayModalCloser::look() {
    QWidget* modal = QApplication::activeModalWidget();
    // The same window at two looks has outlived a whole interval.
    if (modal != nullptr && modal == seen_) {
        closedAny_ = true;
        seen_ = nullptr;
        modal->close();
        return;
    }
    seen_ = modal;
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

UserDataFolder::UserDataFolder() { qputenv("XDG_DATA_HOME", folder_.path().toUtf8()); }

UserDataFolder::~UserDataFolder() { qunsetenv("XDG_DATA_HOME"); }

}  // namespace bagquote::testing
