// The floor of any window that shows Chinese text: the empty window of the start-up
// comparison with one label and one text field, in the system's default font. Its
// first text loads Qt's font database and a CJK face, which the empty window never does.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(542, 400);
    window.setWindowTitle(QStringLiteral("Text"));
    QLabel label(QStringLiteral("色彩 紅 綠 藍"), &window);
    QLineEdit field(QStringLiteral("255"), &window);
    field.move(0, 40);
    window.show();
    return application.exec();
}
