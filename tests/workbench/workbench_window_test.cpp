// The price workbench as the factory's office uses it: a book opened, a value typed and its
// fault named beside it, mended, the sample orders' new prices as the command line gives them
// for the edited book, and the book saved; a book with a fault never saved.

#include <QApplication>
#include <QDate>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QTableWidget>
#include <QTest>

#include <memory>
#include <string>

#include "desktop/qt_text.h"
#include "engine/form/setting_table.h"
#include "engine/prices/built_in_price_book.h"
#include "engine/prices/price_book_reader.h"
#include "engine/prices/price_book_writer.h"
#include "tests/support/modal_guard.h"
#include "tests/support/state_wait.h"
#include "workbench/workbench_window.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// The password of the signature tests' locked.key.
const QString kLockedKeyPassword = QStringLiteral("correct horse battery staple");

// The built-in book's text with one piece replaced, which is there once.
std::string builtInTextWith(const std::string& piece, const std::string& replacement) {
    std::string text(builtInPriceBookText());
    // Only the first occurrence of the piece is replaced, so a piece that appears more than once
    // changes just at its first place.
    text.replace(text.find(piece), piece.size(), replacement);
    return text;
}

bool writeFile(const QString& path, const std::string& text) {
    QFile file(path);
    // True only when the file opened and every byte was written; a short write counts as failure.
    return file.open(QIODevice::WriteOnly) &&
           file.write(text.data(), static_cast<qint64>(text.size())) ==
               static_cast<qint64>(text.size());
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    // A file that cannot be opened gives an empty array.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The unit price text bagquote-cli gives for an order, with the book in `prices` or the
// built-in one.
QString cliUnitPrice(const SampleOrder& order, const QString& prices) {
    // The arguments follow the order: --json, the book when one is given, one --option per text
    // field in kAllTextFields order with its text, then style and fabric, and --invoice only when
    // that choice is checked.
    QStringList arguments{QStringLiteral("--json")};
    if (!prices.isEmpty()) arguments << QStringLiteral("--prices") << prices;
    for (const TextField field : kAllTextFields) {
        arguments << QStringLiteral("--") + toQString(fieldRow(field).option)
                  << toQString(order.form.text(field));
    }
    arguments << QStringLiteral("--style") << toQString(order.form.styleText());
    arguments << QStringLiteral("--fabric") << toQString(fabricOf(order.form).name);
    if (order.form.isChecked(Choice::invoice)) arguments << QStringLiteral("--invoice");
    QProcess cli;
    cli.start(QStringLiteral(BAGQUOTE_CLI), arguments);
    // A run that outlasts kStateWaitMs or exits nonzero gives a marker text, so a comparison
    // against it fails showing that text rather than an empty price.
    if (!cli.waitForFinished(kStateWaitMs) || cli.exitCode() != 0)
        return QStringLiteral("(cli failed)");
    // Only unitPriceText is taken from the JSON object; a missing key gives an empty string.
    return QJsonDocument::fromJson(cli.readAllStandardOutput())
        .object()
        .value(QStringLiteral("unitPriceText"))
        .toString();
}

}  // namespace

