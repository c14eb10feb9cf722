// The report box: the report as it always was, and below it the price breaks, their chart, the
// larger order that costs less and the button that prints the quote letter.

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include "desktop/qt_text.h"
#include "engine/form/bag_styles.h"
#include "engine/prices/built_in_price_book.h"
#include "report/break_quantities.h"
#include "report/cheaper_order.h"
#include "report/price_breaks.h"
#include "report/report_text.h"
#include "window/report_box/letter_choice_dialog.h"
#include "window/report_box/price_breaks_panel.h"
#include "window/report_box/report_box.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// The forms the cases quote: the start values and others by quantity, style and fabric.
MemoryForm formWith(const QString& quantity, int styleIndex, bool laminated) {
    // Builds report boxes from quotes run on memory forms and checks what they show. The report
    // text must stay exactly as the core writes it, and the price-breaks table must match the
    // core's own breaks. Further cases check the cheaper-order line, that a quote without a price
    // shows the report alone, and that Enter and Escape still end the box with OK. formWith makes
    // each form from a quantity, an index into the bag styles in list order and a laminated flag.
    MemoryForm form;
    form.setText(TextField::quantity, toUtf8(quantity));
    form.setStyleText(kBagStylesInListOrder.at(static_cast<std::size_t>(styleIndex)));
    form.setFabric(laminated ? kLaminatedFabric : kPlainFabric);
    return form;
}

}  // namespace

