// The floor of the start-up comparison: an empty Qt Widgets window of the main
// window's size, built with the same Qt and flags as Pigmora.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(542, 400);
    window.setWindowTitle(QStringLiteral("Empty"));
    window.show();
    return application.exec();
}