// Each test gets a fresh user data folder and a shown, active workbench window; the private
// helpers drive it by object names, and each ModalSteps lists the handlers for the dialogs a click
// opens, each handler returning false for a window it does not handle.
class WorkbenchWindowTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    void init() {
        ModalGuardedTest::init();
        data_ = std::make_unique<UserDataFolder>();
        QVERIFY(data_->isValid());
        // Where the user's book is kept, and where the file dialogs start.
        folder_ = data_->filePath(QStringLiteral("bagquote"));
        QVERIFY(QDir().mkpath(folder_));
        window_ = std::make_unique<WorkbenchWindow>();
        window_->show();
        // Typing and shortcuts go to the active window, so each test starts only once this one is
        // active.
        QVERIFY(QTest::qWaitForWindowActive(window_.get(), kStateWaitMs));
    }

    void cleanup() {
        // The window goes first, while the folder it points into still exists; the data folder is
        // removed before the modal guard's own cleanup.
        window_.reset();
        data_.reset();
        ModalGuardedTest::cleanup();
    }

    void aTierRateIsEditedCheckedMendedComparedAndSaved() {
        click(QStringLiteral("Built-in book"));
        // Taking the built-in book stamps today's date rather than keeping the book's own date.
        QCOMPARE(field("date")->text(), QDate::currentDate().toString(Qt::ISODate));

        // A sign typed first is named at once; so is the negative rate it becomes.
        retype(QStringLiteral("printTiers[2].rate"), QStringLiteral("-0.195"));
        // Faults show per row in the label named <row>/fault, the field itself carries the faulty
        // property, and Save stays off while any fault remains.
        QCOMPARE(faultOf(QStringLiteral("printTiers[2]")),
                 QStringLiteral("rate: must not be negative"));
        QVERIFY(field("printTiers[2].rate")->property("faulty").toBool());
        QVERIFY(!button(QStringLiteral("Save"))->isEnabled());
        // The comparison status updates later than the fault labels, so it is waited for rather
        // than read at once.
        BAGQUOTE_TRY_VERIFY(
            status().startsWith(QStringLiteral("Not compared: the edited book has 1 fault")));

        // A tier that starts past the end of the one before leaves a gap, named on its row.
        retype(QStringLiteral("printTiers[3].from"), QStringLiteral("4500"));
        QCOMPARE(faultOf(QStringLiteral("printTiers[3]")),
                 QStringLiteral("from: must equal printTiers[2].below: the tiers leave a gap"));
        // Typing 4000 makes the tier start where printTiers[2] ends, and the row's fault clears.
        retype(QStringLiteral("printTiers[3].from"), QStringLiteral("4000"));
        QCOMPARE(faultOf(QStringLiteral("printTiers[3]")), QString());

        // With the rate positive again no fault is left anywhere, so Save becomes available.
        retype(QStringLiteral("printTiers[2].rate"), QStringLiteral("0.195"));
        QCOMPARE(faultOf(QStringLiteral("printTiers[2]")), QString());
        QVERIFY(!field("printTiers[2].rate")->property("faulty").toBool());
        QVERIFY(button(QStringLiteral("Save"))->isEnabled());

        // Every changed sample's prices are those the command line gives for the two books.
        const QString edited = data_->filePath(QStringLiteral("edited.json"));
        // A copy of the built-in text with the rate 0.095 raised to the 0.195 typed above is
        // written out, so the command line can price the samples with the same edit.
        QVERIFY(writeFile(edited, builtInTextWith("\"rate\": 0.095", "\"rate\": 0.195")));
        auto* largest = window_->findChild<QTableWidget*>(QStringLiteral("largestChanges"));
        // Five styles, three sizes, with and without invoice.
        BAGQUOTE_TRY_COMPARE(largest->rowCount(), 30);
        // Column 0's UserRole holds the sample's index in sampleOrders; column 0 shows the
        // built-in book's unit price and column 1 the edited book's, each checked against its own
        // command-line run.
        for (int row = 0; row < largest->rowCount(); ++row) {
            const auto index = largest->item(row, 0)->data(Qt::UserRole).toULongLong();
            const SampleOrder& order = window_->sampleOrders().at(index);
            QCOMPARE(largest->item(row, 1)->text(), cliUnitPrice(order, edited));
            QCOMPARE(largest->item(row, 0)->text(), cliUnitPrice(order, {}));
        }

        // The save dialog starts in folder_, so typing only the file name puts the book there.
        const QString saved = folder_ + QStringLiteral("/saved.json");
        ModalSteps steps(
            {[&](QWidget& modal) { return typeFileName(modal, QStringLiteral("saved.json")); }});
        click(QStringLiteral("Save"));
        BAGQUOTE_TRY_VERIFY(steps.allTaken());
        BAGQUOTE_TRY_VERIFY(QFile::exists(saved));
        // The saved file must read back as the edited book with today's date, and its bytes must
        // equal what priceBookJson writes for that book.
        const PriceBookReading reading = readPriceBookFile(toUtf8(saved));
        QVERIFY2(reading.book, reading.error.c_str());
        PriceBook expected =
            *readPriceBook(builtInTextWith("\"rate\": 0.095", "\"rate\": 0.195")).book;
        expected.date = toUtf8(QDate::currentDate().toString(Qt::ISODate));
        QVERIFY(*reading.book == expected);
        QCOMPARE(readFile(saved), QByteArray::fromStdString(priceBookJson(expected)));

        // Published with the key that has a password, into a folder and the web edition's site.
        const QString folder = data_->filePath(QStringLiteral("for the site"));
        const QString site = data_->filePath(QStringLiteral("site"));
        QVERIFY(QDir().mkpath(site));
        // An index.html is what the publish dialog looks for in a site folder; the next test gives
        // it a folder without one.
        QVERIFY(writeFile(QDir(site).filePath(QStringLiteral("index.html")), "<!doctype html>"));
        QString told;
        // Three dialogs in turn: the publish form, the key's password, then the message telling
        // where the files went, whose text is kept in told.
        ModalSteps publishing({
            [&](QWidget& modal) {
                // False for any window but the publish form.
                if (modal.windowTitle() != QStringLiteral("Publish the price book")) return false;
                retypeIn(modal, QStringLiteral("secretKey"), keyFile("locked.key"));
                retypeIn(modal, QStringLiteral("publishFolder"), folder);
                retypeIn(modal, QStringLiteral("webSite"), site);
                QTest::mouseClick(modal.findChild<QPushButton*>(QStringLiteral("publish")),
                                  Qt::LeftButton);
                return true;
            },
            [&](QWidget& modal) { return typePassword(modal, kLockedKeyPassword); },
            [&](QWidget& modal) { return readAndClose(modal, QStringLiteral("Published"), told); },
        });
        click(QStringLiteral("Publish…"));
        BAGQUOTE_TRY_VERIFY(publishing.allTaken());
        // Both places must hold the same book bytes and a .minisig signature named in the message;
        // each is then checked by the command line program's --check-prices and by minisign itself
        // against locked.pub.
        for (const QString& where : {folder, site}) {
            const QString book = QDir(where).filePath(QStringLiteral("prices.json"));
            QVERIFY2(told.contains(book + QStringLiteral(".minisig")), qPrintable(told));
            QCOMPARE(readFile(book), QByteArray::fromStdString(priceBookJson(expected)));
            const QStringList check{
                QStringLiteral("--check-prices"), book,
                QStringLiteral("--signature"),    book + QStringLiteral(".minisig"),
                QStringLiteral("--public-key"),   keyFile("locked.pub")};
            QCOMPARE(exitCodeOf(QStringLiteral(BAGQUOTE_CLI), check), 0);
            QCOMPARE(
                exitCodeOf(QStringLiteral(MINISIGN), {QStringLiteral("-Vm"), book,
                                                      QStringLiteral("-p"), keyFile("locked.pub")}),
                0);
        }
    }

    void aSiteWithoutTheWebEditionIsRefusedAndNothingPublished() {
        const QString folder = data_->filePath(QStringLiteral("for the site"));
        QString fault;
        ModalSteps publishing({[&](QWidget& modal) {
            if (modal.windowTitle() != QStringLiteral("Publish the price book")) return false;
            retypeIn(modal, QStringLiteral("secretKey"), keyFile("factory.key"));
            retypeIn(modal, QStringLiteral("publishFolder"), folder);
            // data_->path() holds no index.html, so it is refused as a site.
            retypeIn(modal, QStringLiteral("webSite"), data_->path());
            QTest::mouseClick(modal.findChild<QPushButton*>(QStringLiteral("publish")),
                              Qt::LeftButton);
            // The refusal is read while the dialog is still open, then Escape closes it without
            // publishing.
            fault = modal.findChild<QLabel*>(QStringLiteral("publishFault"))->text();
            QTest::keyClick(&modal, Qt::Key_Escape);
            return true;
        }});
        click(QStringLiteral("Publish…"));
        BAGQUOTE_TRY_VERIFY(publishing.allTaken());
        QVERIFY2(fault.endsWith(QStringLiteral("is not the web edition's site: it holds no "
                                               "index.html")),
                 qPrintable(fault));
        // The publish folder was never created, so nothing was written.
        QVERIFY(!QDir(folder).exists());
    }

    void aBookWithAFaultIsNeverSaved() {
        const QString path = folder_ + QStringLiteral("/book.json");
        // The book file is the built-in text byte for byte, so any write to it would show in the
        // final comparison.
        QVERIFY(writeFile(path, std::string(builtInPriceBookText())));
        ModalSteps open(
            {[&](QWidget& modal) { return typeFileName(modal, QStringLiteral("book.json")); }});
        click(QStringLiteral("Open…"));
        BAGQUOTE_TRY_VERIFY(open.allTaken());
        // The title names the opened file once the book has loaded.
        BAGQUOTE_TRY_VERIFY(window_->windowTitle().contains(QStringLiteral("book.json")));

        // A roll length of 0 is refused, and both Save and Publish… turn off.
        retype(QStringLiteral("rolls.lengthInCm"), QStringLiteral("0"));
        QCOMPARE(faultText(QStringLiteral("rolls.lengthInCm")), QStringLiteral("must be above 0"));
        QVERIFY(!button(QStringLiteral("Save"))->isEnabled());
        QVERIFY(!button(QStringLiteral("Publish…"))->isEnabled());
        bool told = false;
        // told records whether the box that came was titled Not saved; Return closes it either
        // way.
        ModalSteps refusal({[&](QWidget& modal) {
            told = modal.windowTitle() == QStringLiteral("Not saved");
            QTest::keyClick(&modal, Qt::Key_Return);
            return true;
        }});
        // Active again once the file dialog has gone, as a desktop makes it: the shortcut is
        // the window's.
        window_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window_.get(), kStateWaitMs));
        // Ctrl+S goes to a field inside the form, so the shortcut must reach the window from
        // there.
        QTest::keyClick(field("rolls.lengthInCm"), Qt::Key_S, Qt::ControlModifier);
        BAGQUOTE_TRY_VERIFY(refusal.allTaken());
        QVERIFY(told);
        // The file on disk is still the built-in text, so the refused save wrote nothing.
        QCOMPARE(readFile(path), QByteArray(builtInPriceBookText().data(),
                                            static_cast<qsizetype>(builtInPriceBookText().size())));
    }

    void tiersAreAddedAndRemovedWithTheirFaultsOnTheRows() {
        // Adding a tier puts a new row at index 10, starting at 15000.
        click(QStringLiteral("printTiers/add"));
        BAGQUOTE_TRY_VERIFY(window_->findChild<QLineEdit*>(QStringLiteral("printTiers[10].from")));
        QCOMPARE(field("printTiers[10].from")->text(), QStringLiteral("15000"));
        // Removing row 3 shifts the later rows up: the next row's rate 0.085 now sits at
        // printTiers[3], and its start no longer meets printTiers[2]'s end.
        click(QStringLiteral("printTiers[3]/remove"));
        BAGQUOTE_TRY_COMPARE(field("printTiers[3].rate")->text(), QStringLiteral("0.085"));
        QCOMPARE(faultOf(QStringLiteral("printTiers[3]")),
                 QStringLiteral("from: must equal printTiers[2].below: the tiers leave a gap"));
        // After the removal the rows end at index 9, so printTiers[10] no longer exists.
        QVERIFY(!window_->findChild<QLineEdit*>(QStringLiteral("printTiers[10].from")));
    }

    void closingWithChangesNotSavedAsksFirst() {
        retype(QStringLiteral("invoiceRate"), QStringLiteral("0.08"));
        // The edit stays unsaved for both answers, so each close asks: No keeps the window open
        // and Yes discards the change and closes it.
        for (const auto& [answer, closed] :
             {std::pair{QMessageBox::No, false}, std::pair{QMessageBox::Yes, true}}) {
            QString asked;
            ModalSteps steps({[&](QWidget& modal) {
                auto* box = qobject_cast<QMessageBox*>(&modal);
                if (box == nullptr) return false;
                asked = box->windowTitle();
                QTest::mouseClick(box->button(answer), Qt::LeftButton);
                return true;
            }});
            // What the window's close box does.
            window_->close();
            BAGQUOTE_TRY_VERIFY(steps.allTaken());
            QCOMPARE(asked, QStringLiteral("Discard the changes?"));
            QCOMPARE(window_->isVisible(), !closed);
        }
    }

    void theVersionIsKeptToTheLengthTheWindowShows() {
        QLineEdit* version = field("version");
        QTest::mouseClick(version, Qt::LeftButton);
        QTest::keyClick(version, Qt::Key_A, Qt::ControlModifier);
        // Seventy keys are typed but the field stops at 64, and the cut raises no fault.
        QTest::keyClicks(version, QString(70, QLatin1Char('v')));
        QCOMPARE(version->text(), QString(64, QLatin1Char('v')));
        QCOMPARE(faultText(QStringLiteral("version")), QString());
    }

    void ordersOfTheFactorysOwnAreAdded() {
        const QString orders = folder_ + QStringLiteral("/orders.csv");
        QVERIFY(writeFile(orders, "quantity,style\n4500,围裙\n"));
        const std::size_t before = window_->sampleOrders().size();
        ModalSteps steps(
            {[&](QWidget& modal) { return typeFileName(modal, QStringLiteral("orders.csv")); }});
        click(QStringLiteral("addOrders"));
        BAGQUOTE_TRY_VERIFY(steps.allTaken());
        BAGQUOTE_TRY_COMPARE(window_->sampleOrders().size(), before + 1);
        // The tier of 4000 to 5000 bags reaches none of the standard samples, but this order.
        retype(QStringLiteral("printTiers[3].rate"), QStringLiteral("0.19"));
        auto* largest = window_->findChild<QTableWidget*>(QStringLiteral("largestChanges"));
        BAGQUOTE_TRY_COMPARE(largest->rowCount(), 1);
        // Column 3 names the order by its line in the file and its style.
        QVERIFY(largest->item(0, 3)->text().startsWith(QStringLiteral("line 2: 围裙")));
    }

