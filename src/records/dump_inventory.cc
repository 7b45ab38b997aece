/*
 * Lists the pack grouped by item class, with optional prices, origins and descriptions.
 * dump_inventory counts the items of each class, then goes through the pack again for each class
 * that has some, and append_pack_line writes the entry. Whether an origin is shown is decided by
 * item_origin_dump_wanted, first by the kind bits and then by price.
 */
#include <array>

#include "describe/item_description_text.h"
#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "items/item_value.h"
#include "options/option_values.h"
#include "records/dump_items.h"
#include "world/player.h"

namespace {

constexpr int dumped_classes = 15;
constexpr int origins_of_everything = 0xFF;

// Indexed by item class; the two unused classes have none.
constexpr std::array<const char*, dumped_classes> class_headings = {
    "Hand weapons", "Missiles", "Armour",         "Magical devices", "Comestibles",
    "",             "Scrolls",  "Jewellery",      "Potions",         "",
    "Books",        "Magical staves", "Orbs of Power", "Miscellaneous", "Carrion",
};

// Priced on a copy, so that whatever the valuation does to the record leaves the pack's item
// alone.
int value_of_copy(const item_record& item, bool as_identified) {
    item_record copy = item;
    return item_gold_value(copy, as_identified);
}

// One matching bit is enough: 0x06 wants armour with an ego and weapons with a brand, where
// item_kind_known holds. The full mask also takes items that no single bit names.
bool origin_kind_wanted(const item_record& item, int bits) {
    if (bits == origins_of_everything)
        return true;
    if ((bits & 0x01) && item_has_known_specials(item))
        return true;
    if ((bits & 0x02) && item.item_class == ICLASS_ARMOUR && item_kind_known(item) && armour_ego(item) != 0)
        return true;
    if ((bits & 0x04) && item.item_class == ICLASS_WEAPON && item_kind_known(item) && weapon_brand(item) != 0)
        return true;
    if ((bits & 0x08) && item.item_class == ICLASS_JEWELLERY)
        return true;
    if ((bits & 0x10) && item.item_class == ICLASS_MISC && item.kind == MISC_RUNE_OF_ZOT)
        return true;
    if ((bits & 0x20) && item.item_class == ICLASS_STAFF && staff_is_rod(item))
        return true;
    if ((bits & 0x40) && item.item_class == ICLASS_STAFF && !staff_is_rod(item))
        return true;
    return (bits & 0x80) && item.item_class == ICLASS_BOOK;
}

void append_pack_line(std::string& text, const item_record& item, bool show_prices) {
    text += " ";
    text += item_display_name(item, DESC_INVENTORY_EQUIP, false, false, true, false);
    // -1 means that no price was worked out, and item_origin_dump_wanted then prices the item
    // itself as not identified. With prices shown, the identified price is what meets the
    // threshold.
    int value = -1;
    if (show_prices) {
        value = value_of_copy(item, true);
        text += " (" + std::to_string(value) + " gold)";
    }
    if (item_origin_describable(item) && item_origin_dump_wanted(item, value))
        text += "\n   (" + describe_item_origin(item) + ")";
    // The description ends with its own newline, so the other branch has to add one.
    if (item_has_known_specials(item))
        text += dump_item_description(item);
    else
        text += "\n";
}

}  // namespace

bool item_origin_dump_wanted(const item_record& item, int value) {
    if (origin_kind_wanted(item, current_options.dump_item_origins))
        return true;
    const int threshold = current_options.dump_item_origin_price;
    // A threshold of -1 switches the price test off. Otherwise the limit is inclusive: at 500, an
    // item worth 500 shows its origin.
    if (threshold == -1)
        return false;
    if (value == -1)
        value = value_of_copy(item, false);
    return value >= threshold;
}

void dump_inventory(dump_params& params) {
    std::array<int, dumped_classes> per_class{};
    int total = 0;
    for (int slot = 0; slot < ENDOFPACK; ++slot) {
        const item_record& item = you.inventory[slot];
        // The class test keeps the index inside per_class, and such items do not count towards the
        // total either.
        if (!item_record_in_use(item) || item.item_class >= dumped_classes)
            continue;
        ++per_class[item.item_class];
        ++total;
    }
    std::string& text = params.text;
    if (total == 0) {
        text += "You aren't carrying anything.\n";
    } else {
        text += "  Inventory:\n";
        for (int item_class = 0; item_class < dumped_classes; ++item_class) {
            if (per_class[item_class] == 0)
                continue;
            // Items of a class without a heading are still listed, straight after the previous
            // group.
            if (class_headings[item_class][0] != '\0')
                text += std::string(class_headings[item_class]) + "\n";
            for (int slot = 0; slot < ENDOFPACK; ++slot) {
                const item_record& item = you.inventory[slot];
                if (item_record_in_use(item) && item.item_class == item_class)
                    append_pack_line(text, item, params.show_prices);
            }
        }
    }
    text += "\n\n";
}
