// Eating as other code calls it: what the player may eat and the eating commands.
#include "player/food_commands.h"

#include <cctype>
#include <string>

#include <lua.hpp>

#include "core/random.h"

#include "items/identification.h"
#include "items/item_kinds.h"
#include "items/item_name.h"
#include "items/item_prompts.h"
#include "items/item_properties.h"
#include "items/level_items.h"
#include "items/lua_item_lists.h"
#include "items/pack_items.h"
#include "lua/lua_state_manager.h"
#include "monsters/monster_type_predicates.h"
#include "names/mutation_type.h"
#include "names/species.h"
#include "options/option_values.h"
#include "player/burden_update.h"
#include "player/canned_messages.h"
#include "player/food_eating.h"
#include "player/player_flight.h"
#include "player/player_resistances.h"
#include "ui/inv_menu.h"
#include "ui/keymap.h"
#include "ui/message.h"
#include "ui/yes_no_prompt.h"
#include "world/item_record.h"
#include "world/level_state.h"
#include "world/monster_species.h"
#include "world/player.h"

namespace {

// Decides what the player may eat and carries the meal out. eat_food turns away those who cannot
// eat at all, then tries the Lua hook, the floor and the pack in that order. Floor and pack both
// ask can_ingest before eat_item does the eating. eat_item reports separately whether anything was
// eaten and whether a unit is consumed, and the callers use this to reduce the stack.
constexpr int too_full_nutrition = 11000;
constexpr int fully_undead = 2;
constexpr int rotten_below = 100;
constexpr int corpse_kind = 0;
constexpr int skeleton_kind = 1;
constexpr int levitating = 2;

bool is_vampire() { return you.species == SPECIES_VAMPIRE; }

// Always returns false, so a check can refuse and explain in one statement; quiet callers get the
// answer without the message.
bool refuse(bool quiet, const char* why) {
    if (!quiet)
        mpr(why);
    return false;
}

bool is_corpse(const item_record& item) { return item.item_class == ICLASS_CORPSE && item.kind == corpse_kind; }

// What the player may be offered: corpses for a Vampire, food for everyone else.
bool edible_for_player(const item_record& item) {
    return is_vampire() ? is_corpse(item) : item.item_class == ICLASS_FOOD;
}

bool is_rotten(const item_record& item) { return item.special < rotten_below; }

corpse_effect effect_of_type(int monster_type) {
    return static_cast<corpse_effect>(monster_type_corpse_effect(monster_type));
}

// Drinks from the corpse; false when nothing was drunk. A corpse of a type with bones may
// turn into a skeleton instead of being used up; used_up says whether one unit goes.
bool drink_from_corpse(item_record& corpse, bool& used_up) {
    if (!vampire_drink_corpse(corpse.plus, item_unit_mass(corpse), effect_of_type(corpse.plus), is_rotten(corpse)))
        return false;
    used_up = true;
    // Three times in four a corpse with bones stays where it is as a skeleton. Clearing used_up
    // keeps the caller from removing it, and the changed kind keeps it from being offered as a
    // corpse again.
    if (monster_type_has_skeleton(corpse.plus) && !one_chance_in(4)) {
        corpse.kind = skeleton_kind;
        corpse.special = 90;
        corpse.colour = 7;
        used_up = false;
    }
    return true;
}

// Eats the item; false when nothing was eaten (declined, or no blood), and used_up says
// whether one unit is consumed.
bool eat_item(item_record& item, bool& used_up) {
    // Cleared first so that a path which eats nothing cannot leave a stale true behind.
    used_up = false;
    if (is_corpse(item))
        return drink_from_corpse(item, used_up);
    // Chunks alone ask about rot and take their effect from the monster type in plus; other food
    // is eaten by class and kind.
    if (item.item_class == ICLASS_FOOD && item.kind == FOOD_CHUNK) {
        if (!confirm_rotten_meat(item, is_rotten(item)))
            return false;
        eat_chunk(determine_chunk_effect(effect_of_type(item.plus), is_rotten(item)));
    } else {
        eat_food_kind(item.item_class, item.kind);
    }
    used_up = true;
    return true;
}

int read_offer_key() {
    const int key = std::tolower(getch());
    // A key that arrives as 0 followed by a second code has that code swallowed here, or it would
    // answer the next offer. The 0 returned counts as a no.
    if (key == 0) {
        getch();
        return 0;
    }
    return key;
}

}  // namespace

