// Ten thousand quotes in a row from the quote button, with the fabric, the style and the presets
// changing between them: the reports repeat with the changes and resident memory stays flat.

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QTest>

#include <unistd.h>
#include <string>
#include <vector>

#include "tests/support/state_wait.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// Under AddressSanitizer every allocation is held in quarantine for a while and resident memory
// says nothing about leaks (LeakSanitizer checks those at exit), so the run is shorter and the
// memory bound is not checked.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kUnderAddressSanitizer = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kUnderAddressSanitizer = true;
#else
constexpr bool kUnderAddressSanitizer = false;
#endif
#else
constexpr bool kUnderAddressSanitizer = false;
#endif

constexpr int kRuns = kUnderAddressSanitizer ? 1000 : 10000;
constexpr int kWarmUpRuns = 100;
constexpr long kAllowedGrowthBytes = 2L * 1024 * 1024;

// A style is picked every few runs, in turn; the fabric changes on every run. The changes
// therefore repeat every kStyleEvery × 7 runs, and so do the reports.
constexpr int kStyleEvery = 20;
constexpr int kStyleCount = 7;
constexpr int kPeriod = kStyleEvery * kStyleCount;

long residentBytes() {
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly)) {
        return -1;
    }
    const QList<QByteArray> pages = statm.readAll().split(' ');
    return pages.size() > 1 ? pages.at(1).toLong() * sysconf(_SC_PAGESIZE) : -1;
}

void pickStyle(QComboBox& styles, int index) {
    styles.showPopup();
    QAbstractItemView* list = styles.view();
    QVERIFY(QTest::qWaitForWindowExposed(list->window(), kStateWaitMs));
    const QRect item = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
    QCOMPARE(styles.currentIndex(), index);
}

}  // namespace

class SoakTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    void tenThousandQuotesRepeatTheirReportsAndKeepMemoryFlat() {
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        auto* styles = ui.control<QComboBox>("组合框");
        QWidget* quoteButton = ui.control("点我报价");
        QWidget* const fabrics[] = {ui.control("覆膜"), ui.control("普通布料")};
        std::vector<std::string> periodReports;
        long afterWarmUp = 0;

        for (int run = 0; run < kRuns; ++run) {
            if (run % kStyleEvery == 0) {
                pickStyle(*styles, (run / kStyleEvery) % kStyleCount);
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
            QTest::mouseClick(fabrics[run % 2], Qt::LeftButton);  // with its preset
            QTest::mouseClick(quoteButton, Qt::LeftButton);

            QCOMPARE(ui.recorder.reports.size(), 1u);
            const std::string& report = ui.recorder.reports.front().text;
            // The first period starts from the initial texts; from the second on, the changes
            // have set every field they touch and each period repeats the one before.
            if (run >= kPeriod && run < 2 * kPeriod) {
                periodReports.push_back(report);
            } else if (run >= 2 * kPeriod &&
                       report != periodReports.at(static_cast<std::size_t>(run % kPeriod))) {
                QFAIL(qPrintable(QStringLiteral("run %1 gave another report than run %2")
                                     .arg(run)
                                     .arg(kPeriod + run % kPeriod)));
            }
            ui.recorder.reports.clear();
            // Between a user's clicks the event loop runs: it delivers the repaints and the
            // closed list's window events, which would otherwise pile up in the queue.
            QCoreApplication::processEvents();
            if (run + 1 == kWarmUpRuns) {
                afterWarmUp = residentBytes();
            }
        }

        const long afterAll = residentBytes();
        qInfo("resident memory after %d runs: %ld KiB, after %d runs: %ld KiB", kWarmUpRuns,
              afterWarmUp / 1024, kRuns, afterAll / 1024);
        if (kUnderAddressSanitizer) {
            QSKIP("resident memory is not a leak measure under AddressSanitizer");
        }
        QVERIFY(afterWarmUp > 0);
        QVERIFY2(afterAll - afterWarmUp <= kAllowedGrowthBytes,
                 qPrintable(QStringLiteral("grew by %1 KiB").arg((afterAll - afterWarmUp) / 1024)));
    }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
