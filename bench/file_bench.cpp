// Loading and saving a save state of the usual size, each beside the least it can cost on this
// disk, measured in the same run: a plain read of the file for loading; and for saving, a read
// plus a temporary file written, flushed to disk and renamed over the original, which is what any
// all-or-nothing save must do. A save also keeps a backup; a third floor with a plain backup write
// shows how much of the difference that accounts for. A RetroArch state (../shared's fixture)
// is measured beside the zlib work any reader and writer of it does, and a 32 MiB state beside
// one read and one all-or-nothing write, where every copy of the whole would show.
//   ardentide-bench-files [benchmark options]
// The files live in a new folder inside ARDENTIDE_BENCH_DIR (default: the current folder), so
// that the disk measured is the one chosen.

#include "editing/load_file.h"
#include "editing/save_file.h"
#include "ratio_reporter.h"

#include <benchmark/benchmark.h>
#include <zlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace ardentide::bench {
namespace {

namespace fs = std::filesystem;

// A plain cartridge's ZSNES state: its header, then seeded noise.
constexpr std::size_t kStateLength = 275291;
// A state far larger than any real one, where every copy of the whole shows.
constexpr std::size_t kLargeStateLength = 32u << 20;
constexpr std::string_view kZsnesHeader{"ZSNES Save State File V143\x1A\x8F", 28};

Bytes MakeState(std::size_t length = kStateLength) {
    Bytes state(length);
    std::mt19937 random(1);
    for (auto& b : state)
        b = static_cast<std::uint8_t>(random());
    std::memcpy(state.data(), kZsnesHeader.data(), kZsnesHeader.size());
    return state;
}

void Check(bool ok, const std::string& what) {
    if (!ok)
        throw std::runtime_error(what + ": " + std::strerror(errno));
}

Bytes PlainRead(const fs::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    Check(fd >= 0, "open " + path.string());
    struct stat info {};
    Check(::fstat(fd, &info) == 0, "fstat");
    Bytes bytes(static_cast<std::size_t>(info.st_size));
    for (std::size_t got = 0; got < bytes.size();) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        Check(n > 0, "read");
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return bytes;
}

void WriteAll(int fd, const Bytes& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        Check(n > 0, "write");
        done += static_cast<std::size_t>(n);
    }
}

void PlainWrite(const fs::path& path, const Bytes& bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    Check(fd >= 0, "open " + path.string());
    WriteAll(fd, bytes);
    ::close(fd);
}

