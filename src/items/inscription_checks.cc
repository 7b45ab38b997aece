// What an item's inscription asks of the commands.
#include "items/inscription_checks.h"

#include <iterator>

#include "items/item_name.h"
#include "items/item_properties.h"
#include "ui/yes_no_prompt.h"
#include "world/player.h"

namespace {

struct verb_row {
    int key;
    const char* verb;
};

constexpr verb_row operation_verbs[] = {
    {'E', "evoke"}, {'M', "memorise from"}, {'P', "put on"}, {'R', "remove"}, {'T', "take off"},
    {'W', "wear"},  {'d', "drop"},          {'e', "eat"},    {'f', "fire"},   {'p', "sacrifice"},
    {'q', "quaff"}, {'r', "read"},          {'t', "throw"},  {'v', "examine"}, {'w', "wield"},
    {'z', "zap"},
};
static_assert(std::size(operation_verbs) == 16);

// Looks at neighbouring pairs, so only the character right after the mark counts: "!dw" holds "!d"
// but not "!w", which needs "!d!w". Adding 1 to i, instead of taking 1 from the size, keeps the
// loop from running on an empty text.
bool inscription_has(const std::string& text, char first, int key) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == first && (text[i + 1] == key || text[i + 1] == '*'))
            return true;
    return false;
}

// The item's name goes in as an argument, never as part of a format.
bool ask_really(const std::string& verb, const item_record& item, const char* tail) {
    const std::string question = "Really " + verb + " " + item_display_name(item, DESC_INVENTORY) + tail;
    return ask_yes_no(question.c_str(), false, 'n', true, true);
}

// An impossible equipment index, an empty place and an unused record all give nullptr, so callers
// have one case to test.
const item_record* equipped_in(int eq) {
    if (eq < 0 || eq >= NUM_EQUIP)
        return nullptr;
    const int slot = you.equipment[eq];
    return slot >= 0 && slot < ENDOFPACK && item_record_in_use(you.inventory[slot]) ? &you.inventory[slot] : nullptr;
}

// True means go ahead: nothing is worn there, its inscription has no warning for the key, or the
// player agreed.
bool ask_if_warned(const item_record* worn, int warn_key, const char* verb) {
    if (worn == nullptr || !inscription_warns_for_command(*worn, warn_key))
        return true;
    return ask_really(verb, *worn, "?");
}

}  // namespace

std::string operation_verb(int operation_key) {
    for (const verb_row& row : operation_verbs)
        if (row.key == operation_key)
            return row.verb;
    // A key without a row still gives a usable word for the question.
    return "choose";
}

// The mark is three characters long: "@w1" picks the item for wielding with 1, and "@*1" does so
// for every command. The digit is compared as a character, so pass '1' and not 1. If several items
// match, the lowest slot wins.
int find_item_by_digit_inscription(int digit, int operation_key) {
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const item_record& item = you.inventory[slot];
        if (!item_record_in_use(item))
            continue;
        const std::string& text = item.inscription;
        for (std::size_t i = 0; i + 2 < text.size(); ++i)
            if (text[i] == '@' && (text[i + 1] == operation_key || text[i + 1] == '*') && text[i + 2] == digit)
                return slot;
    }
    return -1;
}

bool inscription_warns_for_command(const item_record& item, int operation_key) {
    return inscription_has(item.inscription, '!', operation_key);
}

// May ask twice: first about the item itself, then about what it would replace. A refusal of the
// first question ends the command without the second.
bool confirm_by_inscription(const item_record& item, int operation_key) {
    if (item_record_in_use(item) && inscription_warns_for_command(item, operation_key)
        && !ask_really(operation_verb(operation_key), item, "? "))
        return false;
    return confirm_replacing_equipped(item, operation_key);
}

bool confirm_replacing_equipped(const item_record& item, int operation_key) {
    switch (operation_key) {
    // The weapon in hand is checked for the same key as the new one, so "!w" on it guards against
    // swapping it away too.
    case 'w': return ask_if_warned(equipped_in(EQ_WEAPON), 'w', "unwield");
    case 'W':
        // armour_slot is asked only about armour; anything else replaces no armour and passes.
        if (item.item_class != ICLASS_ARMOUR)
            return true;
        // The worn piece is judged by the key for taking off: "!T" on it brings the question, "!W"
        // does not.
        return ask_if_warned(equipped_in(armour_slot(item)), 'T', "take off");
    case 'P':
        // Rings pass without a question here; only an amulet is checked against the one already
        // worn.
        if (item.item_class != ICLASS_JEWELLERY || !jewellery_is_amulet(item))
            return true;
        return ask_if_warned(equipped_in(EQ_AMULET), 'T', "remove");
    default: return true;
    }
}
