// Draws the window's picture (a bag with its width, height and side gusset marked) and the
// program's icon. The picture comes at its natural size and at twice that for screens of double
// density; the icon is one drawing on a 32-unit grid, rendered at every size of the hicolor theme.
// Usage: bagquote_draw_assets OUTPUT_DIRECTORY   (scripts/draw-assets.sh runs it)

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QSize>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr QColor kPaper{255, 255, 255};
constexpr QColor kFabric{46, 139, 87};
constexpr QColor kFabricSide{31, 104, 64};
constexpr QColor kFabricEdge{20, 70, 45};
constexpr QColor kMeasure{200, 30, 30};
constexpr QColor kInk{40, 40, 40};
// JPEG quality of the picture at its natural size and at double density. At double density a
// block's artefacts are half as large on the screen, where 75 cannot be told from 90 but saves a
// quarter of the file, the largest a phone's first visit to the web page loads.
constexpr int kPictureQuality = 90;
constexpr int kDoubleDensityPictureQuality = 75;

QFont chineseFont(int pixelSize, bool bold = false) {
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// A measuring line with arrow heads at both ends.
void drawMeasure(QPainter& painter, QPointF from, QPointF to) {
    painter.setPen(QPen(kMeasure, 1.6));
    painter.drawLine(from, to);
    const QLineF line(from, to);
    for (const auto& [tip, angle] :
         {std::pair{from, line.angle()}, std::pair{to, line.angle() + 180}}) {
        QLineF wing(tip, tip + QPointF(9, 0));
        wing.setAngle(angle + 25);
        painter.drawLine(wing);
        wing.setAngle(angle - 25);
        painter.drawLine(wing);
    }
}

void drawLabel(QPainter& painter, const QRectF& box, const QString& text, int pixelSize,
               QColor colour, bool bold = false) {
    painter.setFont(chineseFont(pixelSize, bold));
    painter.setPen(colour);
    painter.drawText(box, Qt::AlignCenter, text);
}

constexpr QSize kPictureSize{362, 474};
constexpr qreal kIconGrid = 32;
constexpr std::array kIconSizes{BAGQUOTE_ICON_SIZES};  // from the build

// Drawn in the picture's own pixels; scale 2 draws the same at double density, not enlarged.
QImage drawPicture(int scale) {
    QImage image(kPictureSize * scale, QImage::Format_RGB32);
    image.fill(kPaper);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);

    drawLabel(painter, QRectF(0, 10, 360, 30), QStringLiteral("无纺布袋尺寸示意"), 22, kInk, true);
    drawLabel(painter, QRectF(0, 40, 360, 20), QStringLiteral("（单位：厘米 cm）"), 14, kInk);

    // The bag: front panel, a side gusset seen at an angle, and two handles.
    const QRectF front(60, 150, 190, 230);
    const qreal depth = 46;
    const QPolygonF side{front.topRight(), front.topRight() + QPointF(depth, -28),
                         front.bottomRight() + QPointF(depth, -28), front.bottomRight()};
    painter.setPen(QPen(kFabricEdge, 2));
    painter.setBrush(kFabricSide);
    painter.drawPolygon(side);
    painter.setBrush(kFabric);
    painter.drawRect(front);

    QPainterPath handle;
    handle.moveTo(front.left() + 50, front.top());
    handle.cubicTo(front.left() + 50, front.top() - 80, front.right() - 50, front.top() - 80,
                   front.right() - 50, front.top());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kFabricEdge, 7, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(handle);
    painter.setPen(QPen(kFabric, 4, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(handle);

    // A stitched seam and the print area on the front.
    painter.setPen(QPen(QColor(230, 240, 230), 1, Qt::DashLine));
    painter.drawRect(front.adjusted(6, 6, -6, -6));
    drawLabel(painter, front.adjusted(20, 70, -20, -90), QStringLiteral("印刷区"), 20,
              QColor(230, 245, 235), true);

    // Measures: width below, height on the left, the gusset on the right.
    drawMeasure(painter, QPointF(front.left(), front.bottom() + 22),
                QPointF(front.right(), front.bottom() + 22));
    drawLabel(painter, QRectF(front.left(), front.bottom() + 26, front.width(), 24),
              QStringLiteral("宽"), 18, kMeasure, true);
    drawMeasure(painter, QPointF(front.left() - 22, front.top()),
                QPointF(front.left() - 22, front.bottom()));
    drawLabel(painter, QRectF(8, front.center().y() - 14, 30, 28), QStringLiteral("高"), 18,
              kMeasure, true);
    drawMeasure(painter, front.bottomRight() + QPointF(8, 14),
                front.bottomRight() + QPointF(depth + 8, -14));
    drawLabel(painter, QRectF(front.right() + 20, front.bottom() - 2, 70, 24),
              QStringLiteral("侧面"), 18, kMeasure, true);

    drawLabel(painter, QRectF(10, 438, 340, 20), QStringLiteral("宽 × 高 × 侧面，按厘米填写"), 15,
              kInk);
    return image;
}

// The icon's drawing on its 32-unit grid.
void paintIcon(QPainter& painter) {
    painter.setPen(QPen(kFabricEdge, 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(10, 2, 12, 14), 0, 180 * 16);
    painter.setPen(QPen(kFabricEdge, 1.5));
    painter.setBrush(kFabric);
    painter.drawRoundedRect(QRectF(4, 9, 24, 21), 3, 3);
    drawLabel(painter, QRectF(4, 10, 24, 20), QStringLiteral("¥"), 17, Qt::white, true);
}

// The icon at `size` pixels; a maskable one, for the web app, fills its square with paper and
// keeps the drawing inside the middle circle of 80% that every mask shape leaves visible.
QImage drawIcon(int size, bool maskable = false) {
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(maskable ? kPaper : QColor(Qt::transparent));
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const qreal scale = maskable ? 0.55 : 1.0;
    painter.translate(size * (1 - scale) / 2, size * (1 - scale) / 2);
    painter.scale(size * scale / kIconGrid, size * scale / kIconGrid);
    paintIcon(painter);
    return icon;
}

// The web app's icons: the icon for any use at 192 and 512 pixels, and the maskable one.
bool saveWebIcons(const QDir& output) {
    return output.mkpath(QStringLiteral("web")) &&
           drawIcon(192).save(output.filePath(QStringLiteral("web/icon-192.png")), "PNG") &&
           drawIcon(512).save(output.filePath(QStringLiteral("web/icon-512.png")), "PNG") &&
           drawIcon(512, true).save(output.filePath(QStringLiteral("web/icon-maskable-512.png")),
                                    "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: bagquote_draw_assets OUTPUT_DIRECTORY\n", stderr);
        return EXIT_FAILURE;
    }
    const QDir output(QString::fromLocal8Bit(argv[1]));
    bool saved = drawPicture(1).save(output.filePath(QStringLiteral("bag_picture.jpg")), "JPG",
                                     kPictureQuality) &&
                 drawPicture(2).save(output.filePath(QStringLiteral("bag_picture@2x.jpg")), "JPG",
                                     kDoubleDensityPictureQuality);
    for (const int size : kIconSizes) {
        const QString folder = QStringLiteral("icons/hicolor/%1x%1/apps").arg(size);
        const QString file = folder + QStringLiteral("/%1.png").arg(QLatin1String(BAGQUOTE_APP_ID));
        saved = saved && output.mkpath(folder) && drawIcon(size).save(output.filePath(file), "PNG");
    }
    saved = saved && saveWebIcons(output);
    return saved ? EXIT_SUCCESS : EXIT_FAILURE;
}
