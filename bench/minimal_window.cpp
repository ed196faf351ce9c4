// The least a Qt Widgets program does to show a window of the size given on the command line:
// with "text" after the size, one line of text in it, so that it loads a font as every window
// with text must; without, an empty one. The start-up benchmark times both beside the program.

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string>
#include <string_view>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    if (argc >= 3)
        window.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    QLabel line(QStringLiteral("Прогноз посещаемости"), &window);
    line.move(8, 8);
    line.setVisible(argc >= 4 && std::string_view(argv[3]) == "text");
    window.show();
    return QApplication::exec();
}
