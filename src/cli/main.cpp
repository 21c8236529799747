#include "cli/cli.h"
#include "cli/messages.h"
#include "cli/words.h"

#include <QCoreApplication>

#include <clocale>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace ardentide::cli {
namespace {

// Each command reports its own failures; this is the last word on anything thrown past them. A
// save is all or nothing, so whatever stopped, every file holds its old or its new content.
int RunToTheEnd(const std::vector<std::string>& args) {
    try {
        return Run(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        Message(std::cerr, Utf8(Words::tr("Stopped: there is not enough memory.")));
    } catch (const std::exception& thrown) {
        Message(std::cerr,
                Utf8(Words::tr("Stopped: %1.").arg(QString::fromLocal8Bit(thrown.what()))));
    }
    return kFileError;
}

} // namespace
} // namespace ardentide::cli

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Qt's translator finds the catalogue through the application object; nothing else of Qt runs.
    const QCoreApplication app(argc, argv);
    // The application object takes on the system's C locale; the tool's output (numbers, JSON)
    // is the same in every language, so the C library keeps its own.
    std::setlocale(LC_ALL, "C");
    return ardentide::cli::RunToTheEnd(args);
}
