/*
 * Holds the transport-free half of a usb2snes conversation: it turns a typed source into an
 * address, builds request texts, reads replies, plans reads and writes, and words failures. Apart
 * from constants it keeps no state, so callers carry the results from one step to the next. A save
 * goes from Changes either to WritePieces, for devices written directly, or to Routines and then
 * RoutineVectors, for a cartridge that must run code to store the bytes. FirstWrong then checks
 * the read back, and WholeChanges with WrittenBefore tells how much of a broken save was stored.
 * Order matters throughout: changes ascend, routines store them in that order, and the byte that
 * starts a routine is sent last.
 */
#include "stores/usb2snes_protocol.h"

#include "fields/field_table.h"
#include "model/layout.h"
#include "stores/address_parts.h"
#include "stores/retroarch_commands.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>

namespace ardentide::usb2snes {
namespace {

constexpr std::string_view kAddressForm = "usb2snes://[HOST[:PORT]][/DEVICE]";
constexpr std::size_t kLongestDevice = 200;

// The device types of flash cartridges, as servers name them.
constexpr std::array<std::string_view, 3> kCartridgeTypes{"SD2SNES", "FXPAK", "FXPAKPRO"};

// Changes ASCII letters only, whatever the locale; other bytes pass through as they are.
std::string Upper(std::string_view text) {
    std::string upper(text);
    for (char& c : upper)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return upper;
}

// The routine's fixed parts. Before the stores: PHP (the byte that starts it, written last,
// so the placeholder 00 stands in its place until then), SEP #$20 (8-bit A), PHA, XBA, PHA.
// After them: LDA #0, STA.l $002C00 (the routine disarms itself), PLA, XBA, PLA, PLP, and
// JMP ($FFEA), on to the game's own frame interrupt.
constexpr std::uint8_t kPlaceholder = 0x00;
constexpr std::array<std::uint8_t, 5> kPrologue{0xE2, 0x20, 0x48, 0xEB, 0x48};
// The pulls mirror the pushes of the prologue: the high half of A was pushed last, so it comes
// back first and XBA moves it up before the low half is pulled. PLP comes after both, because it
// may restore a 16-bit A, and the pulls must be as wide as the pushes were.
constexpr std::array<std::uint8_t, 13> kEpilogue{0xA9, 0x00, 0x8F, 0x00, 0x2C, 0x00, 0x68,
                                                 0xEB, 0x68, 0x28, 0x6C, 0xEA, 0xFF};
constexpr std::uint8_t kStart = 0x08; // PHP
constexpr std::uint8_t kLoadImmediate = 0xA9;
constexpr std::uint8_t kStoreLong = 0x8F;
constexpr std::size_t kStoreLength = 6; // LDA #vv, STA.l $bbhhll
// The placeholder, the prologue's 5 bytes, the epilogue's 13 and the start byte: 20 bytes that
// each routine spends besides its stores.
constexpr std::size_t kRoutineFrame = 1 + kPrologue.size() + kEpilogue.size() + 1;
// (512 - 20) / 6 = 82 stores, which makes a full routine exactly 512 bytes long. A longer prologue
// or epilogue lowers this count by itself.
constexpr std::size_t kStoresPerRoutine = (kMostRoutineBytes - kRoutineFrame) / kStoreLength;

Bytes RoutineStart() {
    Bytes routine;
    routine.push_back(kPlaceholder);
    routine.insert(routine.end(), kPrologue.begin(), kPrologue.end());
    return routine;
}

// The start byte is appended at the end and not put over the placeholder, so that the routine's
// own order is the order of sending; RoutineVectors relies on finding it there.
void EndRoutine(Bytes& routine) {
    routine.insert(routine.end(), kEpilogue.begin(), kEpilogue.end());
    routine.push_back(kStart);
}

} // namespace

// The scheme is matched in lower case only. A text shorter than the scheme is no source, since
// substr clamps to what there is.
bool IsUsb2SnesSource(std::string_view text) {
    return text.substr(0, kScheme.size()) == kScheme;
}

std::optional<Address> ParseSource(std::string_view text, std::string& why) {
    const auto fail = [&](const std::string& reason) -> std::optional<Address> {
        why = reason + " (" + std::string(kAddressForm) + ")";
        return std::nullopt;
    };
    if (!IsUsb2SnesSource(text))
        return fail("not a usb2snes address");
    std::string_view rest = text.substr(kScheme.size());
    std::string_view device;
    // The device is cut off before a colon is looked for, so its name may itself hold colons and
    // further slashes.
    if (const auto slash = rest.find('/'); slash != std::string_view::npos) {
        device = rest.substr(slash + 1);
        rest = rest.substr(0, slash);
    }
    Address address;
    std::string_view host = rest, port;
    if (const auto colon = rest.find(':'); colon != std::string_view::npos) {
        host = rest.substr(0, colon);
        port = rest.substr(colon + 1);
        if (port.empty())
            return fail("the port is missing after \":\"");
    }
    if (!host.empty()) {
        if (!live::IsHostName(host))
            return fail(std::string(live::kHostCharactersFault));
        if (host.size() > live::kLongestHost)
            return fail(std::string(live::kHostLengthFault));
        address.host = std::string(host);
    }
    if (!port.empty()) {
        const auto number = live::PortOf(port);
        if (!number)
            return fail(std::string(live::kPortFault));
        address.port = *number;
    }
    // A device's name as typed, its spaces perhaps written %20 (as a link would).
    std::string name;
    for (std::size_t i = 0; i < device.size(); ++i) {
        // compare clamps at the end of the text, so a trailing "%2" does not match and is kept as
        // typed. Other percent sequences are not decoded either. Adding 2 here and 1 in the loop
        // header passes the three characters.
        if (device.compare(i, 3, "%20") == 0) {
            name += ' ';
            // Without the cast, a platform with signed char would see the bytes of a UTF-8 name as
            // negative, and so as control characters.
            i += 2;
        } else if (static_cast<unsigned char>(device[i]) < 0x20 || device[i] == 0x7F) {
            return fail("the device's name holds a control character");
        } else {
            name += device[i];
        }
    }
    // Measured after decoding, so a %20 counts as one character; 200 bytes are taken, 201 are not.
    if (name.size() > kLongestDevice)
        return fail("the device's name is too long");
    address.device = std::move(name);
    return address;
}

std::string SourceText(const Address& address, std::uint16_t port) {
    std::string text = std::string(kScheme) + address.host + ":" + std::to_string(port);
    if (address.device.empty())
        return text;
    text += '/';
    for (const char c : address.device)
        text += c == ' ' ? std::string("%20") : std::string(1, c);
    return text;
}

// No prefix and no leading zeros: 0 gives "0" and 0xACD gives "ACD". Callers that need a fixed
// width pad the text themselves. to_chars writes lower case, hence Upper.
std::string Hex(std::uint32_t value) {
    std::array<char, 16> digits{};
    const auto [end, fault] = std::to_chars(digits.begin(), digits.end(), value, 16);
    (void)fault; // 16 characters hold any 32-bit value
    return Upper(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
}

// Operands is left out altogether when there are none. The JSON library sorts the keys, so a read
// of the command buffer's first byte becomes
// {"Opcode":"GetAddress","Operands":["2C00","1"],"Space":"CMD"}.
std::string Request(std::string_view opcode, std::string_view space,
                    std::span<const std::string> operands) {
    nlohmann::json request{{"Opcode", opcode}, {"Space", space}};
    if (!operands.empty())
        request["Operands"] = std::vector<std::string>(operands.begin(), operands.end());
    return request.dump();
}

std::optional<std::vector<std::string>> Results(std::string_view reply) {
    // With exceptions turned off, malformed text parses to a discarded value, which is no object
    // and so is refused by the same test as a valid reply of the wrong kind.
    const nlohmann::json parsed = nlohmann::json::parse(reply, nullptr, false);
    if (!parsed.is_object())
        return std::nullopt;
    const auto results = parsed.find("Results");
    if (results == parsed.end() || !results->is_array())
        return std::nullopt;
    std::vector<std::string> values;
    // One value that is not text refuses the whole reply, so positions in the result match those
    // in the reply. An empty array is a valid reply with no values, which differs from nothing.
    for (const nlohmann::json& value : *results) {
        if (!value.is_string())
            return std::nullopt;
        values.push_back(value.get<std::string>());
    }
    return values;
}

std::optional<DeviceInfo> ParseInfo(std::span<const std::string> results) {
    // Version, type and game come first; flags, if any, after them.
    if (results.size() < 3)
        return std::nullopt;
    // The server's name is not among these values and stays empty here. It has to be filled in
    // before WritesThroughRoutine is asked, which otherwise answers yes for any cartridge.
    DeviceInfo info{results[0], results[1], results[2], {}, {}};
    info.flags.assign(results.begin() + 3, results.end());
    return info;
}

// Compares without case or spaces, and by prefix, so that variants count too: "FXPak Pro" becomes
// "FXPAKPRO", and "SD2SNES" followed by anything matches.
bool IsCartridge(const DeviceInfo& info) {
    std::string type = Upper(info.type);
    type.erase(std::remove(type.begin(), type.end(), ' '), type.end());
    return std::any_of(kCartridgeTypes.begin(), kCartridgeTypes.end(),
                       [&type](std::string_view t) { return type.rfind(t, 0) == 0; });
}

bool WritesThroughRoutine(const DeviceInfo& info) {
    return IsCartridge(info) && info.server.rfind(kWritesForCartridge, 0) != 0;
}

bool ReadsRomHeader(const DeviceInfo& info) {
    return IsCartridge(info) &&
           std::find(info.flags.begin(), info.flags.end(), "NO_ROM_READ") == info.flags.end();
}

// The same game named once with a header and once without gives two different texts, so names to
// be compared must come from the same kind of read.
std::string RunningGame(const DeviceInfo& info, ByteView header) {
    if (header.size() < kRomHeaderLength)
        return info.rom;
    // The low byte comes first: bytes CD 0A make 0x0ACD. Two bytes give at most four digits, so
    // the padding below never goes negative, and it turns "ACD" into "0ACD".
    std::string checksum =
        Hex(static_cast<std::uint32_t>(header[kRomChecksumAt] | header[kRomChecksumAt + 1] << 8));
    checksum.insert(0, 4 - checksum.size(), '0');
    return info.rom + " (ROM checksum " + checksum + ")";
}

namespace {

// Splits a run into consecutive pieces, the last one shorter where most does not divide the
// length. A length of 0 gives no pieces, even with most 0, as ReadPieces passes for an empty
// cartridge read; for any other length most must be above 0, or the loop would not advance.
std::vector<Piece> Cut(std::uint32_t address, std::size_t offset, std::size_t length,
                       std::size_t most) {
    std::vector<Piece> pieces;
    for (std::size_t at = 0; at < length; at += most)
        pieces.push_back(
            {static_cast<std::uint32_t>(address + at), offset + at, std::min(most, length - at)});
    return pieces;
}

} // namespace

// For an emulator, 5000 bytes at F50000 become 2048 at F50000, 2048 at F50800 and 904 at F51000; a
// cartridge gets one piece of 5000.
std::vector<Piece> ReadPieces(const DeviceInfo& info, std::uint32_t address, std::size_t length) {
    return Cut(address, 0, length, IsCartridge(info) ? length : kMostBytesPerBridgeRead);
}

// Piece offsets count from the start of the work memory and not of this write, so they index the
// whole image: 600 bytes at offset 0x10 become 512 at F50010 (offset 0x10) and 88 at F50210
// (offset 0x210).
std::vector<Piece> WritePieces(std::size_t offset, std::size_t length) {
    return Cut(static_cast<std::uint32_t>(kWorkMemoryAddress + offset), offset, length,
               kMostBytesPerWrite);
}

// The routine must not be empty, as its length less one is used. A full one of 512 bytes goes up
// as 255 bytes at 2C00, 255 at 2CFF, 1 at 2DFE, and then its byte 511 at 2C00, over the
// placeholder. Sending these in another order could start a routine that is only partly there.
std::vector<Piece> RoutineVectors(const Bytes& routine) {
    std::vector<Piece> vectors = Cut(kRoutineAddress, 0, routine.size() - 1, kMostVectorBytes);
    vectors.push_back({kRoutineAddress, routine.size() - 1, 1});
    return vectors;
}

std::string RoutineWaitRequest() {
    return Request("GetAddress", kCommandSpace,
                   std::vector<std::string>{Hex(kRoutineAddress), Hex(1)});
}

// The runs come out ascending, never empty, and with at least one equal byte between neighbours;
// the functions below that take changes build on this order. Bytes past the shorter of the two
// memories are not compared.
std::vector<Change> Changes(ByteView before, ByteView after) {
    std::vector<Change> changes;
    const std::size_t size = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < size; ++i) {
        if (before[i] == after[i])
            continue;
        std::size_t end = i;
        while (end < size && before[end] != after[end])
            ++end;
        changes.push_back({i, end - i});
        // The byte at end is equal or past the end, so the loop's own increment may skip it.
        i = end;
    }
    return changes;
}

// Every offset in changes must lie within after. A change may be split between two routines, and
// no changes give no routines.
std::vector<Bytes> Routines(std::span<const Change> changes, ByteView after) {
    std::vector<Bytes> routines;
    Bytes routine = RoutineStart();
    std::size_t stores = 0;
    for (const Change& change : changes)
        for (std::size_t i = change.offset; i < change.offset + change.length; ++i) {
            // Closing a full routine only when another store is due means that an exact multiple
            // of 82 leaves no empty routine behind: 82 bytes make one routine of 512 bytes, and 83
            // add a second of 26.
            if (stores == kStoresPerRoutine) {
                EndRoutine(routine);
                routines.push_back(std::move(routine));
                routine = RoutineStart();
                stores = 0;
            }
            // The address goes in low byte first and the bank last: offset 0x10 is 7E0010, stored
            // as A9 vv 8F 10 00 7E. Offsets from 0x10000 carry into bank 7F.
            const auto target = static_cast<std::uint32_t>(kConsoleWorkMemory + i);
            routine.insert(routine.end(),
                           {kLoadImmediate, after[i], kStoreLong, static_cast<std::uint8_t>(target),
                            static_cast<std::uint8_t>(target >> 8),
                            static_cast<std::uint8_t>(target >> 16)});
            ++stores;
        }
    if (stores > 0) {
        EndRoutine(routine);
        routines.push_back(std::move(routine));
    }
    return routines;
}

// The number of full routines that ran, times this, is the stored count WholeChanges expects.
std::size_t BytesPerRoutine() {
    return kStoresPerRoutine;
}

std::size_t WholeChanges(std::span<const Change> changes, std::size_t stored) {
    std::size_t whole = 0;
    for (const Change& change : changes) {
        // Stops at the first change not fully covered and does not look for a smaller one later,
        // since bytes are stored in order. With lengths 50, 40 and 10 and 82 bytes stored, 32
        // remain for the second change, so the answer is 1.
        if (stored < change.length)
            break;
        stored -= change.length;
        ++whole;
    }
    return whole;
}

std::size_t FirstWrong(std::span<const Change> changes, ByteView back, ByteView after) {
    if (changes.empty())
        return 0;
    // back begins at the first change, so offsets are taken relative to it: with changes at 0x10
    // (2 bytes) and 0x20 (1 byte), back needs 17 bytes and the second change is its byte 0x10.
    const std::size_t first = changes.front().offset;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Change& c = changes[i];
        // The length is tested first, so a short read back counts as wrong and is not read past
        // its end. Bytes between the changes are not compared.
        if (c.offset + c.length - first > back.size() ||
            !std::equal(back.begin() + static_cast<std::ptrdiff_t>(c.offset - first),
                        back.begin() + static_cast<std::ptrdiff_t>(c.offset - first + c.length),
                        after.begin() + static_cast<std::ptrdiff_t>(c.offset)))
            return i;
    }
    return changes.size();
}

