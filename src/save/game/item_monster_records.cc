/*
 * Converts items, enchantments, monsters, ghosts and followers to and from the tag stream. The
 * fields carry no names, so each writer and its reader must agree on order and width, and a change
 * to one needs the same change in the other. The records nest: a follower holds a monster and its
 * items, and a monster holds its enchantments and perhaps a ghost. Reading checks item classes,
 * item indices, monster types and spells and raises save_format_error for a bad one. Monster
 * reading also depends on loading_minor_version being set beforehand, and item writing looks at
 * the current level's grid.
 */
#include "save/game/item_monster_records.h"

#include "core/string_util.h"
#include "items/deck_cards.h"
#include "magic/spell_table.h"
#include "monsters/monster_queries.h"
#include "monsters/monster_spell_sets.h"
#include "world/level_state.h"
#include "monsters/monster_slot.h"
#include "world/monster_species.h"
#include "monsters/monster_speed.h"
#include "world/player.h"
#include "save/game/tagged_file.h"

namespace {

constexpr int armour_cap = 34;
constexpr int armour_helmet = 10;
// Five shorts of two bytes each, as marshall_enchantment writes them.
constexpr int enchantment_bytes = 10;
// A monster record and its nine items take far more; a count bound only.
constexpr int min_follower_bytes = 50;

// The first item of the chain on the item's cell; an item off the grid names none.
int chain_head_at(const item_record& item) {
    // Followers and carried items may have no cell on the map, so the position is tested before it
    // indexes the grid.
    if (item.x < 0 || item.y < 0 || item.x >= hex_array_size || item.y >= hex_array_size)
        return NO_ITEM;
    return current_level.item_grid[item.x][item.y];
}

// Writer and reader both ask this question; if they disagreed on a type, the fields after the
// monster would be read from the wrong place.
bool holds_ghost_record(int type) { return type == MONS_PLAYER_GHOST || type == MONS_PANDEMONIUM_LORD; }

short item_index(tag_cursor& th) {
    const int index = unmarshall_short(th);
    // The empty-slot marker is let through before the range check, which covers real item indices
    // only.
    if (index != NO_ITEM)
        checked_index(index, 0, MAX_ITEMS - 1, "monster item index");
    return static_cast<short>(index);
}

// The game reads a monster's number as heads, a base type or a colour by its type, so a number
// its type cannot have would reach those rules. Other types keep their number as it came.
bool number_fits_type(int type, int number) {
    constexpr int most_hydra_heads = 20;
    // A hydra with 0 or 21 heads is refused, one with 20 is kept.
    if (type == MONS_HYDRA)
        return number >= 1 && number <= most_hydra_heads;
    if (monster_type_is_zombie_kind(type))
        return number >= 0 && number < NUM_MONSTER_TYPES;
    if (type >= MONS_DRACONIAN_CALLER && type <= MONS_DRACONIAN_SCORCHER)
        return number >= MONS_BLACK_DRACONIAN && number <= MONS_PALE_DRACONIAN;
    return true;
}

void check_number_and_spells(const monsters& mon) {
    // A type of -1 skips the number check, but the spells below are checked all the same.
    if (mon.type != -1 && !number_fits_type(mon.type, mon.number))
        throw save_format_error(format_to_string("A monster of type %d has the number %d;  file is likely corrupt.",
                                                 mon.type, mon.number));
    for (const int spell : mon.spells)
        if (spell != SPELL_NO_SPELL && !get_spell_def(spell))
            throw save_format_error(format_to_string("A monster knows the unknown spell %d;  file is likely corrupt.",
                                                     spell));
}

void read_monster_bytes(tag_cursor& th, monsters& mon) {
    mon.armour_class = unmarshall_byte(th);
    mon.evasion = unmarshall_byte(th);
    mon.hit_dice = unmarshall_byte(th);
    mon.speed = unmarshall_byte(th);
    // Energy is kept as an unsigned byte: should 200 come back as -56, the mask makes it 200
    // again. The casts on the coordinates below do the same.
    mon.energy = unmarshall_byte(th) & 0xFF;
    mon.behaviour = unmarshall_byte(th);
    mon.x = static_cast<unsigned char>(unmarshall_byte(th));
    mon.y = static_cast<unsigned char>(unmarshall_byte(th));
    mon.target_x = static_cast<unsigned char>(unmarshall_byte(th));
    mon.target_y = static_cast<unsigned char>(unmarshall_byte(th));
    mon.flags = static_cast<unsigned>(unmarshall_long(th));
    // Files of a minor version below 2 are read as having no experience field. Reading one there
    // would take the bytes of the enchantment count.
    mon.experience = loading_minor_version >= 2 ? static_cast<unsigned>(unmarshall_long(th)) : 0;
}

void read_enchantments(tag_cursor& th, monsters& mon) {
    // The target may hold an earlier monster's enchantments, so they are dropped before the stored
    // ones go in.
    mon.enchantments.clear();
    const int count = checked_count(th, unmarshall_short(th), enchantment_bytes, "enchantments");
    for (int i = 0; i < count; ++i) {
        const monster_enchantment ench = unmarshall_enchantment(th);
        // The kind is the key, so of two stored entries of one kind the later one remains.
        mon.enchantments[ench.kind] = ench;
    }
}

}  // namespace

