// What building and drawing the window loads: no image plugin it does not need, one font for all
// the Windows faces that one installed face stands in for, and no bold face's file.

#include <QFile>
#include <QFontInfo>
#include <QTest>

#include <map>
#include <string>
#include <tuple>

#include "window/form_table.h"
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
        if (!QFile::exists(QStringLiteral("/proc/self/maps"))) {
            QSKIP("needs /proc/self/maps");
        }
        WindowUnderTest ui;
        for (const QString& plugin : mappedFiles("/imageformats/")) {
            QVERIFY2(plugin.contains(QStringLiteral("jpeg")), qPrintable(plugin));
        }
    }

    // Qt loads and matches a font once per distinct font; Windows face names that map to the same
    // installed face must not make distinct fonts.
    void controlsOfOneSizeAndWeightShareOneFont() {
        WindowUnderTest ui;
        std::map<std::tuple<int, bool, bool>, std::pair<std::string, QFont>> firstOfKind;
        for (const ControlRow& row : formControls()) {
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
