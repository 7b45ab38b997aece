/*
 * Turns the fire order option into one pack slot. next_fire_item_by_order takes the option's flag
 * sets in their order and hands each to find_fire_item_in_pack, which may try the quiver first and
 * then goes once round the pack. A slot is accepted through fire_item_usable, which adds the curse
 * rule to the match made by fire_item_matches_order. The search reads the player's pack and the
 * options and changes neither.
 */
#include "items/fire_order_search.h"

#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "options/option_values.h"
#include "player/player_body_size.h"
#include "player/player_equipment.h"
#include "world/player.h"

namespace {

unsigned weapon_fire_flag(int kind) {
    switch (kind) {
    case WPN_DAGGER: return FIRE_DAGGER;
    case WPN_SPEAR: return FIRE_SPEAR;
    case WPN_HAND_AXE: return FIRE_HAND_AXE;
    case WPN_CLUB: return FIRE_CLUB;
    default: return 0;
    }
}

// A missile kind without a flag of its own gives 0 and can then match only through FIRE_LAUNCHER.
unsigned missile_fire_flag(int kind) {
    switch (kind) {
    case MI_DART: return FIRE_DART;
    case MI_STONE: return FIRE_STONE;
    case MI_JAVELIN: return FIRE_JAVELIN;
    case MI_LARGE_ROCK: return FIRE_ROCK;
    case MI_THROWING_NET: return FIRE_NET;
    default: return 0;
    }
}

// Compares addresses, not contents: pass the record itself, since a copy of the wielded weapon
// would count as not wielded.
bool is_wielded(const item_record& item) { return player_equipped_item(EQ_WEAPON) == &item; }

bool quivered_slot_usable(unsigned flags) {
    // The range test comes first because a quiver value outside the pack must not be used as an
    // index.
    return you.quiver >= 0 && you.quiver < ENDOFPACK && fire_item_usable(you.inventory[you.quiver], flags);
}

int step_slot(int slot, bool forward) {
    if (forward)
        return slot >= ENDOFPACK - 1 ? 0 : slot + 1;
    return slot <= 0 ? ENDOFPACK - 1 : slot - 1;
}

bool slot_counts(int slot, unsigned flags) {
    // Slots below the limit are rejected here rather than cut from the walk, so the search may
    // start below the limit and still reach the slots above it.
    return slot >= current_options.fire_items_start && fire_item_usable(you.inventory[slot], flags);
}

}  // namespace

bool fire_item_matches_order(const item_record& item, unsigned flags) {
    if (!item_record_in_use(item))
        return false;
    if (item.item_class == ICLASS_MISSILE) {
        const item_record* launcher = player_equipped_item(EQ_WEAPON);
        // A missile that does not fit the launcher still gets its chance by kind: with flags 0x3
        // (launcher and dart) a dart matches through 0x2 whatever is wielded.
        if ((flags & FIRE_LAUNCHER) && launcher != nullptr && missile_fits_launcher(item, *launcher))
            return true;
        return (flags & missile_fire_flag(item.kind)) != 0;
    }
    if (item.item_class == ICLASS_WEAPON)
        return (flags & weapon_fire_flag(item.kind)) != 0 && item_is_throwable(item, player_body_size(1, false));
    return false;
}

bool fire_item_usable(const item_record& item, unsigned flags) {
    return fire_item_matches_order(item, flags) && !(is_wielded(item) && item_is_cursed(item));
}

int find_fire_item_in_pack(unsigned flags, int start, bool forward, bool prefer_quiver) {
    if (prefer_quiver && quivered_slot_usable(flags))
        return you.quiver;
    // Needed for the loop below to end: step_slot leads back only to a start that is a real pack
    // slot.
    if (start < 0 || start >= ENDOFPACK)
        start = 0;
    int slot = start;
    // Tests the start slot before stepping, so each slot is looked at once; backward from 0 the
    // order is 0, ENDOFPACK - 1, down to 1.
    do {
        if (slot_counts(slot, flags))
            return slot;
        slot = step_slot(slot, forward);
    } while (slot != start);
    return NO_FIRE_ITEM;
}

int next_fire_item_by_order(int start, bool forward, bool prefer_quiver) {
    // The quiver is preferred only within one entry. With the order dart, stone, a dart in an
    // allowed slot wins over quivered stones, because the dart entry is searched through the whole
    // pack first.
    for (const unsigned flags : current_options.fire_order) {
        const int slot = find_fire_item_in_pack(flags, start, forward, prefer_quiver);
        if (slot != NO_FIRE_ITEM)
            return slot;
    }
    return NO_FIRE_ITEM;
}
