/*
 * Holds two parallel text tables for miscellaneous items, one telling what an item does and one
 * telling how it looks. Both are indexed by the same row number, so a row added or moved in one
 * must be added or moved in the other. The included header declares both tables extern, which
 * gives these const arrays external linkage so that other sources can link to them.
 */
#include "describe/item_text_tables.h"

namespace {
// Shared by rows 1, 8 and 10 of the appearance table, so that these three crystal balls can't be
// told apart by looks.
constexpr const char* crystal_sphere = "A sphere of clear crystal. ";
// Rows 7 and 9 share this text, so a box that still works looks the same as a spent one.
constexpr const char* black_box = "A small black box. I wonder what's inside? ";
constexpr const char* card_deck = "A deck of cards. ";
}

// Decks are rows 12 to 20, the rune row 21; row 22 is what a broken item shows.
const std::array<const char*, NUM_MISC_TEXTS> misc_kind_texts = {
    "A flask which holds a bound efreet. Whoever opens it sets the efreet free, and it may or may not "
    "serve them. ",
    "A magical crystal ball which shows its user the layout of the surrounding area. ",
    "A magical fan which can be used to call up an air elemental. ",
    "A magical lamp which can be used to call up a fire elemental. ",
    "A magical stone which can be used to call up an earth elemental. ",
    "A lantern which dims the light around its wielder, shortening how far anyone nearby can see. ",
    "A great horn which, when sounded, calls up beasts from the underworld. ",
    "A magical box which lets loose a creature of some kind when opened. ",
    "A magical crystal ball from which its user can draw magical energy, at some risk to their mind. ",
    "A magical box after its power is spent. ",
    "A dangerous crystal ball which holds the gaze of whoever looks into it, leaving them unable to "
    "move. ",
    "A magical disc which releases bolts of lightning around its user. ",
    "A deck of magical cards which can help their user escape from danger. ",
    "A deck of magical cards which unleash destructive forces against their user's foes. ",
    "A deck of magical cards which change the dungeon around their user. ",
    "A deck of magical cards which call creatures to their user's side. ",
    "A deck of magical cards full of strange and wondrous effects. ",
    "A deck of magical cards which bring nothing but misfortune upon their user. ",
    "A deck of magical cards which are useful before and during battle. ",
    "A deck of magical cards which change their user in unpredictable ways. ",
    "A deck of magical cards which protect their user from harm. ",
    "A talisman which allows entry into Vav's domain. ",
    "A buggy miscellaneous item.",
};

// Row for row the same order as misc_kind_texts. The nine card_deck entries fill rows 12 to 20,
// one for each deck, and put the talisman at row 21. Dropping one would shift the later rows and
// leave a null pointer at the end, which the compiler accepts without an error.
const std::array<const char*, NUM_MISC_TEXTS> misc_appearance_texts = {
    "A heavy bronze flask, warm to the touch. ",
    crystal_sphere,
    "A fan. ",
    "A lamp. ",
    "A lump of rock. ",
    "A strange lantern made out of ancient bones. ",
    "A great silver horn, radiating unholy energies. ",
    black_box,
    crystal_sphere,
    black_box,
    crystal_sphere,
    "A grey disc. ",
    card_deck, card_deck, card_deck, card_deck, card_deck, card_deck, card_deck, card_deck, card_deck,
    "A talisman of some sort. ",
    "A buggy miscellaneous item. ",
};
