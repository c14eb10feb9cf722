// Saving a quote from the report box into a register of the test's own: "保存报价…" with whom it
// is for, printing a letter (which saves it too, once, and prints the register's number), and
// registers that cannot take the quote, which stays on screen unsaved.

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <sqlite3.h>

#include "desktop/qt_text.h"
#include "engine/prices/built_in_price_book.h"
#include "printed_letter.h"
#include "register/quote_register.h"
#include "register/register_clock.h"
#include "tests/support/state_wait.h"
#include "window/register/quote_details_dialog.h"
#include "window/report_box/letter_choice_dialog.h"
#include "window/report_box/price_breaks_panel.h"
#include "window/report_box/report_box.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// The quotes a register holds, newest first.
std::vector<QuoteRecord> listed(QuoteRegister& quoteRegister) {
    QuoteFilter filter;
    filter.today = localDateOf(registerNow());
    Outcome<std::vector<QuoteRecord>> page = quoteRegister.list(filter, ListPage{});
    return page ? *page : std::vector<QuoteRecord>{};
}

// Types a text as a keyboard with an input method would: a key a character, any character.
void typeText(QWidget* widget, const QString& text) {
    for (const QChar character : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(character),
                            Qt::NoModifier);
    }
}

// The step that fills "保存报价" by keys: the customer, Tab, the contact, Tab, the note, Enter.
ModalSteps::Step fillDetails(const QString& customer, const QString& contact, const QString& note) {
    return [=](QWidget& modal) {
        // Taken once it has its focus, in the customer's field.
        if (qobject_cast<QuoteDetailsDialog*>(&modal) == nullptr || !modal.isActiveWindow())
            return false;
        QWidget* field = modal.focusWidget();
        typeText(field, customer);
        QTest::keyClick(field, Qt::Key_Tab);
        typeText(modal.focusWidget(), contact);
        QTest::keyClick(modal.focusWidget(), Qt::Key_Tab);
        typeText(modal.focusWidget(), note);
        QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
        return true;
    };
}

// Takes a message box, keeping its text, and closes it by Enter.
ModalSteps::Step readMessage(QString& text) {
    return [&text](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        if (box == nullptr || qobject_cast<ReportBox*>(&modal) != nullptr) return false;
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    };
}

}  // namespace

class QuoteSavingTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    void init() {
        ModalGuardedTest::init();
        folder_ = std::make_unique<QTemporaryDir>();
        path_ = folder_->filePath(QStringLiteral("register.sqlite3"));
        register_ = std::make_unique<QuoteRegister>(registerLocationOf(toUtf8(path_)));
    }
    void cleanup() {
        register_.reset();
        folder_.reset();
        ModalGuardedTest::cleanup();
    }

    // "保存报价…" by mouse, the details by keys: the quote is in the register with them, its
    // figures and its number, which the button now shows; it cannot be saved twice.
    void saveButtonKeepsTheQuoteWithWhomItIsFor() {
        const std::unique_ptr<ReportBox> box = shownBox();
        QPushButton* save = box->priceBreaks()->saveButton();
        QVERIFY(save != nullptr);
        const QString customer = QStringLiteral("华联超市 'x'); --");
        const QString note = QStringLiteral("\u200f面粉袋 5000");
        ModalSteps steps({fillDetails(customer, QStringLiteral("王经理"), note)});
        QTest::mouseClick(save, Qt::LeftButton);
        QVERIFY(steps.allTaken());

        const std::vector<QuoteRecord> quotes = listed(*register_);
        QCOMPARE(quotes.size(), std::size_t{1});
        const QuoteRecord& quote = quotes.front();
        QCOMPARE(box->savedNumber(), std::optional(quote.number));
        QCOMPARE(quote.details.customer, toUtf8(customer));
        QCOMPARE(quote.details.contact, std::string("王经理"));
        QCOMPARE(quote.details.note, toUtf8(note));
        QCOMPARE(quote.unitPrice, std::string("0.96"));
        QCOMPARE(quote.orderTotal, std::string("1920.00"));
        QCOMPARE(quote.letter, std::nullopt);
        QVERIFY(save->text().contains(toQString(quote.number)));
        QVERIFY(!save->isEnabled());
        box->close();
    }

    // A control character pasted into a field is named in the dialog, which stays open; Escape
    // then leaves the register as it was and the button as it was.
    void aTextTheRegisterRefusesIsSaidInTheDialog() {
        const std::unique_ptr<ReportBox> box = shownBox();
        QString problem;
        bool stayedOpen = false;
        ModalSteps steps({[&](QWidget& modal) {
            if (qobject_cast<QuoteDetailsDialog*>(&modal) == nullptr || !modal.isActiveWindow())
                return false;
            QGuiApplication::clipboard()->setText(QStringLiteral("ACME\u0007"));
            QTest::keyClick(modal.focusWidget(), Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
            stayedOpen = modal.isVisible();
            problem = modal.findChild<QLabel*>(QStringLiteral("保存问题"))->text();
            QTest::keyClick(&modal, Qt::Key_Escape);
            return true;
        }});
        QTest::mouseClick(box->priceBreaks()->saveButton(), Qt::LeftButton);
        QVERIFY(steps.allTaken());
        QVERIFY(stayedOpen);
        QVERIFY2(problem.contains(QStringLiteral("control character")), qPrintable(problem));
        QCOMPARE(box->savedNumber(), std::nullopt);
        QVERIFY(box->priceBreaks()->saveButton()->isEnabled());
        QVERIFY(!QFile::exists(path_));
        box->close();
    }

    // Registers that cannot take the quote: the box says so, naming the register and the cause,
    // and keeps the quote on screen, unsaved; a file that is no register is left as it was.
    void aRegisterThatCannotTakeTheQuoteIsSaid_data() {
        QTest::addColumn<QByteArray>("content");  // of the register's file; empty: a folder
        QTest::addColumn<QString>("cause");
        QTest::newRow("no register")
            << QByteArray("a letter to a customer\n") << "not a SQLite database";
        QTest::newRow("a folder") << QByteArray() << "a directory";
    }
    void aRegisterThatCannotTakeTheQuoteIsSaid() {
        QFETCH(QByteArray, content);
        QFETCH(QString, cause);
        if (content.isEmpty()) {
            QVERIFY(QDir().mkpath(path_));
        } else {
            QFile file(path_);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(content) == content.size());
        }
        const std::unique_ptr<ReportBox> box = shownBox();
        QString message;
        ModalSteps steps({fillDetails(QStringLiteral("ACME"), {}, {}), readMessage(message)});
        QTest::mouseClick(box->priceBreaks()->saveButton(), Qt::LeftButton);
        QVERIFY(steps.allTaken());
        QVERIFY2(message.startsWith(QStringLiteral("报价未保存：")), qPrintable(message));
        QVERIFY2(message.contains(path_), qPrintable(message));
        QVERIFY2(message.contains(cause), qPrintable(message));
        QCOMPARE(box->savedNumber(), std::nullopt);
        QVERIFY(box->isVisible());
        QVERIFY(box->priceBreaks()->saveButton()->isEnabled());
        if (!content.isEmpty()) {
            QFile file(path_);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QCOMPARE(file.readAll(), content);
        }
        box->close();
    }

    // A register another program holds longer than the wait: the box names the register and
    // the lock and keeps the quote unsaved; once the lock is gone, the same button saves it.
    void aLockedRegisterIsSaidAndTheSaveCanBeTriedAgain() {
        QVERIFY(
            register_->save(quoteToSave(MemoryForm(), book_,
                                        std::make_shared<StoredPriceBook>(storedPriceBook(book_)),
                                        {"first", "", ""}),
                            registerNow()));
        sqlite3* other = nullptr;
        QCOMPARE(sqlite3_open(toUtf8(path_).c_str(), &other), SQLITE_OK);
        QCOMPARE(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        register_ = std::make_unique<QuoteRegister>(registerLocationOf(toUtf8(path_)),
                                                    std::chrono::milliseconds(200));
        const std::unique_ptr<ReportBox> box = shownBox();
        QString message;
        ModalSteps locked({fillDetails(QStringLiteral("ACME"), {}, {}), readMessage(message)});
        QTest::mouseClick(box->priceBreaks()->saveButton(), Qt::LeftButton);
        QVERIFY(locked.allTaken());
        QVERIFY2(message.contains(path_) && message.contains(QStringLiteral("locked")),
                 qPrintable(message));
        QCOMPARE(box->savedNumber(), std::nullopt);

        QCOMPARE(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(other);
        ModalSteps again({fillDetails(QStringLiteral("ACME"), {}, {})});
        QTest::mouseClick(box->priceBreaks()->saveButton(), Qt::LeftButton);
        QVERIFY(again.allTaken());
        QVERIFY(box->savedNumber().has_value());
        QCOMPARE(listed(*register_).size(), std::size_t{2});
        box->close();
    }

    // Printing saves the quote with its letter and prints the register's number as the letter's
    // reference; printing again prints the same number and saves nothing more.
    void printingSavesOnceAndTheLetterCarriesTheNumber() {
        const std::unique_ptr<ReportBox> box = shownBox();
        const QString first = folder_->filePath(QStringLiteral("first.pdf"));
        const QString second = folder_->filePath(QStringLiteral("second.pdf"));
        for (const QString& path : {first, second}) {
            ModalSteps steps({[](QWidget& modal) {
                                  if (qobject_cast<LetterChoiceDialog*>(&modal) == nullptr ||
                                      !modal.isActiveWindow())
                                      return false;
                                  QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
                                  return true;
                              },
                              [&](QWidget& modal) {
                                  auto* dialog = qobject_cast<QPrintDialog*>(&modal);
                                  if (dialog == nullptr) return false;
                                  printIntoFile(*dialog, path);
                                  return true;
                              }});
            QTest::mouseClick(&box->priceBreaks()->printButton(), Qt::LeftButton);
            QVERIFY(steps.allTaken());
        }
        const std::vector<QuoteRecord> quotes = listed(*register_);
        QCOMPARE(quotes.size(), std::size_t{1});
        const QuoteRecord& quote = quotes.front();
        QCOMPARE(box->savedNumber(), std::optional(quote.number));
        QVERIFY(quote.letter.has_value());
        QCOMPARE(quote.letter->language, LetterLanguage::chinese);
        QCOMPARE(quote.letter->date, localDateOf(registerNow()));
        for (const QString& path : {first, second}) {
            const QString text = pdfText(path);
            const QRegularExpression reference(QStringLiteral("报价编号： *") +
                                               QRegularExpression::escape(toQString(quote.number)) +
                                               QStringLiteral("\n"));
            QVERIFY2(text.contains(reference), qPrintable(text));
        }
        QVERIFY(!box->priceBreaks()->saveButton()->isEnabled());
        box->close();
    }

    // A print dialog cancelled prints nothing and saves nothing.
    void aCancelledPrintSavesNothing() {
        const std::unique_ptr<ReportBox> box = shownBox();
        ModalSteps steps({[](QWidget& modal) {
                              if (qobject_cast<LetterChoiceDialog*>(&modal) == nullptr ||
                                  !modal.isActiveWindow())
                                  return false;
                              QTest::keyClick(modal.focusWidget(), Qt::Key_Return);
                              return true;
                          },
                          [](QWidget& modal) {
                              auto* dialog = qobject_cast<QPrintDialog*>(&modal);
                              if (dialog == nullptr) return false;
                              dialog->reject();
                              return true;
                          }});
        QTest::mouseClick(&box->priceBreaks()->printButton(), Qt::LeftButton);
        QVERIFY(steps.allTaken());
        QCOMPARE(box->savedNumber(), std::nullopt);
        QVERIFY(!QFile::exists(path_));
        box->close();
    }

    // Without a register the box offers no saving.
    void noRegisterNoSaveButton() {
        MemoryForm form;
        const std::unique_ptr<ReportBox> box = makeReportBox(runQuoteKeepingEntry(form, book_));
        QCOMPARE(box->priceBreaks()->saveButton(), nullptr);
    }

private:
    // The report box of the start quote, saving into the test's register, shown.
    std::unique_ptr<ReportBox> shownBox() {
        MemoryForm form;
        auto box = makeReportBox(runQuoteKeepingEntry(form, book_), register_.get());
        box->show();
        if (!QTest::qWaitForWindowExposed(box.get(), kStateWaitMs)) return nullptr;
        return box;
    }

    const PriceBook book_ = builtInPriceBook();
    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    std::unique_ptr<QuoteRegister> register_;
};

QTEST_MAIN(QuoteSavingTest)
#include "quote_saving_test.moc"
