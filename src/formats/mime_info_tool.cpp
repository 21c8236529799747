// Writes the shared-mime-info package of the save states the editor reads, when the editor is
// built (data/CMakeLists.txt installs it and lists its types in the desktop entry and the
// AppStream file):
//   ardentide-mime-info OUTPUT.xml

#include "formats/file_types.h"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: ardentide-mime-info OUTPUT.xml\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << ardentide::MimeInfoXml();
    out.close();
    if (!out) {
        std::cerr << "ardentide-mime-info: cannot write " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
