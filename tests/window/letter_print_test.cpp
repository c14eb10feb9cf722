// Printing the quote letter from the report box: the choice of language and currency, the print
// dialog it opens, and the letter as a PDF holds it.

#include <QComboBox>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include "desktop/qt_text.h"
#include "engine/prices/built_in_price_book.h"
#include "printed_letter.h"
#include "tests/support/state_wait.h"
#include "window/report_box/letter_choice_dialog.h"
#include "window/report_box/letter_printing.h"
#include "window/report_box/price_breaks_panel.h"
#include "window/report_box/report_box.h"
#include "window/report_box/window_letter.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// The built-in book plus two rates, each a code, the amount of that currency one yuan buys, and a
// date; the currency list shows them in this order after its first item, so USD is item 1 and EUR
// item 2.
PriceBook bookWithRates() {
    PriceBook book = builtInPriceBook();
    book.exchangeRates = {{"USD", 0.1382, "2024-05-06"}, {"EUR", 0.1285, "2024-05-06"}};
    return book;
}

// English by mouse, the book's second currency by keys.
void chooseEnglishAndSecondCurrency(LetterChoiceDialog& dialog) {
    // Every radio button whose text is English is clicked.
    for (auto* button : dialog.findChildren<QRadioButton*>()) {
        if (button->text() == QStringLiteral("English")) QTest::mouseClick(button, Qt::LeftButton);
    }
    auto* currencies = dialog.findChild<QComboBox*>();
    currencies->setFocus();
    // The list starts on item 0, the yuan alone, so two Down presses land on item 2, EUR in
    // bookWithRates.
    QTest::keyClick(currencies, Qt::Key_Down);
    QTest::keyClick(currencies, Qt::Key_Down);
}

}  // namespace

// ModalSteps takes one handler per expected modal window, in order; a handler returns false when
// the window is not of its kind and true once it has dealt with it, and the test asks how many
// were taken.
class LetterPrintTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    void currencyChoiceOnlyWhereTheBookHasRates() {
        const LetterChoiceDialog plain(builtInPriceBook());
        // With no exchange rates the dialog offers no currency list, and its choice defaults to
        // Chinese with no second currency.
        QCOMPARE(plain.findChild<QComboBox*>(), nullptr);
        QCOMPARE(plain.choice().language, LetterLanguage::chinese);
        QCOMPARE(plain.choice().currency, std::nullopt);

