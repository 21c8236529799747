#pragma once
// A save state opened through its layers (layers/layer_list.cpp): peeled from the outside in
// until one layer names the console's work memory, edited as a copy of that memory, and wrapped
// again from the inside out. Nothing here knows an emulator.

#include "common/bytes.h"
#include "common/report.h"
#include "formats/layer.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

namespace ardentide {

class OpenedState {
public:
    bool ok() const { return error_.empty(); }
    // Why the file cannot be read as a state: "Cannot load "path": <layer>: <reason>."
    const Report& error() const { return error_; }
    // The same without the sentence around it: the layer that failed and why, as it tells.
    const std::string& FailedLayer() const { return failedLayer_; }
    const std::string& Failure() const { return failure_; }

    // Which state of an archive of several was opened ("Quick/Slot 1.bst"); empty for a file
    // that holds one state.
    const std::string& Entry() const { return entry_; }
    // When the file is an archive of several states and none (or one it lacks) was asked for:
    // their names in the order the archive holds them. The error says so.
    const std::vector<std::string>& Entries() const { return entries_; }

    // For people: every layer from the outside in, "RetroArch rzip (128 KiB chunks) /
    // RetroArch state / bsnes-mercury (Balanced) core data, 8 KiB of battery memory".
    std::string Format() const;

    // Which layers it has, outermost first: two states are of the same kind when these are the
    // same, however their descriptions (entry names, chunk sizes) read.
    std::vector<const layers::Layer*> Layers() const;

    // Some layer recognised the file by a mark of its own. A file that is none of the states the
    // editor knows is opened all the same, read as a ZSNES state, and this says so.
    bool Recognised() const { return recognised_; }

    // A copy of the work memory, every field at its address (layout.h, field_table.h): 128 KiB,
    // or less where a file read as a ZSNES state ends before the memory does. Changing it changes
    // what Pack writes.
    Bytes& Image() { return image_; }
    const Bytes& Image() const { return image_; }

    // Whether the image differs from the work memory the file holds; asked before Pack.
    bool WorkMemoryChanged() const;

    // How long the file would have to be to hold memoryBytes of work memory, where the memory
    // lies in the file itself (not in bytes a layer unpacked); 0 where it does not.
    std::size_t FileLengthHolding(std::size_t memoryBytes) const;

    // Whether the work memory lies in the file's own bytes (no layer unpacks it): Pack then
    // changes nothing in File() but the memory's bytes, at FileLengthHolding(0).
    bool MemoryLiesInFile() const { return workBuffer_ == 0; }

    // Wraps the image's work memory back into every layer, from the inside out, each as it was
    // found. Afterwards File() holds the new content. Returns what failed, or nothing.
    std::string Pack();

    // The file's content: as read, or as packed.
    const Bytes& File() const { return buffers_.front(); }
    Bytes TakeFile() { return std::move(buffers_.front()); }

    // The innermost layer's bytes (the ones holding the work memory) and where the memory lies
    // in them.
    std::span<const std::uint8_t> CoreData() const;
    std::size_t WorkMemoryOffset() const { return workOffset_ - coreOffset_; }

private:
    friend OpenedState OpenState(const std::string& path, Bytes file, const std::string& entry);

    struct Step {
        const layers::Layer* layer = nullptr;
        layers::Peeled::Kind kind{};
        std::size_t buffer = 0; // the layer's bytes: buffers_[buffer] [offset, +length)
        std::size_t offset = 0;
        std::size_t length = 0;
        std::size_t innerOffset = 0; // Slice: the inner bytes, in the same buffer
        std::size_t innerLength = 0;
        std::size_t innerBuffer = 0; // Unpacked: the buffer of the inner bytes
        std::shared_ptr<const layers::WrapNote> note;
        std::string description;
    };

    Report error_;
    std::string failedLayer_, failure_;
    std::string entry_;
    std::vector<std::string> entries_;
    std::vector<Bytes> buffers_; // [0] the file, then one per unpacking layer
    std::vector<Step> steps_;    // outermost first
    bool recognised_ = true;
    Bytes image_; // the work memory, copied out of its layer
    std::size_t workBuffer_ = 0;
    std::size_t workOffset_ = 0;
    std::size_t coreOffset_ = 0; // where the innermost layer's bytes start in workBuffer_
    std::size_t coreLength_ = 0;
};

// Recognises the file's layers by their content and opens it down to its work memory. entry
// names the state to open in an archive of several; it must be empty for any other file.
OpenedState OpenState(const std::string& path, Bytes file, const std::string& entry = {});

} // namespace ardentide