std::vector<std::string> Operands(const Piece& piece) {
    return {Hex(piece.address), Hex(static_cast<std::uint32_t>(piece.length))};
}

// A read shorter than the work memory agrees with nothing, not even with itself, so a partial read
// cannot pass for a steady one.
bool Agree(ByteView first, ByteView second) {
    if (first.size() < layout::kWorkMemorySize || second.size() < layout::kWorkMemorySize)
        return false;
    for (const layout::Range& range : ShownRanges())
        if (!std::equal(first.begin() + static_cast<std::ptrdiff_t>(range.offset),
                        first.begin() + static_cast<std::ptrdiff_t>(range.end()),
                        second.begin() + static_cast<std::ptrdiff_t>(range.offset)))
            return false;
    return true;
}

Report Who(const std::string& hostAndPort) {
    return Report(ARDENTIDE_TEXT("io", "the usb2snes server on %1"), hostAndPort);
}

Report Worded(Fault fault, const Report& who, const FaultDetail& d) {
    // Both ends are included: 2048 bytes at F50000 read "F50000-F507FF". It is built for every
    // fault, but means something only for those that fill in address and length; with a length of
    // 0 the end wraps round, and the cases without a read do not use it.
    const std::string range =
        Hex(d.address) + "-" + Hex(static_cast<std::uint32_t>(d.address + d.length - 1));
    switch (fault) {
    case Fault::Unreachable:
        return Report(ARDENTIDE_TEXT("io", "%1 cannot be reached: %2."), who, d.why);
    case Fault::Cancelled:
        return Report(ARDENTIDE_TEXT("io", "the wait for %1 was cancelled."), who);
    case Fault::NotConnected:
        return Report(ARDENTIDE_TEXT("io", "%1 is not connected."), who);
    case Fault::Lost:
        return Report(ARDENTIDE_TEXT("io", "%1 ended the connection: %2."), who, d.why);
    case Fault::Closed:
        return Report(ARDENTIDE_TEXT("io", "%1 closed the connection."), who);
    case Fault::MoreThanAsked:
        return Report(ARDENTIDE_TEXT("io", "%1 sent more than was asked: %2 bytes no request "
                                           "called for."),
                      who, std::to_string(d.got));
    case Fault::NoAnswer:
        return Report(ARDENTIDE_TEXT("io", "%1 gave no answer to %2."), who, d.opcode);
    case Fault::Refused:
        return Report(ARDENTIDE_TEXT("io", "%1 refused %2 and closed the connection."), who,
                      d.opcode);
    case Fault::DataInsteadOfReply:
        return Report(ARDENTIDE_TEXT("io", "%1 answered %2 with data instead of a reply."), who,
                      d.opcode);
    case Fault::NoDeviceList:
        return Report(ARDENTIDE_TEXT("io", "%1 answered the device list with \"%2\", which is no "
                                           "list of devices."),
                      who, live::Printable(d.reply));
    case Fault::NoInfo:
        return Report(ARDENTIDE_TEXT("io", "%1 answered the device's information with \"%2\", "
                                           "which names no device and game."),
                      who, live::Printable(d.reply));
    case Fault::ReadText:
        return Report(ARDENTIDE_TEXT("io", "%1 answered the read of %2 with text instead of data."),
                      who, range);
    case Fault::ReadNoAnswer:
        return Report(ARDENTIDE_TEXT("io", "%1 gave no answer to the read of %2."), who, range);
    case Fault::ReadPart:
        return Report(ARDENTIDE_TEXT("io", "%1 sent %2 of the %3 bytes of %4, then nothing."), who,
                      std::to_string(d.got), std::to_string(d.length), range);
    case Fault::ReadClosed:
        return Report(ARDENTIDE_TEXT("io", "%1 closed the connection after %2 of the %3 bytes of "
                                           "%4."),
                      who, std::to_string(d.got), std::to_string(d.length), range);
    case Fault::ReadWrong:
        return Report(ARDENTIDE_TEXT("io", "%1 answered the read of %2 wrongly: %3."), who, range,
                      d.why);
    case Fault::NoDevice:
        return Report(ARDENTIDE_TEXT("io", "%1 has no device; connect the cartridge or start the "
                                           "emulator, then try again."),
                      who);
    // The byte is padded to two digits, so a routine still armed shows as 08, its start byte. The
    // time is the whole wait, 50 tries of 20 ms, or 1000 ms.
    case Fault::RoutineWaits:
        return Report(ARDENTIDE_TEXT("io", "the cartridge on %1 did not run the routine it was "
                                           "given: its command buffer still held %2 after %3 "
                                           "ms; is the game running (not in the cartridge's "
                                           "menu)?"),
                      who, (d.got < 0x10 ? "0" : "") + Hex(static_cast<std::uint32_t>(d.got)),
                      std::to_string(kRoutineWaitTries * kRoutineWaitPause.count()));
    // Leaves the switch for the return below, which gives the function a result on every path.
    // There is no default label, so a compiler that checks switches over enums can point out a
    // Fault added without a sentence.
    case Fault::Unsteady:
        break;
    }
    return Report(ARDENTIDE_TEXT("io", "the game's memory changed between every two of %1 reads "
                                       "in a row, where the editor reads its values; pause the "
                                       "game (its own pause or menu) and try again."),
                  std::to_string(kMostReads));
}

