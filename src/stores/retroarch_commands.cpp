#include "stores/retroarch_commands.h"

#include <charconv>
#include <stdexcept>

namespace ardentide::live {
namespace {

constexpr std::string_view kStatus = "GET_STATUS";
constexpr std::string_view kPauseToggle = "PAUSE_TOGGLE";
constexpr std::string_view kRead = "READ_CORE_MEMORY";
constexpr std::string_view kWrite = "WRITE_CORE_MEMORY";
constexpr std::string_view kContentless = "CONTENTLESS";
constexpr std::string_view kPlaying = "PLAYING";
constexpr std::string_view kPaused = "PAUSED";
constexpr std::string_view kChecksum = ",crc32=";
constexpr std::string_view kRefusal = "-1";
constexpr std::size_t kLongestAddress = 6; // bank and offset: "7e0000"
constexpr char kHexDigits[] = "0123456789ABCDEF";

std::string LowerHex(std::uint32_t value) {
    char text[16];
    const auto end = std::to_chars(text, text + sizeof text, value, 16).ptr;
    return std::string(text, end);
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Takes "<command> <address>" off the front of the reply; whether the reply echoes exactly the
// command and address asked.
bool TakeEcho(std::string_view& reply, std::string_view command, std::uint32_t address) {
    if (reply.size() <= command.size() || reply.substr(0, command.size()) != command ||
        reply[command.size()] != ' ')
        return false;
    reply.remove_prefix(command.size() + 1);
    std::size_t digits = 0;
    std::uint32_t echoed = 0;
    while (digits < reply.size() && HexValue(reply[digits]) >= 0) {
        if (digits == kLongestAddress)
            return false;
        echoed = echoed << 4 | static_cast<std::uint32_t>(HexValue(reply[digits]));
        ++digits;
    }
    if (digits == 0 || echoed != address)
        return false;
    reply.remove_prefix(digits);
    return true;
}

std::string_view WithoutNewline(std::string_view text) {
    if (!text.empty() && text.back() == '\n')
        text.remove_suffix(1);
    return text;
}

// " -1 <reason>": RetroArch's refusal, or nothing.
bool IsRefusal(std::string_view rest, std::string& reason) {
    if (rest.size() < 1 + kRefusal.size() || rest[0] != ' ' ||
        rest.substr(1, kRefusal.size()) != kRefusal)
        return false;
    const std::string_view after = WithoutNewline(rest.substr(1 + kRefusal.size()));
    if (!after.empty() && after[0] != ' ')
        return false;
    reason = Printable(after.empty() ? after : after.substr(1));
    if (reason.empty())
        reason = "no reason given";
    return true;
}

} // namespace

std::string StatusCommand() {
    return std::string(kStatus);
}

std::string PauseToggleCommand() {
    return std::string(kPauseToggle);
}

std::string ReadCommand(std::uint32_t address, std::size_t count) {
    if (count == 0 || count > kMostBytesPerRead)
        throw std::invalid_argument("a read takes 1 to " + std::to_string(kMostBytesPerRead) +
                                    " bytes");
    return std::string(kRead) + " " + LowerHex(address) + " " + std::to_string(count);
}

std::string WriteCommand(std::uint32_t address, std::span<const std::uint8_t> bytes) {
    if (bytes.empty() || bytes.size() > kMostBytesPerWrite)
        throw std::invalid_argument("a write takes 1 to " + std::to_string(kMostBytesPerWrite) +
                                    " bytes");
    std::string command = std::string(kWrite) + " " + LowerHex(address);
    command.reserve(command.size() + 3 * bytes.size());
    for (const std::uint8_t b : bytes) {
        command += ' ';
        command += kHexDigits[b >> 4];
        command += kHexDigits[b & 0xF];
    }
    return command;
}

StatusReply ParseStatusReply(std::string_view reply) {
    StatusReply status;
    std::string_view rest = WithoutNewline(reply);
    if (rest.size() <= kStatus.size() || rest.substr(0, kStatus.size()) != kStatus ||
        rest[kStatus.size()] != ' ') {
        status.error = "not an answer to " + std::string(kStatus);
        return status;
    }
    rest.remove_prefix(kStatus.size() + 1);
    if (rest == kContentless)
        return status;
    const auto word = rest.find(' ');
    const std::string_view state = rest.substr(0, word);
    if (state == kPlaying)
        status.state = RunState::Playing;
    else if (state == kPaused)
        status.state = RunState::Paused;
    else {
        status.error = "an unknown state \"" + Printable(state) + "\"";
        return status;
    }
    // "<system>,<content>,crc32=<hex>"; the content's name may hold commas of its own.
    const std::string_view info = word == std::string_view::npos ? "" : rest.substr(word + 1);
    const auto comma = info.find(',');
    const auto checksum = info.rfind(kChecksum);
    if (comma == std::string_view::npos || checksum == std::string_view::npos || checksum < comma) {
        status.error = "no content described";
        return status;
    }
    status.system = Printable(info.substr(0, comma));
    status.content = Printable(info.substr(comma + 1, checksum - comma - 1));
    status.crc32 = Printable(info.substr(checksum + kChecksum.size()));
    return status;
}

ReadReply ParseReadReply(std::string_view reply, std::uint32_t address, std::size_t count) {
    ReadReply read;
    if (!TakeEcho(reply, kRead, address))
        return read;
    if (IsRefusal(reply, read.reason)) {
        read.answer = Answer::Refused;
        return read;
    }
    read.answer = Answer::Malformed;
    const std::string_view hex = WithoutNewline(reply);
    if (hex.size() % 3 != 0) {
        read.reason = "the bytes are not in pairs of hexadecimal digits";
        return read;
    }
    if (hex.size() / 3 != count) {
        read.reason = std::to_string(hex.size() / 3) + " bytes instead of " + std::to_string(count);
        return read;
    }
    read.bytes.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const int high = HexValue(hex[3 * i + 1]), low = HexValue(hex[3 * i + 2]);
        if (hex[3 * i] != ' ' || high < 0 || low < 0) {
            read.bytes.clear();
            read.reason = "byte " + std::to_string(i + 1) + " is not two hexadecimal digits";
            return read;
        }
        read.bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
    }
    read.answer = Answer::Data;
    return read;
}

WriteReply ParseWriteReply(std::string_view reply, std::uint32_t address, std::size_t count) {
    WriteReply write;
    if (!TakeEcho(reply, kWrite, address))
        return write;
    if (IsRefusal(reply, write.reason)) {
        write.answer = Answer::Refused;
        return write;
    }
    write.answer = Answer::Malformed;
    const std::string_view number = WithoutNewline(reply);
    std::size_t written = 0;
    const char* first = number.data() + 1;
    const char* last = number.data() + number.size();
    // As RetroArch prints it: digits without leading zeros.
    if (number.size() < 2 || number[0] != ' ' || *first < '0' || *first > '9' ||
        (*first == '0' && number.size() > 2)) {
        write.reason = "no count of bytes written";
        return write;
    }
    if (const auto [end, fault] = std::from_chars(first, last, written);
        fault != std::errc{} || end != last) {
        write.reason = "no count of bytes written";
        return write;
    }
    if (written != count) {
        write.reason =
            std::to_string(written) + " bytes written instead of " + std::to_string(count);
        return write;
    }
    write.answer = Answer::Data;
    return write;
}

std::string AddressText(std::uint32_t address) {
    std::string text = LowerHex(address);
    for (char& c : text)
        if (c >= 'a' && c <= 'f')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

std::string RangeText(std::size_t offset, std::size_t length) {
    const auto first = static_cast<std::uint32_t>(kWorkMemoryAddress + offset);
    return length == 1 ? AddressText(first)
                       : AddressText(first) + "-" +
                             AddressText(static_cast<std::uint32_t>(first + length - 1));
}

std::string BytesText(std::size_t count) {
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

std::string Printable(std::string_view text, std::size_t limit) {
    std::string shown;
    for (const char c : text) {
        if (shown.size() == limit)
            break;
        shown += c >= ' ' && c <= '~' ? c : '?';
    }
    return shown;
}

} // namespace ardentide::live