class ReportBoxTest : public ModalGuardedTest {
    Q_OBJECT

private slots:
    // Feeds the first two tests through their _data slots, so both run on the same seven forms.
    void forms_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("styleIndex");
        QTest::addColumn<bool>("laminated");
        QTest::newRow("start values") << "2000" << 0 << false;
        QTest::newRow("between standard quantities") << "2500" << 0 << false;
        QTest::newRow("beyond the standard quantities") << "30000" << 0 << false;
        QTest::newRow("not a whole number of bags") << "2000.5" << 0 << false;
        QTest::newRow("flat bag a larger order makes cheaper") << "4999" << 3 << false;
        QTest::newRow("laminated flour bag, corrected by the run") << "8000" << 5 << true;
        // The run zeroes the apron's side, which quoted again would price it lower.
        QTest::newRow("apron, corrected by the run") << "8000" << 6 << false;
    }

    // The text stays the report, byte for byte, with the panel below it or not.
    void reportTextIsTheReport_data() { forms_data(); }
    void reportTextIsTheReport() {
        QFETCH(QString, quantity);
        QFETCH(int, styleIndex);
        QFETCH(bool, laminated);
        MemoryForm form = formWith(quantity, styleIndex, laminated);
        const PriceBook book = builtInPriceBook();
        const QuoteResult result = runQuote(form, book);
        const std::unique_ptr<ReportBox> box = makeReportBox(result);
        QString expected = toQString(reportText(result));
        // Line ends are compared as \n, because the box's text holds \n where the report has \r\n.
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QCOMPARE(box->text(), expected);
        // The accessible description carries the same whole text as the box.
        QCOMPARE(box->accessibleDescription(), expected);
        QCOMPARE(box->windowTitle(), QStringLiteral("系统为您计算的单价为："));
        QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
        QCOMPARE(box->icon(), QMessageBox::NoIcon);
    }

    // The rows are the core's breaks of the form as entered, not as the run corrected it.
    void tableRowsAreTheCoresBreaks_data() { forms_data(); }
    void tableRowsAreTheCoresBreaks() {
        QFETCH(QString, quantity);
        QFETCH(int, styleIndex);
        QFETCH(bool, laminated);
        // The expected breaks come from this copy, the form as typed, while form itself goes to
        // the run.
        const MemoryForm asEntered = formWith(quantity, styleIndex, laminated);
        MemoryForm form = asEntered;
        const PriceBook book = builtInPriceBook();
        const std::unique_ptr<ReportBox> box = makeReportBox(runQuoteKeepingEntry(form, book));
        QVERIFY(box->priceBreaks() != nullptr);
        const QTableWidget& table = box->priceBreaks()->table();

        // The typed quantity text is turned into a whole number of bags before the break
        // quantities around it are chosen; enteredIndex is the row of the entered quantity.
        const BreakQuantities quantities =
            breakQuantitiesFor(wholeBagQuantity(asEntered.text(TextField::quantity)));
        const std::vector<PriceBreak> breaks =
            quotePriceBreaks(asEntered, book, quantities.quantities);
        QCOMPARE(table.rowCount(), static_cast<int>(breaks.size()));
        QCOMPARE(table.columnCount(), 3);
        for (int row = 0; row < table.rowCount(); ++row) {
            const PriceBreak& expected = breaks[static_cast<std::size_t>(row)];
            QCOMPARE(table.item(row, 0)->text(), QString::number(expected.quantity));
            QCOMPARE(table.item(row, 1)->text(), toQString(expected.quote.unitPriceText()));
            QCOMPARE(table.item(row, 2)->text(), toQString(expected.orderTotalText));
            // Only the entered quantity's row is bold.
            QCOMPARE(table.item(row, 0)->font().bold(), row == quantities.enteredIndex);
        }
        QCOMPARE(table.horizontalHeaderItem(1)->text(), QStringLiteral("单价(元/个)"));
    }

    void cheaperOrderLineShownWhereTheCoreFindsOne_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<int>("styleIndex");
        QTest::addColumn<QString>("line");
        // Ordering 4999 flat bags costs more in all than ordering 5000, so the line names 5000 and
        // that order's total.
        QTest::newRow("flat bag of 4999") << "4999" << 3 << "订购5000个，总价更低：2500.00元";
        QTest::newRow("start values") << "2000" << 0 << "";
    }
    void cheaperOrderLineShownWhereTheCoreFindsOne() {
        QFETCH(QString, quantity);
        QFETCH(int, styleIndex);
        QFETCH(QString, line);
        MemoryForm form = formWith(quantity, styleIndex, false);
        const PriceBook book = builtInPriceBook();
        const std::unique_ptr<ReportBox> box = makeReportBox(runQuoteKeepingEntry(form, book));
        box->show();
        auto* cheaper = box->findChild<QLabel*>(QStringLiteral("更省的订购"));
        QVERIFY(cheaper != nullptr);
        // The label exists either way and is hidden when the core finds no cheaper order.
        QCOMPARE(cheaper->isVisible(), !line.isEmpty());
        if (!line.isEmpty()) QCOMPARE(cheaper->text(), line);
        // The chart shows in both cases.
        QVERIFY(box->findChild<QLabel*>(QStringLiteral("单价图"))->isVisible());
    }

    // A quote without a price (quantity 0 gives NaN, with the invoice infinity) shows the
    // report alone: no table, chart or letter of a price that is none.
    void quoteWithoutAPriceShowsTheReportAlone_data() {
        QTest::addColumn<bool>("invoice");
        QTest::newRow("NaN") << false;
        QTest::newRow("infinity") << true;
    }
    void quoteWithoutAPriceShowsTheReportAlone() {
        QFETCH(bool, invoice);
        // The report still shows, with its unit price printed as -1.#IND without the invoice and
        // 1.#INF with it.
        MemoryForm form = formWith(QStringLiteral("0"), 0, false);
        form.setChecked(Choice::invoice, invoice);
        const PriceBook book = builtInPriceBook();
        const std::unique_ptr<ReportBox> box = makeReportBox(runQuoteKeepingEntry(form, book));
        box->show();
        // Neither the price-breaks panel nor the print button is made.
        QCOMPARE(box->priceBreaks(), nullptr);
        QCOMPARE(box->findChild<QPushButton*>(QStringLiteral("打印报价单")), nullptr);
        QVERIFY(
            box->text().contains(invoice ? QStringLiteral("1.#INF") : QStringLiteral("-1.#IND")));
    }

    // Enter and Escape still close the box with OK, the panel below the report or not.
    void enterAndEscapeCloseTheBox_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void enterAndEscapeCloseTheBox() {
        QFETCH(int, key);
        MemoryForm form;
        const PriceBook book = builtInPriceBook();
        const std::unique_ptr<ReportBox> box = makeReportBox(runQuoteKeepingEntry(form, book));
        // Runs while exec below blocks: once the box is active with a focused widget, the key goes
        // to that widget.
        ModalSteps steps({[&](QWidget& modal) {
            if (!modal.isActiveWindow() || modal.focusWidget() == nullptr) return false;
            QTest::keyClick(modal.focusWidget(), static_cast<Qt::Key>(key));
            return true;
        }});
        // exec returns OK for both keys.
        QCOMPARE(box->exec(), int(QMessageBox::Ok));
        QVERIFY(steps.allTaken());
    }
};

QTEST_MAIN(ReportBoxTest)
#include "report_box_test.moc"
