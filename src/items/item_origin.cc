// The origin sentence of an item.
#include "items/item_origin.h"

#include "core/place.h"
#include "items/item_kinds.h"
#include "items/item_properties.h"
#include "monsters/monster_type_name.h"
#include "religion/god_names.h"

bool autoinscribe_pending = false;

void reset_autoinscribe_pending() { autoinscribe_pending = false; }

namespace {

constexpr int source_dancing_weapon = 145;
constexpr int source_player_ghost = 401;
constexpr int source_demon = 402;
constexpr int special_source_acquirement = 0;
constexpr int special_source_genie = 100;
constexpr int special_source_wizard = 200;

// TODO: the stacking test of the level items (item_is_stackable) once it exists; these are
// its classes.
bool item_stacks(const item_record& item) {
    switch (item.item_class) {
    case ICLASS_MISSILE:
    case ICLASS_SCROLL:
    case ICLASS_POTION:
    case ICLASS_UNUSED_9:
    case ICLASS_GOLD: return true;
    case ICLASS_FOOD: return item.kind != FOOD_CHUNK;
    case ICLASS_MISC: return item.kind == MISC_RUNE_OF_ZOT;
    default: return false;
    }
}

std::string origin_beginning(const item_record& item) {
    const int source = item.origin_source;
    if (source == 0)
        return "You found it ";
    if (source < 0) {
        const int s = -source - 2;
        if (s == -1)
            return "You bought it in a shop ";
        if (s == special_source_acquirement)
            return "You acquired it ";
        if (s == special_source_genie)
            return "You drew the Genie ";
        if (s == special_source_wizard)
            return "Your wizardly powers created it ";
        if (s >= GOD_ZIN && s <= GOD_BEOGH)
            return god_name(s) + " gifted it to you ";
        return "You stumbled upon it ";
    }
    if (source == source_dancing_weapon)
        return "You subdued it ";
    std::string monster;
    if (source == source_player_ghost)
        monster = "a player ghost";
    else if (source == source_demon)
        monster = "a demon";
    else
        monster = monster_type_name(source - 1, MONS_NAME_A);
    return "You took it off " + monster + " ";
}

}  // namespace

bool item_origin_recorded(const item_record& item) {
    return item.origin_place != 0;
}

bool item_is_original_equipment(const item_record& item) {
    return item.origin_place == -1 && item.origin_source == -1;
}

bool item_origin_describable(const item_record& item) {
    if (!item_origin_recorded(item))
        return false;
    if (item.origin_place == -1 && item.origin_source != -1)
        return false;
    if (item_stacks(item) && !item_is_rune(item))
        return false;
    if (item.quantity != 1)
        return false;
    if (item.item_class == ICLASS_CORPSE)
        return false;
    return !(item.item_class == ICLASS_FOOD && item.kind == FOOD_CHUNK);
}

std::string describe_item_origin(const item_record& item) {
    if (!item_origin_describable(item))
        return std::string();
    if (item_is_original_equipment(item))
        return "Original Equipment";
    return origin_beginning(item)
           + prep_place_name(static_cast<packed_place>(item.origin_place));
}
