/*
 * Renders SVG text as a raster image through Qt's SVG renderer.
 */
#include "window/report_box/chart_picture.h"

#include <QPainter>
#include <QSvgRenderer>

namespace bagquote {

QImage svgPicture(std::string_view svg, qreal scale) {
    if (svg.empty()) return {};
    QSvgRenderer renderer(QByteArray(svg.data(), static_cast<qsizetype>(svg.size())));
    if (!renderer.isValid()) return {};
    // The drawing's own size times the scale, rounded to whole pixels: at scale 4, 100×50 becomes
    // 400×200.
    const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter);
    return picture;
}

}  // namespace bagquote
