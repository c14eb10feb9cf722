#include "tests/support/modal_guard.h"

#include <QApplication>
#include <QTest>

namespace bagquote::testing {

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

UserDataFolder::UserDataFolder() { qputenv("XDG_DATA_HOME", folder_.path().toUtf8()); }

UserDataFolder::~UserDataFolder() { qunsetenv("XDG_DATA_HOME"); }

}  // namespace bagquote::testing
