// Decks of cards as the item code sees them: which items are decks, their grade and the card names.
#include "items/deck_cards.h"

#include <array>

#include "items/item_kinds.h"

namespace {

// TODO: the decks' card lists and drawing, with the rest of the item use code.
constexpr auto card_names = std::to_array<const char*>({
    "blank card",  "the Portal",   "the Warp",     "Swap",        "Velocity",
    "the Tomb",    "the Banshee",  "Damnation",    "Solitude",    "Warpwright",
    "Vitriol",     "Flame",        "Frost",        "Venom",       "the Hammer",
    "Pain",        "Torment",      "the Elixir",   "Battlelust",  "Metamorphosis",
    "the Helm",    "the Blade",    "the Shadow",   "the Herd",    "the Pentagram",
    "the Dance",   "Summoning",    "the Potion",   "Focus",       "Shuffle",
    "Experience",  "Wild Magic",   "the Helix",    "the Map",     "Dowsing",
    "the Spade",   "the Trowel",   "the Minefield", "the Genie",  "the Bargain",
    "Wrath",       "the Wraith",   "Xom",          "the Feast",   "Famine",
    "the Curse",   "a buggy card",
});
static_assert(card_names.size() == 47);

}  // namespace

bool item_is_deck(const item_record& item) {
    return item.item_class == ICLASS_MISC && item.kind >= MISC_DECK_OF_ESCAPE && item.kind <= MISC_DECK_OF_DEFENSE;
}

int deck_grade(const item_record& item) {
    switch (item.colour) {
    case 5:
    case 6:
        return DECK_RARITY_ORNATE;
    case 13:
        return DECK_RARITY_LEGENDARY;
    default:
        return DECK_RARITY_PLAIN;
    }
}

const char* deck_rarity_name(int grade) {
    switch (grade) {
    case DECK_RARITY_PLAIN: return "plain";
    case DECK_RARITY_ORNATE: return "ornate";
    case DECK_RARITY_LEGENDARY: return "legendary";
    default: return "buggy rarity";
    }
}

const char* card_name(int card) {
    if (card < 0 || card >= static_cast<int>(card_names.size()))
        return "a very buggy card";
    return card_names[card];
}
