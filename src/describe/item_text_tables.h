// The text tables of the item descriptions, one row per kind or ego, and the lookup that
// keeps numbers from outside (a damaged save, a new kind) inside them.
#pragma once

#include <array>
#include <cstddef>

constexpr int NUM_ARMOUR_KIND_TEXTS = 37;
constexpr int NUM_ARMOUR_EGO_TEXTS = 19;  // row 0, the plain ego, is empty
constexpr int NUM_JEWELLERY_TEXTS = 45;   // rows 24 to 34 name no kind and are empty
constexpr int NUM_SCROLL_TEXTS = 23;
constexpr int NUM_POTION_TEXTS = 26;
constexpr int NUM_WAND_TEXTS = 20;
constexpr int NUM_STAFF_TEXTS = 24;
constexpr int NUM_MISC_TEXTS = 23;  // row 22 is the fallback of a broken item

extern const std::array<const char*, NUM_ARMOUR_KIND_TEXTS> armour_kind_texts;
extern const std::array<const char*, NUM_ARMOUR_EGO_TEXTS> armour_ego_texts;
extern const std::array<const char*, NUM_JEWELLERY_TEXTS> jewellery_kind_texts;
extern const std::array<const char*, NUM_SCROLL_TEXTS> scroll_kind_texts;
// Each row already ends in "$".
extern const std::array<const char*, NUM_POTION_TEXTS> potion_kind_texts;
// The phrase that follows "A magical device which ".
extern const std::array<const char*, NUM_WAND_TEXTS> wand_kind_texts;
// The phrase that follows "This staff " or "This rod ".
extern const std::array<const char*, NUM_STAFF_TEXTS> staff_kind_texts;
extern const std::array<const char*, NUM_MISC_TEXTS> misc_kind_texts;
extern const std::array<const char*, NUM_MISC_TEXTS> misc_appearance_texts;

// The row at index; "" for an index outside the table.
template <std::size_t N>
const char* text_row(const std::array<const char*, N>& table, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= N)
        return "";
    return table[static_cast<std::size_t>(index)];
}
