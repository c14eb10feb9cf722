#include "window/report_box/letter_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QMarginsF>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>

#include "desktop/qt_text.h"
#include "report/letter_chart.h"
#include "report/letter_html.h"
#include "report/letter_texts.h"
#include "window/report_box/chart_picture.h"

namespace bagquote {
namespace {

// Where the letter's HTML asks for the chart; the document holds the picture under it.
constexpr std::string_view kChartSource = "bagquote-chart.png";

// The chart is drawn at four times its size, so that it stays sharp on paper.
constexpr qreal kChartPrintScale = 4;

// Room between a table's columns, in the pixels of a text document's style sheet (96 to the inch,
// which the layout scales to the printer): the document does not take the cell padding in points
// of the letter's style sheet, and its columns would touch.
constexpr qreal kColumnGapPixels = 12;

void spaceTableColumns(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (table == nullptr) continue;
        for (int row = 0; row < table->rows(); ++row) {
            for (int column = 0; column < table->columns(); ++column) {
                QTextTableCell cell = table->cellAt(row, column);
                QTextTableCellFormat format = cell.format().toTableCellFormat();
                format.setLeftPadding(kColumnGapPixels / 2);
                format.setRightPadding(kColumnGapPixels / 2);
                cell.setFormat(format);
            }
        }
    }
}

}  // namespace

std::unique_ptr<QTextDocument> letterDocument(const QuoteLetter& letter) {
    auto document = std::make_unique<QTextDocument>();
    const QImage chart = svgPicture(letterChartSvg(letter), kChartPrintScale);
    if (!chart.isNull()) {
        document->addResource(QTextDocument::ImageResource, QUrl(toQString(kChartSource)), chart);
    }
    document->setHtml(toQString(quoteLetterHtml(letter, kChartSource)));
    return document;
}

void setUpLetterPage(QPrinter& printer) {
    const QMarginsF margins(kLetterPageMarginLeftRightMm, kLetterPageMarginTopBottomMm,
                            kLetterPageMarginLeftRightMm, kLetterPageMarginTopBottomMm);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins,
                                      QPageLayout::Millimeter));
}

// Laid out for the printer's resolution on pages of its paint area, and drawn page by page:
// QTextDocument::print would put margins and page numbers of its own around the letter.
bool printLetter(const QuoteLetter& letter, QPrinter& printer) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const std::unique_ptr<QTextDocument> document = letterDocument(letter);
    document->documentLayout()->setPaintDevice(&printer);
    document->setDocumentMargin(0);  // the page's margins are the printer's
    spaceTableColumns(*document);
    const QSizeF page = printer.pageLayout().paintRectPixels(printer.resolution()).size();
    document->setPageSize(page);
    for (int index = 0; index < document->pageCount(); ++index) {
        if (index > 0) printer.newPage();
        const QRectF shown(QPointF(0, index * page.height()), page);
        painter.save();
        painter.translate(0, -shown.top());
        document->drawContents(&painter, shown);
        painter.restore();
    }
    return painter.end();
}

std::unique_ptr<QPrinter> chooseLetterPrinter(const QString& documentName, QWidget* parent) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    setUpLetterPage(*printer);
    printer->setDocName(documentName);
    QPrintDialog printDialog(printer.get(), parent);
    printDialog.setWindowTitle(toQString(kPrintLetterCaption));
    if (printDialog.exec() != QDialog::Accepted) return nullptr;
    return printer;
}

void printLetterOrSay(const QuoteLetter& letter, QPrinter& printer, QWidget* parent) {
    if (!printLetter(letter, printer)) {
        QMessageBox::warning(parent, toQString(kPrintLetterCaption),
                             QStringLiteral("报价单未能打印：打印机或文件无法写入。"));
    }
}

}  // namespace bagquote
