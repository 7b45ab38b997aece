// Taking cards from a deck: a plain draw, peeking, stacking the next cards and a triple draw.
#include "items/deck_drawing.h"

#include <algorithm>
#include <cctype>

#include "core/random.h"
#include "items/card_effects.h"
#include "items/deck_cards.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_use_prompt.h"
#include "items/lua_item_handle.h"
#include "items/pack_items.h"
#include "names/skill_names.h"
#include "religion/god_reactions.h"
#include "ui/console/console.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "ui/redraw_everything.h"
#include "world/player.h"

namespace {

// One card fits in plus2 and four more in the bytes of special, so a larger limit would need more
// room in the item.
constexpr int most_stacked_cards = 5;
constexpr int most_triple_cards = 3;
constexpr int key_enter = 13;
constexpr int white = 15;
constexpr int light_grey = 7;

const char* const deck_gone = "The deck of cards disappears in a puff of smoke.";

int wielded_slot() { return you.equipment[EQ_WEAPON]; }

// The next known card moves out; the one stacked behind it, if any, becomes the next.
int take_known_card(item_record& deck) {
    // Callers check that plus2 is not 0 first; otherwise this would give -1.
    const int card = deck.plus2 - 1;
    // Unsigned, so the shift brings in zeros and the stack ends in empty bytes. A special of
    // 0x0302 leaves plus2 at 2, which is card 1, and special at 0x03.
    const auto rest = static_cast<unsigned>(deck.special);
    deck.plus2 = static_cast<short>(rest & 0xFF);
    deck.special = static_cast<int>(rest >> 8);
    you.wield_change = true;
    return card;
}

// A deck stores no contents beyond its known cards, so each draw is independent: the same card can
// turn up twice, and a mixed deck may use another list each time.
std::vector<int> draw_cards(const item_record& deck, int count) {
    std::vector<int> cards;
    for (int i = 0; i < count; ++i)
        cards.push_back(random_card_from_deck(deck, false));
    return cards;
}

// Terminals send CR or LF for Enter; both count as 13.
int read_stack_key() {
    // The last row drawn is shown before the wait.
    console_flush();
    const int key = getch();
    return key == '\n' ? key_enter : key;
}

// Reorders the caller's vector in place. The loop ends on a confirmed Enter or a hang-up; there is
// no way to cancel.
void order_cards(std::vector<int>& cards) {
    console_clear();
    console_goto(1, 1);
    console_set_colour(white);
    console_write_string("Press a digit to select a card, then another digit to swap it.");
    console_goto(1, 10);
    console_write_string("Press Enter to accept.");
    int highlighted = -1;
    show_stack_cards(cards, highlighted);
    const int count = static_cast<int>(cards.size());
    while (true) {
        const int key = read_stack_key();
        // After a hang-up the cards stay in the order shown.
        if (console_hung_up())
            break;
        if (key == key_enter) {
            console_goto(1, 11);
            console_set_colour(light_grey);
            console_write_string("Are you sure? (press y or Y to confirm)");
            if (std::toupper(read_stack_key()) == 'Y')
                break;
            console_goto(1, 11);
            console_clear_to_eol();
            continue;
        }
        // Digits past the last card are ignored, which keeps index inside the vector.
        if (key < '1' || key >= '1' + count)
            continue;
        const int index = key - '1';
        // The second digit completes the swap. Pressing the same digit twice swaps a card with
        // itself and so just removes the highlight.
        if (highlighted >= 0) {
            std::swap(cards[index], cards[highlighted]);
            highlighted = -1;
        } else {
            highlighted = index;
        }
        show_stack_cards(cards, highlighted);
    }
    // The list was drawn over the game screen, which has to be put back.
    redraw_everything();
}

void use_up_deck(int slot) { decrease_pack_item_quantity(slot, 1); }

// The wielded deck whose next card is still unknown; null after the reason.
item_record* unmarked_wielded_deck(const char* marked) {
    if (!wielding_deck()) {
        mpr("You aren't wielding a deck!");
        return nullptr;
    }
    item_record& deck = you.inventory[wielded_slot()];
    // Peeking or stacking would overwrite a next card that is already fixed, so a marked deck is
    // turned down.
    if (deck.plus2 != 0) {
        mpr(marked);
        return nullptr;
    }
    return &deck;
}

}  // namespace

void show_stack_cards(const std::vector<int>& cards, int highlighted) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        console_goto(1, static_cast<int>(i) + 3);
        console_set_colour(static_cast<int>(i) == highlighted ? white : light_grey);
        console_printf("%u - %s", static_cast<unsigned>(i + 1), card_name(cards[i]));
        // After a swap a shorter name may stand where a longer one was; this wipes the leftover
        // letters.
        console_clear_to_eol();
    }
}

void deck_draw_card(item_record& deck) {
    mpr("You draw a card...");
    // The deck need not be in the pack: the one for a punishment draw is a local variable. A
    // negative slot then rules out both identifying it and using it up.
    const int slot = pack_slot_of_handle(&deck);
    bool may_identify = slot >= 0 && !item_kind_known(deck);
    int piety = 0;
    bool failed = false;
    const int rarity = deck_grade(deck);
    if (deck.plus2 == 0) {
        failed = !card_effect(random_card_from_deck(deck, true), rarity);
        // A fresh card earns 1 piety, or 2 one time in three; a card from a punishment deck earns
        // none.
        if (deck.kind != MISC_DECK_OF_PUNISHMENT)
            piety = 1 + (one_chance_in(3) ? 1 : 0);
    } else {
        may_identify = false;
        // The known card leaves the deck before its effect runs, so the one behind it is already
        // next by then. Drawing a known card earns no piety by itself and cannot identify the
        // deck.
        failed = !card_effect(take_known_card(deck), rarity);
    }
    --deck.plus;
    if (deck.plus <= 0) {
        mpr(deck_gone);
        if (slot >= 0)
            use_up_deck(slot);
        // Finishing a deck is worth one more point, even if the last card was a known one. The
        // deck record is not touched again after it has been used up.
        ++piety;
    } else if (may_identify && you.skills[SKILL_EVOCATIONS] > random2(35) + 5) {
        mpr("Your skill with magical items lets you identify the deck.");
        set_kind_id_state(deck.item_class, deck.kind, ID_KNOWN);
        mpr(item_display_name(deck, DESC_INVENTORY), MSGCH_EQUIPMENT);
        you.wield_change = true;
    }
    // A failed card is still spent; it just goes unreported.
    if (!failed)
        god_conduct(conduct_draw_card, piety);
}

