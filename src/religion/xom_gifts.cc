// The chaos god's gifts.
#include "religion/xom_gifts.h"

#include "core/random.h"
#include "items/item_kinds.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "items/level_items.h"
#include "items/random_item.h"
#include "magic/acquirement.h"
#include "names/god_names.h"
#include "player/canned_messages.h"
#include "player/player_danger.h"
#include "religion/god_speech.h"
#include "religion/xom_act_texts.h"
#include "ui/message.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/player.h"
#include "world/run_state.h"

namespace {

constexpr int any_kind = ITEM_ANY;
constexpr int no_make = 0;

// The pack item in the equipment slot, or null when the slot is empty.
const item_record* equipped(int slot) {
    // The slot holds an index into the pack. A negative index, or one at or past ENDOFPACK, counts
    // as empty, so the inventory is read only within its bounds.
    const int index = you.equipment[slot];
    return index < 0 || index >= ENDOFPACK ? nullptr : &you.inventory[index];
}

// An empty slot counts as not cursed, so callers need no check of their own.
bool cursed_in(int slot) {
    const item_record* item = equipped(slot);
    return item && item_is_cursed(*item);
}

const char* failure_text() { return xom_text(xom_failure, 0); }

// Severity 20 makes an item of level 60.
int gift_item_level(int severity) { return 3 * severity; }

bool give_jewellery(int kind, int severity) {
    return xom_give_item(ICLASS_JEWELLERY, kind, gift_item_level(severity), failure_text());
}

// Both ways keep the weapon's class. The coin flip decides between a new item of the very same
// kind and an acquirement within the class. The cursed weapon itself is only read here and stays
// in the player's hands.
void replace_weapon(const item_record& weapon, int severity) {
    xom_say(xom_replace);
    if (coinflip())
        xom_give_item(weapon.item_class, weapon.kind, gift_item_level(severity), failure_text());
    else
        acquirement(weapon.item_class, GOD_XOM);
}

void offer_other_class(const item_record& wielded, int severity) {
    xom_say(xom_other_class);
    const int item_class = xom_other_item_class(wielded.item_class);
    // Acquirement has severity chances in 256: at 64 one gift in four, from 256 up all of them.
    if (random2(256) < severity)
        acquirement(item_class, GOD_XOM);
    else
        xom_give_item(item_class, any_kind, gift_item_level(severity), failure_text());
}

// The classes a gift by acquirement may be of, by random2(7).
constexpr int acquirement_gift_classes[] = {ICLASS_WEAPON, ICLASS_ARMOUR, ICLASS_JEWELLERY, ICLASS_BOOK,
                                            ICLASS_STAFF,  ICLASS_FOOD,   ICLASS_MISC};

}  // namespace

int xom_other_item_class(int item_class) {
    switch (item_class) {
    case ICLASS_WEAPON: return one_chance_in(10) ? ICLASS_MISC : ICLASS_STAFF;
    case ICLASS_STAFF: return one_chance_in(10) ? ICLASS_MISC : ICLASS_WEAPON;
    default: {
        constexpr int any_of[] = {ICLASS_WEAPON, ICLASS_STAFF, ICLASS_MISC};
        return any_of[random2(3)];
    }
    }
}

bool xom_give_item(int item_class, int kind, int item_level, const char* failure_text) {
    int index = make_random_item(1, item_class, kind, true, item_level, no_make);
    // No item was made, so there is nothing to mark or place; the player gets only the god's
    // words.
    if (index == NO_ITEM) {
        god_message(GOD_XOM, failure_text);
        return false;
    }
    // The index is the item's place in the level's list, so the origin is marked on the item
    // itself before it is put on the cell.
    set_item_special_origin(current_level.items[index], GOD_XOM);
    move_item_to_grid(index, you.grid_pos.x, you.grid_pos.y);
    print_canned_message(MSG_SOMETHING_APPEARS);
    halt_travel();
    return true;
}

bool xom_replace_cursed_item(int severity) {
    // A failed coin flip ends the matter before the danger is even looked at.
    if (!coinflip() || !player_in_danger())
        return false;
    const item_record* wielded = equipped(EQ_WEAPON);
    // The branches are tried in order and each flips its own coin, so an earlier slot is favoured:
    // with weapon and gloves both cursed, the weapon is answered half the time and the gloves a
    // quarter. A lost flip passes on to the next branch.
    if (coinflip() && wielded && item_is_cursed(*wielded)) {
        replace_weapon(*wielded, severity);
    } else if (coinflip() && cursed_in(EQ_GLOVES)) {
        // Cursed gloves are answered with a ring, not with other gloves.
        xom_say(xom_replace);
        give_jewellery(random_ring_kind(), severity);
    } else if (coinflip() && cursed_in(EQ_AMULET)) {
        xom_say(xom_replace);
        give_jewellery(random_amulet_kind(), severity);
    } else if (coinflip() && (cursed_in(EQ_LEFT_RING) || cursed_in(EQ_RIGHT_RING))) {
        xom_say(xom_rings);
        give_jewellery(random_ring_kind(), severity);
    } else if (one_chance_in(5) && wielded) {
        // Nothing needs to be cursed here; wielding something is enough.
        offer_other_class(*wielded, severity);
    } else {
        return false;
    }
    // Reached even when no item could be made: the god has spoken, so it counts as an act and
    // xom_gift adds nothing.
    return true;
}

bool xom_gift(int severity) {
    if (xom_replace_cursed_item(severity))
        return true;
    if (coinflip() && cursed_in(EQ_CLOAK)) {
        xom_say(xom_cloak);
        // One time in ten another cloak; otherwise the body armour is picked with twice the depth,
        // 10 at depth 5.
        const int kind = one_chance_in(10) ? ARM_CLOAK : random_body_armour_kind(2 * you.depth);
        xom_give_item(ICLASS_ARMOUR, kind, gift_item_level(severity), failure_text());
        return true;
    }
    xom_say(xom_gift_words);
    if (random2(256) < severity)
        acquirement(acquirement_gift_classes[random2(7)], GOD_XOM);
    else
        xom_give_item(ITEM_ANY, any_kind, gift_item_level(severity), failure_text());
    // Only this general gift waits for a key; the two kinds of replacement above return before it.
    more_prompt();
    return true;
}
