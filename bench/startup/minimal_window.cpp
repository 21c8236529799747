// The least window of the editor's kind: a main window with a menu bar and one text box. The
// editor's start-up is measured against it, so the figure shows what the editor adds to any such
// window rather than what Qt itself costs.
//   ardentide-minimal-window [WIDTHxHEIGHT]
// Given a size (the editor's window's), it takes that size, so that both pay for the same
// screen's worth of window (its backing store grows with the window, as the editor's with its
// zoom) and the comparison is of what is in the window.

#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QSize>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Exit"));
    window.setCentralWidget(new QLineEdit(&window));
    if (argc > 1) {
        const QStringList size = QString::fromLocal8Bit(argv[1]).split(QLatin1Char('x'));
        if (size.size() == 2)
            window.resize(size[0].toInt(), size[1].toInt());
    }
    window.show();
    return QApplication::exec();
}