void draw_punishment_card() {
    item_record deck;
    deck.item_class = ICLASS_MISC;
    deck.kind = MISC_DECK_OF_PUNISHMENT;
    deck.quantity = 1;
    // More than one card, so the draw does not empty the deck: no message about it vanishing and
    // no extra piety.
    deck.plus = 10;
    deck.plus2 = 0;
    deck.colour = 0;
    deck_draw_card(deck);
}

bool deck_peek() {
    item_record* const marked = unmarked_wielded_deck("You already know what the next card will be.");
    if (!marked)
        return false;
    item_record& deck = *marked;
    const int card = random_card_from_deck(deck, false);
    mpr_fmt("You see %s.", card_name(card));
    // Stored plus one, so that 0 can keep meaning that the next card is unknown.
    deck.plus2 = static_cast<short>(card + 1);
    you.wield_change = true;
    if (deck.plus > 1) {
        mpr("Some cards drop out of the deck.");
        // Two cards go only when there are at least three, so one is always left and it is the
        // card just seen. A deck of 3 ends with 2 or 1.
        deck.plus = static_cast<short>(deck.plus - (deck.plus >= 3 && coinflip() ? 2 : 1));
    }
    return true;
}

bool deck_stack() {
    item_record* const marked = unmarked_wielded_deck("You can't stack a marked deck.");
    if (!marked)
        return false;
    item_record& deck = *marked;
    // The count has to be at least 1, as cards[0] is read below; loaded decks are held to that by
    // check_loaded_deck_fields.
    const int count = std::min<int>(deck.plus, most_stacked_cards);
    std::vector<int> cards = draw_cards(deck, count);
    if (count == 1) {
        mpr("There's only one card left!");
    } else {
        cursor_guard hidden(false);
        order_cards(cards);
    }
    deck.plus2 = static_cast<short>(cards[0] + 1);
    unsigned packed = 0;
    // Packed from the last card back, so the second card lands in the lowest byte, where
    // take_known_card looks first. Cards 3, 7, 9 give plus2 4 and special 0x0A08.
    for (int i = count - 1; i >= 1; --i)
        packed = (packed << 8) | static_cast<unsigned>(cards[i] + 1);
    deck.special = static_cast<int>(packed);
    // The deck shrinks to the stacked cards and the rest are lost: 20 cards become 5, all of them
    // known.
    deck.plus = static_cast<short>(count);
    you.wield_change = true;
    return true;
}

bool deck_triple_draw() {
    const int slot = prompt_for_deck("Triple draw from which deck?");
    if (slot < 0)
        return false;
    item_record& deck = you.inventory[slot];
    if (deck.plus2 != 0) {
        mpr("You can't triple draw from a marked deck.");
        return false;
    }
    // With one card there is nothing to choose, so it is an ordinary draw, which does its own
    // counting and reporting.
    if (deck.plus == 1) {
        deck_draw_card(deck);
        return true;
    }
    const int count = std::min<int>(deck.plus, most_triple_cards);
    const std::vector<int> cards = draw_cards(deck, count);
    mpr("You draw... (choose one card)");
    for (int i = 0; i < count; ++i)
        mpr_fmt_channel(MSGCH_PROMPT, "%c - %s", 'a' + i, card_name(cards[i]));
    int choice = -1;
    while (choice < 0) {
        int key = getch();
        // No one is there to choose: the draw is given up, the deck as it was.
        if (console_hung_up())
            return false;
        // After a zero the key's real code comes with a second read, and that one is tested.
        if (key == 0)
            key = getch();
        key = std::tolower(key);
        if (key >= 'a' && key < 'a' + count)
            choice = key - 'a';
        else
            mpr("Huh?");
    }
    // The result is not used: the cards are spent either way, and this path makes no report to the
    // god.
    card_effect(cards[choice], deck_grade(deck));
    // All the cards shown are spent, not just the chosen one: a deck of 5 goes down to 2.
    deck.plus = static_cast<short>(deck.plus - count);
    if (deck.plus <= 0) {
        mpr(deck_gone);
        // Using the deck up lets go of it first when it is wielded.
        use_up_deck(slot);
    }
    you.wield_change = true;
    return true;
}

bool deck_draw_command() {
    const int slot = prompt_for_deck("Draw from which deck?");
    if (slot < 0)
        return false;
    // The command counts as done even when the card fails, since the card is spent.
    deck_draw_card(you.inventory[slot]);
    return true;
}

int prompt_for_deck(const char* prompt) {
    const int slot = prompt_for_item_to_use(prompt, ICLASS_MISC, 'E');
    if (slot < 0)
        return -1;
    // The prompt covers miscellaneous items in general, so the choice may be something other than
    // a deck.
    if (!item_is_deck(you.inventory[slot])) {
        mpr("That isn't a deck!");
        return -1;
    }
    return slot;
}
