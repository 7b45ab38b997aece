/*
 * Gives scripts a global "options" whose reads and writes go to current_options. The global is a
 * userdata without data of its own, so each access runs options_index or options_newindex. Reads
 * look in named_options first and then among the boolean names; writes reach only the booleans,
 * through the same lookup, and take effect at once.
 */
#include "lua/lua_options_table.h"

#include <cstring>

#include <lua.hpp>

#include "lua/lua_state_manager.h"
#include "options/option_values.h"

namespace {

constexpr const char* optaccess_metatable = "clua_metatable_optaccess";

// Pairs a script's name with a pointer to member, so a row picks a field without holding an
// address, and two rows may share one.
struct boolean_option {
    const char* name;
    bool option_values::*member;
};

// "easy_armour" and "easy_unequip" are two names of one option; "show_waypoints" is the
// level map's travel colours.
constexpr boolean_option boolean_options[] = {
    {"easy_open", &option_values::easy_open},
    {"colour_map", &option_values::colour_map},
    {"clean_map", &option_values::clean_map},
    {"show_uncursed", &option_values::show_uncursed},
    {"always_greet", &option_values::always_greet},
    {"easy_armour", &option_values::easy_unequip},
    {"easy_unequip", &option_values::easy_unequip},
    {"easy_butcher", &option_values::easy_butcher},
    {"terse_hand", &option_values::terse_hand},
    {"increasing_skill_progress", &option_values::increasing_skill_progress},
    {"confirm_self_target", &option_values::confirm_self_target},
    {"default_target", &option_values::default_target},
    {"safe_autopickup", &option_values::safe_autopickup},
    {"autopickup_no_burden", &option_values::autopickup_no_burden},
    {"note_skill_max", &option_values::note_skill_max},
    {"use_notes", &option_values::use_notes},
    {"delay_message_clear", &option_values::delay_message_clear},
    {"no_dark_brand", &option_values::no_dark_brand},
    {"auto_list", &option_values::auto_list},
    {"lowercase_invocations", &option_values::lowercase_invocations},
    {"hex_interpolate_walls", &option_values::hex_interpolate_walls},
    {"pickup_thrown", &option_values::pickup_thrown},
    {"pickup_dropped", &option_values::pickup_dropped},
    {"show_waypoints", &option_values::travel_colour},
    {"item_colour", &option_values::item_colour},
    {"target_zero_exp", &option_values::target_zero_exp},
    {"safe_zero_exp", &option_values::safe_zero_exp},
    {"target_wrap", &option_values::target_wrap},
    {"easy_exit_menu", &option_values::easy_exit_menu},
    {"dos_use_background_intensity", &option_values::dos_use_background_intensity},
};
// Adding or removing a row means changing this number too.
static_assert(sizeof boolean_options / sizeof boolean_options[0] == 30);

// An option that the options reader did not know comes back as its text.
int options_index(lua_State* ls) {
    const char* name = luaL_checkstring(ls, 2);
    // Looked up first, so a named option hides a boolean one of the same name.
    const auto named = current_options.named_options.find(name);
    if (named != current_options.named_options.end()) {
        lua_pushstring(ls, named->second.c_str());
        return 1;
    }
    if (const bool* option = lua_boolean_option(name)) {
        lua_pushboolean(ls, *option);
        return 1;
    }
    // No result reads as nil in the script.
    return 0;
}

// Only a boolean given to a boolean option takes; every other assignment is ignored.
int options_newindex(lua_State* ls) {
    const char* name = luaL_checkstring(ls, 2);
    // The type test below matters because lua_toboolean turns 0 and "false" into true;
    // options.easy_open = 0 is ignored instead of switching the option on.
    bool* option = lua_boolean_option(name);
    if (option && lua_isboolean(ls, 3))
        *option = lua_toboolean(ls, 3) != 0;
    return 0;
}

}  // namespace

// The result points into current_options, so writing through it changes the option itself. It is
// null when no row matches exactly, case included.
bool* lua_boolean_option(const char* name) {
    for (const boolean_option& option : boolean_options)
        if (std::strcmp(option.name, name) == 0)
            return &(current_options.*option.member);
    return nullptr;
}

void open_options_table(lua_State* ls) {
    luaL_newmetatable(ls, optaccess_metatable);
    lua_pushcfunction(ls, options_index);
    lua_setfield(ls, -2, "__index");
    lua_pushcfunction(ls, options_newindex);
    lua_setfield(ls, -2, "__newindex");
    lua_lock_metatable(ls, -1);
    lua_pop(ls, 1);

    // The block is neither filled nor read; it only carries the metatable. With a plain table,
    // __newindex would run just for absent keys.
    lua_newuserdata(ls, sizeof(void*));
    luaL_getmetatable(ls, optaccess_metatable);
    lua_setmetatable(ls, -2);
    lua_setglobal(ls, "options");
}
