#include "lua/lua_charged_library.h"

#include <bit>
#include <cstddef>
#include <iterator>
#include <string_view>

#include <lua.hpp>

#include "lua/lua_state_manager.h"

namespace {

long long table_length(lua_State* ls, int index) {
    return lua_type(ls, index) == LUA_TTABLE ? static_cast<long long>(lua_objlen(ls, index)) : 0;
}

long long bytes_as_instructions(std::size_t bytes) {
    return static_cast<long long>(bytes) / lua_bytes_per_instruction;
}

// The work a call will do beyond what its allocations show, from its arguments.
using work_estimate = long long (*)(lua_State*);

long long no_extra_work(lua_State*) {
    return 0;
}

// The elements moved up or down after a position; none when appending or removing the last.
long long shifted_elements(lua_State* ls, int position_index) {
    if (!lua_isnumber(ls, position_index))
        return 0;
    const long long moved = table_length(ls, 1) - static_cast<long long>(lua_tointeger(ls, position_index));
    return moved > 0 ? moved : 0;
}

long long table_insert_work(lua_State* ls) {
    return lua_gettop(ls) == 3 ? shifted_elements(ls, 2) + 1 : 0;
}

long long table_remove_work(lua_State* ls) {
    return shifted_elements(ls, 2);
}

// n log n comparisons.

long long table_sort_work(lua_State* ls) {
    const long long n = table_length(ls, 1);
    return n * std::bit_width(static_cast<unsigned long long>(n));
}

// A walk over every key.
long long table_walk_work(lua_State* ls) {
    long long keys = 0;
    if (lua_type(ls, 1) == LUA_TTABLE) {
        lua_pushnil(ls);
        while (lua_next(ls, 1)) {
            lua_pop(ls, 1);
            ++keys;
        }
    }
    return keys;
}

// A collection (all but "count") walks the interpreter's memory.
long long collector_work(lua_State* ls) {
    if (lua_type(ls, 1) == LUA_TSTRING && std::string_view(lua_tostring(ls, 1)) == "count")
        return 0;
    return bytes_as_instructions(static_cast<std::size_t>(lua_gc(ls, LUA_GCCOUNT, 0)) * 1024);
}

struct charged_function {
    const char* library;  // null for the base functions
    const char* name;
    work_estimate estimate;
};

constexpr charged_function charged_functions[] = {
    {LUA_STRLIBNAME, "format", no_extra_work},
    {LUA_STRLIBNAME, "upper", no_extra_work},
    {LUA_STRLIBNAME, "lower", no_extra_work},
    {LUA_STRLIBNAME, "reverse", no_extra_work},
    {LUA_STRLIBNAME, "sub", no_extra_work},
    {LUA_STRLIBNAME, "char", no_extra_work},
    {LUA_STRLIBNAME, "byte", no_extra_work},
    {LUA_STRLIBNAME, "dump", no_extra_work},
    {LUA_STRLIBNAME, "rep", no_extra_work},
    {LUA_STRLIBNAME, "gsub", no_extra_work},
    {LUA_TABLIBNAME, "concat", no_extra_work},
    {LUA_TABLIBNAME, "insert", table_insert_work},
    {LUA_TABLIBNAME, "remove", table_remove_work},
    {LUA_TABLIBNAME, "sort", table_sort_work},
    {LUA_TABLIBNAME, "maxn", table_walk_work},
    {nullptr, "unpack", no_extra_work},
    {nullptr, "collectgarbage", collector_work},
};

// Each result is a value pushed, and a string result a text built byte by byte (even when
// Lua finds it already made, as a loop making the same text does).
long long result_work(lua_State* ls, int results) {
    long long work = results;
    for (int i = lua_gettop(ls) - results + 1; i <= lua_gettop(ls); ++i)
        if (lua_type(ls, i) == LUA_TSTRING)
            work += bytes_as_instructions(lua_objlen(ls, i));
    return work;
}

// The replacement: the library's own function (upvalue 1) runs in this same call frame,
// so its argument errors and positions read as before; then its estimate (the entry of
// charged_functions in upvalue 2) and its results are charged.
int charged_call(lua_State* ls) {
    const auto& function = charged_functions[lua_tointeger(ls, lua_upvalueindex(2))];
    const long long before = function.estimate(ls);
    const int results = lua_tocfunction(ls, lua_upvalueindex(1))(ls);
    lua_charge_work(ls, before + result_work(ls, results));
    return results;
}

// Whether the value on top is a C function without upvalues, which charged_call could not
// give it.
bool is_plain_c_function(lua_State* ls) {
    if (!lua_iscfunction(ls, -1))
        return false;
    if (!lua_getupvalue(ls, -1, 1))
        return true;
    lua_pop(ls, 1);
    return false;
}

}  // namespace

void charge_library_work(lua_State* ls) {
    for (std::size_t i = 0; i < std::size(charged_functions); ++i) {
        const charged_function& function = charged_functions[i];
        if (function.library)
            lua_getglobal(ls, function.library);
        else
            lua_pushvalue(ls, LUA_GLOBALSINDEX);
        if (lua_istable(ls, -1)) {
            lua_getfield(ls, -1, function.name);
            if (is_plain_c_function(ls)) {
                lua_pushinteger(ls, static_cast<lua_Integer>(i));
                lua_pushcclosure(ls, charged_call, 2);
                lua_setfield(ls, -2, function.name);
            } else {
                lua_pop(ls, 1);
            }
        }
        lua_pop(ls, 1);
    }
}
