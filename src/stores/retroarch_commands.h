#pragma once
// RetroArch's network commands, as the editor uses them: the texts sent and the shapes of the
// replies. A reply is data only when it answers exactly what was asked (the command and address
// echoed, the byte count asked, well-formed hex); anything else is an error, never data. Any
// local process can send to a UDP port, so nothing here trusts a reply's content beyond that.

#include "stores/save_state_file.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ardentide::live {

inline constexpr std::uint16_t kDefaultPort = 55355;

// The console's work memory in its address space: banks 7E and 7F.
inline constexpr std::uint32_t kWorkMemoryAddress = 0x7E0000;

// RetroArch reads each command into a buffer of 2 KiB and cuts what is longer; a cut write was
// seen to zero the memory up to the end of the block. 256 bytes take 792 characters.
inline constexpr std::size_t kMostBytesPerWrite = 256;
// A read's reply takes three characters a byte in one datagram: 4 KiB of memory stay near 12 KiB.
inline constexpr std::size_t kMostBytesPerRead = 4096;
// No reply the editor asks for is longer (the read above, with its echo).
inline constexpr std::size_t kLongestReply = 3 * kMostBytesPerRead + 64;

std::string StatusCommand();
std::string PauseToggleCommand();
// "READ_CORE_MEMORY 7e0000 4096"; count is 1..kMostBytesPerRead.
std::string ReadCommand(std::uint32_t address, std::size_t count);
// "WRITE_CORE_MEMORY 7e0000 AA BB"; 1..kMostBytesPerWrite bytes. No trailing space: RetroArch
// would read it as one more byte of value 0 and go on writing zeros.
std::string WriteCommand(std::uint32_t address, std::span<const std::uint8_t> bytes);

enum class RunState { Playing, Paused, Contentless };

struct StatusReply {
    RunState state = RunState::Contentless;
    std::string system;  // "super_nes"
    std::string content; // the content file's name without its extension, printable ASCII only
    std::string crc32;   // the content's checksum as RetroArch spells it ("1a2b3c4d")
    std::string error;   // not a status reply
};

// What an answer says about the question asked.
enum class Answer {
    Data,     // the reply answers the question
    Refused,  // it answers it with RetroArch's "-1 <reason>"
    Other,    // it answers another question (a late reply to an earlier one): not this answer
    Malformed // it echoes the question but is not a well-formed answer
};

struct ReadReply {
    Answer answer = Answer::Other;
    Bytes bytes;        // Data: exactly the count asked
    std::string reason; // Refused: RetroArch's words; Malformed: what is wrong
};

struct WriteReply {
    Answer answer = Answer::Other;
    std::string reason;
};

StatusReply ParseStatusReply(std::string_view reply);
ReadReply ParseReadReply(std::string_view reply, std::uint32_t address, std::size_t count);
WriteReply ParseWriteReply(std::string_view reply, std::uint32_t address, std::size_t count);

// For messages: "7E1234".
std::string AddressText(std::uint32_t address);
// For messages: the work memory's bytes from offset (from its start), length long, by the
// console's addresses: "7E0010-7E0013", or "7E0010" for one byte.
std::string RangeText(std::size_t offset, std::size_t length);
// "1 byte", "2 bytes"
std::string BytesText(std::size_t count);

// Text from a reply, safe to show: printable ASCII, at most limit characters.
std::string Printable(std::string_view text, std::size_t limit = 80);

} // namespace ardentide::live
