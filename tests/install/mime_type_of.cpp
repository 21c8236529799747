// Prints the file type that Qt's QMimeDatabase gives each file, by name and content, one
// "FILE: TYPE" line each. Qt reads the shared-mime-info database of XDG_DATA_DIRS, as the window's
// file dialog and the desktops built on Qt do.
//   mime_type_of FILE...

#include <QCoreApplication>
#include <QMimeDatabase>

#include <cstdio>

int main(int argc, char** argv) {
    const QCoreApplication app(argc, argv);
    const QMimeDatabase database;
    for (const QString& file : QCoreApplication::arguments().mid(1))
        std::printf("%s: %s\n", qPrintable(file),
                    qPrintable(database.mimeTypeForFile(file).name()));
    return 0;
}
