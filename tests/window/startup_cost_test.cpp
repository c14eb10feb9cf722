// What building the window loads: no image plugin it does not need, and one font for all the
// Windows faces that one installed face stands in for.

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

class StartupCostTest : public QObject {
    Q_OBJECT

private slots:
    // First, before any other case has drawn something: the group boxes' frames load plugins
    // of their own once painted.
    void buildingTheWindowLoadsNoImagePluginButJpeg() {
        QFile maps(QStringLiteral("/proc/self/maps"));
        if (!maps.exists()) {
            QSKIP("needs /proc/self/maps");
        }
        WindowUnderTest ui;
        QVERIFY(maps.open(QIODevice::ReadOnly));
        QStringList plugins;
        for (const QByteArray& line : maps.readAll().split('\n')) {
            const qsizetype at = line.indexOf("/imageformats/");
            if (at >= 0 && !plugins.contains(QString::fromUtf8(line.mid(at)))) {
                plugins.append(QString::fromUtf8(line.mid(at)));
            }
        }
        for (const QString& plugin : plugins) {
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
};

QTEST_MAIN(StartupCostTest)
#include "startup_cost_test.moc"