// Unlike the sentences of Worded, this one brings its own "Cannot save to" and stands alone, so
// nothing should be put before it.
Report NotTheGameLoaded(const std::string& source, const std::string& loaded,
                        const std::string& running) {
    return Report(ARDENTIDE_TEXT("io", "Cannot save to %1: the game running is not the one loaded "
                                       "(%2 was loaded, %3 runs now), and its memory would take "
                                       "the values of the other. Nothing was written to the "
                                       "game; start the game loaded again, or load this one."),
                  Quoted(source), Quoted(loaded), Quoted(running));
}

Report HoldsOther(const Change& change) {
    return Report(ARDENTIDE_TEXT("io", "the game holds other bytes at %1 than were written."),
                  live::RangeText(change.offset, change.length));
}

// written counts whole changes from the first, as WholeChanges gives it; it is capped so that the
// list stays within changes. With 0 the failure comes back as it was, otherwise it becomes the
// first part of a longer message, such as one ending in "(1 of 3 changed ranges)" and the list.
Report WrittenBefore(Report failure, std::span<const Change> changes, std::size_t written) {
    written = std::min(written, changes.size());
    if (written == 0)
        return failure;
    std::string list;
    for (std::size_t i = 0; i < written; ++i)
        list += (list.empty() ? "" : ", ") + live::RangeText(changes[i].offset, changes[i].length) +
                " (" + live::BytesText(changes[i].length) + ")";
    return Report(ARDENTIDE_TEXT("io", "%1 Written before that (%2 of %3 changed ranges): %4."),
                  std::move(failure), std::to_string(written), std::to_string(changes.size()),
                  list);
}

} // namespace ardentide::usb2snes