private:
    QLineEdit* field(const char* path) const {
        // Fields are found by their path in the book, such as printTiers[2].rate, used as the
        // object name.
        return window_->findChild<QLineEdit*>(QString::fromUtf8(path));
    }
    QPushButton* button(const QString& name) const {
        return window_->findChild<QPushButton*>(name);
    }
    void click(const QString& name) {
        QPushButton* pushed = button(name);
        // A missing button fails the test with its name instead of clicking nothing.
        QVERIFY2(pushed != nullptr, qPrintable(name));
        QTest::mouseClick(pushed, Qt::LeftButton);
    }
    // Clicks into the field, selects all it holds and types the text, key by key.
    void retype(const QString& path, const QString& text) {
        auto* typed = window_->findChild<QLineEdit*>(path);
        QVERIFY2(typed != nullptr, qPrintable(path));
        // The form sits in a scroll area, so the field is scrolled into view before it is clicked.
        window_->findChild<QScrollArea*>()->ensureWidgetVisible(typed);
        QTest::mouseClick(typed, Qt::LeftButton);
        // Ctrl+A selects the old text so the typed keys replace it, each key going through the
        // field's own handling.
        QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typed, text);
    }
    QString faultOf(const QString& row) const {
        return window_->findChild<QLabel*>(row + QStringLiteral("/fault"))->text();
    }
    QString faultText(const QString& path) const {
        const auto* label = window_->findChild<QLabel*>(path + QStringLiteral("/fault"));
        // Unlike faultOf, a hidden label counts as no fault, whatever text it still holds.
        return label->isVisible() ? label->text() : QString();
    }
    QString status() const {
        return window_->findChild<QLabel*>(QStringLiteral("comparisonStatus"))->text();
    }
    // In a file dialog, types a file's name in the folder it shows and clicks the button that
    // takes it; false for any other window.
    static bool typeFileName(QWidget& modal, const QString& fileName) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        if (dialog == nullptr) return false;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (name == nullptr) return false;
        // Focus comes first so that Ctrl+A and the keys land in the name field.
        name->setFocus();
        QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(name, fileName);
        // A completion offered in a popup under the field would take the next key or click.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
        }
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        if (buttons == nullptr) return false;
        // The first button with the accept role is clicked, whatever its label, so the same step
        // serves both open and save dialogs.
        for (QAbstractButton* button : buttons->buttons()) {
            if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) {
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            }
        }
        return false;
    }

    static QString keyFile(const char* name) {
        // Key files come from the folder named by the SIGNING_KEYS macro.
        return QStringLiteral(SIGNING_KEYS "/") + QString::fromUtf8(name);
    }
    // Clicks into a dialog's field, selects all it holds and types the text, key by key.
    static void retypeIn(QWidget& dialog, const QString& name, const QString& text) {
        auto* typed = dialog.findChild<QLineEdit*>(name);
        QVERIFY2(typed != nullptr, qPrintable(name));
        QTest::mouseClick(typed, Qt::LeftButton);
        QTest::keyClick(typed, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(typed, text);
    }
    // In the password's dialog, types it and presses Enter; false for any other window.
    static bool typePassword(QWidget& modal, const QString& password) {
        auto* dialog = qobject_cast<QInputDialog*>(&modal);
        if (dialog == nullptr) return false;
        // The first line edit found in the input dialog is taken as the password field.
        auto* field = dialog->findChild<QLineEdit*>();
        if (field == nullptr) return false;
        QTest::keyClicks(field, password);
        QTest::keyClick(field, Qt::Key_Return);
        return true;
    }
    // Keeps a message box's text and closes it with Enter; false for any other window.
    static bool readAndClose(QWidget& modal, const QString& title, QString& text) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        // A box with another title is left alone, so an unexpected message does not pass for the
        // one awaited.
        if (box == nullptr || box->windowTitle() != title) return false;
        text = box->text();
        QTest::keyClick(box, Qt::Key_Return);
        return true;
    }
    static int exitCodeOf(const QString& program, const QStringList& arguments) {
        QProcess process;
        process.start(program, arguments);
        // A run that times out or does not end normally gives -1, so only a normal exit can give a
        // code of 0.
        if (!process.waitForFinished(kStateWaitMs)) return -1;
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    }

    // data_ is the per-test user data folder, folder_ its bagquote subfolder, and window_ the
    // workbench rebuilt for each test.
    std::unique_ptr<UserDataFolder> data_;
    QString folder_;
    std::unique_ptr<WorkbenchWindow> window_;
};

QTEST_MAIN(WorkbenchWindowTest)
#include "workbench_window_test.moc"
