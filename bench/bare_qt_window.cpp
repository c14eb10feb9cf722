// The yardstick for the window's start-up: the least a Qt 6 Widgets program shows, one label in a
// window of its own.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("A bare Qt 6 window"));
    label.show();
    return QApplication::exec();
}
