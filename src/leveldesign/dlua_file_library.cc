/*
 * Lets Lua scripts write numbers, strings and function names to a save and read them back through
 * a tag_cursor passed as light userdata. The meta functions put a type byte before the value, so
 * the reader can choose the matching function itself; with the plain ones the script has to read
 * in the order and with the types it wrote. A save_format_error is copied into a save_refusal and
 * becomes a Lua error only after the C++ objects involved are gone.
 */
#include "leveldesign/dlua_file_library.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

#include <lua.hpp>

#include "leveldesign/lua_function_names.h"
#include "lua/lua_state_manager.h"
#include "save/tag_marshall.h"

namespace {

// These values are the type byte in the save, so they have to stay as they are for existing saves
// to be read.
enum saved_value_type : int { SAVED_NUMBER = 1, SAVED_STRING = 2, SAVED_FUNCTION = 3, SAVED_NIL = 4 };

// A refused save step's text; plain storage, so that the Lua error raised with it leaves
// no C++ object behind.
struct save_refusal {
    char text[200] = "";
};

template <typename Step>
bool save_step(save_refusal& refusal, Step&& step) {
    try {
        step();
        return true;
    } catch (const save_format_error& e) {
        // A message longer than 199 characters is cut to fit.
        std::snprintf(refusal.text, sizeof refusal.text, "%s", e.what());
        return false;
    }
}

tag_cursor& cursor_argument(lua_State* ls) {
    luaL_checktype(ls, 1, LUA_TLIGHTUSERDATA);
    // Light userdata can hold a null pointer, so the type check alone is not enough.
    auto* th = static_cast<tag_cursor*>(lua_touserdata(ls, 1));
    if (!th)
        luaL_argerror(ls, 1, "null tag header");
    return *th;
}

void need_value_arguments(lua_State* ls) {
    if (lua_gettop(ls) != 2)
        luaL_error(ls, "Need two arguments: tag header and value");
}

void need_cursor_argument(lua_State* ls) {
    if (lua_gettop(ls) != 1)
        luaL_error(ls, "Need tag header as one argument");
}

// lua_isnumber also accepts a string that reads as a number, so "12" is saved as the number 12 and
// comes back as one. marshall_value and saved_type_of both ask this before they test for a string,
// which keeps the type byte and the value behind it in agreement.
bool is_saved_number(lua_State* ls, int index) { return lua_isnumber(ls, index) != 0; }

// Halves go to the even integer; what no 4-byte integer holds is refused.
bool saved_integer(double value, int& result) {
    const double rounded = std::nearbyint(value);
    // The range test is negated so that a NaN, for which both comparisons are false, is refused
    // too.
    if (!(rounded >= INT32_MIN && rounded <= INT32_MAX))
        return false;
    result = static_cast<int>(rounded);
    return true;
}

// False with the refusal set; the function's name lives only inside.
bool marshall_function(lua_State* ls, tag_cursor& th, int index, save_refusal& refusal) {
    // A C function is saved as an empty name without an error, while a Lua function that no global
    // name holds is refused.
    if (lua_iscfunction(ls, index))
        return save_step(refusal, [&] { marshall_string(th, ""); });
    const std::string name = lua_function_name(ls, index);
    if (name.empty()) {
        std::snprintf(refusal.text, sizeof refusal.text, "Can marshall only functions held by a global name.");
        return false;
    }
    return save_step(refusal, [&] { marshall_string(th, name); });
}

// Writes the value at index as file.marshall does; raises the Lua error of a refusal.
void marshall_value(lua_State* ls, tag_cursor& th, int index) {
    save_refusal refusal;
    bool saved = true;
    if (is_saved_number(ls, index)) {
        int value = 0;
        if (!saved_integer(lua_tonumber(ls, index), value))
            luaL_error(ls, "Can't marshall %f: out of the range of a saved integer.", lua_tonumber(ls, index));
        saved = save_step(refusal, [&] { marshall_long(th, value); });
    } else if (lua_type(ls, index) == LUA_TSTRING) {
        std::size_t length;
        const char* text = lua_tolstring(ls, index, &length);
        saved = save_step(refusal, [&] { marshall_string(th, std::string(text, length)); });
    } else if (lua_isfunction(ls, index))
        saved = marshall_function(ls, th, index, refusal);
    if (!saved)
        luaL_error(ls, "%s", refusal.text);
}

int saved_type_of(lua_State* ls, int index) {
    if (is_saved_number(ls, index))
        return SAVED_NUMBER;
    switch (lua_type(ls, index)) {
    case LUA_TSTRING:
        return SAVED_STRING;
    case LUA_TFUNCTION:
        return SAVED_FUNCTION;
    case LUA_TNIL:
        return SAVED_NIL;
    default:
        // 0 is none of the saved types; file_marshall_meta refuses such a value before it writes
        // the type byte.
        return 0;
    }
}

// The value read, or the refusal's Lua error.
template <typename Read>
auto read_or_raise(lua_State* ls, Read&& read) {
    save_refusal refusal;
    // luaL_error jumps past this variable, so read has to return a type without a destructor, as
    // the number and byte reads here do.
    decltype(read()) value{};
    if (!save_step(refusal, [&] { value = read(); }))
        luaL_error(ls, "%s", refusal.text);
    return value;
}

int file_marshall(lua_State* ls) {
    need_value_arguments(ls);
    marshall_value(ls, cursor_argument(ls), 2);
    return 0;
}

int file_marshall_meta(lua_State* ls) {
    need_value_arguments(ls);
    tag_cursor& th = cursor_argument(ls);
    const int type = saved_type_of(ls, 2);
    if (type == 0)
        return luaL_error(ls, "Can marshall only numbers, strings and functions.");
    save_refusal refusal;
    if (!save_step(refusal, [&] { marshall_byte(th, type); }))
        return luaL_error(ls, "%s", refusal.text);
    // For nil the type byte is the whole record.
    if (type != SAVED_NIL)
        marshall_value(ls, th, 2);
    return 0;
}

int file_unmarshall_number(lua_State* ls) {
    need_cursor_argument(ls);
    tag_cursor& th = cursor_argument(ls);
    lua_pushnumber(ls, read_or_raise(ls, [&] { return unmarshall_long(th); }));
    return 1;
}

// Pushes a read text; the std::string lives only inside.
void push_read_string(lua_State* ls, tag_cursor& th, int max_length, save_refusal& refusal, bool& read) {
    std::string text;
    read = save_step(refusal, [&] { text = unmarshall_string(th, max_length); });
    if (read) {
        const lua_ceiling_lifted lifted(ls);
        lua_pushlstring(ls, text.data(), text.size());
    }
}

int file_unmarshall_string(lua_State* ls) {
    need_cursor_argument(ls);
    tag_cursor& th = cursor_argument(ls);
    save_refusal refusal;
    bool read = false;
    push_read_string(ls, th, dlua_string_read_limit, refusal, read);
    // The std::string of the read was destroyed when push_read_string returned, so the error's
    // jump skips nothing.
    return read ? 1 : luaL_error(ls, "%s", refusal.text);
}

void push_read_function(lua_State* ls, tag_cursor& th, save_refusal& refusal, bool& read) {
    std::string name;
    read = save_step(refusal, [&] { name = unmarshall_string(th, dlua_function_name_read_limit); });
    if (read)
        push_function_by_name(ls, name);
}

// The function the stored name holds now, or nil; the saved text is never run.
int file_unmarshall_fn(lua_State* ls) {
    need_cursor_argument(ls);
    tag_cursor& th = cursor_argument(ls);
    save_refusal refusal;
    bool read = false;
    push_read_function(ls, th, refusal, read);
    return read ? 1 : luaL_error(ls, "%s", refusal.text);
}

int file_unmarshall_meta(lua_State* ls) {
    tag_cursor& th = cursor_argument(ls);
    // Reading the byte leaves the cursor at the value, where the chosen function goes on. Nothing
    // may be pushed before that call, because the function checks that the tag header is the only
    // argument.
    switch (read_or_raise(ls, [&] { return unmarshall_byte(th); })) {
    case SAVED_NUMBER:
        return file_unmarshall_number(ls);
    case SAVED_STRING:
        return file_unmarshall_string(ls);
    case SAVED_FUNCTION:
        return file_unmarshall_fn(ls);
    case SAVED_NIL:
        lua_pushnil(ls);
        return 1;
    default:
        return luaL_error(ls, "Unexpected type signature.");
    }
}

const luaL_Reg dlua_file_functions[] = {
    {"marshall", file_marshall},
    {"marshall_meta", file_marshall_meta},
    {"unmarshall_meta", file_unmarshall_meta},
    {"unmarshall_number", file_unmarshall_number},
    {"unmarshall_string", file_unmarshall_string},
    {"unmarshall_fn", file_unmarshall_fn},
    {nullptr, nullptr},
};

}  // namespace

void open_dlua_file_library(lua_State* ls) {
    luaL_register(ls, "file", dlua_file_functions);
    lua_pop(ls, 1);
}
