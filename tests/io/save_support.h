#pragma once
// Load a state, edit the form as a player would, save, and look at the bytes.

#include "editing/load_file.h"
#include "editing/save_file.h"
#include "support/fixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace ardentide::test {

struct Workspace {
    TempDir dir;
    std::string path;
    EditorForm form;
    EditingSession session;

    explicit Workspace(const Bytes& image, const std::string& name = "state.zst")
        : path(dir.Write(name, image)) {
        const LoadResult loaded = LoadFile(path, form, session);
        if (!loaded.ok())
            throw std::runtime_error(English(loaded.error));
    }

    SaveResult Save(SaveOptions options = {}) {
        if (!options.draw)
            options.draw = [] { return 0.5f; };
        return SaveFile(path, form, session, options);
    }
    ardentide::Bytes Contents() const { return ReadBytes(path); }
};

// A file that does not load: it is refused with a message naming it and giving reason, and
// neither the form nor the file changes.
inline void ExpectLoadRefused(const Bytes& file, const std::string& reason,
                              const std::string& name = "game.state") {
    const TempDir dir;
    const std::string path = dir.Write(name, file);
    EditorForm form;
    EditingSession session;
    const LoadResult loaded = LoadFile(path, form, session);
    EXPECT_EQ(loaded.status, LoadStatus::Failed);
    EXPECT_EQ(English(loaded.error).rfind("Cannot load " + Quoted(path) + ": ", 0), 0u)
        << loaded.error;
    EXPECT_NE(English(loaded.error).find(reason), std::string::npos) << loaded.error;
    EXPECT_EQ(form, EditorForm{});
    EXPECT_EQ(ReadBytes(path), file);
}

// The file's bytes after loading image, applying edit and saving.
inline Bytes SavedWith(const Bytes& image, const std::function<void(EditorForm&)>& edit) {
    Workspace w(image);
    edit(w.form);
    const SaveResult result = w.Save();
    if (result.status != SaveStatus::Saved)
        throw std::runtime_error(English(result.message));
    return w.Contents();
}

} // namespace ardentide::test