int checked_item_class(int stored) {
    if (stored == ICLASS_NONE || (stored >= 0 && stored < NUM_OBJECT_CLASSES))
        return stored;
    // The permitted range is the single value ICLASS_NONE, which was handled above, so this call
    // can only fail and serves to raise the usual error.
    return checked_index(stored, ICLASS_NONE, ICLASS_NONE, "item class");
}

void marshall_item(tag_cursor& th, const item_record& item) {
    // Only the low byte of the class is stored; the reader applies the same mask before checking
    // it.
    marshall_byte(th, item.item_class & 0xFF);
    marshall_byte(th, item.kind);
    marshall_short(th, item.plus);
    marshall_short(th, item.plus2);
    marshall_long(th, item.special);
    marshall_short(th, item.quantity);
    marshall_byte(th, item.colour);
    marshall_short(th, item.x);
    marshall_short(th, item.y);
    marshall_long(th, static_cast<int>(item.flags));
    marshall_short(th, item.link);
    // This value comes from the current level's grid and not from the item, so the bytes written
    // depend on which level is loaded. The reader discards it.
    marshall_short(th, chain_head_at(item));
    marshall_byte(th, item.pack_letter);
    marshall_short(th, item.origin_place);
    marshall_short(th, item.origin_source);
    marshall_string(th, item.inscription, saved_inscription_length);
}

void unmarshall_item(tag_cursor& th, item_record& item) {
    item.item_class = static_cast<item_class_type>(checked_item_class(unmarshall_byte(th) & 0xFF));
    item.kind = static_cast<unsigned char>(unmarshall_byte(th));
    item.plus = static_cast<short>(unmarshall_short(th));
    item.plus2 = static_cast<short>(unmarshall_short(th));
    item.special = unmarshall_long(th);
    item.quantity = static_cast<short>(unmarshall_short(th));
    item.colour = static_cast<unsigned char>(unmarshall_byte(th));
    item.x = static_cast<short>(unmarshall_short(th));
    item.y = static_cast<short>(unmarshall_short(th));
    item.flags = static_cast<unsigned>(unmarshall_long(th));
    unmarshall_short(th);  // the link: the chains are rebuilt after loading
    unmarshall_short(th);  // the chain head of the cell
    // The item belongs to no chain until the rebuild; a stored link could point to an item that is
    // no longer there.
    item.link = NO_ITEM;
    item.pack_letter = static_cast<short>(unmarshall_byte(th));
    item.origin_place = static_cast<short>(unmarshall_short(th));
    item.origin_source = static_cast<short>(unmarshall_short(th));
    item.inscription = unmarshall_string(th, saved_inscription_length);
    // Armour stored as kind 34 becomes kind 10. The class is tested too, since kind numbers have a
    // meaning only within their class.
    if (item.item_class == ICLASS_ARMOUR && item.kind == armour_cap)
        item.kind = armour_helmet;
    // Comes last because the check looks at the filled item.
    check_loaded_deck_fields(item);
}

void marshall_enchantment(tag_cursor& th, const monster_enchantment& ench) {
    marshall_short(th, ench.kind);
    marshall_short(th, ench.degree);
    marshall_short(th, ench.source);
    marshall_short(th, ench.duration);
    marshall_short(th, ench.maximum_duration);
}

monster_enchantment unmarshall_enchantment(tag_cursor& th) {
    monster_enchantment ench;
    ench.kind = unmarshall_short(th);
    ench.degree = unmarshall_short(th);
    ench.source = unmarshall_short(th);
    ench.duration = unmarshall_short(th);
    ench.maximum_duration = unmarshall_short(th);
    return ench;
}

