// What building and drawing the window loads: no image plugin it does not need, one font for all
// the Windows faces that one installed face stands in for, naming that face alone, no bold face's
// file, and the picture set only once the window is on its way to the screen.

#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QTest>

#include <map>
#include <string>
#include <tuple>

#include "layout/form_table.h"
#include "window/form/form_fonts.h"
#include "window_test_support.h"

using namespace bagquote;
using namespace bagquote::testing;

namespace {

// The files mapped into this process whose path contains `part`, each once.
QStringList mappedFiles(const char* part) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    QStringList files;
    if (!maps.open(QIODevice::ReadOnly)) {
        return files;
    }
    for (const QByteArray& line : maps.readAll().split('\n')) {
        const qsizetype pathStart = line.indexOf('/');
        const QString path = QString::fromUtf8(line.mid(pathStart));
        if (pathStart >= 0 && path.contains(QLatin1String(part)) && !files.contains(path)) {
            files.append(path);
        }
    }
    return files;
}

}  // namespace

class StartupCostTest : public QObject {
    Q_OBJECT

private slots:
    // First, before any other case has drawn something: the group boxes' frames load plugins
    // of their own once painted.
    void buildingTheWindowLoadsNoImagePluginButJpeg() {
        QVERIFY(QFile::exists(QStringLiteral("/proc/self/maps")));
        WindowUnderTest ui;
        for (const QString& plugin : mappedFiles("/imageformats/")) {
            QVERIFY2(plugin.contains(QStringLiteral("jpeg")), qPrintable(plugin));
        }
    }

    // Also before any other case has drawn: a line edit lays its text out in the application's
    // font before it takes the window's, which would read that font's file only for this.
    // The program depends on fonts-noto-cjk, so its faces are always there to be read.
    void buildingTheWindowReadsOnlyTheWindowsFontFile() {
        QVERIFY(QFile::exists(QStringLiteral("/proc/self/maps")));
        const QFont applicationFont = QApplication::font();
        WindowUnderTest ui;
        QCOMPARE(QApplication::font(), applicationFont);  // as the report box takes it
        const QString windowFile = QStringLiteral("NotoSansCJK-Regular.ttc");
        QCOMPARE(mappedFiles(qPrintable(windowFile)).size(), 1);
        for (const char* kind : {".ttf", ".ttc", ".otf", ".pfb"}) {
            for (const QString& file : mappedFiles(kind)) {
                QVERIFY2(file.endsWith(windowFile), qPrintable(file));
            }
        }
    }

    // Qt loads and matches a font once per distinct font; Windows face names that map to the same
    // installed face must not make distinct fonts.
    void controlsOfOneSizeAndWeightShareOneFont() {
        WindowUnderTest ui;
        std::map<std::tuple<int, bool, bool>, std::pair<std::string, QFont>> firstOfKind;
        for (const ControlRow& row : controlRows()) {
            if (row.font.pixelSize == 0) {
                continue;
            }
            const std::string name(row.name);
            const QFont font = ui.control(name.c_str())->font();
            const bool fieldFace = row.kind == ControlKind::numberField;
            const auto kind = std::make_tuple(row.font.pixelSize, row.font.bold, fieldFace);
            const auto [first, inserted] = firstOfKind.try_emplace(kind, name, font);
            QVERIFY2(inserted || first->second.second == font,
                     (name + " and " + first->second.first + " differ").c_str());
        }
    }

    // A font that names several faces makes Qt look up the system's fallback faces as it loads
    // the font; naming the first installed face alone spares that lookup.
    void fontsNameTheFirstInstalledFaceAlone_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QStringList>("named");
        const QString noto = QStringLiteral("Noto Sans Mono CJK SC");
        const QString wenQuanYi = QStringLiteral("WenQuanYi Micro Hei Mono");
        QTest::newRow("all installed")
            << QStringList{QStringLiteral("DejaVu Sans"), wenQuanYi, noto} << QStringList{noto};
        QTest::newRow("the second installed") << QStringList{wenQuanYi} << QStringList{wenQuanYi};
        QTest::newRow("from two foundries")
            << QStringList{noto + QStringLiteral(" [GOOG]"), noto + QStringLiteral(" [Adobe]")}
            << QStringList{noto};
        QTest::newRow("none installed: all, for Qt to match")
            << QStringList{QStringLiteral("DejaVu Sans")}
            << QStringList{noto, wenQuanYi, QStringLiteral("Noto Sans CJK SC")};
    }
    void fontsNameTheFirstInstalledFaceAlone() {
        QFETCH(QStringList, installed);
        QFETCH(QStringList, named);
        const FormFonts fonts(installed);
        QCOMPARE(fonts.font(FontLook{&kHeadingFace, 35, true}).families(), named);
        QCOMPARE(fonts.font(FontLook{&kDefaultFace, 16, false}).families(), named);
    }

    // Decoding the picture would delay the window; it is decoded on another thread while the
    // window is built, and set as the window is shown, there for the first paint.
    void pictureIsSetAsTheWindowIsShown() {
        WindowUnderTest ui;
        auto* picture = ui.control<QLabel>("图片框1");
        QVERIFY(picture->pixmap().isNull());
        QVERIFY(ui.showActive());
        QVERIFY(!picture->pixmap().isNull());
        const QImage drawn = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = QImage(QStringLiteral(":/bagquote/bag_picture.jpg"))
                                    .convertToFormat(QImage::Format_RGB32)
                                    .copy(QRect(QPoint(0, 0), picture->size()));
        QCOMPARE(drawn, expected);
    }

    // Bold text is the regular face thickened, as on Windows, so a bold face's file (megabytes
    // once mapped for Chinese) is never read.
    void drawingTheWindowMapsNoBoldFontFile() {
        WindowUnderTest ui;
        QVERIFY(ui.showActive());
        const QImage drawn = ui.window.grab().toImage();
        QVERIFY(!drawn.isNull());
        QVERIFY(QFontInfo(ui.field("数量")->font()).bold());
        const QStringList boldFiles = mappedFiles("Bold.tt") + mappedFiles("Bold.otf");
        QVERIFY2(boldFiles.isEmpty(), qPrintable(boldFiles.join(QLatin1Char(' '))));
    }
};

QTEST_MAIN(StartupCostTest)
#include "startup_cost_test.moc"