// The order decides which message wins: undeath, then fullness, then a Vampire's diet, then the
// food rules. With check_hunger false, neither fullness nor the hunger needed for raw meat is
// tested.
bool can_ingest(int item_class, int kind, bool quiet, bool require_known, bool check_hunger) {
    if (you.undead_state == fully_undead)
        return refuse(quiet, "You can't eat.");
    if (check_hunger && you.nutrition >= too_full_nutrition)
        return refuse(quiet, "You're too full to eat anything.");
    if (is_vampire()) {
        if ((item_class == ICLASS_CORPSE && kind == corpse_kind) || (item_class == ICLASS_POTION && kind == POT_BLOOD))
            return true;
        return refuse(quiet, "Blech - you need blood!");
    }
    // Only the third level of either mutation forbids food, while any carnivorous level is enough
    // to eat chunks without hunger.
    const bool carnivore = you.mutation[MUT_CARNIVOROUS] == 3;
    const bool herbivore = you.mutation[MUT_HERBIVOROUS] == 3;
    // Used for chunks alone. At hunger state 5 an ordinary player is refused, but an Ogre, a Troll
    // or a wearer of the amulet is not.
    const bool hungry_enough = !check_hunger || you.hunger_state <= 4 ||
                               amulet_effect_active(AMU_THE_GOURMAND, !require_known) ||
                               you.species == SPECIES_OGRE || you.species == SPECIES_TROLL ||
                               you.mutation[MUT_CARNIVOROUS] > 0;
    if (item_class == ICLASS_FOOD) {
        if (kind == FOOD_CHUNK) {
            if (herbivore)
                return refuse(quiet, "You can't eat raw meat!");
            if (!hungry_enough)
                return refuse(quiet, "You aren't quite hungry enough to eat that!");
            return true;
        }
        // Raw food kinds that a full carnivore accepts; they must follow the numbering of the
        // kinds. Chunks have already returned above.
        const bool meaty = kind == 0 || kind == 5 || kind == 6 || kind == 18 || kind == 20 || kind > FOOD_CHUNK;
        if (carnivore && !meaty)
            return refuse(quiet, "Sorry, you're a carnivore.");
        return true;
    }
    if (item_class == ICLASS_POTION) {
        // An unidentified potion is allowed without comment, since a refusal would reveal what it
        // is.
        if (get_kind_id_state(ICLASS_POTION, kind) != ID_KNOWN)
            return true;
        if (kind == POT_BLOOD && herbivore)
            return refuse(quiet, "Urks, you're a herbivore!");
        if (kind == POT_PORRIDGE && carnivore)
            return refuse(quiet, "Sorry, you're a carnivore.");
        return true;
    }
    // Other item classes are refused without a message, even when quiet is false.
    return false;
}

bool eat_food(bool use_hook) {
    if (you.undead_state == fully_undead) {
        mpr("You can't eat.");
        return false;
    }
    if (you.nutrition >= too_full_nutrition) {
        mpr("You're too full to eat anything.");
        return false;
    }
    // A hook that ran replaces the built-in eating, yet the result is false: true is kept for the
    // floor and pack paths.
    if (use_hook && call_eat_hook())
        return false;
    // False from the floor covers declining every item and also pressing q, so both lead on to the
    // pack prompt.
    if (current_level.item_grid(you.grid_pos) != NO_ITEM && eat_from_floor())
        return true;
    return eat_from_pack();
}

// True only when c_eat ran without error. It is given two lists, floor items first and pack items
// second, and returns nothing.
bool call_eat_hook() {
    lua_State* ls = user_lua;
    if (!ls)
        return false;
    lua_push_floor_items(ls);
    lua_push_pack_items(ls);
    if (user_lua.call_lua_function_stack("c_eat", 2, 0))
        return true;
    // A missing hook is no failure; a failing one says why, and the built-in eating goes on.
    if (!user_lua.error.empty())
        mpr(user_lua.error);
    return false;
}

