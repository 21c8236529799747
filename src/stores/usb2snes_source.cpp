#include "stores/usb2snes_source.h"

#include "formats/live_memory_layer.h"
#include "model/layout.h"
#include "stores/backups.h"
#include "stores/retroarch_commands.h"
#include "stores/running_game_source.h"
#include "stores/usb2snes_client.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>

namespace ardentide::usb2snes {
namespace {

namespace L = layout;

std::string NamesText(const std::vector<std::string>& names) {
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "\"" : ", \"") + live::Printable(name) + "\"";
    return list;
}

struct Attached {
    Report error;
    DeviceInfo info;
    std::string device;
    Bytes header; // the ROM's header, where it is read
};

// Connects, lists the devices and attaches to the one the address names, or the only one.
Attached Attach(Client& client, const Address& address) {
    Attached attached;
    std::vector<std::string> devices;
    if ((attached.error = client.Connect()).empty())
        attached.error = client.Devices(devices);
    if (!attached.error.empty())
        return attached;
    if (!address.device.empty()) {
        if (std::find(devices.begin(), devices.end(), address.device) == devices.end()) {
            attached.error =
                devices.empty()
                    ? Report(ARDENTIDE_TEXT("io", "%1 has no device \"%2\"; it has none at all."),
                             client.Who(), live::Printable(address.device))
                    : Report(ARDENTIDE_TEXT("io", "%1 has no device \"%2\"; it has %3."),
                             client.Who(), live::Printable(address.device), NamesText(devices));
            return attached;
        }
        attached.device = address.device;
    } else if (devices.size() == 1) {
        attached.device = devices.front();
    } else if (devices.empty()) {
        attached.error = Worded(Fault::NoDevice, client.Who());
        return attached;
    } else {
        Address named = address;
        named.device = "DEVICE";
        attached.error =
            Report(ARDENTIDE_TEXT("io", "%1 has several devices (%2); name one as %3."),
                   client.Who(), NamesText(devices), SourceText(named, client.Port()));
        return attached;
    }
    attached.error = client.Attach(attached.device, attached.info);
    if (attached.error.empty() && ReadsRomHeader(attached.info))
        attached.error = client.Read(kRomHeaderAddress, kRomHeaderLength, attached.header);
    return attached;
}

// The work memory, read until two reads in a row agree on what the editor shows.
Report ReadSteady(Client& client, const DeviceInfo& info, Bytes& memory) {
    Bytes last;
    for (int read = 0; read < kMostReads; ++read) {
        Bytes now;
        if (Report error =
                client.Read(ReadPieces(info, kWorkMemoryAddress, L::kWorkMemorySize), now);
            !error.empty())
            return error;
        if (read > 0 && Agree(last, now)) {
            memory = std::move(now);
            return {};
        }
        last = std::move(now);
    }
    return Worded(Fault::Unsteady, client.Who());
}

// Whether the game holds after at every change, read back a few frames long.
Report ReadBack(Client& client, const DeviceInfo& info, std::span<const Change> changes,
                ByteView after, std::size_t& wrong) {
    const bool throughRoutine = WritesThroughRoutine(info);
    const std::size_t first = changes.front().offset;
    const std::size_t end = changes.back().offset + changes.back().length;
    // The last routine is read back once it ran.
    if (throughRoutine)
        if (Report error = client.WaitForRoutine(); !error.empty())
            return error;
    for (int tries = 0;; ++tries) {
        Bytes back;
        if (Report error =
                client.Read(ReadPieces(info, static_cast<std::uint32_t>(kWorkMemoryAddress + first),
                                       end - first),
                            back);
            !error.empty())
            return Report(ARDENTIDE_TEXT("io", "the bytes written could not be read back: %1"),
                          std::move(error));
        wrong = FirstWrong(changes, back, after);
        if (wrong == changes.size())
            return {};
        // Written directly, the bytes are there at once; a routine may wait for its frame.
        if (!throughRoutine || tries + 1 >= kReadBackTries)
            return HoldsOther(changes[wrong]);
        std::this_thread::sleep_for(kReadBackPause);
    }
}

class Usb2SnesSource final : public RunningGameSource {
public:
    Usb2SnesSource(std::string source, const SourceTiming& timing)
        : RunningGameSource(std::move(source),
                            ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: the backup holds the "
                                                 "memory of %3, but the device runs %4. Nothing "
                                                 "was written to the game.")) {
        std::string why;
        address_ = ParseSource(source_, why);
        if (address_)
            client_.emplace(*address_, timing);
        else
            why_ = why;
    }

    std::string Format(const std::string&) const override {
        return "usb2snes server on " + address_->host + ":" + std::to_string(client_->Port()) +
               ", device \"" + attached_.device + "\" (" + attached_.info.type + "), running \"" +
               attached_.info.rom + "\"";
    }