        const LetterChoiceDialog withRates(bookWithRates());
        const auto* currencies = withRates.findChild<QComboBox*>(QStringLiteral("另列货币"));
        QVERIFY(currencies != nullptr);
        // Three items: the yuan alone first, then USD and EUR in the book's order.
        QCOMPARE(currencies->count(), 3);
        QCOMPARE(currencies->itemText(1), QStringLiteral("USD"));
        QCOMPARE(currencies->itemText(2), QStringLiteral("EUR"));
        QCOMPARE(withRates.choice().currency, std::nullopt);  // the yuan alone at first
    }

    // "打印报价单…" by mouse; English by mouse and EUR by keys in the choice; Enter takes it and
    // the print dialog opens on an A4 page named by the letter's reference; a file name typed
    // there and Enter print the English letter with EUR into that PDF.
    void printButtonAsksThenPrintsThroughThePrintDialog() {
        const PriceBook book = bookWithRates();
        MemoryForm form;
        // The report box is built from a quote of a default MemoryForm, the same quote whose unit
        // price is 0.96 yuan in the letter checked below.
        const std::unique_ptr<ReportBox> box = makeReportBox(runQuoteKeepingEntry(form, book));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get(), kStateWaitMs));
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letter.pdf"));
        LetterChoice chosen;
        QPageSize pageSize;
        QString documentName;
        ModalSteps steps({[&](QWidget& modal) {
                              auto* dialog = qobject_cast<LetterChoiceDialog*>(&modal);
                              if (dialog == nullptr) return false;
                              chooseEnglishAndSecondCurrency(*dialog);
                              // The choice is copied while the dialog still exists, before Return
                              // accepts it.
                              chosen = dialog->choice();
                              QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
                              return true;
                          },
                          [&](QWidget& modal) {
                              auto* dialog = qobject_cast<QPrintDialog*>(&modal);
                              if (dialog == nullptr) return false;
                              // Page size and document name are read from the dialog's printer
                              // before printIntoFile finishes the print.
                              pageSize = dialog->printer()->pageLayout().pageSize();
                              documentName = dialog->printer()->docName();
                              printIntoFile(*dialog, path);
                              return true;
                          }});
        // Both modal windows open and are handled inside this click, so allTaken can be checked
        // right after it returns.
        QTest::mouseClick(&box->priceBreaks()->printButton(), Qt::LeftButton);
        QVERIFY(steps.allTaken());
        QCOMPARE(chosen.language, LetterLanguage::english);
        QCOMPARE(chosen.currency, std::optional<std::string>("EUR"));
        QCOMPARE(pageSize.id(), QPageSize::A4);
        QVERIFY(documentName.startsWith(QStringLiteral("BQ-")));
        const QString text = pdfText(path);
        // 0.96 yuan at 0.1285 EUR a yuan is 0.12336, shown as EUR 0.12.
        QVERIFY2(text.contains(QStringLiteral("Unit price: 0.96 yuan a bag / EUR 0.12")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("Chenglan Non-woven Bags Quotation")));
        box->close();
    }

    void escapeInTheChoicePrintsNothing() {
        const PriceBook book = builtInPriceBook();
        MemoryForm form;
        const std::unique_ptr<ReportBox> box = makeReportBox(runQuoteKeepingEntry(form, book));
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get(), kStateWaitMs));
        bool printDialogOpened = false;
        // The first step answers the choice dialog with Escape; the second step counts only if a
        // print dialog follows.
        ModalSteps steps({[](QWidget& modal) {
                              if (qobject_cast<LetterChoiceDialog*>(&modal) == nullptr)
                                  return false;
                              QTest::keyClick(&modal, Qt::Key_Escape);
                              return true;
                          },
                          [&](QWidget& modal) {
                              printDialogOpened = qobject_cast<QPrintDialog*>(&modal) != nullptr;
                              return printDialogOpened;
                          }});
        // The print button needs focus so the Space below presses it.
        box->priceBreaks()->printButton().setFocus();
        // The choice is asked and the printing done within the press.
        QTest::keyClick(&box->priceBreaks()->printButton(), Qt::Key_Space);
        // Only the choice dialog's step was taken, so no print dialog opened after Escape.
        QCOMPARE(steps.taken(), std::size_t{1});
        QVERIFY(!printDialogOpened);
        box->close();
    }

    // The letter on A4 through a PDF printer: the text pdftotext reads holds its lines.
    void letterPrintsToPdf_data() {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QStringList>("lines");
        // The language goes into the table as an int and is cast back to LetterLanguage; an empty
        // currency means the letter carries no second currency.
        QTest::newRow("Chinese") << int(LetterLanguage::chinese) << QString()
                                 << QStringList{"澄岚无纺布袋 报价单",   "单价：0.96 元/个",
                                                "合计：1920.00 元",      "不同数量的单价",
                                                "大片：30CM × 94CM",     "包边：9.4 盘",
                                                "本报价最终价格仅作参考"};
        // USD 0.13 is 0.96 × 0.1382 = 0.132672 rounded; the rate line repeats the book's rate and
        // date.
        QTest::newRow("English with USD")
            << int(LetterLanguage::english) << "USD"
            << QStringList{"Chenglan Non-woven Bags Quotation",
                           "Unit price: 0.96 yuan a bag / USD 0.13",
                           "Prices by quantity",
                           "Exchange rate: 1 yuan = 0.1382 USD (2024-05-06)",
                           "Cutting plan",
                           "Main pieces",
                           "This price is for reference only"};
    }
    void letterPrintsToPdf() {
        QFETCH(int, language);
        QFETCH(QString, currency);
        QFETCH(QStringList, lines);
        const PriceBook book = bookWithRates();
        const MemoryForm form;
        const std::optional<std::string> code =
            currency.isEmpty() ? std::nullopt : std::optional(toUtf8(currency));
        const LetterMaking making =
            makeWindowLetter(form, book, static_cast<LetterLanguage>(language), code);
        // The letter must exist before it is dereferenced for printing below.
        QVERIFY(making.letter);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("letter.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // setUpLetterPage chooses the page, which the "(A4)" check on the PDF's info confirms.
        setUpLetterPage(printer);
        QVERIFY(printLetter(*making.letter, printer));

        const QString text = pdfText(path);
        for (const QString& line : lines) QVERIFY2(text.contains(line), qPrintable(line));
        const QString info = pdfInfo(path);
        QVERIFY2(info.contains(QStringLiteral("(A4)")), qPrintable(info));
        // The newline after the 1 requires exactly one page, so 10 or 11 pages would not match.
        QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages: +1\\n"))),
                 qPrintable(info));
    }

    void aPdfThatCannotBeWrittenIsAFailure() {
        const PriceBook book = builtInPriceBook();
        const MemoryForm form;
        const LetterMaking making = makeWindowLetter(form, book, LetterLanguage::chinese);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        // The output path lies under a folder that does not exist, so the PDF cannot be written
        // and printLetter returns false.
        printer.setOutputFileName(QStringLiteral("/nonexistent-folder/letter.pdf"));
        QVERIFY(!printLetter(*making.letter, printer));
    }
};

QTEST_MAIN(LetterPrintTest)
#include "letter_print_test.moc"
