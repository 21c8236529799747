/*
 * Carries out the General panel's orders on a state's bytes: ApplyBulkChanges overwrites whole
 * regions and calls the RandomDraw it is given only when the list is to be random. OrdersOf takes
 * the same three choices out of the form, and OrdersCarriedOut turns them into status texts
 * through the captions of the field table. The writing reads the form directly, so a new order has
 * to be added on both paths.
 */
#include "fields/bulk_changes.h"

#include "fields/field_table.h"
#include "model/item_catalogue.h"

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>

namespace ardentide {
namespace {

namespace L = layout;

// A draw stays below 1, so its product with 255 stays below 255 and adding 1 never passes a byte.
constexpr int kRandomItemSpan = 255;
constexpr int kFloatMantissaBits = 24;

void Fill(std::span<std::uint8_t> image, L::Range r, std::uint8_t value) {
    std::fill_n(image.begin() + static_cast<std::ptrdiff_t>(r.offset), r.width, value);
}

void WriteItemList(std::span<std::uint8_t> image, const EditorForm& form, const RandomDraw& draw) {
    switch (form.optItem) {
    case kEveryItem:
        // Entry k names catalogue index k: every item but "0-Nothing", once, in catalogue order.
        for (int k = 1; k <= L::kItemListEntries; ++k) {
            const auto i = static_cast<std::size_t>(k - 1);
            // With 256 items in the first bank, k = 255 stores number 255 under the plain flag and
            // k = 256 stores number 0 with the second-bank bit added, so the flag tells equal
            // numbers of the two banks apart.
            image[L::kItemNumbers.offset + i] = static_cast<std::uint8_t>(k % kFirstBankSize);
            image[L::kItemFlags.offset + i] =
                k < kFirstBankSize
                    ? L::kItemFlagOwned
                    : static_cast<std::uint8_t>(L::kItemFlagOwned | L::kItemFlagSecondBank);
        }
        break;
    case kRandomItems:
        // Draws are independent, so an item can turn up more than once; the plain flag below keeps
        // them all in the first bank.
        for (std::size_t i = 0; i < L::kItemNumbers.width; ++i)
            image[L::kItemNumbers.offset + i] = RandomItemNumber(draw());
        Fill(image, L::kItemFlags, L::kItemFlagOwned);
        break;
    case kClearItems:
        Fill(image, L::kItemNumbers, 0);
        Fill(image, L::kItemFlags, 0);
        break;
    default: // keep the list as it is
        break;
    }
}

} // namespace

bool BulkOrders::any() const {
    return treasures || itemList != kKeepItems ||
           std::find(skills.begin(), skills.end(), true) != skills.end();
}

std::vector<const char*> OrdersCarriedOut(const BulkOrders& orders) {
    std::vector<const char*> done;
    const auto add = [&](std::string_view control, int element) {
        const std::span<const char* const> captions = FindControl(control)->doneCaptions;
        // The null text of the keep choice and an index outside the captions add nothing.
        if (element >= 0 && static_cast<std::size_t>(element) < captions.size() &&
            captions[static_cast<std::size_t>(element)] != nullptr)
            done.push_back(captions[static_cast<std::size_t>(element)]);
    };
    add("optItem", orders.itemList);
    if (orders.treasures)
        add("cmdTres", 0);
    for (std::size_t i = 0; i < orders.skills.size(); ++i)
        if (orders.skills[i])
            add("chkSkills", static_cast<int>(i));
    return done;
}

BulkOrders OrdersOf(const EditorForm& form) {
    return {form.cmdTres == kTreasureOn, form.optItem, form.chkSkills};
}

RandomDraw ClockSeededDraw() {
    const auto seed = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // Copies of the returned function share this engine and go on with one sequence instead of
    // each repeating it.
    auto engine =
        std::make_shared<std::mt19937>(static_cast<std::mt19937::result_type>(seed ^ (seed >> 32)));
    return [engine] {
        // The top 24 bits make an exact single-precision fraction, never 1.
        const auto bits = (*engine)() >> (32 - kFloatMantissaBits);
        return static_cast<float>(bits) / static_cast<float>(1u << kFloatMantissaBits);
    };
}

std::uint8_t RandomItemNumber(float r) {
    // 0 gives 1; 0.5 gives 127.5, cut to 127, hence 128.
    return static_cast<std::uint8_t>(static_cast<int>(static_cast<double>(r) * kRandomItemSpan) +
                                     1);
}

void ApplyBulkChanges(std::span<std::uint8_t> image, const EditorForm& form,
                      const RandomDraw& draw) {
    if (form.cmdTres == kTreasureOn)
        Fill(image, L::kTreasureFlags, L::kTreasureTaken);
    WriteItemList(image, form, draw);
    for (std::size_t n = 0; n < L::kSkillTables.size(); ++n)
        if (form.chkSkills[n])
            Fill(image, L::kSkillTables[n], L::kSkillLearned);
}

} // namespace ardentide
