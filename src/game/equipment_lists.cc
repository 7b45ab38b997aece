/*
 * Prints the player's weapons, armour and jewellery as message lines, reading the equipment slots
 * and the pack in you without changing them. Each list function picks its slots and the text for
 * an empty one, and most lines go through print_line, which asks line_colour for the menu colour.
 * An equipment entry is an index into the pack, and worn_item turns it into an item or a null
 * pointer that the printing functions test.
 */
#include "game/equipment_lists.h"

#include <string>

#include "items/fire_order_search.h"
#include "items/identification.h"
#include "items/item_name.h"
#include "world/item_record.h"
#include "player/form_slots.h"
#include "world/player.h"
#include "player/player_species.h"
#include "names/species.h"
#include "player/transformation_type.h"
#include "ui/menu.h"
#include "ui/message.h"

namespace {

// The menu colour of a line: an item's own prefix first, then (for a line without an item,
// or an item line whose lookup gave 0) the empty prefix.
int line_colour(const std::string& line, const item_record* item) {
    // Zero stands for no colour found, which is why it both starts the lookup and triggers the
    // second one.
    int colour = 0;
    if (item)
        colour = find_menu_colour(line, item_menu_colour_prefix(*item));
    if (colour == 0)
        colour = find_menu_colour(line, "");
    return colour;
}

void print_line(const std::string& line, const item_record* item) {
    mpr(line, MSGCH_EQUIPMENT, line_colour(line, item));
}

const item_record* worn_item(int slot) {
    // A negative index means an empty slot. The pointer otherwise leads into the player's own
    // inventory, so it is for reading at once, not for keeping.
    const int pack_slot = you.equipment[slot];
    return pack_slot < 0 ? nullptr : &you.inventory[pack_slot];
}

std::string named(const item_record& item, int desc) { return item_display_name(item, desc); }

void print_current_weapon() {
    const item_record* weapon = worn_item(EQ_WEAPON);
    if (weapon) {
        const std::string line = "Current   : " + named(*weapon, DESC_INVENTORY_EQUIP);
        // Coloured by the item's own prefix alone; print_line would also try the empty prefix
        // after a result of 0.
        mpr(line, MSGCH_EQUIPMENT, find_menu_colour(line, item_menu_colour_prefix(*weapon)));
        return;
    }
    // Blade hands are checked first, so that form gets its own text and not one of the two general
    // ones.
    const char* hands = you.attribute[ATTR_TRANSFORMATION] == TRAN_BLADE_HANDS ? "    blade hands"
                        : form_allows_slot(EQ_WEAPON, false)                  ? "    empty hands"
                                                                              : "    (currently unavailable)";
    print_line(std::string("Current   : ") + hands, nullptr);
}

bool holds_weapon_like(const item_record& item) {
    return item_record_in_use(item) && (item.item_class == ICLASS_WEAPON ||
                                        item.item_class == ICLASS_STAFF || item.item_class == ICLASS_MISC);
}

void print_spare_weapon(int slot, const char* label) {
    // A spare that is wielded already stands in the current weapon line, so no second line is
    // printed for it. With pack slot 0 in hand, the list has no primary line.
    if (you.equipment[EQ_WEAPON] == slot)
        return;
    const item_record& item = you.inventory[slot];
    if (holds_weapon_like(item))
        print_line(label + named(item, DESC_INVENTORY_EQUIP), &item);
    else
        print_line(std::string(label) + "    none", nullptr);
}

std::string empty_armour_slot(int slot) {
    // The species is tested twice with different flags: failing the first means unavailable,
    // passing it but failing the last means restricted. The form is tested in between, so its
    // temporary block is reported before a restriction.
    if (!species_can_wear_slot(slot, true))
        return "    (unavailable)";
    if (!form_allows_slot(slot, true))
        return "    (currently unavailable)";
    if (species_can_wear_slot(slot, false))
        return "    none";
    return "    (restricted)";
}

// Every label is padded to seven characters, the length of "Barding", to keep the colons of the
// list in one column.
const char* armour_label(int slot) {
    switch (slot) {
    case EQ_CLOAK: return "Cloak  ";
    case EQ_HELMET: return "Helmet ";
    case EQ_GLOVES: return "Gloves ";
    case EQ_BOOTS:
        return you.species == SPECIES_CENTAUR || you.species == SPECIES_NAGA ? "Barding" : "Boots  ";
    case EQ_SHIELD: return "Shield ";
    default: return "Armour ";
    }
}

// A worn slot shows its item's inventory line, an empty one the given text.
void print_slot(int slot, const std::string& label, const std::string& empty_text) {
    const item_record* item = worn_item(slot);
    if (item)
        print_line(label + " : " + named(*item, DESC_INVENTORY), item);
    else
        print_line(label + " : " + empty_text, nullptr);
}

}  // namespace

void list_weapons() {
    print_current_weapon();
    print_spare_weapon(0, "Primary   : ");
    print_spare_weapon(1, "Secondary : ");
    // The item the fire command would pick first, quiver included.
    const int slot = next_fire_item_by_order(0, true, true);
    // The marker for no item must be caught before slot is used as an inventory index.
    if (slot == NO_FIRE_ITEM)
        print_line("Firing    :     nothing", nullptr);
    else
        print_line("Firing    : " + named(you.inventory[slot], DESC_INVENTORY_EQUIP), &you.inventory[slot]);
}

void list_armour() {
    // Relies on the armour slots being consecutive from cloak to body armour; a slot placed
    // between them would be listed under the default label.
    for (int slot = EQ_CLOAK; slot <= EQ_BODY_ARMOUR; ++slot)
        print_slot(slot, armour_label(slot), empty_armour_slot(slot));
}

void list_jewellery() {
    const char* labels[] = {"Left ring ", "Right ring", "Amulet    "};
    // The labels are matched by distance from the left ring, so their order must follow the slot
    // numbers, and a slot added in this range needs a label too.
    for (int slot = EQ_LEFT_RING; slot <= EQ_AMULET; ++slot)
        print_slot(slot, labels[slot - EQ_LEFT_RING],
                   form_allows_slot(slot, false) ? "    none" : "    (currently unavailable)");
}
