// Which items the game picks up and inscribes by itself, by the options and the user's hooks.
#include "items/autopickup.h"

#include <optional>

#include "world/level_state.h"
#include "core/string_util.h"
#include "items/item_chains.h"
#include "items/item_name.h"
#include "items/item_origin.h"
#include "items/item_properties.h"
#include "items/pack_equipment.h"
#include "lua/lua_state_manager.h"
#include "options/option_values.h"
#include "world/player.h"
#include "player/player_flight.h"
#include "player/rest_safety.h"
#include "travel/lua_item_text_hook.h"

namespace {

// Decides pickup in two separate steps: whether picking up is allowed at all right now, from the
// options and the player's state, and whether one given item is wanted. The second step runs from
// cheap flag and inscription tests to name patterns, with one lazily built name shared by the
// always and never lists. Autoinscription matches a different, inventory-style name and writes
// into the item itself, where a later pickup test can find a "=g" it added.
constexpr int gas_form = 8;
constexpr int levitating = 2;

// The annotated name, made on the first pattern test only.
class lazy_annotated_name {
public:
    explicit lazy_annotated_name(const item_record& item) : item(item) {}
    const std::string& get() {
        if (!name)
            name = annotated_item_name(item);
        return *name;
    }

private:
    // Held by reference, so the item must outlive this object; here both live within one
    // item_should_autopickup call.
    const item_record& item;
    std::optional<std::string> name;
};

bool any_pattern_matches(const std::vector<basic_text_pattern>& patterns, lazy_annotated_name& name) {
    for (const basic_text_pattern& pattern : patterns)
        if (pattern.matches(name.get()))
            return true;
    return false;
}

bool class_wanted(const item_record& item, lazy_annotated_name& name) {
    // The range test guards the shift, which is undefined for a negative count or one of 32 and
    // more. Class 3 tests bit 8.
    const bool class_set = item.item_class >= 0 && item.item_class < 32
                           && (current_options.autopickups & (1 << item.item_class));
    if (class_set && user_lua.call_lua_predicate(true, "ch_autopickup", "u", static_cast<const void*>(&item)))
        return true;
    return any_pattern_matches(current_options.always_pickup, name);
}

}  // namespace

bool autopickup_allowed() {
    if (!current_options.autopickup_on)
        return false;
    // The attribute alone is not enough: the form counts only while its duration still runs.
    if (you.attribute[ATTR_TRANSFORMATION] == gas_form && you.duration[DURATION_TRANSFORMATION] > 0)
        return false;
    if (player_flight_mode() == levitating)
        return false;
    return !current_options.safe_autopickup || safe_to_rest(false);
}

bool item_should_autopickup(const item_record& item) {
    if (net_is_stationary(item))
        return false;
    if (item.inscription.find("=g") != std::string::npos)
        return true;
    // Returns before the name is built, so never_pickup cannot hold back a thrown item.
    if ((item.flags & IFLAG_THROWN) && current_options.pickup_thrown)
        return true;
    lazy_annotated_name name(item);
    if (!class_wanted(item, name))
        return false;
    if ((item.flags & IFLAG_DROPPED) && !current_options.pickup_dropped)
        return false;
    return !any_pattern_matches(current_options.never_pickup, name);
}

std::string annotated_item_name(const item_record& item) {
    return lua_item_text_hook("ch_stash_search_annotate_item", item, true)
           + item_display_name(item, DESC_PLAIN);
}

void autoinscribe_item(item_record& item) {
    if (!item.inscription.empty())
        return;
    // Built once before the loop, so a text added by one pattern cannot change what later patterns
    // match.
    const std::string name = item_display_name(item, DESC_INVENTORY);
    const bool dropped_on_floor = (item.flags & IFLAG_DROPPED) && !item_is_in_pack(item);
    for (const auto& [pattern, text] : current_options.autoinscriptions) {
        if (!pattern.matches(name))
            continue;
        item.inscription += dropped_on_floor ? replace_all(text, "=g", "") : text;
    }
}

void autoinscribe_all() {
    for_each_cell_item(you.grid_pos.x, you.grid_pos.y,
                       [](int i) { autoinscribe_item(current_level.items[i]); });
    for (item_record& item : you.inventory)
        if (item_record_in_use(item))
            autoinscribe_item(item);
    autoinscribe_pending = false;
}
