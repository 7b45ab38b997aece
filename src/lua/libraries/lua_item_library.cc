/*
 * Lets Lua scripts inspect items and run the player's item commands. Scripts hold items as
 * handles, which checked_item_handle turns back into records; commands then need a pack slot from
 * pack_slot or, for pickup, a level index from level_item_at_player. Commands that act on the pack
 * or floor stop when the turn is over, except swapping slots, which does not test it. A refusal
 * may be no result, nils or false, depending on the function, so keep the result counts when
 * changing one. The two name and group lookups and level_item_at_player are shared outside the
 * file's private part.
 */
#include "lua/libraries/lua_item_library.h"

#include <array>
#include <string>

#include <lua.hpp>

#include "core/english.h"
#include "core/text_helpers.h"
#include "game/inventory_slots.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/inventory_lists.h"
#include "items/item_chains.h"
#include "items/item_name.h"
#include "items/item_properties.h"
#include "items/armour_commands.h"
#include "items/drop_commands.h"
#include "items/jewellery_commands.h"
#include "items/pickup_commands.h"
#include "items/wielding.h"
#include "items/pack_equipment.h"
#include "items/lua_item_handle.h"
#include "lua/lua_results.h"
#include "player/lua_item_lists.h"
#include "world/player.h"
#include "names/skill_names.h"
#include "ui/message.h"
#include "view/equipment_slot_names.h"

