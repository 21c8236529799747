#pragma once
// The usb2snes protocol, without its transport: the requests a client sends to a usb2snes server
// (a WebSocket server that opens a flash cartridge, or an emulator, to other programs), what its
// replies mean, and what a save writes. The desktop sends them through its own WebSocket client
// (usb2snes_client.h); the page through the browser's, calling the same functions.
//
// Requests are JSON text: {"Opcode": ..., "Space": "SNES", "Operands": [...]}; a reply with
// values is {"Results": [...]}, data comes as binary messages, and an error closes the
// connection. Addresses are the protocol's own: the console's work memory at F50000, the
// cartridge's save memory at E00000, the ROM at 0.
//
// A cartridge cannot write the console's work memory from outside: a client puts a short routine
// into the cartridge's command buffer (space "CMD", at 2C00), which the console runs at its next
// frame; its stores write the work memory. Emulators, and servers that do this themselves, take
// writes to F50000 directly.

#include "common/bytes.h"
#include "common/report.h"
#include "formats/layer.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ardentide::usb2snes {

using layers::ByteView;

inline constexpr std::string_view kScheme = "usb2snes://";
inline constexpr std::string_view kDefaultHost = "localhost";
// The port of today's servers, then the one the first server used (and that a server built from
// its source still listens on unless told otherwise).
inline constexpr std::uint16_t kDefaultPort = 23074;
inline constexpr std::uint16_t kLegacyPort = 8080;

// The protocol's addresses.
inline constexpr std::uint32_t kWorkMemoryAddress = 0xF50000; // the console's 7E0000
inline constexpr std::uint32_t kSaveMemoryAddress = 0xE00000;
// The console's own address of the work memory's first byte, which a routine's stores name.
inline constexpr std::uint32_t kConsoleWorkMemory = 0x7E0000;

// A server that bridges an emulator answers a read by one network command to it, whose reply
// must fit one datagram, and an emulator reads such a command into a buffer of 2048 bytes: the
// work memory is read in pieces of this size from such a device. A cartridge takes a read of any
// size, so its memory is read whole.
inline constexpr std::size_t kMostBytesPerBridgeRead = 2048;
// The most bytes one PutAddress writes directly: an emulator's write command spells three
// characters per byte in that same 2048-byte buffer, and cuts what does not fit. The data of a
// PutAddress always goes in one binary message: a server may take only the first message of it
// and fill the rest with zeros.
inline constexpr std::size_t kMostBytesPerWrite = 512;

// The cartridge's command buffer: the routine is put at kRoutineAddress and runs once its first
// byte is written, which is why that byte goes last. The buffer holds 512 bytes; what goes past it
// lands on the cartridge's own hook and crashes the game. Servers keep the size of each vector of
// a PutAddress in one byte, so a routine goes up in vectors of at most 255 bytes.
inline constexpr std::string_view kCommandSpace = "CMD";
inline constexpr std::uint32_t kRoutineAddress = 0x2C00;
inline constexpr std::size_t kMostRoutineBytes = 512;
inline constexpr std::size_t kMostVectorBytes = 255;
// A routine uploaded while the one before still waits for its frame would cancel it, or be
// overwritten under the running console: before each upload, and before the read back, the
// buffer's first byte is read until it is 00 (the routine ran and disarmed itself), this many
// times, this long apart.
inline constexpr int kRoutineWaitTries = 50;
inline constexpr std::chrono::milliseconds kRoutineWaitPause{20};

// A cartridge's ROM is read at the protocol's address 0; the bytes at kRomHeaderAddress hold the
// header of a game of the console's common memory map, whose checksum (kRomChecksumAt, two
// bytes, little-endian) tells one ROM from another where their names are alike. An emulator's
// bridge may not reach the ROM (its Info flags say NO_ROM_READ), nor is it asked.
inline constexpr std::uint32_t kRomHeaderAddress = 0x7FC0;
inline constexpr std::size_t kRomHeaderLength = 32;
inline constexpr std::size_t kRomChecksumAt = 0x1E;

// The AppVersion of a server that writes a cartridge's work memory itself (through its own
// routine) begins so: such a server takes writes to the work memory directly.
inline constexpr std::string_view kWritesForCartridge = "SNI-";

// How the editor names itself to a server, which shows it in its list of clients.
inline constexpr std::string_view kClientName = "Ardentide save-state editor";

// A routine runs at the console's next frame: after a write through it, its stores are looked
// for this many times, this long apart, before the bytes read back are taken as wrong.
inline constexpr int kReadBackTries = 10;
inline constexpr std::chrono::milliseconds kReadBackPause{20};

// A server, and the device on it, as "usb2snes://[HOST[:PORT]][/DEVICE]" names them.
struct Address {
    std::string host{kDefaultHost};
    std::optional<std::uint16_t> port; // none: kDefaultPort, then kLegacyPort
    std::string device;                // none: the only device there is
};

// Whether text names a usb2snes server rather than a file.
bool IsUsb2SnesSource(std::string_view text);
// The address text names; nothing, with why set, when it names none. A device's name may hold
// spaces, written as they are or as %20.
std::optional<Address> ParseSource(std::string_view text, std::string& why);
// "usb2snes://host:port/device" (spaces in device as %20), the port the one reached.
std::string SourceText(const Address& address, std::uint16_t port);

// "F50000"
std::string Hex(std::uint32_t value);

// The text of a request.
std::string Request(std::string_view opcode, std::string_view space = "SNES",
                    std::span<const std::string> operands = {});

