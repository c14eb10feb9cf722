#include "window/form/control_text.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStringList>
#include <QTextLayout>
#include <QTextOption>

#include <memory>
#include <vector>

namespace bagquote {
namespace {

// Where the baseline lies below the top of a line so that the reference text's ink sits in the
// middle of the line's cell.
qreal baselineInCell(const QFont& font, qreal cellHeight, const QString& reference) {
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(reference);
    return (cellHeight - ink.height()) / 2 - ink.top();
}

// Lines of a note share the baseline of a Chinese character; a single line is centred on its own
// ink, so that a link's address in a box lower than its font loses as little as possible.
QString inkReference(const QString& text, bool wordWrap) {
    const bool singleLine = !wordWrap && !text.contains(QLatin1Char('\n'));
    return singleLine && !text.trimmed().isEmpty() ? text : QStringLiteral("国");
}

qreal cellHeightOf(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : QFontMetricsF(font).height();
}

}  // namespace

void drawControlText(QPainter& painter, const QRect& box, const QString& text, const QFont& font,
                     Qt::Alignment alignment, bool wordWrap) {
    const qreal cellHeight = cellHeightOf(font);
    const qreal baseline = baselineInCell(font, cellHeight, inkReference(text, wordWrap));
    QTextOption option;
    option.setWrapMode(wordWrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);

    std::vector<std::unique_ptr<QTextLayout>> paragraphs;
    int lineCount = 0;
    QString normalised = text;
    normalised.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    for (const QString& paragraph : normalised.split(QLatin1Char('\n'))) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(wordWrap ? box.width() : 1e6);
            line.setPosition(QPointF(0, lineCount * cellHeight + baseline - line.ascent()));
            ++lineCount;
        }
        layout->endLayout();
        paragraphs.push_back(std::move(layout));
    }

    qreal top = box.top();
    if (alignment & Qt::AlignVCenter) {
        top += (box.height() - lineCount * cellHeight) / 2;
    } else if (alignment & Qt::AlignBottom) {
        top += box.height() - lineCount * cellHeight;
    }
    for (const auto& layout : paragraphs) {
        for (int index = 0; index < layout->lineCount(); ++index) {
            const QTextLine line = layout->lineAt(index);
            qreal left = box.left();
            if (alignment & Qt::AlignHCenter) {
                left += (box.width() - line.naturalTextWidth()) / 2;
            } else if (alignment & Qt::AlignRight) {
                left += box.width() - line.naturalTextWidth();
            }
            line.draw(&painter, QPointF(left, top));
        }
    }
}

}  // namespace bagquote
