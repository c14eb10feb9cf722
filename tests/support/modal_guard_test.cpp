// The guards around the desktop tests' modal windows: a window the test's steps take is theirs
// however long the event loop was held before it opened; a window nobody takes is closed, so
// that the run goes on, and said to have been left open.

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <chrono>
#include <thread>

#include "tests/support/modal_guard.h"

using namespace bagquote::testing;
using namespace std::chrono_literals;

namespace {

// A short interval, so that holding the event loop for longer than it costs the test little.
constexpr auto kLookInterval = 50ms;

// Holds the event loop past the guard's next look, as a slow step before a click does.
void holdTheEventLoop() { std::this_thread::sleep_for(kLookInterval * 4); }

// Clicks a message box's button for `answer`; false for any other window.
bool answer(QWidget& modal, QMessageBox::StandardButton answer) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    if (box == nullptr) return false;
    QTest::mouseClick(box->button(answer), Qt::LeftButton);
    return true;
}

int askedQuestion() {
    return QMessageBox::question(nullptr, QStringLiteral("Question"), QStringLiteral("Go on?"));
}

}  // namespace

class ModalGuardTest : public QObject {
    Q_OBJECT

private slots:
    void aWindowOpenedAfterTheLoopWasHeldIsTheStepsToTake() {
        StrayModalCloser guard(kLookInterval);
        holdTheEventLoop();
        ModalSteps steps({[](QWidget& modal) { return answer(modal, QMessageBox::Yes); }});
        QCOMPARE(askedQuestion(), int{QMessageBox::Yes});
        QVERIFY(steps.allTaken());
        QVERIFY(!guard.closedAny());
    }

    void aWindowNoStepTakesIsClosedAndSaidToBeLeftOpen() {
        StrayModalCloser guard(kLookInterval);
        ModalSteps steps({[](QWidget&) { return false; }});
        // Returns only once the guard has closed the box.
        QCOMPARE(askedQuestion(), int{QMessageBox::No});
        QVERIFY(!steps.allTaken());
        QVERIFY(guard.closedAny());
    }

    // Two boxes asked one after the other from the same place may be made at the same address.
    void eachOfTwoBoxesInTurnIsOfferedToItsStep() {
        StrayModalCloser guard(kLookInterval);
        ModalSteps steps({[](QWidget& modal) { return answer(modal, QMessageBox::Yes); },
                          [](QWidget& modal) { return answer(modal, QMessageBox::No); }});
        QCOMPARE(askedQuestion(), int{QMessageBox::Yes});
        QCOMPARE(askedQuestion(), int{QMessageBox::No});
        QVERIFY(steps.allTaken());
        QVERIFY(!guard.closedAny());
    }
};

QTEST_MAIN(ModalGuardTest)
#include "modal_guard_test.moc"
