// The usb2snes protocol without a server: the addresses a player types, the replies a server
// gives, the routine that writes a cartridge's work memory, and when two reads agree.

#include "fields/field_table.h"
#include "model/layout.h"
#include "stores/usb2snes_protocol.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace ardentide::usb2snes {
namespace {

TEST(Usb2SnesAddress, ReadsHostPortAndDeviceAndRefusesWhatNamesNone) {
    const struct {
        const char* text;
        std::optional<Address> expected; // nothing: refused
        const char* why = "";
    } cases[] = {
        {"usb2snes://", Address{"localhost", std::nullopt, ""}},
        {"usb2snes://127.0.0.1", Address{"127.0.0.1", std::nullopt, ""}},
        {"usb2snes://localhost:8080", Address{"localhost", 8080, ""}},
        {"usb2snes:///SD2SNES COM3", Address{"localhost", std::nullopt, "SD2SNES COM3"}},
        {"usb2snes://host:23074/EMU%20SNES9x", Address{"host", 23074, "EMU SNES9x"}},
        {"usb2snes://host:0", std::nullopt, "the port must be a number from 1 to 65535"},
        {"usb2snes://host:70000", std::nullopt, "the port must be a number from 1 to 65535"},
        {"usb2snes://host:", std::nullopt, "the port is missing"},
        {"usb2snes://ho st", std::nullopt, "the host may hold only"},
        {"usb2snes://host/a\nb", std::nullopt, "control character"},
        {"retroarch://host", std::nullopt, "not a usb2snes address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string why;
        const auto parsed = ParseSource(c.text, why);
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << why;
        if (!parsed) {
            EXPECT_NE(why.find(c.why), std::string::npos) << why;
            continue;
        }
        EXPECT_EQ(parsed->host, c.expected->host);
        EXPECT_EQ(parsed->port, c.expected->port);
        EXPECT_EQ(parsed->device, c.expected->device);
    }
    // Written back with the port reached, the device's spaces escaped, it reads the same.
    std::string why;
    const Address address{"localhost", std::nullopt, "SD2SNES COM3"};
    const std::string text = SourceText(address, kDefaultPort);
    EXPECT_EQ(text, "usb2snes://localhost:23074/SD2SNES%20COM3");
    EXPECT_EQ(ParseSource(text, why)->device, "SD2SNES COM3");
}

TEST(Usb2SnesReplies, ResultsAndInfoAreTakenOnlyAsTheProtocolGivesThem) {
    EXPECT_EQ(Request("GetAddress", "SNES", std::vector<std::string>{"F50000", "20000"}),
              R"({"Opcode":"GetAddress","Operands":["F50000","20000"],"Space":"SNES"})");
    EXPECT_EQ(Request("DeviceList"), R"({"Opcode":"DeviceList","Space":"SNES"})");

    EXPECT_EQ(Results(R"({"Results":["SD2SNES COM3","EMU SNES9x"]})"),
              (std::vector<std::string>{"SD2SNES COM3", "EMU SNES9x"}));
    EXPECT_EQ(Results(R"({"Results":[]})"), std::vector<std::string>{});
    for (const char* wrong : {R"({"Results":[1,null]})", R"({"Results":"x"})", R"(["a"])",
                              "not json", R"({"Other":[]})", ""})
        EXPECT_EQ(Results(wrong), std::nullopt) << wrong;

    const std::vector<std::string> info{"1.11.0", "SD2SNES", "ARDENTIDE", "FEAT_NMI_HOOK"};
    const auto parsed = ParseInfo(info);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->rom, "ARDENTIDE");
    EXPECT_EQ(parsed->flags, std::vector<std::string>{"FEAT_NMI_HOOK"});
    EXPECT_EQ(ParseInfo(std::vector<std::string>{"1.0", "SD2SNES"}), std::nullopt);

    // Only a flash cartridge is written through its routine.
    for (const auto& [type, routine] :
         std::vector<std::pair<std::string, bool>>{{"SD2SNES", true},
                                                   {"FXPAK PRO", true},
                                                   {"fxpakpro", true},
                                                   {"RETROARCH", false},
                                                   {"SNES Classic", false},
                                                   {"Snes9x", false}})
        EXPECT_EQ(WritesThroughRoutine({"1", type, "GAME", {}, "QUsb2Snes-0.8"}), routine) << type;
    // A server that writes a cartridge's work memory itself is written directly.
    EXPECT_FALSE(WritesThroughRoutine({"1", "SD2SNES", "GAME", {}, "SNI-0.0.97"}));
}

// Every request's share fits what the servers take: reads of an emulator's bridge in 2048 bytes,
// a cartridge's whole, direct writes in 512, and pieces that cover the range once, in order.
TEST(Usb2SnesPieces, FitWhatTheServersTake) {
    const DeviceInfo emulator{"1.14.0", "RetroArch", "GAME", {}, "QUsb2Snes-0.8"};
    const DeviceInfo cartridge{"1.11.0", "SD2SNES", "GAME", {}, "QUsb2Snes-0.8"};
    const auto covers = [](const std::vector<Piece>& pieces, std::uint32_t address,
                           std::size_t offset, std::size_t length, std::size_t most) {
        std::size_t at = 0;
        for (const Piece& p : pieces) {
            EXPECT_EQ(p.offset, offset + at);
            EXPECT_EQ(p.address, address + at);
            EXPECT_GT(p.length, 0u);
            EXPECT_LE(p.length, most);
            at += p.length;
        }
        EXPECT_EQ(at, length);
    };
    const auto whole = ReadPieces(emulator, kWorkMemoryAddress, layout::kWorkMemorySize);
    EXPECT_EQ(whole.size(), layout::kWorkMemorySize / kMostBytesPerBridgeRead);
    covers(whole, kWorkMemoryAddress, 0, layout::kWorkMemorySize, kMostBytesPerBridgeRead);
    covers(ReadPieces(emulator, kWorkMemoryAddress + 5, 2049), kWorkMemoryAddress + 5, 0, 2049,
           kMostBytesPerBridgeRead);
    EXPECT_EQ(ReadPieces(cartridge, kWorkMemoryAddress, layout::kWorkMemorySize).size(), 1u);
    covers(WritePieces(0x1FF00, 0x100), kWorkMemoryAddress + 0x1FF00, 0x1FF00, 0x100,
           kMostBytesPerWrite);
    covers(WritePieces(0x10, 1025), kWorkMemoryAddress + 0x10, 0x10, 1025, kMostBytesPerWrite);
    EXPECT_EQ(WritePieces(0x10, 1025).size(), 3u);
    EXPECT_EQ(RoutineWaitRequest(),
              R"({"Opcode":"GetAddress","Operands":["2C00","1"],"Space":"CMD"})");
}

TEST(Usb2SnesRoutine, StoresEachChangedByteAndStartsLast) {
    Bytes before(layout::kWorkMemorySize, 0), after = before;
    after[0x0010] = 0xAB;
    after[0x1234] = 0x01;
    after[0x1235] = 0x02;
    after[0x1FFFF] = 0x7F; // the last byte, in bank 7F
    const std::vector<Change> changes = Changes(before, after);
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[1].offset, 0x1234u);
    EXPECT_EQ(changes[1].length, 2u);