namespace {

constexpr int SK_THROWING = 12;
// The answer of item_equip_type for a ring, which can sit in either of two slots and so has no
// single equipment slot to report.
constexpr int all_rings_slot = 101;

// Indexed by the item's kind: 0 is "regeneration", 23 "teleport control". The nulls fill kinds 24
// to 34 so that "rage" lands on 35; adding or removing an entry shifts every name after it.
constexpr std::array<const char*, 45> jewellery_short_names = {
    "regeneration", "protection", "protection from fire", "poison resistance", "protection from cold",
    "strength", "slaying", "see invisible", "invisibility", "hunger", "teleportation", "evasion",
    "sustain abilities", "sustenance", "dexterity", "intelligence", "wizardry", "magical power",
    "levitation", "life protection", "protection from magic", "fire", "ice", "teleport control",
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
    "rage", "resist slowing", "clarity", "warding", "resist corrosion", "gourmand", "conservation",
    "controlled flight", "inaccuracy", "resist mutation",
};

// Null means that the kind has no short name here; item_subtype then gives nil beside the kind
// number.
const char* potion_short_name(int kind) {
    switch (kind) {
    case 24: return "blood";
    case 16: return "water";
    case 13: return "porridge";
    case 21: return "berserk";
    case 4: case 5: case 6: return "gain ability";
    case 22: return "cure mutation";
    default: return nullptr;
    }
}

bool turn_is_over() { return you.turn_is_over; }

// The pack slot of a pack item, else -1.
int pack_slot(const item_record* item) { return item ? pack_slot_of_handle(item) : -1; }

bool in_use(const item_record* item) { return item && item_record_in_use(*item); }

// Returns n so that a caller can return the call directly. It keeps the number of results fixed
// where a plain return of 0 would give the script none.
int push_nothing_or_nils(lua_State* ls, int n) {
    for (int i = 0; i < n; ++i)
        lua_pushnil(ls);
    return n;
}

int item_artefact(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    if (!in_use(item))
        return 0;
    // Stays false until the properties are known, so a script cannot learn of an artefact before
    // the player does.
    return push_bool_result(ls, (item->flags & IFLAG_PROPS_KNOWN) &&
                             (item_is_random_artefact(*item) || item_is_fixed_artefact(*item)));
}

int item_branded(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    // An unknown kind gives no result rather than false, which keeps "not known" apart from "no
    // brand".
    if (!in_use(item) || !item_kind_known(*item))
        return 0;
    switch (item->item_class) {
    case ICLASS_MISSILE: return push_bool_result(ls, missile_brand(*item) != 0);
    case ICLASS_ARMOUR: return push_bool_result(ls, armour_ego(*item) != 0);
    case ICLASS_WEAPON: return push_bool_result(ls, weapon_brand(*item) != 0);
    default: return push_bool_result(ls, false);
    }
}

int item_class(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    if (!item)
        return push_nothing_or_nils(ls, 1);
    return push_text_result(ls, item_class_title(item->item_class, lua_toboolean(ls, 2) != 0));
}

// Gives two values, the short name and the kind. A known potion of kind 24 gives "blood" and 24;
// one of kind 0 gives nil and 0; an unknown kind gives two nils.
int item_subtype(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    if (!item || !item_kind_known(*item))
        return push_nothing_or_nils(ls, 2);
    const char* text = nullptr;
    if (item->item_class == ICLASS_JEWELLERY)
        text = jewellery_short_name(item->kind);
    else if (item->item_class == ICLASS_POTION)
        text = potion_short_name(item->kind);
    if (text)
        lua_pushstring(ls, text);
    else
        lua_pushnil(ls);
    lua_pushnumber(ls, item->kind);
    return 2;
}

int item_potion_type(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    // 99 stands for anything that is not a potion and 0 for a potion not yet identified; known
    // potions get 1 to 3 from potion_type_group.
    int type = 99;
    if (item && item->item_class == ICLASS_POTION)
        type = item_kind_known(*item) ? potion_type_group(item->kind) : 0;
    lua_pushnumber(ls, type);
    return 1;
}

int item_cursed(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    // An item whose curse state is unknown reads as false, the same as one known to be uncursed.
    return push_bool_result(ls, item && (item->flags & IFLAG_CURSE_KNOWN) && (item->flags & IFLAG_CURSED));
}

// The equipment slot that holds the pack item, else -1.
int worn_slot(const item_record* item) {
    // pack_slot gives -1 for null, so the item is dereferenced below only when it is a real pack
    // item.
    const int slot = pack_slot(item);
    return slot == -1 ? -1 : pack_item_equip_slot(*item);
}

int item_worn(lua_State* ls) {
    const int slot = worn_slot(checked_item_handle(ls, 1));
    if (slot == -1)
        return push_nothing_or_nils(ls, 2);
    lua_pushnumber(ls, slot);
    push_text_result(ls, equipment_slot_name(slot));
    return 2;
}

int description_level_argument(lua_State* ls, int index) {
    // The number test must come first: Lua also accepts a numeric string such as "2" as a number,
    // and lua_isstring accepts numbers. Only other strings are looked up as words.
    if (lua_isnumber(ls, index))
        return static_cast<int>(lua_tonumber(ls, index));
    if (lua_isstring(ls, index))
        return description_level_from_word(lua_tostring(ls, index));
    return DESC_PLAIN;
}

int item_name(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    if (!item)
        return push_nothing_or_nils(ls, 1);
    const int level = description_level_argument(ls, 2);
    const bool terse = lua_toboolean(ls, 3) != 0;
    return push_text_result(ls, item_display_name(*item, level, terse, false, true, false));
}

int item_quantity(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    lua_pushnumber(ls, item ? item->quantity : 0);
    return 1;
}

int item_inslot(lua_State* ls) {
    // luaL_checknumber raises a Lua error for an argument that is not a number, and the cast drops
    // any fraction, so 2.9 means slot 2. The range test below must precede the inventory access.
    const int slot = static_cast<int>(luaL_checknumber(ls, 1));
    if (slot < 0 || slot >= ENDOFPACK || !item_record_in_use(you.inventory[slot]))
        return push_nothing_or_nils(ls, 1);
    push_item_handle(ls, &you.inventory[slot]);
    return 1;
}

int item_slot(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    if (!item)
        return push_nothing_or_nils(ls, 1);
    const int slot = pack_slot(item);
    // An item outside the pack has no slot, so the index of the letter stored in its record is
    // given instead.
    lua_pushnumber(ls, slot != -1 ? slot : letter_to_index(item->pack_letter));
    return 1;
}

int item_ininventory(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    // Goes by the record's position, where (-1, -1) marks a carried item, and not by its slot.
    return push_bool_result(ls, item && item->x == -1 && item->y == -1);
}

int item_inventory(lua_State* ls) {
    push_pack_items(ls);
    return 1;
}

int item_letter_to_index(lua_State* ls) {
    std::size_t length = 0;
    // A number passes lua_isstring too and is converted, so 5 is read as the one-character text
    // "5". Text of any other length gives no result.
    const char* text = lua_isstring(ls, 1) ? lua_tolstring(ls, 1, &length) : nullptr;
    if (!text || length != 1)
        return 0;
    lua_pushnumber(ls, letter_to_index(static_cast<unsigned char>(text[0])));
    return 1;
}

int item_index_to_letter(lua_State* ls) {
    const int index = static_cast<int>(luaL_checknumber(ls, 1));
    const char letter = index >= 0 && index < ENDOFPACK ? index_to_letter(index) : '?';
    // The length is passed because a single char has no terminating zero.
    lua_pushlstring(ls, &letter, 1);
    return 1;
}

int item_swap_slots(lua_State* ls) {
    const int a = static_cast<int>(luaL_checknumber(ls, 1));
    const int b = static_cast<int>(luaL_checknumber(ls, 2));
    const bool verbose = lua_toboolean(ls, 3) != 0;
    // Slot a must hold an item, but b may be empty, so a swap can also move an item to a free
    // slot.
    if (a < 0 || a >= ENDOFPACK || b < 0 || b >= ENDOFPACK || a == b || !item_record_in_use(you.inventory[a]))
        return 0;
    swap_pack_slots(a, b, verbose);
    return 0;
}

// The pack slot of a pack item in use, else -1.
int pack_slot_in_use(const item_record* item) { return in_use(item) ? pack_slot(item) : -1; }

int item_wield(lua_State* ls) {
    if (turn_is_over())
        return 0;
    const item_record* item = checked_item_handle(ls, 1);
    // A null, unused or unpacked item becomes slot -1, which makes this the same call that
    // item_remove uses to take the weapon off.
    return push_bool_result(ls, wield_command(true, pack_slot_in_use(item), true));
}

// Wear and put on: nothing for a turn already over or an item not in the pack.
template <bool (*command)(int)>
int pack_item_command(lua_State* ls) {
    if (turn_is_over())
        return 0;
    const int slot = pack_slot(checked_item_handle(ls, 1));
    if (slot == -1)
        return 0;
    return push_bool_result(ls, command(slot));
}

// Fixes the second argument of wear_armour so that it matches the one-argument form
// pack_item_command needs.
bool wear_with_messages(int slot) { return wear_armour(slot, false); }

int item_remove(lua_State* ls) {
    if (turn_is_over()) {
        mpr("Turn is over", MSGCH_PLAIN);
        return 0;
    }
    const item_record* item = checked_item_handle(ls, 1);
    const int slot = pack_slot(item);
    if (slot == -1) {
        mpr("Bad item", MSGCH_PLAIN);
        return 0;
    }
    // The item can be dereferenced here because a slot other than -1 rules out null.
    const int equipped = pack_item_equip_slot(*item);
    if (equipped == -1) {
        mpr("Item is not equipped", MSGCH_PLAIN);
        return 0;
    }
    // The equipment slot decides the command: a weapon is taken off by wielding slot -1, rings and
    // amulets go through the jewellery command, and what remains is treated as armour.
    if (equipped == EQ_WEAPON)
        return push_bool_result(ls, wield_command(true, -1, true));
    if (equipped == EQ_LEFT_RING || equipped == EQ_RIGHT_RING || equipped == EQ_AMULET)
        return push_bool_result(ls, remove_jewellery(slot, false));
    return push_bool_result(ls, take_off_armour(slot));
}

int item_drop(lua_State* ls) {
    if (turn_is_over())
        return 0;
    const item_record* item = checked_item_handle(ls, 1);
    const int slot = pack_slot(item);
    if (slot == -1)
        return 0;
    // Worn items are refused with false and a reason, two results where the other outcomes give
    // one or none.
    if (pack_item_equip_slot(*item) != -1) {
        lua_pushboolean(ls, false);
        lua_pushstring(ls, "Can't drop worn items");
        return 2;
    }
    // An amount outside the stack is ignored, not clamped: from a stack of 5, asking for 3 drops
    // 3, while asking for 0 or 9 drops all 5.
    int amount = item->quantity;
    if (lua_isnumber(ls, 2)) {
        const int asked = static_cast<int>(lua_tonumber(ls, 2));
        if (asked >= 1 && asked <= item->quantity)
            amount = asked;
    }
    return push_bool_result(ls, drop_pack_item(slot, amount, false));
}

// One pickup of a checked handle at index with the quantity at quantity_index (or the
// whole stack); false when the item does not lie on the player's cell or the pickup failed.
bool pick_up_one(lua_State* ls, int index, int quantity_index) {
    const item_record* item = checked_item_handle(ls, index);
    if (!item)
        return false;
    // The handle alone does not show where the item lies; this lookup limits pickup to the
    // player's own cell.
    const int level_index = level_item_at_player(*item);
    if (level_index == -1)
        return false;
    const int quantity = lua_isnumber(ls, quantity_index) ? static_cast<int>(lua_tonumber(ls, quantity_index))
                                                          : item->quantity;
    return pickup_single_item(level_index, quantity);
}

// Each element a handle or {handle, quantity}, checked as the single form is; the walk stops
// at the first element that is missing or fails.
int pick_up_table(lua_State* ls) {
    int picked = 0;
    for (int i = 1; i <= MAX_ITEMS; ++i) {
        // Drops what the previous round pushed, so the element is at index 2 each time. For a
        // pair, the handle and quantity then sit at 3 and 4; for a bare handle index 3 is empty,
        // so pick_up_one takes the whole stack.
        lua_settop(ls, 1);
        lua_rawgeti(ls, 1, i);
        if (lua_istable(ls, 2)) {
            lua_rawgeti(ls, 2, 1);
            lua_rawgeti(ls, 2, 2);
            if (!pick_up_one(ls, 3, 4))
                break;
        } else if (lua_isnil(ls, 2) || !pick_up_one(ls, 2, 3)) {
            break;
        }
        ++picked;
    }
    // Items taken before a failure stay taken, so the script gets their count: if the third of
    // four elements fails, the result is 2. Nil means that not even the first succeeded.
    lua_settop(ls, 0);
    if (picked == 0)
        return push_nothing_or_nils(ls, 1);
    lua_pushnumber(ls, picked);
    return 1;
}

int item_pickup(lua_State* ls) {
    if (turn_is_over())
        return 0;
    // A bare handle is light userdata, which tells it apart from a table of items. An argument of
    // any other type gives no result.
    if (lua_islightuserdata(ls, 1)) {
        if (!pick_up_one(ls, 1, 2))
            return push_nothing_or_nils(ls, 1);
        lua_pushnumber(ls, 1);
        return 1;
    }
    if (lua_istable(ls, 1))
        return pick_up_table(ls);
    return 0;
}

int item_equipped_at(lua_State* ls) {
    // Stays -1 for an argument that is neither number nor string, and the range test below then
    // turns it away before the equipment array is read.
    int slot = -1;
    if (lua_isnumber(ls, 1))
        slot = static_cast<int>(lua_tonumber(ls, 1));
    else if (lua_isstring(ls, 1))
        slot = equipment_slot_by_name(lua_tostring(ls, 1));
    if (slot < 0 || slot >= NUM_EQUIP)
        return 0;
    // The equipment array holds pack slots, not items, so a second range test is needed before the
    // inventory is read.
    const int pack = you.equipment[slot];
    if (pack < 0 || pack >= ENDOFPACK || !item_record_in_use(you.inventory[pack]))
        return push_nothing_or_nils(ls, 1);
    push_item_handle(ls, &you.inventory[pack]);
    return 1;
}

int item_equip_type(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    if (!in_use(item))
        return 0;
    // Tells where the item would go, whether or not it is worn now. Classes without a place keep
    // -1 and give two nils.
    int slot = -1;
    if (item->item_class == ICLASS_WEAPON || item->item_class == ICLASS_STAFF)
        slot = EQ_WEAPON;
    else if (item->item_class == ICLASS_ARMOUR)
        slot = armour_slot(*item);
    else if (item->item_class == ICLASS_JEWELLERY)
        slot = jewellery_is_amulet(*item) ? EQ_AMULET : all_rings_slot;
    if (slot == -1)
        return push_nothing_or_nils(ls, 2);
    lua_pushnumber(ls, slot);
    push_text_result(ls, equipment_slot_name(slot));
    return 2;
}

int item_weap_skill(lua_State* ls) {
    const item_record* item = checked_item_handle(ls, 1);
    if (!in_use(item))
        return 0;
    // The ranged skill is asked for first; when it comes back as throwing, the melee skill is
    // reported instead. A skill of 0 is taken as none and gives no result.
    int skill = ranged_skill_for_item(*item);
    if (skill == SK_THROWING)
        skill = melee_skill_for_item(*item);
    if (skill == 0)
        return 0;
    lua_pushstring(ls, skill_name(skill));
    lua_pushnumber(ls, skill);
    return 2;
}

// The closing pair of nulls ends the registration walk and must stay last.
const luaL_Reg item_functions[] = {
    {"artefact", item_artefact},
    {"branded", item_branded},
    {"class", item_class},
    {"subtype", item_subtype},
    {"potion_type", item_potion_type},
    {"cursed", item_cursed},
    {"worn", item_worn},
    {"name", item_name},
    {"quantity", item_quantity},
    {"inslot", item_inslot},
    {"slot", item_slot},
    {"ininventory", item_ininventory},
    {"inventory", item_inventory},
    {"letter_to_index", item_letter_to_index},
    {"index_to_letter", item_index_to_letter},
    {"swap_slots", item_swap_slots},
    {"wield", item_wield},
    {"wear", pack_item_command<wear_with_messages>},
    {"puton", pack_item_command<put_on_jewellery_command>},
    {"remove", item_remove},
    {"drop", item_drop},
    {"pickup", item_pickup},
    {"equipped_at", item_equipped_at},
    {"equip_type", item_equip_type},
    {"weap_skill", item_weap_skill},
    {nullptr, nullptr},
};

}  // namespace

