// Calling Lua functions by name: the values a format string passes, and the handles by
// which monsters, maps and dungeon events reach Lua.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <type_traits>

struct lua_State;
struct coord_def;
class monsters;
class map_def;
class dgn_event;

// What an `A` argument carries.
enum lua_datum_kind : int {
    LUA_DATUM_NUMBER = 1,   // value points to an int
    LUA_DATUM_TEXT = 2,     // value is a zero-terminated text
    LUA_DATUM_MONSTER = 3,  // value is a monsters
    LUA_DATUM_COORD = 4,    // value points to a coord_def, pushed as x then y
};

struct lua_datum {
    int kind = 0;
    const void* value = nullptr;
};

// One argument value or result out-pointer of a call by name, in the order the format's
// letters take them. Built implicitly from the caller's values.
class lua_call_value {
public:
    enum class value_kind {
        integer,
        text,
        pointer,
        monster,
        map,
        event,
        datum,
        out_bool,
        out_int,
        out_text,
        out_pointer,
    };

    template <typename T>
        requires std::integral<T> || std::is_enum_v<T>
    lua_call_value(T v) : kind(value_kind::integer), number(static_cast<int>(v)) {}
    lua_call_value(const char* v) : kind(value_kind::text), pointer(v) {}
    lua_call_value(const std::string& v) : kind(value_kind::text), pointer(v.c_str()) {}
    lua_call_value(std::nullptr_t) : kind(value_kind::pointer) {}
    lua_call_value(const void* v) : kind(value_kind::pointer), pointer(v) {}
    lua_call_value(const monsters* v) : kind(value_kind::monster), pointer(v) {}
    lua_call_value(const map_def* v) : kind(value_kind::map), pointer(v) {}
    lua_call_value(const dgn_event* v) : kind(value_kind::event), pointer(v) {}
    lua_call_value(const lua_datum* v) : kind(value_kind::datum), pointer(v) {}
    lua_call_value(bool* v) : kind(value_kind::out_bool), out(v) {}
    lua_call_value(int* v) : kind(value_kind::out_int), out(v) {}
    lua_call_value(std::string* v) : kind(value_kind::out_text), out(v) {}
    lua_call_value(void** v) : kind(value_kind::out_pointer), out(v) {}

    value_kind kind;
    int number = 0;
    const void* pointer = nullptr;
    void* out = nullptr;
};

// The number of results a format asks for: the letters after ">", else the count before
// ":" (0 to 10) when the format starts with a digit, else 0.
int format_result_count(const char* format);

// A monster handle: the monster and the turn it was made on; it reads nil once the turn
// has passed. Under the metatable "monster.monsaccess".
void push_monster(lua_State* ls, const monsters* monster);
// One-word userdata under the level-design metatables, or none where they were never made.
void push_map_def(lua_State* ls, const map_def* map);
void push_dgn_event(lua_State* ls, const dgn_event* event);
// Nil for a null datum or an unknown kind. Returns the values pushed beyond one.
int push_lua_datum(lua_State* ls, const lua_datum* datum);

// The metatable "monster.monsaccess" of monster handles.
void open_monster_access(lua_State* ls);
