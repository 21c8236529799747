// Loading and saving a save state of the usual size, each beside the least it can cost on this
// disk, measured in the same run: a plain read of the file for loading; and for saving, a read
// plus a temporary file written, flushed to disk and renamed over the original, which is what any
// all-or-nothing save must do. A save also keeps a backup; a third floor with a plain backup write
// shows how much of the difference that accounts for.
//   ardentide-bench-files [benchmark options]
// The files live in a new folder inside ARDENTIDE_BENCH_DIR (default: the current folder), so
// that the disk measured is the one chosen.

#include "io/load_file.h"
#include "io/save_file.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace ardentide::bench {
namespace {

namespace fs = std::filesystem;

// A plain cartridge's ZSNES state: its header, then seeded noise.
constexpr std::size_t kStateLength = 275291;
constexpr std::string_view kZsnesHeader{"ZSNES Save State File V143\x1A\x8F", 28};

Bytes MakeState() {
    Bytes state(kStateLength);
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

// Temporary file beside the target, written, flushed, renamed over it.
void AtomicReplace(const fs::path& path, const Bytes& bytes) {
    std::string temporary = (path.parent_path() / ".floor-XXXXXX").string();
    const int fd = ::mkstemp(temporary.data());
    Check(fd >= 0, "mkstemp");
    WriteAll(fd, bytes);
    Check(::fsync(fd) == 0, "fsync");
    Check(::close(fd) == 0, "close");
    Check(::rename(temporary.c_str(), path.c_str()) == 0, "rename");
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

    // A fresh copy of the state in a folder of its own.
    fs::path NewState(const std::string& name) const {
        fs::create_directory(folder_ / name);
        const fs::path path = folder_ / name / "state.zst";
        PlainWrite(path, MakeState());
        return path;
    }

private:
    fs::path folder_;
};

// Wall-clock time: a save mostly waits for the disk, which CPU time would not show.
template <typename Body> void Register(const char* name, Body body) {
    benchmark::RegisterBenchmark(name, body)->UseRealTime()->Unit(benchmark::kMicrosecond);
}

void RegisterAll(const Workspace& workspace) {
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
    Register("save/SaveFile", [save](benchmark::State& state) {
        EditorForm form;
        EditingSession session;
        if (LoadFile(save.string(), form, session).status != LoadStatus::Loaded)
            state.SkipWithError("the state did not load");
        SaveOptions options;
        options.draw = [] { return 0.5f; };
        int money = 0;
        for (auto _ : state) {
            form.txtMoney = std::to_string(++money % 2); // every save changes the file
            const SaveResult result = SaveFile(save.string(), form, session, options);
            if (result.status != SaveStatus::Saved)
                state.SkipWithError(result.message.c_str());
        }
    });
}

// The console report, then each operation's median time over its floor's.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // The median where there are repetitions, else the single run.
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            if (run.run_type == Run::RT_Iteration && run.repetitions > 1)
                continue;
            times_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        struct Ratio {
            const char* what;
            const char* measured;
            const char* floor;
            double goal;
        };
        const Ratio ratios[] = {
            {"load", "load/LoadFile", "load/floor:plain_read", 1.5},
            {"save", "save/SaveFile", "save/floor:read_write_fsync_rename", 1.5},
            {"save (floor with a backup)", "save/SaveFile", "save/floor_with_backup", 1.5},
        };
        std::cout << "\n";
        for (const Ratio& r : ratios) {
            if (!times_.count(r.measured) || !times_.count(r.floor))
                continue;
            const double ratio = times_[r.measured] / times_[r.floor];
            std::printf("ratio %-28s %6.2fx its floor (goal %.1fx: %s)\n", r.what, ratio, r.goal,
                        ratio <= r.goal ? "met" : "missed");
        }
    }

private:
    std::map<std::string, double> times_;
};

} // namespace
} // namespace ardentide::bench

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    const ardentide::bench::Workspace workspace;
    ardentide::bench::RegisterAll(workspace);
    ardentide::bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
