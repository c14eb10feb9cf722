// The register's window through mouse and keys: a quote saved from the report box found by its
// customer, opened as it was quoted, requoted after the book changed and saved as a revision;
// the table's filters, sorting and paging; a status changed with its reason; loading a quote
// into the main form; the selection exported as CSV.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "desktop/qt_text.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "printed_letter.h"
#include "register/quote_register.h"
#include "register/register_clock.h"
#include "tests/support/state_wait.h"
#include "window/register/quote_details_dialog.h"
#include "window/register/register_table_model.h"
#include "window/register/register_window.h"
#include "window/register/requote_dialog.h"
#include "window/register/saved_quote_dialog.h"
#include "window/register/status_dialog.h"
#include "window/report_box/price_breaks_panel.h"
#include "window/report_box/report_box.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// Drives the register's window as a user would, with mouse clicks and key events, against a
// register in a fresh temporary folder for each case. init makes the folder and register before
// each case, and cleanup drops the register before the folder. Most cases call seed first, which
// saves three quotes oldest first, so the table's newest-first order is Bolt & Co, 华联超市, ACME
// Bags. Dialogs are driven by ModalSteps. Each step returns false until the modal it expects is
// up, and true once it has acted on it.
struct Seed {
    const char* customer;
    const char* quantity;
    const char* note;
};

// Three customers' quotes, saved one after the other.
constexpr Seed kSeeds[] = {
    {"ACME Bags", "5000", "flour"},
    {"华联超市", "3000", "rice, red print"},
    {"Bolt & Co", "12000", ""},
};

// Sends each character as its own key event, with Key_unknown and the character as text.
// Characters no key produces, such as Chinese, therefore reach the widget as if typed. An empty
// text sends nothing.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// Reads a cell's display text from the window's model, so rows follow the model's current order
// and filter.
QString cellText(const RegisterWindow& window, int row, int column) {
    return window.model().index(row, column).data().toString();
}

// True only when the modal is a Dialog and also the active window, so a step does not act on a
// dialog still opening.
template <class Dialog>
bool isActive(QWidget& modal) {
    return qobject_cast<Dialog*>(&modal) != nullptr && modal.isActiveWindow();
}

}  // namespace

class RegisterWindowTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    // Runs before each case, so no case sees another's quotes.
    void init() {
        ModalGuardedTest::init();
        folder_ = std::make_unique<QTemporaryDir>();
        register_ = std::make_unique<QuoteRegister>(
            registerLocationOf(toUtf8(folder_->filePath(QStringLiteral("register.sqlite3")))));
    }
    void cleanup() {
        // The register goes before the folder, so its database is closed before the folder and its
        // files are removed.
        register_.reset();
        folder_.reset();
        ModalGuardedTest::cleanup();
    }

    // Saved from the report box, found by a part of its customer's name in "报价记录" (opened
    // from the box), opened by keys with the book it was quoted with; after the window's book
    // became dearer, requoted with both prices side by side and saved as revision -r2.
    void aQuoteSavedFromTheReportBoxIsFoundReopenedAndRequoted() {
        // Three quotes are saved before the report box adds a fourth.
        seed();
        std::unique_ptr<RegisterWindow> registerWindow;
        FakeLinkOpener opener;
        std::unique_ptr<QuoteWindow> window;
        // The report callback shows a report box that can save to the register. Its register
        // button builds the register window linked to this quote window, so a book later set on
        // the quote window is the one a requote reads.
        window = std::make_unique<QuoteWindow>(
            builtInPriceBook(),
            [&](const QuoteResult& result) {
                showSavingReportBox(result, register_.get(), [&] {
                    registerWindow = std::make_unique<RegisterWindow>(*register_, linkTo(*window));
                    registerWindow->show();
                });
            },
            opener);
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get(), kStateWaitMs));

        ModalSteps steps(
            {[](QWidget& modal) {
                 auto* box = qobject_cast<ReportBox*>(&modal);
                 if (box == nullptr || !modal.isActiveWindow()) return false;
                 // Clicked once this step is over: the click opens a dialog of its
                 // own, which the next step takes.
                 QPushButton* save = box->priceBreaks()->saveButton();
                 QTimer::singleShot(0, save, [save] { QTest::mouseClick(save, Qt::LeftButton); });
                 return true;
             },
             [](QWidget& modal) {
                 // The details dialog opens with its customer field in focus. The typed name is
                 // what the find below looks for, and Return confirms the save.
                 if (!isActive<QuoteDetailsDialog>(modal)) return false;
                 typeText(modal.focusWidget(), QStringLiteral("上海华联 总店"));
                 QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
                 return true;
             },
             [](QWidget& modal) {
                 auto* box = qobject_cast<ReportBox*>(&modal);
                 // Waits until the save has given the box a number, so the register button is
                 // clicked only for a saved quote.
                 if (box == nullptr || !box->savedNumber()) return false;
                 QTest::mouseClick(box->priceBreaks()->registerButton(), Qt::LeftButton);
                 return true;
             }});
        // The click runs the quote, and all three steps are taken before it returns.
        QTest::mouseClick(window->findChild<QWidget*>(QStringLiteral("点我报价")), Qt::LeftButton);
        // On failure, the message is how many steps were taken.
        QVERIFY2(steps.allTaken(), qPrintable(QString::number(steps.taken())));
        QVERIFY(registerWindow != nullptr);
        // The three seeds and the quote just saved.
        QCOMPARE(registerWindow->model().rowCount(), 4);

        auto* find = registerWindow->findChild<QLineEdit*>(QStringLiteral("查找"));
        typeText(find, QStringLiteral("上海华联"));
        // The filter applies after a pause in typing, so the count is retried until it settles.
        // Only the new customer's name contains 上海华联; 华联超市 does not.
        BAGQUOTE_TRY_COMPARE(registerWindow->model().rowCount(), 1);
        const QString number = cellText(*registerWindow, 0, RegisterTableModel::numberColumn);
        QCOMPARE(cellText(*registerWindow, 0, RegisterTableModel::customerColumn),
                 QStringLiteral("上海华联 总店"));
        // The start form's unit price as quoted with the built-in book.
        QCOMPARE(cellText(*registerWindow, 0, RegisterTableModel::unitPriceColumn),
                 QStringLiteral("0.96"));

        QString head;
        QString report;
        ModalSteps opened({[&](QWidget& modal) {
            auto* dialog = qobject_cast<SavedQuoteDialog*>(&modal);
            if (dialog == nullptr) return false;
            head = dialog->findChild<QLabel*>(QStringLiteral("报价概要"))->text();
            report = dialog->findChild<QPlainTextEdit*>(QStringLiteral("报价内容"))->toPlainText();
            QTest::keyClick(&modal, Qt::Key_Escape);
            return true;
        }});
        QTableView& table = registerWindow->table();
        // With the table focused, Home and Return open the one row the filter left.
        table.setFocus();
        QTest::keyClick(&table, Qt::Key_Home);
        QTest::keyClick(&table, Qt::Key_Return);
        QVERIFY(opened.allTaken());
        QVERIFY2(head.contains(number), qPrintable(head));
        // The head names the built-in book's version: the quote opens with the book it was saved
        // with, whatever book the window holds now.
        QVERIFY2(head.contains(toQString(builtInPriceBook().version)), qPrintable(head));
        QVERIFY2(report.contains(QStringLiteral("单  价  为：0.96 元/个")), qPrintable(report));

        const PriceBookReading dearer = readPriceBook(dearerPriceBook("2014-V1版"));
        QVERIFY(dearer.book);
        // The register window reads the quote window's book through linkTo, so from here a requote
        // uses the dearer book.
        window->usePriceBook(*dearer.book);
        QStringList shown;
        QString revision;
        ModalSteps requoted({[&](QWidget& modal) {
            auto* dialog = qobject_cast<RequoteDialog*>(&modal);
            if (dialog == nullptr) return false;
            // Read before the revision is saved, in this order: old unit price, new unit price and
            // the change, then old total, new total and the change.
            for (const char* name :
                 {"原单价", "新单价", "单价变化", "原合计", "新合计", "合计变化"}) {
                shown << dialog->findChild<QLabel*>(QString::fromUtf8(name))->text();
            }
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("保存为修订")),
                              Qt::LeftButton);
            // Read after the click, once the dialog shows the revision's number.
            revision = dialog->findChild<QLabel*>(QStringLiteral("修订编号"))->text();
            QTest::keyClick(&modal, Qt::Key_Escape);
            return true;
        }});
        QTest::mouseClick(registerWindow->findChild<QPushButton*>(QStringLiteral("按现价重新报价")),
                          Qt::LeftButton);
        QVERIFY(requoted.allTaken());
        // Both totals are for 2000 bags: 0.96 × 2000 = 1920.00 and 1.06 × 2000 = 2120.00, so +0.10
        // a bag is +200.00 in all.
        QCOMPARE(shown, (QStringList{"0.96", "1.06", "+0.10", "1920.00", "2120.00", "+200.00"}));
        // The revision's number is the original's with -r2 after it.
        QVERIFY2(revision.endsWith(number + QStringLiteral("-r2")), qPrintable(revision));
        // The revision has the same customer.
        BAGQUOTE_TRY_COMPARE(registerWindow->model().rowCount(), 2);
        // The revision is newer, so it sorts above the original and shows the dearer price.
        QCOMPARE(cellText(*registerWindow, 0, RegisterTableModel::numberColumn),
                 number + QStringLiteral("-r2"));
        QCOMPARE(cellText(*registerWindow, 0, RegisterTableModel::unitPriceColumn),
                 QStringLiteral("1.06"));

        // The revision's letter, printed again from the quote opened, carries its number.
        const QString pdf = folder_->filePath(QStringLiteral("revision.pdf"));
        // Only the reopened revision's dialog has a price-breaks panel to print from. Print is
        // clicked on a zero timer because it opens the print dialog that the next step takes.
        ModalSteps printed({[&](QWidget& modal) {
                                auto* dialog = qobject_cast<SavedQuoteDialog*>(&modal);
                                if (dialog == nullptr || dialog->priceBreaks() == nullptr)
                                    return false;
                                QPushButton* print = &dialog->priceBreaks()->printButton();
                                QTimer::singleShot(0, print, [print] {
                                    QTest::mouseClick(print, Qt::LeftButton);
                                });
                                return true;
                            },
                            [&](QWidget& modal) {
                                auto* dialog = qobject_cast<QPrintDialog*>(&modal);
                                if (dialog == nullptr) return false;
                                // Prints into the PDF file rather than to a printer, so its text
                                // can be read back.
                                printIntoFile(*dialog, pdf);
                                return true;
                            },
                            [](QWidget& modal) {
                                if (qobject_cast<SavedQuoteDialog*>(&modal) == nullptr)
                                    return false;
                                // Once printing ends, the saved quote's dialog is the modal again,
                                // and Escape closes it.
                                QTest::keyClick(&modal, Qt::Key_Escape);
                                return true;
                            }});
        table.setFocus();
        // Ctrl+Home moves to the first row, which now holds the -r2 revision, and Return opens it.
        QTest::keyClick(&table, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(&table, Qt::Key_Return);
        QVERIFY(printed.allTaken());
        const QString text = pdfText(pdf);
        // Any spaces may follow the label, and the line must end right after -r2.
        QVERIFY2(text.contains(QRegularExpression(QStringLiteral("报价编号： *") + number +
                                                  QStringLiteral("-r2\\n"))),
                 qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("1.06")), qPrintable(text));
    }

    // Each filter on its own, through its field; and all cleared again.
    void filtersFindTheirQuotes_data() {
        // Each row types text into 查找 and from into 保存自, presses Down statusIndex times in 状态, and
        // lists the expected customers, newest first.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("statusIndex");  // 0: any
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("customers");
        const QString today = toQString(localDateOf(registerNow()));
        QTest::newRow("customer in any case") << "acme" << 0 << "" << QStringList{"ACME Bags"};
        QTest::newRow("note") << "red print" << 0 << "" << QStringList{"华联超市"};
        // Only Bolt & Co's quote, saved third, has a number containing -000003.
        QTest::newRow("number") << "-000003" << 0 << "" << QStringList{"Bolt & Co"};
        // Index 1 is draft and 3 is won; only 华联超市's quote is made won, by the test below.
        QTest::newRow("status won") << "" << 3 << "" << QStringList{"华联超市"};
        QTest::newRow("status draft") << "" << 1 << "" << QStringList{"Bolt & Co", "ACME Bags"};
        // All three quotes are saved today, so a from-date of today keeps them all, while one far
        // ahead keeps none.
        QTest::newRow("saved from today")
            << "" << 0 << today << QStringList{"Bolt & Co", "华联超市", "ACME Bags"};
        QTest::newRow("saved from a later day") << "" << 0 << "2999-01-01" << QStringList{};
        QTest::newRow("nothing") << "zzz" << 0 << "" << QStringList{};
    }
    void filtersFindTheirQuotes() {
        QFETCH(QString, text);
        QFETCH(int, statusIndex);
        QFETCH(QString, from);
        QFETCH(QStringList, customers);
        const std::vector<std::string> numbers = seed();
        // numbers[1] is 华联超市's quote, the second seed.
        QVERIFY(register_->changeStatus(numbers[1], QuoteStatus::won, "", registerNow()));
        RegisterWindow window(*register_, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));
        typeText(window.findChild<QLineEdit*>(QStringLiteral("查找")), text);
        typeText(window.findChild<QLineEdit*>(QStringLiteral("保存自")), from);
        auto* status = window.findChild<QComboBox*>(QStringLiteral("状态"));
        status->setFocus();
        // Starting from index 0, each Down moves the combo one entry, ending at statusIndex.
        for (int step = 0; step < statusIndex; ++step) QTest::keyClick(status, Qt::Key_Down);
        window.applyFilter();  // rather than wait for the typing's pause
        QStringList found;
        for (int row = 0; row < window.model().rowCount(); ++row) {
            found << cellText(window, row, RegisterTableModel::customerColumn);
        }
        QCOMPARE(found, customers);
    }

    // A click on a heading sorts by its column, a second click the other way; the status of a
    // won quote shows as 成交.
    void headingsSortTheTable() {
        const std::vector<std::string> numbers = seed();
        RegisterWindow window(*register_, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));
        QHeaderView* header = window.table().horizontalHeader();
        const auto column = [&](int which) {
            QStringList texts;
            for (int row = 0; row < window.model().rowCount(); ++row) {
                texts << cellText(window, row, which);
            }
            return texts;
        };
        QCOMPARE(column(RegisterTableModel::quantityColumn),
                 (QStringList{"12000", "3000", "5000"}));  // newest first
        const int quantity = RegisterTableModel::quantityColumn;
        // A point 4 pixels into the quantity heading, inside its section whatever the section's
        // width.
        const QPoint heading(header->sectionViewportPosition(quantity) + 4, 4);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
        const QStringList once = column(quantity);
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, heading);
        const QStringList twice = column(quantity);
        QCOMPARE(once.size(), 3);
        // The second click must change the order, and below it must be exactly the reverse.
        QVERIFY(once != twice);
        QStringList reversed(twice.rbegin(), twice.rend());
        QCOMPARE(once, reversed);
        // Either direction is accepted for the first click, but both lists are in numeric order.
        // Sorted as text ascending, 12000 would come before 3000, giving 12000, 3000, 5000, which
        // matches neither list.
        QVERIFY((once == QStringList{"3000", "5000", "12000"}) ||
                (once == QStringList{"12000", "5000", "3000"}));
    }

    // The table reads a page at first and the next as the view reaches its end.
    void rowsAreFetchedAsTheyComeIntoView() {
        // Thirty more than one page, so a second fetch is needed before every row shows.
        const std::size_t total = RegisterTableModel::kPageSize + 30;
        MemoryForm form;
        const PriceBook book = builtInPriceBook();
        const auto stored = std::make_shared<StoredPriceBook>(storedPriceBook(book));
        // The same quote is saved total times; only the count matters here.
        const QuoteToSave quote = quoteToSave(form, book, stored, {"ACME", "", ""});
        for (std::size_t index = 0; index < total; ++index) {
            QVERIFY(register_->save(quote, registerNow()));
        }
        RegisterWindow window(*register_, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));
        // Only the first page is loaded once the window shows.
        QCOMPARE(window.model().rowCount(), static_cast<int>(RegisterTableModel::kPageSize));
        window.table().setFocus();
        // Ctrl+End moves to the last loaded row, the end of the view, so the next page is read;
        // the count is retried until every row is in.
        QTest::keyClick(&window.table(), Qt::Key_End, Qt::ControlModifier);
        BAGQUOTE_TRY_COMPARE(window.model().rowCount(), static_cast<int>(total));
    }

    // "更改状态…" by mouse; 成交 by keys with a reason typed; the table shows it and the register
    // keeps the reason in the quote's history.
    void aStatusChangesWithItsReason() {
        const std::vector<std::string> numbers = seed();
        RegisterWindow window(*register_, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));
        // Row 0 is the newest quote, Bolt & Co's, which is numbers[2].
        window.table().selectRow(0);
        ModalSteps steps({[](QWidget& modal) {
            if (!isActive<StatusDialog>(modal)) return false;
            auto* status = modal.findChild<QComboBox*>(QStringLiteral("状态"));
            status->setFocus();
            QTest::keyClick(status, Qt::Key_Down);
            QTest::keyClick(status, Qt::Key_Down);  // 草稿 → 已发送 → 成交
            // Tab moves focus to the reason field, which gets the typed text and the Return.
            QTest::keyClick(status, Qt::Key_Tab);
            typeText(modal.focusWidget(), QStringLiteral("订了 12000 个"));
            QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
            return true;
        }});
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("更改状态…")),
                          Qt::LeftButton);
        QVERIFY(steps.allTaken());
        QCOMPARE(cellText(window, 0, RegisterTableModel::statusColumn), QStringLiteral("成交"));
        const Outcome<SavedQuote> saved = register_->find(numbers[2]);
        QVERIFY(saved);
        // Two entries: the one the save made and the change to won with its reason.
        QCOMPARE(saved->history.size(), std::size_t{2});
        QCOMPARE(saved->history.back().status, QuoteStatus::won);
        QCOMPARE(saved->history.back().reason, std::string("订了 12000 个"));
    }

    // Ctrl+R in the quote window, from any field, asks for the register's window and changes
    // nothing of the form.
    void ctrlRAsksForTheRegisterWindow() {
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        // Counts the window's requests for the register window.
        QSignalSpy asked(&ui.window, &QuoteWindow::registerRequested);
        QLineEdit* quantity = ui.field("数量");
        quantity->setFocus();
        const QString before = quantity->text();
        QTest::keyClick(quantity, Qt::Key_R, Qt::ControlModifier);
        QCOMPARE(asked.count(), 1);
        // The shortcut goes to the window, not into the field, so the field's text is unchanged.
        QCOMPARE(quantity->text(), before);
        QTest::keyClick(quantity, Qt::Key_R);  // R alone is no digit: the field refuses it
        QCOMPARE(asked.count(), 1);
    }

    // "载入表单" fills the quote window's form with the selected quote's.
    void loadFormFillsTheMainForm() {
        seed();
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        // Linked to the quote window, so 载入表单 loads into it.
        RegisterWindow window(*register_, linkTo(ui.window));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));
        window.table().selectRow(2);  // the oldest: ACME's 5000
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("载入表单")),
                          Qt::LeftButton);
        // The quantity field now holds ACME's 5000.
        QCOMPARE(ui.fieldText("数量"), QStringLiteral("5000"));
    }

    // Two of three selected (Ctrl and a click) and exported through the file dialog: a byte-order
    // mark, the heading and their two lines, in the table's order.
    void theSelectionIsExportedAsCsv() {
        seed();
        RegisterWindow window(*register_, {});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window, kStateWaitMs));
        QTableView& table = window.table();
        // Centre of a row's first cell in viewport coordinates, where the clicks land.
        const auto rowPoint = [&](int row) {
            return table.visualRect(window.model().index(row, 0)).center();
        };
        // A plain click selects ACME's row 2, then the Ctrl click adds Bolt & Co's row 0 without
        // clearing it.
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, rowPoint(2));
        QTest::mouseClick(table.viewport(), Qt::LeftButton, Qt::ControlModifier, rowPoint(0));
        const QString path = folder_->filePath(QStringLiteral("quotes.csv"));
        ModalSteps steps({[&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (dialog == nullptr || !modal.isActiveWindow()) return false;
            // The name field is found by its object name in Qt's own file dialog. Without it, the
            // dialog is rejected so the step still ends.
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (name == nullptr) {
                dialog->reject();
                return true;
            }
            name->setFocus();
            // Ctrl+A selects whatever name the dialog proposed, so the typed path replaces it.
            QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(name, path);
            auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            // The first button of the dialog's button box accepts the typed path.
            QTest::mouseClick(buttons->buttons().first(), Qt::LeftButton);
            return true;
        }});
        QTest::mouseClick(window.findChild<QPushButton*>(QStringLiteral("导出 CSV…")),
                          Qt::LeftButton);
        QVERIFY(steps.allTaken());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray csv = file.readAll();
        // The file starts with the UTF-8 byte-order mark, followed by the heading, whose first
        // column is number.
        QVERIFY(csv.startsWith("\xEF\xBB\xBFnumber,"));
        const QList<QByteArray> lines = csv.split('\n');
        QCOMPARE(lines.size(), 4);  // heading, two quotes, and the end of the last line
        // Rows come in the table's order, Bolt & Co above ACME, not in the order they were
        // clicked.
        QVERIFY2(lines[1].contains("Bolt & Co"), lines[1].constData());
        QVERIFY2(lines[2].contains("ACME Bags"), lines[2].constData());
    }

