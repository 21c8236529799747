// The least window of the editor's kind: a main window with a menu bar and one text box. The
// editor's start-up is measured against it, so the figure shows what the editor adds to any such
// window rather than what Qt itself costs.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    window.setCentralWidget(new QLineEdit(&window));
    window.show();
    return QApplication::exec();
}