bool eat_from_floor() {
    if (player_flight_mode() == levitating)
        return false;
    bool refused = false;
    for (int index = current_level.item_grid(you.grid_pos); index != NO_ITEM;) {
        item_record& item = current_level.items[index];
        const int next = item.link;
        if (edible_for_player(item)) {
            const std::string offer = std::string(is_vampire() ? "Drink blood from" : "Eat") + " " +
                                      (item.quantity > 1 ? "one of " : "") + item_display_name(item, DESC_NOCAP_A) + "?";
            mpr(offer, MSGCH_PROMPT);
            // Reset at each offer, so the pause after the loop depends on the last item offered
            // and not on an earlier refusal.
            refused = false;
            const int key = read_offer_key();
            if (key == 'q')
                return false;
            if (key == 'y') {
                if (can_ingest(item.item_class, item.kind, false, false, true)) {
                    // The result is true even if the player then declines rotten meat, so the pack
                    // prompt does not follow; eat_floor_item itself decides whether the turn is
                    // spent.
                    eat_floor_item(index);
                    return true;
                }
                refused = true;
            }
        }
        index = next;
    }
    // Lets the last refusal be read before eat_food goes on to the pack prompt.
    if (refused && current_options.auto_list)
        more_prompt();
    return false;
}

bool eat_from_pack() {
    bool carrying = false;
    for (int slot = 0; slot < ENDOFPACK && !carrying; ++slot)
        carrying = item_record_in_use(you.inventory[slot]);
    if (!carrying) {
        print_canned_message(MSG_NOTHING_CARRIED);
        return false;
    }
    const int slot = prompt_for_inventory_item("Eat which item?", MENU_INVENTORY,
                                               is_vampire() ? ICLASS_CORPSE : ICLASS_FOOD, true, true, true, 0,
                                               nullptr, 'e');
    // A negative slot means no item was picked; it must be caught before it is used as an index.
    if (slot < 0) {
        print_canned_message(MSG_OK);
        return false;
    }
    const item_record& item = you.inventory[slot];
    // The class given to the prompt is not relied on as a filter, so the picked item is checked
    // again here.
    if (!is_vampire() && item.item_class != ICLASS_FOOD) {
        mpr("You can't eat that!");
        return false;
    }
    if (is_vampire() && !is_corpse(item)) {
        mpr("You crave blood!");
        return false;
    }
    if (!can_ingest(item.item_class, item.kind, false, false, true))
        return false;
    // Even a refusal inside (rotten meat declined, blood not fresh) ends the turn here.
    eat_pack_item(slot);
    update_burden();
    you.turn_is_over = true;
    return true;
}

void eat_pack_item(int slot) {
    bool used_up = false;
    // eat_item must stand on the left, because it fills used_up before the right side is read. A
    // drained corpse that became a skeleton was eaten from but keeps its unit.
    if (eat_item(you.inventory[slot], used_up) && used_up)
        decrease_pack_item_quantity(slot, 1);
}

void eat_floor_item(int index) {
    bool used_up = false;
    if (!eat_item(current_level.items[index], used_up))
        return;
    if (used_up)
        decrease_level_item_quantity(index, 1);
    // Reached once something was eaten, even if no unit went. Unlike the pack path, a declined
    // meal on the floor costs no turn.
    you.turn_is_over = true;
}

bool confirm_rotten_meat(const item_record&, bool rotten) {
    const int species = you.species;
    const bool indifferent = species == SPECIES_GHOUL || species == SPECIES_KOBOLD || species == SPECIES_TROLL ||
                             species == SPECIES_OGRE || species == SPECIES_HILL_ORC;
    // Fresh meat and the listed species skip the question; for everyone else no is the default
    // answer, and a no makes eat_item report that nothing was eaten.
    if (!rotten || indifferent)
        return true;
    if (ask_yes_no("Are you sure you want to eat this rotten meat?", false, 'n', true, true))
        return true;
    print_canned_message(MSG_OK);
    return false;
}
