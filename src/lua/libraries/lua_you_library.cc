/*
 * Builds the Lua table "you", whose functions read the global player record, or helpers that
 * compute from it, at the moment a script calls them. Nothing is cached here, so two calls may
 * differ if the game moved on in between. Each function pushes its results on the Lua stack and
 * returns how many there are, a count that must match what was pushed. Only the grid test takes
 * arguments, and only the stop function acts on the game instead of answering a question.
 */
#include "lua/libraries/lua_you_library.h"

#include <array>
#include <string>
#include <vector>

#include <lua.hpp>

#include "core/branch.h"
#include "core/hex_geometry.h"
#include "core/text_helpers.h"
#include "game/activity_interrupt.h"
#include "levelgen/level_colours.h"
#include "lua/lua_state_manager.h"
#include "lua/lua_results.h"
#include "magic/spell_letters.h"
#include "magic/spell_table.h"
#include "options/colour_names.h"
#include "player/hunger.h"
#include "player/lua_item_lists.h"
#include "world/player.h"
#include "player/player_flight.h"
#include "player/player_resistances.h"
#include "world/player_whereabouts.h"
#include "religion/ability_use.h"
#include "names/species.h"
#include "names/god_names.h"
#include "travel/level_identity.h"
#include "world/sight.h"

namespace {

// Amulet kind numbers that the mutation, slowing and gourmand functions below hand to
// amulet_effect_active.
constexpr int AMU_RESIST_SLOWING = 36;
constexpr int AMU_THE_GOURMAND = 40;
constexpr int AMU_RESIST_MUTATION = 44;

// Gives a script two results in argument order: with 12 hit points of 30, you.hp() returns 12, 30.
int push_pair(lua_State* ls, int a, int b) {
    lua_pushnumber(ls, a);
    lua_pushnumber(ls, b);
    return 2;
}

int you_turn_is_over(lua_State* ls) { return push_bool_result(ls, you.turn_is_over); }
int you_turns(lua_State* ls) { return push_number_result(ls, you.num_turns); }

// The table is a dense list. n grows only when a spell is found, so spells at indexes 0 and 2
// become entries 1 and 2, and the letter each is cast by can't be read back from its position.
int you_spells(lua_State* ls) {
    lua_newtable(ls);
    int n = 0;
    for (int i = 0; i < ENDOFPACK; ++i) {
        const int spell = spell_by_letter(index_to_letter(i));
        if (spell == SPELL_NONE)
            continue;
        lua_pushstring(ls, spell_title(spell));
        // Pops the string just pushed, which leaves the table on top again for the next round and
        // for the return.
        lua_rawseti(ls, -2, ++n);
    }
    return 1;
}

int you_abilities(lua_State* ls) {
    const std::vector<std::string> names = ability_names_for_lua();
    // The vector stays alive while Lua allocates below, and a Lua error there would skip its
    // destructor. The guard therefore has to cover the whole stretch up to the return.
    const lua_ceiling_lifted lifted(ls);
    lua_newtable(ls);
    int n = 0;
    for (const std::string& name : names) {
        lua_pushstring(ls, name.c_str());
        lua_rawseti(ls, -2, ++n);
    }
    return 1;
}

int you_name(lua_State* ls) { return push_text_result(ls, current_player_name()); }
int you_race(lua_State* ls) { return push_text_result(ls, species_name(you.species, you.experience_level)); }
int you_class(lua_State* ls) { return push_text_result(ls, class_name(you.char_class)); }
int you_god(lua_State* ls) { return push_text_result(ls, god_name(you.religion)); }
int you_hp(lua_State* ls) { return push_pair(ls, you.hp, you.hp_max); }
int you_mp(lua_State* ls) { return push_pair(ls, you.magic_points, you.max_magic_points); }
int you_hunger(lua_State* ls) { return push_text_result(ls, hunger_state_word(you.hunger_state)); }
int you_strength(lua_State* ls) { return push_pair(ls, you.strength, you.max_strength); }
int you_intelligence(lua_State* ls) { return push_pair(ls, you.intel, you.max_intel); }
int you_dexterity(lua_State* ls) { return push_pair(ls, you.dex, you.max_dex); }
int you_xl(lua_State* ls) { return push_number_result(ls, you.experience_level); }
int you_exp(lua_State* ls) { return push_number_result(ls, you.experience); }

// The res_ functions give numbers, not booleans. Lua counts 0 as true, so a script has to compare
// the result with 0 instead of testing it directly.
int you_res_poison(lua_State* ls) { return push_number_result(ls, player_poison_resistance(false)); }
int you_res_fire(lua_State* ls) { return push_number_result(ls, player_fire_resistance(false)); }
int you_res_cold(lua_State* ls) { return push_number_result(ls, player_cold_resistance(false)); }
int you_res_draining(lua_State* ls) { return push_number_result(ls, player_negative_energy_resistance(false)); }
int you_res_shock(lua_State* ls) { return push_number_result(ls, player_electricity_resistance(false)); }
int you_res_statdrain(lua_State* ls) { return push_number_result(ls, player_sustain_abilities(false)); }
int you_res_mutation(lua_State* ls) { return push_number_result(ls, amulet_effect_active(AMU_RESIST_MUTATION, false)); }
int you_res_slowing(lua_State* ls) { return push_number_result(ls, amulet_effect_active(AMU_RESIST_SLOWING, false)); }
int you_gourmand(lua_State* ls) { return push_bool_result(ls, amulet_effect_active(AMU_THE_GOURMAND, false)); }
// Levitating and flying are two values of one mode, 2 and 1, so at a given moment at most one of
// these two is true.
int you_levitating(lua_State* ls) { return push_bool_result(ls, player_flight_mode() == 2); }
int you_flying(lua_State* ls) { return push_bool_result(ls, player_flight_mode() == 1); }

int you_transform(lua_State* ls) {
    // The position is the attribute's value: 3 gives "statue", 9 gives "bat". Reordering the
    // entries changes what scripts are told.
    static constexpr std::array<const char*, 10> forms = {
        "", "spider", "blade", "statue", "ice", "dragon", "lich", "serpent", "air", "bat",
    };
    // Unsigned, so a negative attribute turns into a huge number and the one size test below
    // rejects it along with values of 10 and up.
    const unsigned form = you.attribute[ATTR_TRANSFORMATION];
    return push_text_result(ls, form < forms.size() ? forms[form] : "");
}

int you_stop_activity(lua_State*) {
    interrupt_activity(0);
    return 0;
}

// Relies on push_floor_items leaving its result on top of the stack, since the return value
// promises Lua one result.
int you_floor_items(lua_State* ls) {
    push_floor_items(ls);
    return 1;
}

int you_where(lua_State* ls) { return push_text_result(ls, current_level_id().describe(false, true)); }
int you_branch(lua_State* ls) { return push_text_result(ls, current_level_id().describe(false, false)); }
int you_subdepth(lua_State* ls) { return push_number_result(ls, current_level_id().depth); }
// The stored depth counts from 0 and scripts see it from 1: a stored 4 is reported as 5.
int you_absdepth(lua_State* ls) { return push_number_result(ls, you.depth + 1); }

// Fractions are cut toward zero, so 3.9 means cell 3; an argument that is no number raises a Lua
// error. The bounds test comes first so that see_grid is not asked about a cell off the map.
int you_see_grid(lua_State* ls) {
    const int x = static_cast<int>(luaL_checknumber(ls, 1));
    const int y = static_cast<int>(luaL_checknumber(ls, 2));
    return push_bool_result(ls, in_bounds(x, y) && see_grid(x, y));
}

int you_bazaar_floor(lua_State* ls) { return push_text_result(ls, colour_to_str(bazaar_floor_colour(you.depth + 2))); }

// Script names on the left. The null pair must stay last, because luaL_openlib reads entries until
// it meets it.
const luaL_Reg you_functions[] = {
    {"turn_is_over", you_turn_is_over},
    {"turns", you_turns},
    {"spells", you_spells},
    {"abilities", you_abilities},
    {"name", you_name},
    {"race", you_race},
    {"class", you_class},
    {"god", you_god},
    {"hp", you_hp},
    {"mp", you_mp},
    {"hunger", you_hunger},
    {"strength", you_strength},
    {"intelligence", you_intelligence},
    {"dexterity", you_dexterity},
    {"xl", you_xl},
    {"exp", you_exp},
    {"res_poison", you_res_poison},
    {"res_fire", you_res_fire},
    {"res_cold", you_res_cold},
    {"res_draining", you_res_draining},
    {"res_shock", you_res_shock},
    {"res_statdrain", you_res_statdrain},
    {"res_mutation", you_res_mutation},
    {"res_slowing", you_res_slowing},
    {"gourmand", you_gourmand},
    {"levitating", you_levitating},
    {"flying", you_flying},
    {"transform", you_transform},
    {"stop_activity", you_stop_activity},
    {"floor_items", you_floor_items},
    {"where", you_where},
    {"branch", you_branch},
    {"subdepth", you_subdepth},
    {"absdepth", you_absdepth},
    {"see_grid", you_see_grid},
    {"bazaar_floor", you_bazaar_floor},
    {nullptr, nullptr},
};

}  // namespace

void open_you_library(lua_State* ls) {
    luaL_openlib(ls, "you", you_functions, 0);
    // luaL_openlib leaves the library table on the stack; popping it returns the stack to the
    // caller as it was.
    lua_pop(ls, 1);
}
