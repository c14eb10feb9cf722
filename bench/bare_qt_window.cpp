// The yardstick for the window's start-up: the least a Qt 6 Widgets program shows, one label in a
// window of its own. The label is Chinese, so that the yardstick too finds and loads a CJK font.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("一个只有一行中文的 Qt 6 窗口"));
    label.show();
    return QApplication::exec();
}
