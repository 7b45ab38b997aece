// The spells a rod holds, and evoking one of them.
#include "magic/rod_spells.h"

#include <algorithm>

#include "core/place.h"
#include "core/random.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "magic/spell_books.h"
#include "magic/spell_casting.h"
#include "magic/spell_dispatch.h"
#include "magic/spell_power.h"
#include "magic/spell_table.h"
#include "names/skill_names.h"
#include "player/canned_messages.h"
#include "player/hunger.h"
#include "player/player_equipment.h"
#include "ui/key_reading.h"
#include "ui/message.h"
#include "world/player.h"

namespace {

constexpr int fully_undead = 2;

// Divisors in hundredths before any training: 200 halves the power of a rod spell.
int shield_base_divisor(const item_record& shield) {
    switch (shield.kind) {
    case ARM_BUCKLER: return 125;
    case ARM_SHIELD: return 150;
    default: return 200;
    }
}

bool is_rod(int pack_slot) {
    // The range is checked before the inventory is indexed, so a slot of -1 simply means no rod.
    if (pack_slot < 0 || pack_slot >= ENDOFPACK)
        return false;
    const item_record& item = you.inventory[pack_slot];
    return item_record_in_use(item) && staff_is_rod(item);
}

// The slot of the rod's row chosen by the player, or -1; the only spell needs no asking.
int choose_rod_slot(item_record& rod, int spells) {
    int key = 'a';
    if (spells > 1) {
        // The last letter follows from the count: three spells show [a-c].
        mpr_fmt_channel(MSGCH_PROMPT, "Evoke which spell from the rod ([a-%c] spell [?*] list)? ", 'a' + spells - 1);
        key = read_key_skip_prefix();
        if (key == '?' || key == '*') {
            // The letter picked in the list replaces the key and passes through the same check as
            // one typed at the prompt.
            key = read_book_spell_list(rod, BOOK_LIST_CAST);
            you.turn_is_over = false;
        }
    }
    // The letters a to h stand for slots 0 to 7 of the row, and an empty slot is refused like a
    // wrong key.
    if (key < 'a' || key > 'h' || !book_slot_has_spell(item_spellbook_index(rod), key - 'a'))
        return -1;
    return key - 'a';
}

// Nutrition the spell costs from a rod: the Evocations skill lightens it down to a floor that
// grows with the spell's level; the fully undead pay none.
int rod_food_cost(int spell) {
    if (you.undead_state == fully_undead)
        return 0;
    // With a hunger of 150 and a level 4 spell, skill 10 leaves 50; skill 14 would leave 10, so
    // the floor of 20 applies.
    const int hunger = spell_hunger(spell) - 10 * you.skills[SKILL_EVOCATIONS];
    return std::max(hunger, 5 * spell_level(spell));
}

// The first reason the spell cannot be evoked now, printed; false when there is none.
bool rod_spell_refused(const item_record& rod, int spell, int food) {
    // A cost of 0 skips the hunger test, and nutrition equal to the cost is refused, so paying
    // cannot bring it to zero.
    if (food > 0 && (you.hunger_state == HS_STARVING || you.nutrition <= food)) {
        mpr("You don't have the energy to cast that spell.");
        return true;
    }
    // The rod's charge is kept in hundredths of a magic point: a spell costing 4 needs 400.
    if (rod.plus < 100 * spell_mana_cost(spell)) {
        mpr("The rod doesn't have enough magic points.");
        return true;
    }
    if (you.experience_level < spell_level(spell)) {
        mpr_fmt("You need to be at least level %d to use that.", spell_level(spell));
        return true;
    }
    return false;
}

}  // namespace

int rod_spell_count(const item_record& item, bool need_identified) {
    if (item.item_class != ICLASS_STAFF)
        return -1;
    // Staves outside the rod range return here, before a spell row is looked up for them.
    if (item.kind < STAFF_SMITING || item.kind >= NUM_STAVES)
        return 0;
    if (need_identified && !item_kind_known(item))
        return 0;
    const int row = item_spellbook_index(item);
    int count = 0;
    for (int slot = 0; slot < SPELLBOOK_SLOTS; ++slot)
        if (book_slot_has_spell(row, slot))
            ++count;
    return count;
}

// 100 means no hindrance. Shield skill removes part of the excess: for a base of 150, training is
// (750 - 500) / 10 = 25, so skill 9 takes off 25 * 9 / 27 = 8 and gives 142, and skill 27 gives
// 125.
int rod_casting_divisor() {
    const item_record* shield = player_shield();
    if (shield == nullptr)
        return 100;
    const int base = shield_base_divisor(*shield);
    const int training = (5 * base - 500) / 10;
    return base - training * you.skills[SKILL_SHIELDS] / 27;
}

int rod_spell_power() {
    const int evocations = you.skills[SKILL_EVOCATIONS];
    // Multiplying by 100 before dividing keeps the precision. With skill 10 and a roll of 12 the
    // sum is 27, which stays 27 at divisor 100 and becomes 18 at 150.
    return (evocations + 5 + dice_roll_sum(2, evocations)) * 100 / rod_casting_divisor();
}

// Checks, choice and refusals all come before payment, so backing out costs no food or charge.
// What was learned about the rod's kind on the way is kept.
int evoke_rod_spell(int pack_slot) {
    // Drawn before the item is looked at, whatever it turns out to be.
    const int power = rod_spell_power();
    if (!is_rod(pack_slot)) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return -1;
    }
    item_record& rod = you.inventory[pack_slot];
    if (!item_kind_known(rod)) {
        set_ident_bits(rod, IFLAG_KIND_KNOWN);
        mpr(item_display_name(rod, DESC_INVENTORY_EQUIP), MSGCH_EQUIPMENT);
        you.wield_change = true;
    }
    // The kind has just been made known, so the count need not ask for it.
    const int spells = rod_spell_count(rod, false);
    if (spells <= 0) {
        print_canned_message(MSG_NOTHING_HAPPENS);
        return 0;
    }
    const int slot = choose_rod_slot(rod, spells);
    if (slot < 0) {
        print_canned_message(MSG_HUH);
        return -1;
    }
    const int spell = spell_in_book(item_spellbook_index(rod), slot);
    const int food = rod_food_cost(spell);
    if (rod_spell_refused(rod, spell, food))
        return -1;
    // In a labyrinth a mapping spell is not dispatched, yet it falls through to the payment below
    // and uses the turn. An aborted spell returns before paying.
    if (you.level_type == LEVEL_LABYRINTH && (spell_flags(spell) & SPELL_FLAG_MAPPING))
        mpr("Something interferes with your magic!");
    else if (dispatch_spell(spell, power, false) == SPELL_ABORTED)
        return -1;
    if (food > 0)
        use_nutrition(food, true);
    // The charge was checked against this same cost in rod_spell_refused.
    rod.plus = static_cast<short>(rod.plus - 100 * spell_mana_cost(spell));
    you.wield_change = true;
    you.turn_is_over = true;
    // A level 5 spell rolls one die of 5 / 2 + 1 = 3 sides.
    return dice_roll_sum(1, spell_level(spell) / 2 + 1);
}
