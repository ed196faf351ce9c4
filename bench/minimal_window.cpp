// The least a Qt Widgets program does to show a window: an empty one of the size given on the
// command line. The start-up benchmark times it beside the program.

#include <QApplication>
#include <QWidget>
#include <string>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    if (argc >= 3)
        window.resize(std::stoi(argv[1]), std::stoi(argv[2]));
    window.show();
    return QApplication::exec();
}
