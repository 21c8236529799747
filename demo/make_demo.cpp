// Writes the demo save state that scripts/run opens: a file of the real shape (the emulator's
// header and length, every other byte from a fixed-seed generator) holding a plausible game with
// a party of five, written through the same engine that the editor saves with.
//
//   ardentide-make-demo FILE           writes the demo state into FILE
//   ardentide-make-demo --check FILE   exits 1 unless FILE holds exactly the demo state

#include "editing/save_file.h"
#include "formats/opened_state.h"
#include "model/name_codec.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace {

using namespace ardentide;

constexpr std::size_t kStateLength = 275291;
constexpr char kHeader[] = "ZSNES Save State File V143\x1A\x8F";
constexpr std::size_t kHeaderLength = sizeof kHeader - 1;
constexpr std::uint32_t kSeed = 20260612;

struct Member {
    int character;
    const char* name;
    int level;
    int hp[2], tp[2];
    int attack, constitution, agility, luck, accuracy;
    int experience;
    int equipment[layout::kEquipmentCount]; // catalogue indexes, weapon first
};

// Catalogue indexes from 256 on are the second bank ("23-Protect Ring" is 256 + 23).
const Member kParty[layout::kSlotCount] = {
    {1,
     "Cless",
     38,
     {2310, 2480},
     {96, 120},
     412,
     118,
     104,
     37,
     142,
     412880,
     {128, 190, 201, 212, 229, 85, 279}},
    {2,
     "Mint",
     36,
     {1520, 1640},
     {310, 342},
     120,
     64,
     88,
     52,
     70,
     371240,
     {159, 193, 0, 217, 233, 97, 86}},
    {4,
     "Chester",
     35,
     {1980, 2105},
     {64, 88},
     356,
     96,
     131,
     44,
     168,
     350710,
     {148, 187, 0, 211, 228, 89, 290}},
    {3,
     "Arche",
     34,
     {1290, 1365},
     {288, 301},
     158,
     58,
     97,
     61,
     82,
     322415,
     {176, 186, 0, 224, 226, 97, 80}},
    {6,
     "Klarth",
     33,
     {1405, 1520},
     {350, 376},
     132,
     71,
     62,
     40,
     75,
     301980,
     {168, 185, 0, 213, 226, 88, 0}},
};

// Stored names of the characters who are not in the party.
const char* const kOtherNames[] = {nullptr, nullptr,   nullptr, nullptr,
                                   nullptr, "Rambard", nullptr, "Lia"};

RosterName StoredName(std::string_view text) {
    RosterName stored;
    stored.fill(kNoNameCharacter);
    for (std::size_t p = 0; p < stored.size() && p < text.size(); ++p)
        stored[p] = CharToGameCode(static_cast<unsigned char>(text[p])).value_or(kNoNameCharacter);
    return stored;
}

// The item list: what a party midway through the game carries, as catalogue indexes, each stored
// as the game's own orders store an item; two keep a flag of their own, as a game may leave them.
constexpr int kCarried[] = {242, 243, 244, 61,  236, 251, 249, 245, 246, 247, 248, 271,
                            318, 256, 252, 234, 235, 238, 239, 237, 98,  130, 193, 217};
constexpr ItemListEntry kOddlyFlagged[] = {{62, 0x03}, {64, 0x81}};

std::string Text(int value) {
    return std::to_string(value);
}

EditorForm DemoForm() {
    EditorForm form;
    form.txtTimeH = "23";
    form.txtTimeM = "41";
    form.txtMoney = "48250";
    form.txtFood = "312";
    form.txtBattles = "1187";
    form.cboAge = 1; // the past
    const int enemies[layout::kEnemyCount][2] = {{3200, 3200}, {2750, 3200}, {0, 0}, {0, 0}};
    for (std::size_t e = 0; e < std::size(enemies); ++e) {
        form.txtEnemyHPL[e] = Text(enemies[e][0]);
        form.txtEnemyHPR[e] = Text(enemies[e][1]);
    }
    for (std::size_t s = 0; s < std::size(kParty); ++s) {
        const Member& m = kParty[s];
        form.cboCharacter[s] = m.character;
        form.txtName[s] = m.name;
        form.txtLevel[s] = Text(m.level);
        form.txtHPL[s] = Text(m.hp[0]);
        form.txtHPR[s] = Text(m.hp[1]);
        form.txtTPL[s] = Text(m.tp[0]);
        form.txtTPR[s] = Text(m.tp[1]);
        form.txtATK[s] = Text(m.attack);
        form.txtCON[s] = Text(m.constitution);
        form.txtAGL[s] = Text(m.agility);
        form.txtLUC[s] = Text(m.luck);
        form.txtACY[s] = Text(m.accuracy);
        form.txtExp[s] = Text(m.experience);
        for (std::size_t piece = 0; piece < kEquipmentLists.size(); ++piece)
            (form.*kEquipmentLists[piece])[s] = m.equipment[piece];
    }
    std::size_t next = 0;
    for (const int index : kCarried)
        form.itemList[next++] = EntryHolding(index);
    for (const ItemListEntry entry : kOddlyFlagged)
        form.itemList[next++] = entry;
    return form;
}

Bytes DemoState() {
    Bytes image(kStateLength);
    std::mt19937 generator(kSeed);
    for (auto& byte : image)
        byte = static_cast<std::uint8_t>(generator());
    std::memcpy(image.data(), kHeader, kHeaderLength);

    RosterBytes roster{};
    for (int c = 1; c <= layout::kCharacterCount; ++c) {
        const char* name = kOtherNames[c];
        roster[static_cast<std::size_t>(c - 1)] = StoredName(name != nullptr ? name : "");
    }
    // The party's names come from the name boxes, as a save writes them.
    const RandomDraw unused = [] { return 0.0f; };
    OpenedState state = OpenState("demo", std::move(image));
    ApplyForm(state.Image(), DemoForm(), roster, unused);
    state.Pack();
    return state.TakeFile();
}

Bytes ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc == 3 && std::strcmp(argv[1], "--check") == 0) {
        if (ReadFile(argv[2]) == DemoState())
            return 0;
        std::fprintf(stderr, "%s is not the demo state this program writes; regenerate it.\n",
                     argv[2]);
        return 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE | --check FILE\n", argv[0]);
        return 2;
    }
    const Bytes image = DemoState();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size()));
    out.close();
    if (!out) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
