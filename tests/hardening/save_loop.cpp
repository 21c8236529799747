// Saves one state over and over until it is killed, the money alternating between two values, so
// that a kill at any moment lands somewhere inside a save.
//   ardentide-save-loop PATH MONEY_A MONEY_B
// Writes one byte to file descriptor 3 once the state is loaded; exits with 2 if a save fails.

#include "editing/load_file.h"
#include "editing/save_file.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char* argv[]) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s PATH MONEY_A MONEY_B\n", argv[0]);
        return 2;
    }
    const std::string path = argv[1];
    ardentide::EditorForm form;
    ardentide::EditingSession session;
    if (const auto loaded = ardentide::LoadFile(path, form, session); !loaded.ok()) {
        std::fprintf(stderr, "%s\n", English(loaded.error).c_str());
        return 2;
    }
    constexpr int kReadyFd = 3;
    const char ready = 1;
    if (::write(kReadyFd, &ready, 1) != 1)
        return 2;
    ::close(kReadyFd);

    ardentide::SaveOptions options;
    options.draw = [] { return 0.5f; };
    for (unsigned n = 0;; ++n) {
        form.txtMoney = argv[2 + n % 2];
        const auto saved = ardentide::SaveFile(path, form, session, options);
        if (saved.status != ardentide::SaveStatus::Saved) {
            std::fprintf(stderr, "%s\n", English(saved.message).c_str());
            return 2;
        }
    }
}
