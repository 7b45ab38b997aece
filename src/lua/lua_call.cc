/*
 * Calls Lua functions by global name as a format string directs, and wraps monsters, maps and
 * events as userdata for them. A call fetches the global, checks and pushes one value per argument
 * letter, and runs under guarded_call; the values left over are out-pointers, which
 * read_lua_results fills. This happens in one go when the format has a ">"; otherwise
 * call_function_values leaves its results on the stack for pop_results_values. The entry points
 * that make calls clear error first, so a missing interpreter or function leaves it empty.
 */
#include "lua/lua_call.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <lua.hpp>

#include "core/hex_geometry.h"
#include "lua/lua_stack_guard.h"
#include "lua/lua_state_manager.h"
#include "world/monster.h"
#include "monsters/monster_type_name.h"
#include "world/player.h"

namespace {

constexpr const char* monster_access_metatable = "monster.monsaccess";
constexpr const char* map_metatable = "dgn.mtmap";
constexpr const char* event_metatable = "dgn.devent";
constexpr int max_format_results = 10;
constexpr std::size_t monster_name_buffer_size = 100;

// The payload of a monster userdata. It does not own the monster, so the turn is compared before
// the pointer is followed.
struct monster_handle {
    const monsters* monster;
    int turn;
};

// The argument letters run from after the first ":" (or the start) up to ">" or the end.
const char* argument_letters(const char* format) {
    // In "2:dM" the letters start at "d". In ">b" there is no colon, and the loop over the letters
    // stops at once.
    const char* colon = std::strchr(format, ':');
    return colon ? colon + 1 : format;
}

// After ">", else after ":", else none.
const char* result_letters(const char* format) {
    if (const char* arrow = std::strchr(format, '>'))
        return arrow + 1;
    // Serves pop_results_values with a format such as "2:ds"; call_function_values reads results
    // only when there is a ">".
    if (const char* colon = std::strchr(format, ':'))
        return colon + 1;
    return format + std::strlen(format);
}

using value_kind = lua_call_value::value_kind;

// A null monsters* keeps the kind monster and so fits "M" but not "m"; a bare nullptr fits either.
bool is_null_pointer(const lua_call_value& value) {
    return value.kind == value_kind::pointer && !value.pointer;
}

// Whether the value may stand for the argument letter.
bool fits_argument(char letter, const lua_call_value& value) {
    switch (letter) {
    case 'b':
    case 'd':
    case 'L':
        return value.kind == value_kind::integer;
    case 's':
        return value.kind == value_kind::text || is_null_pointer(value);
    // Any kind that carries an address may go as light userdata, a text or a monster included.
    case 'u':
        return value.kind != value_kind::integer && value.kind != value_kind::out_bool &&
               value.kind != value_kind::out_int && value.kind != value_kind::out_text &&
               value.kind != value_kind::out_pointer;
    case 'M':
        return value.kind == value_kind::monster || is_null_pointer(value);
    case 'm':
        return value.kind == value_kind::map || is_null_pointer(value);
    case 'D':
        return value.kind == value_kind::event || is_null_pointer(value);
    case 'A':
        return value.kind == value_kind::datum || is_null_pointer(value);
    default:
        return false;
    }
}

bool is_argument_letter(char letter) {
    return std::strchr("bdLsuMmDA", letter) != nullptr;
}

// Pushes one value per letter (two for a coordinate datum); the count pushed.
int push_argument(lua_State* ls, char letter, const lua_call_value& value) {
    switch (letter) {
    case 'b':
        lua_pushboolean(ls, value.number);
        return 1;
    case 'd':
    case 'L':
        lua_pushinteger(ls, value.number);
        return 1;
    case 's':
        if (value.pointer)
            lua_pushstring(ls, static_cast<const char*>(value.pointer));
        else
            lua_pushnil(ls);
        return 1;
    case 'u':
        lua_pushlightuserdata(ls, const_cast<void*>(value.pointer));
        return 1;
    case 'M':
        push_monster(ls, static_cast<const monsters*>(value.pointer));
        return 1;
    case 'm':
        push_map_def(ls, static_cast<const map_def*>(value.pointer));
        return 1;
    case 'D':
        push_dgn_event(ls, static_cast<const dgn_event*>(value.pointer));
        return 1;
    // push_lua_datum counts only what goes beyond the first value, hence the 1: a coordinate gives
    // 2, a number 1.
    case 'A':
        return 1 + push_lua_datum(ls, static_cast<const lua_datum*>(value.pointer));
    default:
        return 0;
    }
}

// Pushes the arguments of the format; false, with nothing left pushed, when the values
// do not fit its letters.
bool push_lua_arguments(lua_State* ls, const char* format, std::span<const lua_call_value> values,
                        int& pushed, std::size_t& next_value) {
    pushed = 0;
    next_value = 0;
    for (const char* letter = argument_letters(format); *letter && *letter != '>'; ++letter) {
        // Other characters are skipped without using up a value.
        if (!is_argument_letter(*letter))
            continue;
        // With "dM>b" and the values 5, a monster and a bool*, next_value ends at 2, where the
        // out-pointers begin.
        if (next_value >= values.size() || !fits_argument(*letter, values[next_value])) {
            lua_pop(ls, pushed);
            pushed = 0;
            return false;
        }
        pushed += push_argument(ls, *letter, values[next_value++]);
    }
    return true;
}

// Reads n results at -n .. -1 into the out-pointers by the result letters, then removes them.
void read_lua_results(lua_State* ls, const char* format, int n, std::span<const lua_call_value> outs) {
    std::size_t next_out = 0;
    int i = 0;
    // i follows the results and next_out the out-pointers. With ">sxb" and n of 3, "s" reads index
    // -3, "x" passes over -2 without using an out-pointer, and "b" reads -1 into the second one.
    for (const char* letter = result_letters(format); *letter && i < n; ++letter, ++i) {
        if (!std::strchr("bdsu", *letter) || next_out >= outs.size())
            continue;
        // An out-pointer is used up even when its kind or the result's type does not match; its
        // target then keeps the value it had.
        const lua_call_value& out = outs[next_out++];
        const int index = -n + i;
        switch (*letter) {
        case 'b':
            // There is no test of the result's type: nil, which also stands in for a result the
            // function did not return, becomes false.
            if (out.kind == value_kind::out_bool)
                *static_cast<bool*>(out.out) = lua_toboolean(ls, index);
            break;
        case 'd':
            if (out.kind == value_kind::out_int && lua_isnumber(ls, index))
                *static_cast<int*>(out.out) = static_cast<int>(lua_tointeger(ls, index));
            break;
        case 's':
            // The text must be copied before the pop below, after which Lua may free it. The copy
            // ends at the first zero byte.
            if (out.kind == value_kind::out_text && lua_isstring(ls, index))
                *static_cast<std::string*>(out.out) = lua_tostring(ls, index);
            break;
        case 'u':
            if (out.kind == value_kind::out_pointer && lua_islightuserdata(ls, index))
                *static_cast<void**>(out.out) = lua_touserdata(ls, index);
            break;
        }
    }
    lua_pop(ls, n);
}

// Raw, so that a script's metatable on the globals cannot raise an error outside a
// protected call.
void push_global(lua_State* ls, const char* name) {
    const lua_ceiling_lifted lifted(ls);
    // A missing name leaves nil on the stack, so callers test the type and still have one value to
    // remove.
    lua_pushstring(ls, name);
    lua_rawget(ls, LUA_GLOBALSINDEX);
}

int monster_access_index(lua_State* ls) {
    const auto* handle = static_cast<const monster_handle*>(luaL_checkudata(ls, 1, monster_access_metatable));
    // The type is tested first because lua_tostring would also accept a number as key.
    const char* key = lua_type(ls, 2) == LUA_TSTRING ? lua_tostring(ls, 2) : nullptr;
    // Returning no result makes the key read as nil.
    if (!key || !handle->monster || handle->turn != you.num_turns)
        return 0;
    const monsters& monster = *handle->monster;
    if (!std::strcmp(key, "name")) {
        // Copied out of the C++ string first: a memory error while pushing must not unwind
        // past a live one.
        char name[monster_name_buffer_size];
        // A longer name is cut to 99 bytes and the closing zero.
        std::snprintf(name, sizeof name, "%s", monster_type_name(monster.type, MONS_NAME_PLAIN).c_str());
        lua_pushstring(ls, name);
        return 1;
    }
    // Scripts get offsets from the player: a monster at (12, 7) with the player at (10, 10) reads
    // x 2 and y -3.
    const coord_def player_cell = you.position();
    if (!std::strcmp(key, "x")) {
        lua_pushinteger(ls, monster.x - player_cell.x);
        return 1;
    }
    if (!std::strcmp(key, "y")) {
        lua_pushinteger(ls, monster.y - player_cell.y);
        return 1;
    }
    return 0;
}

// Assignments to a handle are dropped without an error.
int monster_access_newindex(lua_State*) {
    return 0;
}

void push_pointer_userdata(lua_State* ls, const void* pointer, const char* metatable) {
    auto* slot = static_cast<const void**>(lua_newuserdata(ls, sizeof(void*)));
    *slot = pointer;
    // For a metatable that was never registered this pushes nil, and lua_setmetatable then leaves
    // the userdata without one.
    luaL_getmetatable(ls, metatable);
    lua_setmetatable(ls, -2);
}

}  // namespace