    SourceRead Read(SourceUse use, const std::string& backup) override {
        attached_ = Attach(*client_, *address_);
        Report error = std::move(attached_.error);
        Bytes memory;
        if (error.empty())
            error = ReadSteady(*client_, attached_.info, memory);
        // A load asks nothing after its last read: what the server sends after it is read
        // before the connection ends, not left unseen.
        if (error.empty() && use == SourceUse::Load)
            error = client_->Finish();
        SourceRead read;
        if (error.empty()) {
            read.bytes = layers::LiveMemoryFile(attached_.info.rom, memory);
            return read;
        }
        read.error = ReadFailed(use, backup, std::move(error));
        return read;
    }

    std::string RunningGame() const override {
        return usb2snes::RunningGame(attached_.info, attached_.header);
    }

    BackupResult KeepBackup(const Bytes& present, std::chrono::system_clock::time_point now,
                            BackupFor use) override {
        return WriteLiveBackup(ReachedText(), attached_.info.rom, present, now, use);
    }

    SourceWrite Write(const Bytes& present, const Bytes& wanted, const WriteProbe&, SourceUse use,
                      const std::string& keptAs, const std::string& restoring) override {
        const ByteView from = ByteView(present).subspan(layers::kLiveMemoryHeaderLength);
        const ByteView to = ByteView(wanted).subspan(layers::kLiveMemoryHeaderLength);
        const std::vector<Change> changes = Changes(from, to);
        if (changes.empty())
            return {};
        std::size_t written = 0; // changes written whole before a failure
        Report error = WriteChanges(changes, to, written);
        if (error.empty())
            return {};
        const bool partWay = written > 0 || writeBegun_;
        error = WrittenBefore(std::move(error), changes, written);
        const Report putBack =
            partWay ? Report(ARDENTIDE_TEXT("io", "The game's memory as it was is kept in %1; %2 "
                                                  "(or File > Restore Backup) puts it back."),
                             Quoted(keptAs),
                             Quoted("ardentide-cli restore " + ReachedText() + " " + keptAs))
                    : Report(ARDENTIDE_TEXT("io", "Nothing was written to the game."));
        if (use == SourceUse::Restore)
            return {Report(ARDENTIDE_TEXT("io", "Cannot restore %1 from %2: %3 %4"),
                           Quoted(source_), Quoted(restoring), std::move(error), putBack),
                    partWay};
        return {Report(ARDENTIDE_TEXT("io", "Cannot save to %1: %2 %3"), Quoted(source_),
                       std::move(error), putBack),
                partWay};
    }

    // The game was never paused: there is nothing to let go.
    Report Failed(Report message) override { return message; }
    Report Done(SourceUse) override { return {}; }
    Report PlayOn() override { return {}; }

private:
    // The source as reached: the port the server answered on, the device attached.
    std::string ReachedText() const {
        Address reached = *address_;
        reached.device = attached_.device;
        return SourceText(reached, client_->Port());
    }

    // Writes every change; written counts the changes written whole before a failure.
    Report WriteChanges(const std::vector<Change>& changes, ByteView to, std::size_t& written) {
        writeBegun_ = false;
        const bool throughRoutine = WritesThroughRoutine(attached_.info);
        if (throughRoutine) {
            const std::vector<Bytes> routines = Routines(changes, to);
            // A routine has stored its bytes once the cartridge's buffer reads 00 again, which
            // the next upload (and the read back) waits for: until then it is only sent.
            std::size_t stored = 0; // bytes stored by the routines that ran
            for (const Bytes& routine : routines) {
                writeBegun_ = true;
                if (Report error = client_->Run(routine); !error.empty())
                    return error;
                written = WholeChanges(changes, stored);
                stored += BytesPerRoutine();
            }
        } else {
            for (const Change& change : changes) {
                writeBegun_ = true;
                for (const Piece& piece : WritePieces(change.offset, change.length))
                    if (Report error =
                            client_->Write(piece.address, to.subspan(piece.offset, piece.length));
                        !error.empty())
                        return error;
                ++written;
            }
        }
        // The changes the read back finds wrong from; none read: what is not known to be there
        // is not counted as written, but a routine known to have run is.
        std::size_t wrong = throughRoutine ? written : 0;
        // Where the read back reads, every routine ran: which changes hold is what it finds.
        if (throughRoutine)
            written = changes.size();
        if (Report error = ReadBack(*client_, attached_.info, changes, to, wrong); !error.empty()) {
            written = std::min(written, wrong);
            return error;
        }
        return {};
    }

    std::optional<Address> address_;
    std::optional<Client> client_;
    Attached attached_;
    bool writeBegun_ = false; // a write was sent: the game may hold part of it
};

} // namespace

std::unique_ptr<Source> OpenUsb2SnesSource(const std::string& source, const SourceTiming& timing) {
    return std::make_unique<Usb2SnesSource>(source, timing);
}

Report ListDevices(const std::string& source, const SourceTiming& timing,
                   std::vector<std::string>& devices) {
    std::string why;
    const auto address = ParseSource(source, why);
    if (!address)
        return Report(ARDENTIDE_TEXT("io", "%1 names no usb2snes server: %2."), Quoted(source),
                      why);
    Client client(*address, timing);
    if (Report error = client.Connect(); !error.empty())
        return error;
    return client.Devices(devices);
}

} // namespace ardentide::usb2snes
