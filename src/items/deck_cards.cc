// Decks of cards as the item code sees them: which items are decks, their grade, the card
// names and lists, which card a draw finds and the power it acts with.
#include "items/deck_cards.h"

#include <array>
#include <vector>

#include "core/random.h"
#include "items/item_kinds.h"
#include "names/god_names.h"
#include "names/skill_names.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int odd_card_chance = 100;
constexpr int max_saved_deck_cards = 127;

using card_list = std::vector<int>;

// The fixed lists, built once before the game starts.
const card_list escape_a_cards{CARD_PORTAL, CARD_WARP, CARD_SWAP, CARD_VELOCITY};
const card_list escape_b_cards{CARD_TOMB, CARD_BANSHEE, CARD_DAMNATION, CARD_SOLITUDE, CARD_WARPWRIGHT};
const card_list destruction_cards{CARD_VITRIOL, CARD_FLAME, CARD_FROST, CARD_VENOM, CARD_HAMMER, CARD_PAIN, CARD_TORMENT};
const card_list enchantment_cards{CARD_ELIXIR, CARD_BATTLELUST, CARD_METAMORPHOSIS, CARD_HELM, CARD_BLADE, CARD_SHADOW};
const card_list elixir_cards{CARD_ELIXIR};
const card_list summoning_cards{CARD_HERD, CARD_PENTAGRAM, CARD_DANCE};
const card_list wonder_cards{CARD_POTION, CARD_FOCUS, CARD_SHUFFLE, CARD_EXPERIENCE, CARD_WILD_MAGIC, CARD_HELIX};
const card_list dungeon_cards{CARD_MAP, CARD_DOWSING, CARD_SPADE, CARD_TROWEL, CARD_MINEFIELD};
const card_list odd_cards{CARD_GENIE, CARD_BARGAIN, CARD_WRATH, CARD_XOM, CARD_FEAST, CARD_FAMINE, CARD_CURSE};
const card_list punishment_cards{CARD_WRAITH, CARD_WILD_MAGIC, CARD_WRATH,    CARD_XOM,    CARD_FAMINE,
                                 CARD_CURSE,  CARD_TOMB,       CARD_DAMNATION, CARD_PORTAL, CARD_MINEFIELD};

// Mixed decks pick one of their lists anew on each call, all lists equally likely whatever their
// length. In a deck of war the Elixir therefore comes up 7 times in 36: 1/6 from its own list plus
// 1/6 of 1/6 from the enchantments. The result refers to the fixed lists themselves, so callers
// may compare addresses.
const card_list& list_for_deck(int kind) {
    switch (kind) {
    case MISC_DECK_OF_ESCAPE: return coinflip() ? escape_a_cards : escape_b_cards;
    case MISC_DECK_OF_DESTRUCTION: return destruction_cards;
    case MISC_DECK_OF_DUNGEONS: return dungeon_cards;
    case MISC_DECK_OF_SUMMONING: return summoning_cards;
    case MISC_DECK_OF_WONDERS: return wonder_cards;
    case MISC_DECK_OF_PUNISHMENT: return punishment_cards;
    case MISC_DECK_OF_WAR: {
        static const std::array<const card_list*, 6> war{&destruction_cards, &elixir_cards, &enchantment_cards,
                                                         &summoning_cards,   &escape_a_cards, &escape_b_cards};
        return *war[random2(6)];
    }
    case MISC_DECK_OF_CHANGES: {
        static const std::array<const card_list*, 3> changes{&enchantment_cards, &dungeon_cards, &wonder_cards};
        return *changes[random2(3)];
    }
    case MISC_DECK_OF_DEFENSE: return coinflip() ? escape_b_cards : enchantment_cards;
    default: return odd_cards;
    }
}

// Each entry is equally likely; the list must not be empty.
int pick(const card_list& list) { return list[random2(static_cast<int>(list.size()))]; }

// Cards 1 to 45: the blank card and the buggy card at the two ends are never valid as a known
// card.
bool drawable_card(int card) { return card > CARD_BLANK && card < CARD_BUGGY; }

// Indexed by card number, so the order must follow card_type. The assertion below catches a
// missing or extra name, but not two that are swapped.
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

// Relies on the deck kinds being numbered without gaps from escape to defense.
bool item_is_deck(const item_record& item) {
    return item.item_class == ICLASS_MISC && item.kind >= MISC_DECK_OF_ESCAPE && item.kind <= MISC_DECK_OF_DEFENSE;
}

