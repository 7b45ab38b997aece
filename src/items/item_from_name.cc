// Finding the item kind that a plain name names, as level designs place items by name.
#include "items/item_from_name.h"

#include "core/string_util.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_properties.h"

namespace {

constexpr int any_class = 255;
constexpr int not_found = 255;
constexpr unsigned kind_and_properties_known = IFLAG_KIND_KNOWN | IFLAG_PROPS_KNOWN;

// The kinds a name can find, by class 0 to 16; 0 for classes never found by name.
constexpr int nameable_kinds[17] = {
    NUM_WEAPONS, NUM_MISSILES, NUM_ARMOURS, NUM_WANDS, NUM_FOODS, 0, NUM_SCROLLS, NUM_JEWELLERY,
    NUM_POTIONS, 0, NUM_BOOK_KINDS, NUM_STAVES, 0, NUM_MISCELLANY, 0, 0, 0,
};

// Helmets go by their style words rather than by a kind name.
bool helmet_by_style(item_record& item, const std::string& name) {
    int style = -1;
    if (name.find("wizard's hat") != std::string::npos)
        style = THELM_WIZARD_HAT;
    else if (name == "cap")
        style = THELM_CAP;
    else if (name == "helm")
        style = THELM_HELM;
    if (style < 0)
        return false;
    item.kind = ARM_HELMET;
    set_helmet_style(item, style);
    return true;
}

bool item_kind_from_name(item_record& item, int item_class, int kinds, const std::string& name) {
    item = item_record();
    item.item_class = static_cast<item_class_type>(item_class);
    item.kind = not_found;
    item.quantity = 1;
    item.flags = kind_and_properties_known;
    if (item_class == ICLASS_ARMOUR && helmet_by_style(item, name))
        return true;
    for (int kind = 0; kind < kinds; ++kind) {
        item.kind = static_cast<unsigned char>(kind);
        if (lowercase_copy(item_display_name(item, DESC_PLAIN, false, false, false)) == name)
            return true;
    }
    item.kind = not_found;
    return false;
}

}  // namespace

item_record item_from_name(int item_class, const std::string& name) {
    const std::string wanted = lowercase_copy(name);
    item_record result;
    result.item_class = static_cast<item_class_type>(any_class);
    result.kind = not_found;
    item_record trial;
    if (item_class == any_class || item_class == ICLASS_NONE) {
        for (int c = 0; c < 17; ++c)
            if (nameable_kinds[c] > 0 && item_kind_from_name(trial, c, nameable_kinds[c], wanted))
                return trial;
        return result;
    }
    if (item_class < 0 || item_class >= 17)
        return result;
    // A single class that finds nothing keeps the class with kind 255.
    item_kind_from_name(trial, item_class, nameable_kinds[item_class], wanted);
    return trial;
}
