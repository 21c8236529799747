#include "cli/cli.h"

#include <QCoreApplication>

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Qt's translator finds the catalogue through the application object; nothing else of Qt runs.
    const QCoreApplication app(argc, argv);
    // The application object takes on the system's C locale; the tool's output (numbers, JSON)
    // is the same in every language, so the C library keeps its own.
    std::setlocale(LC_ALL, "C");
    return ardentide::cli::Run(args, std::cout, std::cerr);
}