// The grade has no field of its own, so changing a deck's colour changes its grade and the power
// of its cards.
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

// The order must match card_list_type. A number outside the table makes at() throw
// std::out_of_range.
const std::vector<int>& deck_card_list(int list) {
    static const std::array<const card_list*, 10> lists{
        &escape_a_cards, &escape_b_cards, &destruction_cards, &enchantment_cards, &elixir_cards,
        &summoning_cards, &wonder_cards,  &dungeon_cards,     &odd_cards,         &punishment_cards};
    return *lists.at(list);
}

bool wielding_deck() {
    const int slot = you.equipment[EQ_WEAPON];
    // A negative slot means empty hands and has to be ruled out before the inventory is indexed.
    return slot >= 0 && you.inventory[slot].quantity > 0 && item_is_deck(you.inventory[slot]);
}

int random_card_from_deck(const item_record& deck, bool announce) {
    // The deck's list is chosen once and kept as a pointer: the odd list can then replace it, and
    // a redraw below uses the same list as the first pick.
    const card_list* list = &list_for_deck(deck.kind);
    if (one_chance_in(odd_card_chance)) {
        if (announce)
            mpr("This card doesn't seem to belong here.");
        list = &odd_cards;
    }
    int card = pick(*list);
    // The test is on the list, not the deck's kind. From the second escape list a plain deck gives
    // Damnation 1 time in 25 instead of 1 in 5, as the redraw may find it again.
    if (card == CARD_DAMNATION && list != &punishment_cards && deck_grade(deck) == DECK_RARITY_PLAIN)
        card = pick(*list);
    return card;
}

// Penance outranks worship and makes the start negative. With piety 100 and Evocations 2 a
// worshipper has 100 * 27 / 27 + 18 = 118; an ornate deck adds 0 to 58 and a legendary one 0 to
// 117.
int card_power(int rarity) {
    int power = 0;
    const int evocations = you.skills[SKILL_EVOCATIONS];
    if (you.penance[GOD_NEMELEX_XOBEH] > 0)
        power = -you.penance[GOD_NEMELEX_XOBEH];
    else if (you.religion == GOD_NEMELEX_XOBEH)
        power = you.piety * (evocations + 25) / 27;
    power += 9 * evocations;
    if (rarity == DECK_RARITY_ORNATE)
        power += random2(power / 2);
    else if (rarity == DECK_RARITY_LEGENDARY)
        power += random2(power);
    return power;
}

// Chances grow in step with power: at 350 an ornate deck reaches level 1 half the time. A
// legendary deck makes two independent rolls, here at 70 and 50 percent, and is sure of level 2
// from power 700. Zero or negative power gives level 0.
int card_power_level(int power, int rarity) {
    switch (rarity) {
    case DECK_RARITY_ORNATE: return random2(700) < power ? 1 : 0;
    case DECK_RARITY_LEGENDARY: {
        const int first = random2(500) < power ? 1 : 0;
        return first + (random2(700) < power ? 1 : 0);
    }
    default: return 0;
    }
}

void check_loaded_deck_fields(item_record& deck) {
    if (!item_is_deck(deck))
        return;
    if (deck.plus < 1 || deck.plus > max_saved_deck_cards)
        deck.plus = static_cast<short>(deck.plus < 1 ? 1 : max_saved_deck_cards);
    // plus2 holds the next card plus one, with 0 for unknown. Without a valid next card the
    // stacked ones are dropped too, since they have meaning only behind it.
    if (!drawable_card(deck.plus2 - 1)) {
        deck.plus2 = 0;
        deck.special = 0;
        return;
    }
    // The stacked cards after the next one: kept up to the first byte that is no card, and
    // never more than the deck still holds.
    const auto packed = static_cast<unsigned>(deck.special);
    unsigned kept = 0;
    // One card of the count is the next card in plus2, hence i + 1. With 3 cards left, at most two
    // stacked bytes are kept.
    for (int i = 0; i < 4 && i + 1 < deck.plus; ++i) {
        // An empty byte becomes -1 here, which is no drawable card, so it ends the stack.
        const int card = static_cast<int>((packed >> (8 * i)) & 0xFF) - 1;
        if (!drawable_card(card))
            break;
        kept |= static_cast<unsigned>(card + 1) << (8 * i);
    }
    deck.special = static_cast<int>(kept);
}
