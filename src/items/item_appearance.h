// The looks of unidentified kinds (appearance words, scroll labels) and the pronounceable random names.
#pragma once

#include <cstdint>
#include <string>

#include "world/item_record.h"

// The rows of the game's appearance table (player::item_descriptions), indexed by kind.
enum item_appearance_row : int {
    APPEARANCE_WANDS = 0,
    APPEARANCE_POTIONS = 1,
    APPEARANCE_SCROLLS = 2,  // the label's low part
    APPEARANCE_JEWELLERY = 3,
    APPEARANCE_SCROLLS_HIGH = 4,
    NUM_APPEARANCE_ROWS = 5,
};
constexpr int NUM_APPEARANCE_KINDS = 50;

// Adjective and noun by the appearance number, without the class word: "jewelled iron".
std::string wand_appearance(int special);
std::string potion_appearance(int special);
std::string ring_appearance(int special);
std::string amulet_appearance(int special);
// Ends in a space where its words do ("chunky paperback "), ready for "book".
std::string book_appearance(int special);
// One word by the whole number: "curved" ... "gnarled", "buggy" otherwise.
std::string staff_appearance(int special);
// The look of an unknown miscellaneous kind: "sealed bronze flask", "crystal ball", ...
std::string misc_appearance(int kind);

// The same name for the same seed. all_caps: upper case and six letters longer; otherwise each
// word starts with a capital. Never shorter than 4 characters ("plog" stands in).
std::string make_random_name(std::uint32_t seed, bool all_caps);
// special + plus * 256 + 6 * 65536, so every scroll of one kind in a game carries one label.
std::uint32_t scroll_label_seed(const item_record& item);
std::string scroll_label(const item_record& item);
