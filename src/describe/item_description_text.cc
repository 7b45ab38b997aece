/*
 * Builds an item's long description as one string, in which "$" and "$$" are break marks. The
 * entry point starts with the display name unless told to omit it, then adds the text chosen by
 * item class, and for a verbose call the weight and an artefact notice. Each helper returns or
 * appends text and leaves the item untouched, so the order of the appends is the order on screen.
 */
#include "describe/item_description_text.h"

#include "describe/armour_descriptions.h"
#include "describe/class_descriptions.h"
#include "describe/description_printer.h"
#include "items/artefact.h"
#include "items/item_name.h"
#include "items/item_properties.h"

namespace {

std::string class_text(const item_record& item, bool verbose) {
    switch (item.item_class) {
    case ICLASS_WEAPON: return weapon_description(item, verbose);
    case ICLASS_MISSILE: return missile_description(item);
    case ICLASS_ARMOUR: return armour_description(item, verbose);
    case ICLASS_JEWELLERY: return jewellery_description(item, verbose);
    case ICLASS_WAND: return wand_description(item);
    case ICLASS_FOOD: return food_description(item);
    case ICLASS_SCROLL: return scroll_description(item);
    case ICLASS_POTION: {
        const char* text = potion_description(item);
        // The null check matters because building a std::string from a null pointer is undefined
        // behaviour.
        return text != nullptr ? text : "";
    }
    case ICLASS_STAFF: return staff_description(item);
    case ICLASS_MISC: return misc_item_description(item);
    case ICLASS_BOOK:
    case ICLASS_ORB:
    case ICLASS_CORPSE:
    case ICLASS_GOLD: return book_orb_corpse_gold_description(item, verbose);
    default: return "This item should not exist. Mayday! Mayday! ";
    }
}

}  // namespace

void append_item_weight(std::string& text, int mass) {
    text += "$It weighs around ";
    // Integer division and remainder split the tenths: a mass of 125 gives 12, the point, then 5.
    append_value(text, mass / 10, false);
    text += ".";
    append_value(text, mass % 10, false);
    text += " aum. ";
}

bool item_has_known_specials(const item_record& item) {
    return item_is_artefact(item) && item_has_flags(item, IFLAG_PROPS_KNOWN);
}

std::string item_description_text(const item_record& item, bool verbose, bool omit_name) {
    std::string text;
    if (!omit_name)
        text = item_display_name(item, DESC_INVENTORY_EQUIP, false, false, true);
    text += "$$";
    text += class_text(item, verbose);
    if (!verbose)
        return text;
    // A stack shows the weight of one of its items.
    append_item_weight(text, item_unit_mass(item));
    // Artefacts whose properties are not yet known get no notice, so the text doesn't give them
    // away.
    if (item_has_known_specials(item)) {
        if (item.item_class == ICLASS_WEAPON || item.item_class == ICLASS_ARMOUR)
            text += "$$This ancient artefact cannot be changed by magic or mundane means.";
        else
            text += "$$It is an ancient artefact.";
    }
    return text;
}