// The type is written after the enchantments, and the ghost at the very end, where the reader
// already knows the type and can tell whether one follows.
void marshall_monster(tag_cursor& th, const monsters& mon) {
    for (int value : {mon.armour_class, mon.evasion, mon.hit_dice, mon.speed, mon.energy, mon.behaviour})
        marshall_byte(th, value);
    for (int value : {mon.x, mon.y, mon.target_x, mon.target_y})
        marshall_byte(th, value);
    marshall_long(th, static_cast<int>(mon.flags));
    marshall_long(th, static_cast<int>(mon.experience));
    marshall_short(th, static_cast<int>(mon.enchantments.size()));
    // The map key is not written separately, because the enchantment carries its own kind.
    for (const auto& [kind, ench] : mon.enchantments)
        marshall_enchantment(th, ench);
    for (int value : {mon.type, mon.hit_points, mon.max_hit_points, mon.number, mon.colour})
        marshall_short(th, value);
    // These are indices into the level's item table, not the items themselves, so they mean
    // something only together with that table.
    for (int slot = 0; slot < NUM_MONSTER_SLOTS; ++slot)
        marshall_short(th, mon.inventory[slot]);
    for (int slot = 0; slot < NUM_MONSTER_SPELL_SLOTS; ++slot)
        marshall_short(th, mon.spells[slot]);
    marshall_byte(th, mon.god);
    // A monster of such a type without a record gets a default one written, because the reader
    // expects a ghost there.
    if (holds_ghost_record(mon.type))
        marshall_ghost(th, mon.ghost ? *mon.ghost.get() : ghost_record());
}

void unmarshall_monster(tag_cursor& th, monsters& mon) {
    read_monster_bytes(th, mon);
    read_enchantments(th, mon);
    // Here -1 is a permitted type, while other values outside the species table raise an error.
    mon.type = checked_index(unmarshall_short(th), -1, NUM_MONSTER_TYPES - 1, "monster type");
    mon.hit_points = unmarshall_short(th);
    mon.max_hit_points = unmarshall_short(th);
    mon.number = unmarshall_short(th);
    mon.colour = unmarshall_short(th);
    for (int slot = 0; slot < NUM_MONSTER_SLOTS; ++slot)
        mon.inventory[slot] = item_index(th);
    for (int slot = 0; slot < NUM_MONSTER_SPELL_SLOTS; ++slot)
        mon.spells[slot] = unmarshall_short(th);
    mon.god = unmarshall_byte(th);
    // Has to wait until type, number and spells have been read, as it compares them with each
    // other and with the spell table.
    check_number_and_spells(mon);
    // A reused monster object may still own a ghost; it is released even when the new type has
    // none.
    mon.ghost.reset();
    if (holds_ghost_record(mon.type))
        monster_set_ghost(mon, unmarshall_ghost(th));
    // Runs on the finished record, after type, speed and ghost are in place.
    monster_check_speed(mon);
}

void marshall_ghost(tag_cursor& th, const ghost_record& ghost) {
    marshall_string(th, ghost.name, saved_ghost_name_length);
    // The count goes in front of the values so that a reader can tell how many were stored.
    marshall_byte(th, NUM_GHOST_VALUES);
    for (int i = 0; i < NUM_GHOST_VALUES; ++i)
        marshall_short(th, ghost.values[i]);
}

ghost_record unmarshall_ghost(tag_cursor& th) {
    ghost_record ghost;
    ghost.name = unmarshall_string(th, saved_ghost_name_length);
    int count = unmarshall_byte(th);
    // A larger count is cut to the size of the array, so the loop cannot write past its end. With
    // a smaller one the remaining values stay as a new record has them.
    if (count >= NUM_GHOST_VALUES + 1)
        count = NUM_GHOST_VALUES;
    for (int i = 0; i < count; ++i)
        ghost.values[i] = static_cast<short>(unmarshall_short(th));
    return ghost;
}

// A follower leaves its level's item table behind, so its items are written in full after the
// monster. Empty slots are written as well, which lets the reader take a fixed number of items.
void marshall_follower(tag_cursor& th, const monster_in_transit& follower) {
    marshall_monster(th, follower.monster);
    for (int slot = 0; slot < NUM_MONSTER_SLOTS; ++slot)
        marshall_item(th, follower.items[slot]);
}

void unmarshall_follower(tag_cursor& th, monster_in_transit& follower) {
    unmarshall_monster(th, follower.monster);
    for (int slot = 0; slot < NUM_MONSTER_SLOTS; ++slot)
        unmarshall_item(th, follower.items[slot]);
}

void marshall_follower_list(tag_cursor& th, const monster_transit_list& list) {
    marshall_short(th, static_cast<int>(list.size()));
    for (const monster_in_transit& follower : list)
        marshall_follower(th, follower);
}

monster_transit_list unmarshall_follower_list(tag_cursor& th) {
    monster_transit_list list;
    // At fifty bytes each, a count of 100 is measured against 5000 bytes before the loop starts.
    const int count = checked_count(th, unmarshall_short(th), min_follower_bytes, "followers");
    for (int i = 0; i < count; ++i) {
        // The entry is created first and filled in place. If reading throws, the unfinished list
        // is destroyed with this function's locals and the caller gets nothing.
        list.emplace_back();
        unmarshall_follower(th, list.back());
    }
    return list;
}
