#include "formats/opened_state.h"

#include "formats/layer_list.h"
#include "model/layout.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace ardentide {
namespace {

namespace L = layout;
using layers::Layer;
using layers::Peeled;

// gzip in rzip in gzip ... : a real state has at most three layers.
constexpr std::size_t kDeepestLayers = 6;

const Layer* FindLayer(layers::ByteView bytes, bool wholeFile) {
    for (const Layer* layer : layers::AllLayers())
        if ((wholeFile || !layer->TakesAnyFile()) && layer->Recognises(bytes))
            return layer;
    return nullptr;
}

std::string KnownStates() {
    return "not a Snes9x, bsnes, bsnes-mercury or Mednafen state, nor a RetroArch state holding "
           "one";
}

} // namespace

OpenedState OpenState(const std::string& path, Bytes file, const std::string& entry) {
    OpenedState opened;
    const auto fail = [&](std::string_view layer, const std::string& why) {
        opened.failedLayer_ = layer;
        opened.failure_ = why;
        opened.error_ = Report(ARDENTIDE_TEXT("io", "Cannot load %1: %2: %3."), Quoted(path),
                               opened.failedLayer_, why);
        return std::move(opened);
    };
    opened.buffers_.push_back(std::move(file));
    std::size_t buffer = 0;
    std::size_t offset = 0;
    std::size_t length = opened.buffers_.front().size();
    const Layer* named = nullptr; // the inner layer the last one named
    for (std::size_t depth = 0; depth < kDeepestLayers; ++depth) {
        const layers::ByteView bytes =
            layers::ByteView(opened.buffers_[buffer]).subspan(offset, length);
        const Layer* layer = named != nullptr ? named : FindLayer(bytes, depth == 0);
        if (layer == nullptr)
            return fail(opened.steps_.back().layer->Name(), "what it holds is " + KnownStates());
        Peeled peeled = layer->PeelEntry(bytes, entry);
        if (!peeled.error.empty()) {
            opened.entries_ = std::move(peeled.entries);
            return fail(layer->Name(), peeled.error);
        }
        if (layer->HoldsEntries())
            opened.entry_ = std::move(peeled.entry);
        opened.recognised_ = opened.recognised_ && peeled.recognised;
        named = peeled.inner;
        const bool innermost = peeled.kind == Peeled::Kind::WorkMemory;
        // A name given for a file of one state is a mistake, not something to pass over.
        if (innermost && !entry.empty() && opened.entry_.empty())
            return fail(layer->Name(), "the file holds one state, not an archive of them, so it "
                                       "has no entry " +
                                           Quoted(entry));

        OpenedState::Step step;
        step.layer = layer;
        step.kind = peeled.kind;
        step.buffer = buffer;
        step.offset = offset;
        step.length = length;
        step.note = std::move(peeled.note);
        step.description = std::move(peeled.description);
        switch (peeled.kind) {
        case Peeled::Kind::Slice:
            step.innerOffset = offset + peeled.offset;
            step.innerLength = peeled.length;
            offset = step.innerOffset;
            length = step.innerLength;
            break;
        case Peeled::Kind::Unpacked:
            opened.buffers_.push_back(std::move(peeled.unpacked));
            buffer = step.innerBuffer = opened.buffers_.size() - 1;
            offset = 0;
            length = opened.buffers_.back().size();
            break;
        case Peeled::Kind::WorkMemory: {
            opened.workBuffer_ = buffer;
            opened.workOffset_ = offset + peeled.offset;
            opened.coreOffset_ = offset;
            opened.coreLength_ = length;
            // A layer that reads any file may find less than the whole memory; the rest is not
            // the state's to read or write.
            const std::size_t held = peeled.offset < length ? length - peeled.offset : 0;
            opened.image_.resize(std::min(held, L::kWorkMemorySize));
            if (!opened.image_.empty())
                std::copy_n(opened.buffers_[buffer].begin() +
                                static_cast<std::ptrdiff_t>(opened.workOffset_),
                            opened.image_.size(), opened.image_.begin());
            opened.steps_.push_back(std::move(step));
            return opened;
        }
        }
        opened.steps_.push_back(std::move(step));
    }
    return fail(opened.steps_.back().layer->Name(), "it is wrapped in too many layers");
}

std::string OpenedState::Format() const {
    std::string format;
    for (const Step& step : steps_)
        format += (format.empty() ? "" : " / ") + step.description;
    return format;
}

std::vector<const Layer*> OpenedState::Layers() const {
    std::vector<const Layer*> chain;
    for (const Step& step : steps_)
        chain.push_back(step.layer);
    return chain;
}

std::span<const std::uint8_t> OpenedState::CoreData() const {
    if (!ok())
        return {};
    return std::span<const std::uint8_t>(buffers_[workBuffer_]).subspan(coreOffset_, coreLength_);
}

bool OpenedState::WorkMemoryChanged() const {
    if (!ok())
        return true;
    if (image_.empty())
        return false;
    const auto inFile = buffers_[workBuffer_].begin() + static_cast<std::ptrdiff_t>(workOffset_);
    return !std::equal(image_.begin(), image_.end(), inFile);
}

std::size_t OpenedState::FileLengthHolding(std::size_t memoryBytes) const {
    return workBuffer_ == 0 ? workOffset_ + memoryBytes : 0;
}

std::string OpenedState::Pack() {
    if (!ok())
        return "the state is not open";
    if (!image_.empty())
        std::copy(image_.begin(), image_.end(),
                  buffers_[workBuffer_].begin() + static_cast<std::ptrdiff_t>(workOffset_));

    // New bytes of the layer just wrapped, where they cannot be changed in place.
    std::optional<Bytes> wrapped;
    for (auto step = steps_.rbegin(); step != steps_.rend(); ++step) {
        switch (step->kind) {
        case Peeled::Kind::Unpacked: {
            std::string error;
            const Bytes& inner = wrapped ? *wrapped : buffers_[step->innerBuffer];
            Bytes outer = step->layer->Wrap(inner, step->note.get(), error);
            if (!error.empty())
                return std::string(step->layer->Name()) + ": " + error;
            wrapped = std::move(outer);
            break;
        }
        case Peeled::Kind::Slice:
            if (wrapped) {
                if (wrapped->size() != step->innerLength)
                    return std::string(step->layer->Name()) +
                           ": the data it holds would change its length";
                std::copy(wrapped->begin(), wrapped->end(),
                          buffers_[step->buffer].begin() +
                              static_cast<std::ptrdiff_t>(step->innerOffset));
                wrapped.reset();
            }
            break;
        case Peeled::Kind::WorkMemory:
            break;
        }
    }
    // The outermost layer covers the whole file.
    if (wrapped)
        buffers_.front() = std::move(*wrapped);
    return {};
}

} // namespace ardentide