// The values of a reply {"Results": [text, ...]}; nothing when the reply is no such thing.
std::optional<std::vector<std::string>> Results(std::string_view reply);

// What Info says of the device.
struct DeviceInfo {
    std::string version;
    std::string type; // "SD2SNES", "RETROARCH", ...
    std::string rom;  // the name of the game it runs
    std::vector<std::string> flags;
    std::string server; // the server's AppVersion: "QUsb2Snes-...", "SNI-..."
};
std::optional<DeviceInfo> ParseInfo(std::span<const std::string> results);

// Whether the device is a flash cartridge rather than an emulator.
bool IsCartridge(const DeviceInfo& info);
// Whether the work memory on this device is written through the cartridge's routine rather than
// directly: a flash cartridge's, which cannot write the console's memory any other way, unless
// the server writes it itself.
bool WritesThroughRoutine(const DeviceInfo& info);

// Whether the ROM's header is read from the device to tell the game running: a cartridge's that
// its flags do not refuse.
bool ReadsRomHeader(const DeviceInfo& info);
// The game running, as the editor tells one from another: the ROM's name as Info gives it, with
// the checksum of header (the kRomHeaderLength bytes at kRomHeaderAddress) where one was read.
std::string RunningGame(const DeviceInfo& info, ByteView header);

// One request's share of a read or a write: length bytes at address (the protocol's), which are
// bytes offset.. of what is read or written.
struct Piece {
    std::uint32_t address = 0;
    std::size_t offset = 0;
    std::size_t length = 0;
};
// The reads that together read length bytes at address from the device info describes.
std::vector<Piece> ReadPieces(const DeviceInfo& info, std::uint32_t address, std::size_t length);
// The direct writes of length bytes at offset of the work memory, each a PutAddress of its own.
std::vector<Piece> WritePieces(std::size_t offset, std::size_t length);
// The vectors that upload routine into the command buffer, each a PutAddress (space CMD) of its
// own: the buffer from its first byte (the placeholder, which keeps the routine from starting),
// then last the byte that arms it.
std::vector<Piece> RoutineVectors(const Bytes& routine);
// The read of the command buffer's first byte, which is 00 when no routine waits.
std::string RoutineWaitRequest();

// A run of bytes that differ between the memory as read and as it is to be (offsets in the work
// memory).
struct Change {
    std::size_t offset = 0;
    std::size_t length = 0;
};
std::vector<Change> Changes(ByteView before, ByteView after);

// The routines that store the bytes of after at changes, each at most kMostRoutineBytes long and
// in the form the cartridge runs it: a placeholder first byte, the code, and last the byte that
// goes to kRoutineAddress after the rest and so starts it. Sent in the vectors of RoutineVectors.
std::vector<Bytes> Routines(std::span<const Change> changes, ByteView after);
// How many bytes each routine but the last stores.
std::size_t BytesPerRoutine();
// How many of changes, from the first, the first stored bytes written cover whole.
std::size_t WholeChanges(std::span<const Change> changes, std::size_t stored);
// The read back of changes: bytes from the first change's start to the last one's end. The index
// of the first change it does not hold as after has it, or changes.size() when it holds them all.
std::size_t FirstWrong(std::span<const Change> changes, ByteView back, ByteView after);
// The operands of a PutAddress or GetAddress of piece.
std::vector<std::string> Operands(const Piece& piece);

// Whether two reads of the work memory agree on every byte the editor shows: a game that runs on
// changes its memory between reads, and only a read that holds still where it matters is taken.
bool Agree(ByteView first, ByteView second);
// How many reads a load may take before it gives up on a memory that keeps changing.
inline constexpr int kMostReads = 4;

// ---- What failed, worded once for the desktop's client and the page's ----

// "the usb2snes server on HOST:PORT"
Report Who(const std::string& hostAndPort);

// What went wrong in a conversation with a server.
enum class Fault {
    Unreachable,        // why: the link's reason
    Cancelled,          // the player stopped waiting
    NotConnected,       // a request after the connection ended
    Lost,               // why: the link failed (a bad frame, a send that failed)
    Closed,             // the server closed the connection between requests
    MoreThanAsked,      // got: the bytes of a message no request called for
    NoAnswer,           // opcode
    Refused,            // opcode: the server closed the connection instead of answering
    DataInsteadOfReply, // opcode
    NoDeviceList,       // reply
    NoInfo,             // reply
    ReadText,           // address, length
    ReadNoAnswer,       // address, length
    ReadPart,           // address, length, got: then nothing
    ReadClosed,         // address, length, got
    ReadWrong,          // address, length, why
    Unsteady,           // no two reads agreed where the editor reads
    RoutineWaits,       // got: the byte the command buffer still held
    NoDevice,           // the device list is empty
};
struct FaultDetail {
    std::string why{};
    std::string opcode{};
    std::string reply{};
    std::uint32_t address = 0; // the read's, in the protocol's addresses
    std::size_t length = 0;
    std::size_t got = 0;
};
// The sentence that completes "Cannot ...: ", who being Who().
Report Worded(Fault fault, const Report& who, const FaultDetail& detail = {});

// A save into source refused: the game running is not the one loaded (loaded and running as
// RunningGame names them). Shared by both running-game sources and the page.
Report NotTheGameLoaded(const std::string& source, const std::string& loaded,
                        const std::string& running);

// "the game holds other bytes at 7E0010-7E0011 than were written."
Report HoldsOther(const Change& change);
// failure, then the changes written whole before it, when there are any.
Report WrittenBefore(Report failure, std::span<const Change> changes, std::size_t written);

} // namespace ardentide::usb2snes