int format_result_count(const char* format) {
    // The arrow wins over a leading digit: "3:d>bs" gives 2.
    if (const char* arrow = std::strchr(format, '>'))
        return static_cast<int>(std::strlen(arrow + 1));
    // A count needs both the digit and the colon: "2:d" gives 2, ":d" gives 0, and "12:d" is cut
    // to 10.
    if (std::strchr(format, ':') && std::isdigit(static_cast<unsigned char>(format[0]))) {
        const int count = std::atoi(format);
        return count < 0 ? 0 : count > max_format_results ? max_format_results : count;
    }
    return 0;
}

// A null monster still gives a handle, not nil; monster_access_index then answers nil for its
// keys.
void push_monster(lua_State* ls, const monsters* monster) {
    auto* handle = static_cast<monster_handle*>(lua_newuserdata(ls, sizeof(monster_handle)));
    handle->monster = monster;
    handle->turn = you.num_turns;
    luaL_getmetatable(ls, monster_access_metatable);
    lua_setmetatable(ls, -2);
}

void push_map_def(lua_State* ls, const map_def* map) {
    push_pointer_userdata(ls, map, map_metatable);
}

void push_dgn_event(lua_State* ls, const dgn_event* event) {
    push_pointer_userdata(ls, event, event_metatable);
}