    const std::vector<Bytes> routines = Routines(changes, after);
    ASSERT_EQ(routines.size(), 1u);
    const Bytes expected{
        0x00,                                     // stands in for the start until it is written
        0xE2, 0x20, 0x48, 0xEB, 0x48,             // SEP #$20, PHA, XBA, PHA
        0xA9, 0xAB, 0x8F, 0x10, 0x00, 0x7E,       // LDA #$AB, STA.l $7E0010
        0xA9, 0x01, 0x8F, 0x34, 0x12, 0x7E,       // ... $7E1234
        0xA9, 0x02, 0x8F, 0x35, 0x12, 0x7E,       // ... $7E1235
        0xA9, 0x7F, 0x8F, 0xFF, 0xFF, 0x7F,       // ... $7FFFFF
        0xA9, 0x00, 0x8F, 0x00, 0x2C, 0x00,       // disarm: STA.l $002C00
        0x68, 0xEB, 0x68, 0x28, 0x6C, 0xEA, 0xFF, // PLA, XBA, PLA, PLP, JMP ($FFEA)
        0x08,                                     // PHP, written last over the placeholder
    };
    EXPECT_EQ(routines.front(), expected);
    // Uploaded from the placeholder on, the start last over it.
    const std::vector<Piece> vectors = RoutineVectors(routines.front());
    ASSERT_EQ(vectors.size(), 2u);
    EXPECT_EQ(
        Operands(vectors[0]),
        (std::vector<std::string>{"2C00", Hex(static_cast<std::uint32_t>(expected.size() - 1))}));
    EXPECT_EQ(Operands(vectors[1]), (std::vector<std::string>{"2C00", "1"}));
    EXPECT_EQ(vectors[1].offset, expected.size() - 1);

    // Many bytes go in several routines, none longer than the buffer, every byte stored once.
    Bytes many = before;
    for (std::size_t i = 0; i < 1000; ++i)
        many[0x2000 + i] = static_cast<std::uint8_t>(i | 1);
    const std::vector<Change> big = Changes(before, many);
    const std::vector<Bytes> split = Routines(big, many);
    EXPECT_EQ(split.size(), (1000 + BytesPerRoutine() - 1) / BytesPerRoutine());
    std::size_t stores = 0;
    for (const Bytes& r : split) {
        EXPECT_LE(r.size(), kMostRoutineBytes);
        EXPECT_EQ(r.front(), 0x00);
        EXPECT_EQ(r.back(), 0x08);
        // No vector over what a server keeps of its size, none past the buffer, the start last.
        const std::vector<Piece> vectors = RoutineVectors(r);
        std::size_t at = 0;
        for (const Piece& v : vectors) {
            EXPECT_LE(v.length, kMostVectorBytes);
            EXPECT_LE(v.address + v.length, kRoutineAddress + kMostRoutineBytes);
            EXPECT_EQ(v.offset, at);
            at += v.length;
        }
        EXPECT_EQ(at, r.size());
        EXPECT_EQ(vectors.back().address, kRoutineAddress);
        EXPECT_EQ(vectors.back().length, 1u);
        stores += (r.size() - 1 - 5 - 13 - 1) / 6;
    }
    EXPECT_EQ(stores, 1000u);
}

TEST(Usb2SnesReads, AgreeOnlyWhereNoShownByteDiffers) {
    const Bytes first(layout::kWorkMemorySize, 0x11);
    const std::vector<layout::Range> shown = ShownRanges();
    ASSERT_FALSE(shown.empty());
    // A byte no control shows, from the end of the memory down.
    const auto isShown = [&shown](std::size_t at) {
        for (const layout::Range& r : shown)
            if (at >= r.offset && at < r.end())
                return true;
        return false;
    };
    std::size_t unshown = layout::kWorkMemorySize - 1;
    while (isShown(unshown))
        --unshown;
    Bytes drifted = first;
    ++drifted[unshown];
    EXPECT_TRUE(Agree(first, drifted));
    Bytes moved = first;
    ++moved[shown.back().offset];
    EXPECT_FALSE(Agree(first, moved));
    EXPECT_FALSE(Agree(first, Bytes(10, 0x11))) << "a short read agrees with nothing";
}

} // namespace
} // namespace ardentide::usb2snes