private:
    // Saves the seeds, the oldest first; their numbers.
    std::vector<std::string> seed() {
        // A save that fails adds no number, so the result can be shorter than kSeeds.
        std::vector<std::string> numbers;
        const PriceBook book = builtInPriceBook();
        const auto stored = std::make_shared<StoredPriceBook>(storedPriceBook(book));
        for (const Seed& seed : kSeeds) {
            MemoryForm form;
            form.setText(TextField::quantity, seed.quantity);
            // Each seed sets only the quantity, leaving the rest at the form's start values. The
            // note goes in the third slot, where the note filter finds it.
            const Outcome<std::string> number = register_->save(
                quoteToSave(form, book, stored, {seed.customer, "", seed.note}), registerNow());
            if (number) numbers.push_back(*number);
        }
        return numbers;
    }

    static QuoteWindowLink linkTo(QuoteWindow& window) {
        // Captures the window by reference, so the link must not outlive it. The first lambda
        // hands out the window's current price book, and the second loads a form into it.
        return {[&window]() -> const PriceBook& { return window.priceBook(); },
                [&window](const QuoteForm& form) { window.loadForm(form); }};
    }

    // Made anew before each case and released in cleanup.
    std::unique_ptr<QTemporaryDir> folder_;
    std::unique_ptr<QuoteRegister> register_;
};

QTEST_MAIN(RegisterWindowTest)
#include "register_window_test.moc"