// Null covers both a kind outside the table and one in its gap, so callers need a single test.
const char* jewellery_short_name(int kind) {
    return kind >= 0 && kind < static_cast<int>(jewellery_short_names.size())
               ? jewellery_short_names[static_cast<std::size_t>(kind)]
               : nullptr;
}

// Kinds not listed fall into group 3, for example 13 or 24. Groups must stay clear of 0 and 99,
// which item_potion_type uses for other answers.
int potion_type_group(int kind) {
    switch (kind) {
    case 0: case 1: case 2: case 3: case 7: case 12: case 17: case 18: case 19: case 25:
        return 1;
    case 8: case 9: case 10: case 11: case 14: case 15: case 20: case 23:
        return 2;
    default:
        return 3;
    }
}

// A level index shows only that the item is on the level, so the item chain of the player's cell
// is walked to confirm that it lies there. The cell is checked against the array size before the
// walk. Pickup and eating from the floor both rely on this returning -1 for anything elsewhere.
int level_item_at_player(const item_record& item) {
    const int index = level_index_of_handle(&item);
    const coord_def cell = you.position();
    if (index == -1 || cell.x < 0 || cell.y < 0 || cell.x >= hex_array_size || cell.y >= hex_array_size)
        return -1;
    int found = -1;
    for_each_cell_item(cell.x, cell.y, [&](int at) {
        if (at == index)
            found = at;
    });
    return found;
}

void open_item_library(lua_State* ls) {
    luaL_openlib(ls, "item", item_functions, 0);
    // Removes the table that luaL_openlib leaves on the stack; scripts reach it by its global
    // name.
    lua_pop(ls, 1);
}