int push_lua_datum(lua_State* ls, const lua_datum* datum) {
    // Even an empty datum takes one slot, so the arguments after it keep their places.
    if (!datum || !datum->value) {
        lua_pushnil(ls);
        return 0;
    }
    switch (datum->kind) {
    case LUA_DATUM_NUMBER:
        lua_pushinteger(ls, *static_cast<const int*>(datum->value));
        return 0;
    case LUA_DATUM_TEXT:
        lua_pushstring(ls, static_cast<const char*>(datum->value));
        return 0;
    case LUA_DATUM_MONSTER:
        push_monster(ls, static_cast<const monsters*>(datum->value));
        return 0;
    case LUA_DATUM_COORD: {
        const auto* cell = static_cast<const coord_def*>(datum->value);
        lua_pushinteger(ls, cell->x);
        lua_pushinteger(ls, cell->y);
        return 1;
    }
    default:
        lua_pushnil(ls);
        return 0;
    }
}

// Has to run before the first push_monster, since a handle gets its metatable only when it is
// made.
void open_monster_access(lua_State* ls) {
    luaL_newmetatable(ls, monster_access_metatable);
    lua_pushcfunction(ls, monster_access_index);
    lua_setfield(ls, -2, "__index");
    lua_pushcfunction(ls, monster_access_newindex);
    lua_setfield(ls, -2, "__newindex");
    lua_lock_metatable(ls, -1);
    lua_pop(ls, 1);
}

// Expects the function on top of the stack. Values that do not fit remove it and set error without
// running it; after a good call its nresults results take its place.
bool lua_state_manager::call_with_format(lua_State* ls, const char* format,
                                         std::span<const lua_call_value> values, int nresults,
                                         std::size_t& next_value) {
    int nargs;
    bool pushed;
    {
        // The braces end the lift before the script runs, so it covers only our own pushes.
        const lua_ceiling_lifted lifted(*this);
        pushed = push_lua_arguments(ls, format, values, nargs, next_value);
    }
    if (!pushed) {
        lua_pop(ls, 1);
        error = std::string("arguments do not fit the format \"") + format + "\"";
        return false;
    }
    const int status = guarded_call(ls, nargs, nresults);
    set_error(status, ls);
    return status == 0;
}

