// Draws the register's window over a register of sample quotes into a PNG, for the docs and to
// look at: register_window_picture OUT.png (QT_SCALE_FACTOR=2 for a screen of double density).

#include <QApplication>
#include <QImage>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <memory>

#include "desktop/qt_text.h"
#include "engine/prices/built_in_price_book.h"
#include "register/quote_register.h"
#include "register/register_clock.h"
#include "tests/support/state_wait.h"
#include "window/register/register_window.h"

using namespace bagquote;

namespace {

// Fills a register in a temporary folder with six sample quotes, all priced with the built-in
// book, stored once and shared by every save. Each quote is saved the given number of days back
// and, unless it is a draft, moved to its sample status at that same time. Then the register's
// window is shown over them, and a grab of it is saved to the path given.
struct Sample {
    const char* customer;
    const char* quantity;
    const char* width;
    const char* style;
    QuoteStatus status;
    int daysAgo;
};

constexpr Sample kSamples[] = {
    {"华联超市", "5000", "30", "普通带手提带侧面", QuoteStatus::sent, 40},
    {"ACME Bags Ltd", "12000", "40", "面粉袋", QuoteStatus::won, 21},
    {"上海永辉 采购部", "3000", "25", "普通打孔带侧面", QuoteStatus::lost, 14},
    {"苏州百货", "8000", "35", "折叠式钱包袋", QuoteStatus::draft, 6},
    {"Bolt & Co", "20000", "30", "围裙", QuoteStatus::sent, 2},
    {"华联超市", "6000", "30", "普通带手提带侧面", QuoteStatus::draft, 0},
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Checked after QApplication is made, so Qt's own arguments are already taken out of argc and
    // argv; exactly one path must remain.
    if (argc != 2) {
        std::fputs("usage: register_window_picture OUT.png\n", stderr);
        return 2;
    }
    // The register's database lives in a folder removed when main returns, so nothing outlasts the
    // picture.
    QTemporaryDir folder;
    QuoteRegister quotes(registerLocationOf(toUtf8(folder.filePath("register.sqlite3"))));
    const PriceBook book = builtInPriceBook();
    const auto stored = std::make_shared<StoredPriceBook>(storedPriceBook(book));
    for (const Sample& sample : kSamples) {
        MemoryForm form;
        form.setText(TextField::quantity, sample.quantity);
        form.setText(TextField::width, sample.width);
        form.setStyleText(sample.style);
        // A daysAgo of 40 saves the quote forty days before now, which spreads the dates shown in
        // the table.
        const RegisterTime when = registerNow() - std::chrono::days(sample.daysAgo);
        const Outcome<std::string> number =
            quotes.save(quoteToSave(form, book, stored, {sample.customer, "", ""}), when);
        if (!number) {
            std::fprintf(stderr, "%s\n", number.fault().message.c_str());
            return 1;
        }
        // Drafts keep the status a fresh save gives them; the others change status at the time
        // they were saved.
        if (sample.status != QuoteStatus::draft) {
            if (!quotes.changeStatus(*number, sample.status, "", when)) return 1;
        }
    }
    RegisterWindow window(quotes, {});
    window.resize(1040, 420);
    window.show();
    // The grab needs the window exposed and laid out; a timeout ends with exit code 1.
    if (!QTest::qWaitForWindowExposed(&window, bagquote::testing::kStateWaitMs)) return 1;
    // The second row is selected so the picture shows a highlighted row; the short wait lets the
    // repaint land before the grab.
    window.table().selectRow(1);
    QTest::qWait(100);
    // Exit code 0 only when the PNG was written.
    return window.grab().toImage().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
