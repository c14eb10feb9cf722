// register_window_benchmark: how long the register's window takes to show its first rows, from
// its making to the first paint of a table with rows, beside the bare read of the same first
// page from the register (the anchor), both opening the register anew each round. Then the same
// for a filter by a part of a customer's name typed into the window.
//
//   register_window_benchmark REGISTER [ROUNDS] [CUSTOMER]   (10 rounds, "华联" unless given)
//
// bench/register_benchmark.sh makes a register of 1,000,000 quotes in BUILD_DIR/register-bench.

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTableView>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "desktop/qt_text.h"
#include "register/quote_register.h"
#include "register/register_clock.h"
#include "window/register/register_table_model.h"
#include "window/register/register_window.h"

using namespace bagquote;

namespace {

// Notes the first paint of a table's viewport once the table has rows.
class PaintWatcher final : public QObject {
public:
    explicit PaintWatcher(const QTableView& table) : table_(table) {}
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint && table_.model()->rowCount() > 0) painted = true;
        return false;
    }

private:
    const QTableView& table_;
};

double median(std::vector<double> millis) {
    std::sort(millis.begin(), millis.end());
    return millis.at(millis.size() / 2);
}

double worst(const std::vector<double>& millis) {
    return *std::max_element(millis.begin(), millis.end());
}

// Milliseconds from a fresh register to a window painted with its first rows, the filter typed
// where one is given.
double windowRound(const RegisterLocation& location, const QString& customer) {
    QElapsedTimer clock;
    clock.start();
    QuoteRegister quotes(location);
    RegisterWindow window(quotes, {});
    if (!customer.isEmpty()) {
        window.findChild<QLineEdit*>(QStringLiteral("查找"))->setText(customer);
        window.applyFilter();
    }
    PaintWatcher watcher(window.table());
    window.table().viewport()->installEventFilter(&watcher);
    window.show();
    while (!watcher.painted) QApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

// Milliseconds for the same first page read from a fresh register alone.
double pageRound(const RegisterLocation& location, const std::string& customer) {
    QElapsedTimer clock;
    clock.start();
    QuoteRegister quotes(location);
    QuoteFilter filter;
    filter.anyText = customer;
    filter.today = localDateOf(registerNow());
    ListPage page;
    page.limit = RegisterTableModel::kPageSize;
    const Outcome<std::vector<QuoteRecord>> read = quotes.list(filter, page);
    if (!read || read->empty()) std::fputs("the register gave no page\n", stderr);
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fputs("usage: register_window_benchmark REGISTER [ROUNDS] [CUSTOMER]\n", stderr);
        return 2;
    }
    const RegisterLocation location = registerLocationOf(argv[1]);
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const QString customer = QString::fromLocal8Bit(argc > 3 ? argv[3] : "华联");
    std::printf("%-34s %10s %10s\n", "first rows of the register", "median ms", "worst ms");
    for (const QString& filter : {QString(), customer}) {
        std::vector<double> windowMillis;
        std::vector<double> pageMillis;
        for (int round = 0; round < rounds; ++round) {
            pageMillis.push_back(pageRound(location, toUtf8(filter)));
            windowMillis.push_back(windowRound(location, filter));
        }
        const QString what =
            filter.isEmpty() ? QStringLiteral("all") : QStringLiteral("text ") + filter;
        std::printf("%-34s %10.1f %10.1f\n", qPrintable(QStringLiteral("page alone, ") + what),
                    median(pageMillis), worst(pageMillis));
        std::printf("%-34s %10.1f %10.1f\n", qPrintable(QStringLiteral("window, ") + what),
                    median(windowMillis), worst(windowMillis));
    }
    return 0;
}