bool lua_state_manager::call_function_values(const char* fn, const char* format,
                                             std::span<const lua_call_value> values) {
    error.clear();
    lua_State* ls = manager_state();
    if (!ls)
        return false;
    push_global(ls, fn);
    if (!lua_isfunction(ls, -1)) {
        lua_pop(ls, 1);
        return false;
    }
    const int nresults = format_result_count(format);
    std::size_t next_value;
    if (!call_with_format(ls, format, values, nresults, next_value))
        return false;
    if (std::strchr(format, '>')) {
        // A number result read as text turns into text in place.
        const lua_ceiling_lifted lifted(*this);
        read_lua_results(ls, format, nresults, values.subspan(next_value));
    }
    return true;
}

// def answers for a missing interpreter or function, values that do not fit, and a failed call. A
// function that runs but returns nothing answers false even when def is true, because the one
// result asked for is then nil.
bool lua_state_manager::call_predicate_values(bool def, const char* fn, const char* format,
                                              std::span<const lua_call_value> values) {
    error.clear();
    lua_State* ls = manager_state();
    if (!ls)
        return def;
    const lua_stack_guard stack(ls);
    bool answer = def;
    push_global(ls, fn);
    std::size_t next_value;
    if (lua_isfunction(ls, -1) && call_with_format(ls, format, values, 1, next_value))
        answer = lua_toboolean(ls, -1);
    return answer;
}

// Runs the entries 1, 2, 3 and on of a global table up to the first that is not a function: {f, g,
// false, h} runs f and g. A failing hook does not stop the next; true only means that the table
// was found.
bool lua_state_manager::call_hook_list_values(const char* name, const char* format,
                                              std::span<const lua_call_value> values) {
    error.clear();
    lua_State* ls = manager_state();
    if (!ls)
        return false;
    const int top = lua_gettop(ls);
    push_global(ls, name);
    if (!lua_istable(ls, -1)) {
        lua_settop(ls, top);
        return false;
    }
    const int nresults = format_result_count(format);
    std::string last_failure;
    for (int i = 1;; ++i) {
        // The table stays at top + 1, so a hook that assigns the global anew does not change the
        // list being walked.
        lua_rawgeti(ls, top + 1, i);
        if (!lua_isfunction(ls, -1))
            break;
        std::size_t next_value;
        if (!call_with_format(ls, format, values, nresults, next_value))
            last_failure = error;
        lua_settop(ls, top + 1);
    }
    // A later hook that ran well does not hide an earlier failure.
    error = last_failure;
    lua_settop(ls, top);
    return true;
}

// The caller has pushed nargs arguments; with a null fn the function already lies beneath them.
// Results stay on the stack.
bool lua_state_manager::call_lua_function_stack(const char* fn, int nargs, int nresults) {
    error.clear();
    lua_State* ls = manager_state();
    if (!ls)
        return false;
    if (fn) {
        push_global(ls, fn);
        if (!lua_isfunction(ls, -1)) {
            // Takes the caller's arguments away along with the value just fetched.
            lua_pop(ls, nargs + 1);
            return false;
        }
        // With two arguments the stack is a, b, f; inserting at -3 makes it f, a, b, the order a
        // call needs.
        lua_insert(ls, -(nargs + 1));
    }
    const int status = guarded_call(ls, nargs, nresults);
    set_error(status, ls);
    return status == 0;
}

void lua_state_manager::pop_results_values(const char* format, std::span<const lua_call_value> values) {
    lua_State* ls = manager_state();
    if (!ls)
        return;
    const int n = format_result_count(format);
    const lua_ceiling_lifted lifted(*this);
    // The count is held to what the stack has, so that the negative indexes and the final pop
    // cannot reach below its bottom.
    read_lua_results(ls, format, n < lua_gettop(ls) ? n : lua_gettop(ls), values);
}
