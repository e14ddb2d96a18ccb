// The floor for Brazo's start: a bare Qt window with a multiple-document area. With an
// argument it has one menu of that name, which shows what Qt spends on drawing any text at all.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    if (argc > 1)
        window.menuBar()->addMenu(argv[1]);
    window.showMaximized();
    return QApplication::exec();
}