// Temporary file beside the target, written, flushed, renamed over it; the folder flushed too
// where syncFolder says so.
void AtomicReplace(const fs::path& path, const Bytes& bytes, bool syncFolder = false) {
    std::string temporary = (path.parent_path() / ".floor-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    Check(fd >= 0, "mkstemp");
    WriteAll(fd, bytes);
    Check(::fsync(fd) == 0, "fsync");
    Check(::close(fd) == 0, "close");
    Check(::rename(temporary.c_str(), path.c_str()) == 0, "rename");
    if (syncFolder) {
        const int folder = ::open(path.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        Check(folder >= 0 && ::fsync(folder) == 0, "fsync the folder");
        ::close(folder);
    }
}

std::uint32_t U32(const Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 |
           std::uint32_t{bytes[at + 2]} << 16 | std::uint32_t{bytes[at + 3]} << 24;
}

// The zlib work any reader of an rzip file does: every chunk inflated (header: magic, u32 chunk
// size, u64 total; then u32 length and a zlib stream per chunk).
Bytes InflateChunks(const Bytes& file) {
    constexpr std::size_t kHeader = 20;
    const std::size_t chunkSize = U32(file, 8);
    Bytes out(U32(file, 12));
    std::size_t done = 0;
    for (std::size_t at = kHeader; at < file.size();) {
        const std::size_t length = U32(file, at);
        uLongf produced = std::min(chunkSize, out.size() - done);
        Check(uncompress(out.data() + done, &produced, file.data() + at + 4, length) == Z_OK,
              "inflate");
        done += produced;
        at += 4 + length;
    }
    return out;
}

// The zlib work any writer does: every chunk deflated at RetroArch's level, after the header.
Bytes DeflateChunks(const Bytes& data, const Bytes& header, std::size_t chunkSize) {
    constexpr int kLevel = 6;
    Bytes out = header;
    for (std::size_t at = 0; at < data.size(); at += chunkSize) {
        const std::size_t length = std::min(chunkSize, data.size() - at);
        uLongf packed = compressBound(length);
        const std::size_t start = out.size();
        out.resize(start + 4 + packed);
        Check(compress2(out.data() + start + 4, &packed, data.data() + at, length, kLevel) == Z_OK,
              "deflate");
        out.resize(start + 4 + packed);
        for (std::size_t i = 0; i < 4; ++i)
            out[start + i] = static_cast<std::uint8_t>(packed >> (8 * i));
    }
    return out;
}

std::optional<fs::path> RetroArchFixture() {
    const fs::path path = fs::path(ARDENTIDE_SHARED_FIXTURES) / "retroarch-bsnes-mercury.state";
    return fs::is_regular_file(path) ? std::optional(path) : std::nullopt;
}

class Workspace {
public:
    Workspace() {
        const char* parent = std::getenv("ARDENTIDE_BENCH_DIR");
        std::string pattern =
            (fs::absolute(parent ? parent : ".") / "ardentide-bench-XXXXXX").string();
        Check(::mkdtemp(pattern.data()) != nullptr, "mkdtemp");
        folder_ = pattern;
    }
    ~Workspace() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    Workspace(const Workspace&) = delete;
    Workspace& operator=(const Workspace&) = delete;

    // A fresh copy of the state (or of the given content) in a folder of its own.
    fs::path NewState(const std::string& name, const Bytes& content = MakeState()) const {
        fs::create_directory(folder_ / name);
        const fs::path path = folder_ / name / "state.zst";
        PlainWrite(path, content);
        return path;
    }

private:
    fs::path folder_;
};

// Wall-clock time: a save mostly waits for the disk, which CPU time would not show.
template <typename Body> void Register(const char* name, Body body) {
    benchmark::RegisterBenchmark(name, body)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

// Saves of path, each changing the money, with a form loaded once.
void SaveLoop(benchmark::State& state, const fs::path& path) {
    EditorForm form;
    EditingSession session;
    if (LoadFile(path.string(), form, session).status != LoadStatus::Loaded)
        state.SkipWithError("the state did not load");
    SaveOptions options;
    options.draw = [] { return 0.5f; };
    int money = 0;
    for (auto _ : state) {
        form.txtMoney = std::to_string(++money % 2); // every save changes the file
        const SaveResult result = SaveFile(path.string(), form, session, options);
        if (result.status != SaveStatus::Saved)
            state.SkipWithError(English(result.message).c_str());
    }
}

// Sets of path as the command line does them (a fresh form loaded, one field changed, saved with
// the file's identity trusted), each on a file last written more than two seconds before where
// settled says so: the wait is not measured.
void SetLoop(benchmark::State& state, const fs::path& path, bool settled = true) {
    SaveOptions options;
    options.draw = [] { return 0.5f; };
    options.trustFileIdentity = true;
    int money = 0;
    for (auto _ : state) {
        if (settled) {
            state.PauseTiming();
            std::this_thread::sleep_for(std::chrono::milliseconds(2100));
            state.ResumeTiming();
        }
        EditorForm form;
        EditingSession session;
        if (LoadFile(path.string(), form, session).status != LoadStatus::Loaded)
            state.SkipWithError("the state did not load");
        form.txtMoney = std::to_string(++money % 2);
        if (SaveFile(path.string(), form, session, options).status != SaveStatus::Saved)
            state.SkipWithError("the state did not save");
    }
}

void RegisterRetroArch(const Workspace& workspace) {
    const auto fixture = RetroArchFixture();
    if (!fixture) {
        std::cerr << "../shared/fixtures is absent: the RetroArch state is not measured\n";
        return;
    }
    const Bytes content = PlainRead(*fixture);
    const std::size_t chunkSize = U32(content, 8);
    constexpr std::size_t kRzipHeader = 20;
    const Bytes header(content.begin(), content.begin() + kRzipHeader);

    const auto read = workspace.NewState("retroarch-read", content);
    Register("retroarch/load/floor:read_inflate", [read](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(InflateChunks(PlainRead(read)));
    });
    const auto load = workspace.NewState("retroarch-load", content);
    Register("retroarch/load/LoadFile", [load](benchmark::State& state) {
        for (auto _ : state) {
            EditorForm form;
            EditingSession session;
            if (LoadFile(load.string(), form, session).status != LoadStatus::Loaded)
                state.SkipWithError("the state did not load");
        }
    });
    const auto floor = workspace.NewState("retroarch-floor", content);
    Register("retroarch/save/floor:read_inflate_deflate_write_fsync_rename",
             [floor, header, chunkSize](benchmark::State& state) {
                 for (auto _ : state)
                     AtomicReplace(
                         floor, DeflateChunks(InflateChunks(PlainRead(floor)), header, chunkSize),
                         true);
             });
    const auto save = workspace.NewState("retroarch-save", content);
    Register("retroarch/save/SaveFile", [save](benchmark::State& state) { SaveLoop(state, save); });
}

void RegisterLarge(const Workspace& workspace) {
    const Bytes large = MakeState(kLargeStateLength);
    const auto floor = workspace.NewState("large-floor", large);
    Register("large/save/floor:read_write_fsync_rename_fsync_folder",
             [floor](benchmark::State& state) {
                 for (auto _ : state)
                     AtomicReplace(floor, PlainRead(floor), true);
             });
    const auto save = workspace.NewState("large-save", large);
    Register("large/save/SaveFile", [save](benchmark::State& state) { SaveLoop(state, save); });
    // As the command line's set does it: load into a fresh form, change one field, save, trusting
    // the file's identity as the load found it. A state is mostly set well after the emulator
    // wrote it; within two seconds of a write its time cannot tell a later one, and the save
    // compares the content instead, as the second case shows.
    const auto set = workspace.NewState("large-set", large);
    Register("large/set/LoadFile_SaveFile",
             [set](benchmark::State& state) { SetLoop(state, set); });
    const auto fresh = workspace.NewState("large-set-fresh", large);
    Register("large/set_after_a_write/LoadFile_SaveFile",
             [fresh](benchmark::State& state) { SetLoop(state, fresh, false); });
}

void RegisterAll(const Workspace& workspace) {
    RegisterRetroArch(workspace);
    RegisterLarge(workspace);

    const auto read = workspace.NewState("read");
    Register("load/floor:plain_read", [read](benchmark::State& state) {
        for (auto _ : state)
            benchmark::DoNotOptimize(PlainRead(read));
    });

    const auto load = workspace.NewState("load");
    Register("load/LoadFile", [load](benchmark::State& state) {
        for (auto _ : state) {
            EditorForm form;
            EditingSession session;
            if (LoadFile(load.string(), form, session).status != LoadStatus::Loaded)
                state.SkipWithError("the state did not load");
        }
    });

    const auto floor = workspace.NewState("floor");
    Register("save/floor:read_write_fsync_rename", [floor](benchmark::State& state) {
        for (auto _ : state)
            AtomicReplace(floor, PlainRead(floor));
    });

    const auto backed = workspace.NewState("backed");
    Register("save/floor_with_backup", [backed](benchmark::State& state) {
        const fs::path backups = backed.parent_path() / "backups";
        fs::create_directory(backups);
        std::uint64_t n = 0;
        for (auto _ : state) {
            const Bytes content = PlainRead(backed);
            PlainWrite(backups / std::to_string(n++ % SaveOptions::kDefaultBackupsKept), content);
            AtomicReplace(backed, content);
        }
    });

    const auto save = workspace.NewState("save");
    Register("save/SaveFile", [save](benchmark::State& state) { SaveLoop(state, save); });
}

// Each operation beside its floor, with its goal.
const std::vector<Ratio> kRatios{
    {"load", "load/LoadFile", "load/floor:plain_read", 1.5},
    {"save", "save/SaveFile", "save/floor:read_write_fsync_rename", 1.5},
    {"save (floor with a backup)", "save/SaveFile", "save/floor_with_backup", 1.5},
    {"RetroArch load", "retroarch/load/LoadFile", "retroarch/load/floor:read_inflate", 1.3},
    {"RetroArch save", "retroarch/save/SaveFile",
     "retroarch/save/floor:read_inflate_deflate_write_fsync_rename", 1.3},
    {"32 MiB save", "large/save/SaveFile", "large/save/floor:read_write_fsync_rename_fsync_folder",
     1.2},
    {"32 MiB set (load + save)", "large/set/LoadFile_SaveFile",
     "large/save/floor:read_write_fsync_rename_fsync_folder", 1.2},
    {"32 MiB set within 2 s of a write", "large/set_after_a_write/LoadFile_SaveFile",
     "large/save/floor:read_write_fsync_rename_fsync_folder", 0},
};

} // namespace
} // namespace ardentide::bench

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const ardentide::bench::Workspace workspace;
    ardentide::bench::RegisterAll(workspace);
    ardentide::bench::RatioReporter reporter(ardentide::bench::kRatios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
