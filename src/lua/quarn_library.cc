/*
 * Gives scripts the global Lua table quarn, whose functions print messages, roll random numbers,
 * read and queue keys, bind keys, change options and work on text. open_quarn_library sets up the
 * metatables of the two pattern userdata, then registers the functions, among them the two
 * constructors that look those metatables up by name. A script makes a pattern with regex or
 * message_filter and calls its matches method; the C++ object behind it belongs to the userdata
 * and is freed by the finaliser. Arguments are checked before C++ objects are built, because a bad
 * one raises an error that leaves the function at once.
 */
#include "lua/quarn_library.h"

#include <cstdio>
#include <string>
#include <vector>

#include <lua.hpp>

#include "core/play_sound.h"
#include "core/random.h"
#include "core/string_util.h"
#include "game/game_state.h"
#include "game/lua_key_macro.h"
#include "lua/lua_state_manager.h"
#include "lua/text_pattern.h"
#include "options/colour_names.h"
#include "options/option_value_records.h"
#include "options/options_file.h"
#include "ui/console/console.h"
#include "ui/key_reading.h"
#include "ui/keymap.h"
#include "ui/line_input.h"
#include "ui/message.h"
#include "ui/message_channel.h"
#include "ui/redraw_everything.h"

namespace {

// Registry names of the two metatables. luaL_checkudata compares a userdata's metatable with the
// one stored here, so a message filter handed to the regex method raises an argument error instead
// of being cast to the wrong type.
constexpr const char* regex_metatable = "quarn.regex";
constexpr const char* message_filter_metatable = "quarn.messf";
constexpr int input_line_size = 500;

// The C++ objects of these functions end before any Lua error can be raised, since Lua
// unwinds past C++ frames without running their destructors.

int quarn_mpr(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    int channel = MSGCH_PLAIN;
    // lua_type is used because lua_isnumber would also accept a numeric string: here 3 is a
    // channel number, but "3" is looked up as a channel name.
    if (lua_type(ls, 2) == LUA_TNUMBER) {
        channel = static_cast<int>(lua_tointeger(ls, 2));
    } else if (lua_type(ls, 2) == LUA_TSTRING) {
        channel = str_to_channel(lua_tostring(ls, 2));
    }
    // An unknown name or a number out of range falls back to the plain channel, so the text is
    // still shown.
    if (channel < 0 || channel >= num_message_channels)
        channel = MSGCH_PLAIN;
    // Before the console is ready the message is dropped without an error.
    if (game_state.console_ready)
        mpr(std::string(text, length), channel, 0);
    return 0;
}

int quarn_mesclr(lua_State*) {
    mesclr(false);
    return 0;
}

int quarn_random2(lua_State* ls) {
    const int n = luaL_checkint(ls, 1);
    lua_pushinteger(ls, random2(n));
    return 1;
}

int quarn_one_chance_in(lua_State* ls) {
    const int n = luaL_checkint(ls, 1);
    lua_pushboolean(ls, one_chance_in(n));
    return 1;
}

int quarn_random2avg(lua_State* ls) {
    const int max = luaL_checkint(ls, 1);
    const int rolls = luaL_checkint(ls, 2);
    lua_pushinteger(ls, random2avg(max, rolls));
    return 1;
}

int quarn_coinflip(lua_State* ls) {
    lua_pushboolean(ls, coinflip());
    return 1;
}

int quarn_random_range(lua_State* ls) {
    const int low = luaL_checkint(ls, 1);
    const int high = luaL_checkint(ls, 2);
    // lua_isnumber also takes a numeric string; a missing third argument, or one of another type,
    // means a single roll.
    const int rolls = lua_isnumber(ls, 3) ? static_cast<int>(lua_tointeger(ls, 3)) : 1;
    lua_pushinteger(ls, random_range(low, high, rolls));
    return 1;
}

int quarn_redraw_screen(lua_State*) {
    redraw_everything();
    return 0;
}

int quarn_input_line(lua_State* ls) {
    char buffer[input_line_size] = {};
    read_line_console(buffer, input_line_size);
    lua_pushstring(ls, buffer);
    return 1;
}

int quarn_c_input_line(lua_State* ls) {
    char buffer[input_line_size] = {};
    // A nonzero result from the reader becomes nil, which a script can tell apart from an empty
    // line, returned as an empty string.
    if (read_line_with_history(buffer, input_line_size, console_columns(), nullptr, nullptr) != 0)
        lua_pushnil(ls);
    else
        lua_pushstring(ls, buffer);
    return 1;
}

int quarn_getch(lua_State* ls) {
    lua_pushinteger(ls, getch());
    return 1;
}

int quarn_kbhit(lua_State* ls) {
    // The result is the number 1 or 0, and 0 counts as true in Lua, so scripts must compare it
    // with 0.
    lua_pushinteger(ls, kbhit() ? 1 : 0);
    return 1;
}

int quarn_flush_input(lua_State*) {
    flush_input(flush_lua);
    return 0;
}

// Queues the value at a stack index as pending keys, descending into tables: {65, "bc"} queues 65,
// 98 and 99. Values of other types are skipped. The index must be absolute, since the table case
// pushes elements while it still reads through the index.
void send_keys(lua_State* ls, int index) {
    switch (lua_type(ls, index)) {
    case LUA_TNUMBER:
        push_pending_key(static_cast<int>(lua_tointeger(ls, index)));
        break;
    case LUA_TSTRING: {
        std::size_t length;
        const char* keys = lua_tolstring(ls, index, &length);
        // Going by length keeps zero bytes in the string as keys, and the unsigned cast below
        // gives bytes above 127 the codes 128 to 255 instead of negative ones.
        for (std::size_t i = 0; i < length; ++i)
            push_pending_key(static_cast<unsigned char>(keys[i]));
        break;
    }
    case LUA_TTABLE:
        // Each nested table holds one more stack slot; a table that holds itself ends in
        // this error instead of overrunning the stack.
        luaL_checkstack(ls, 1, "tables nested too deeply in sendkeys");
        for (int i = 1;; ++i) {
            // Raw access ignores metamethods, and the first nil ends the list, so {1, nil, 3}
            // queues only the 1.
            lua_rawgeti(ls, index, i);
            if (lua_isnil(ls, -1)) {
                lua_pop(ls, 1);
                break;
            }
            // lua_gettop names the element by its absolute position; -1 would come to mean
            // something else once the nested call pushes its own values.
            send_keys(ls, lua_gettop(ls));
            lua_pop(ls, 1);
        }
        break;
    default:
        break;
    }
}

int quarn_sendkeys(lua_State* ls) {
    const int count = lua_gettop(ls);
    for (int i = 1; i <= count; ++i)
        send_keys(ls, i);
    return 0;
}

int quarn_playsound(lua_State* ls) {
    play_sound(luaL_checkstring(ls, 1));
    return 0;
}

int quarn_runmacro(lua_State* ls) {
    run_lua_key_macro(luaL_checkstring(ls, 1));
    return 0;
}

// Keeps the function in the registry; the key maps receive the binding.
int quarn_bindkey(lua_State* ls) {
    // Wrong arguments are ignored without an error. A number passes as the key too, since
    // lua_isstring accepts numbers.
    if (!lua_isstring(ls, 1) || !lua_isfunction(ls, 2))
        return 0;
    // The function has to be stored through the manager of the interpreter that is running;
    // user_lua stands in when no manager is found for the state.
    lua_state_manager* owner = running_lua_owner(ls);
    if (!owner)
        owner = &user_lua;
    // The copy is for store_registry_value to take off the stack. The check after it expects just
    // the two arguments to be left, and restores that height if they are not.
    lua_pushvalue(ls, 2);
    const std::string registry_key = owner->store_registry_value(ls);
    if (lua_gettop(ls) != 2) {
        std::fputs("Stack top has changed!\n", stderr);
        lua_settop(ls, 2);
    }
    bind_key_to_function(lua_tostring(ls, 1), registry_key);
    return 0;
}

// The text is read as option lines with Lua allowed, into the current options. Held to
// an untrusted file's limits when untrusted code called it, now or later.
int quarn_setopt(lua_State* ls) {
    if (!lua_isstring(ls, 1))
        return 0;
    std::size_t length;
    const char* text = lua_tolstring(ls, 1, &length);
    // Lives until the function returns, so the whole of read_options runs under it.
    const lua_untrusted_caller caller(ls);
    read_options(std::string(text, length), true);
    return 0;
}

int quarn_msgch_num(lua_State* ls) {
    const int channel = str_to_channel(luaL_checkstring(ls, 1));
    // With no result returned, a script that assigns the call gets nil for an unknown name.
    if (channel == -1)
        return 0;
    lua_pushinteger(ls, channel);
    return 1;
}

int quarn_msgch_name(lua_State* ls) {
    const int channel = luaL_checkint(ls, 1);
    // Copied out of the C++ string first: a memory error while pushing must not unwind past
    // a live one. Channel names are short words.
    char name[64];
    // The string from channel_to_str ends with this statement, before the push. A name longer than
    // 63 bytes would be cut.
    std::snprintf(name, sizeof name, "%s", channel_to_str(channel).c_str());
    lua_pushstring(ls, name);
    return 1;
}

// A new userdata holding a null pointer under the metatable; the caller fills it in.
template <typename T>
T** new_owned_pointer(lua_State* ls, const char* metatable) {
    // The userdata is allocated before the caller builds its C++ object, so a memory error here
    // leaves no object without an owner. While the slot is null the finaliser may run on it, as
    // deleting null does nothing.
    auto** slot = static_cast<T**>(lua_newuserdata(ls, sizeof(T*)));
    *slot = nullptr;
    luaL_getmetatable(ls, metatable);
    lua_setmetatable(ls, -2);
    return slot;
}

// The text is a glob pattern, matched with regard to case. It is compiled at its first test, so a
// bad pattern raises no error here and simply never matches.
int quarn_regex(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    basic_text_pattern** slot = new_owned_pointer<basic_text_pattern>(ls, regex_metatable);
    *slot = new basic_text_pattern(std::string(text, length), false);
    return 1;
}

int quarn_message_filter(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    // Unlike mpr, this takes no channel names: anything but a number or numeric string gives -1.
    // Scripts can turn a name into its number with msgch_num.
    const int channel = lua_isnumber(ls, 2) ? static_cast<int>(lua_tointeger(ls, 2)) : -1;
    message_filter** slot = new_owned_pointer<message_filter>(ls, message_filter_metatable);
    *slot = new message_filter(channel, std::string(text, length));
    return 1;
}

// The results of trim and split are made in C++ and pushed by these through a protected
// call, so that a memory error while pushing (the ceiling binds during calls) is raised
// again only once the C++ objects are gone.
int push_text(lua_State* ls) {
    // Points at the string inside quarn_trim's block, which outlives the protected call that runs
    // this function.
    const auto* text = static_cast<const std::string*>(lua_touserdata(ls, 1));
    lua_pushlstring(ls, text->data(), text->size());
    return 1;
}

int push_text_table(lua_State* ls) {
    const auto* pieces = static_cast<const std::vector<std::string>*>(lua_touserdata(ls, 1));
    lua_createtable(ls, static_cast<int>(pieces->size()), 0);
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        lua_pushlstring(ls, (*pieces)[i].data(), (*pieces)[i].size());
        // Lua lists start at 1, so piece 0 goes to key 1. The call pops the string, which leaves
        // the table on top for the next round and as the result.
        lua_rawseti(ls, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int quarn_trim(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    // Pushed before the string exists, because creating the function value can itself raise a
    // memory error.
    lua_pushcfunction(ls, push_text);
    int status;
    {
        std::string trimmed(text, length);
        strip_whitespace(trimmed);
        lua_pushlightuserdata(ls, &trimmed);
        // A failure comes back as a status with the error value on top of the stack. The string is
        // destroyed at the end of this block, and only then does lua_error raise that value again.
        status = lua_pcall(ls, 1, 1, 0);
    }
    return status == 0 ? 1 : lua_error(ls);
}

int quarn_split(lua_State* ls) {
    const char* text = luaL_checkstring(ls, 1);
    const char* separator = luaL_checkstring(ls, 2);
    lua_pushcfunction(ls, push_text_table);
    int status;
    {
        std::vector<std::string> pieces = split_string(separator, text, true, false, -1);
        lua_pushlightuserdata(ls, &pieces);
        // As in quarn_trim, the status is acted on after the block, when the vector is gone.
        status = lua_pcall(ls, 1, 1, 0);
    }
    return status == 0 ? 1 : lua_error(ls);
}

int quarn_game_started(lua_State* ls) {
    lua_pushboolean(ls, game_state.game_started);
    return 1;
}

// Lua's own protected call, not the replacement pcall: the error is always raised again,
// with a trace where the debug library is open.
int quarn_err_trace(lua_State* ls) {
    luaL_checkany(ls, 1);
    // Index 1 is the function and the rest are its arguments: err_trace(f, a, b) has a top of 3
    // and passes 2. On success the results have replaced them all, so the new top is the number of
    // results.
    if (lua_pcall(ls, lua_gettop(ls) - 1, LUA_MULTRET, 0) == 0)
        return lua_gettop(ls);
    lua_getglobal(ls, "debug");
    if (lua_istable(ls, -1)) {
        lua_getfield(ls, -1, "traceback");
        if (lua_isfunction(ls, -1)) {
            // The stack now holds the error value, the debug table and traceback, so -3 is the
            // error value.
            lua_pushvalue(ls, -3);
            // Level 1 would be this function; level 2 starts the trace at its caller.
            lua_pushinteger(ls, 2);
            lua_call(ls, 2, 1);
            return lua_error(ls);
        }
    }
    // Drops whatever the lookup left, since lua_error raises the value on top.
    lua_settop(ls, 1);
    return lua_error(ls);
}

int regex_matches(lua_State* ls) {
    auto** slot = static_cast<basic_text_pattern**>(luaL_checkudata(ls, 1, regex_metatable));
    std::size_t length;
    // The text is the last argument, whatever stands between it and the pattern. With no text
    // given, the last argument is the pattern itself, which raises an argument error.
    const char* text = luaL_checklstring(ls, lua_gettop(ls), &length);
    lua_pushboolean(ls, *slot && (*slot)->matches(text, static_cast<int>(length)));
    return 1;
}

int regex_gc(lua_State* ls) {
    auto** slot = static_cast<basic_text_pattern**>(luaL_checkudata(ls, 1, regex_metatable));
    // The metatable is its own __index, so a script can call this finaliser by name and the
    // collector will run it again later. The null stored afterwards makes the second delete
    // harmless and lets matches answer false.
    delete *slot;
    *slot = nullptr;
    return 0;
}

int message_filter_matches(lua_State* ls) {
    auto** slot = static_cast<message_filter**>(luaL_checkudata(ls, 1, message_filter_metatable));
    const char* text = luaL_checkstring(ls, 2);
    // The channel is required here, and the last of the checks that can raise an error comes
    // before the string below is built.
    const int channel = luaL_checkint(ls, 3);
    bool matched = false;
    if (*slot) {
        const std::string message(text);
        matched = (*slot)->matches(message, channel);
    }
    lua_pushboolean(ls, matched);
    return 1;
}

int message_filter_gc(lua_State* ls) {
    auto** slot = static_cast<message_filter**>(luaL_checkudata(ls, 1, message_filter_metatable));
    delete *slot;
    *slot = nullptr;
    return 0;
}

// The names are those scripts see. luaL_openlib reads entries until the null pair, which must stay
// last.
const luaL_Reg quarn_functions[] = {
    {"mpr", quarn_mpr},
    {"mesclr", quarn_mesclr},
    {"random2", quarn_random2},
    {"one_chance_in", quarn_one_chance_in},
    {"random2avg", quarn_random2avg},
    {"coinflip", quarn_coinflip},
    {"random_range", quarn_random_range},
    {"redraw_screen", quarn_redraw_screen},
    {"input_line", quarn_input_line},
    {"c_input_line", quarn_c_input_line},
    {"getch", quarn_getch},
    {"kbhit", quarn_kbhit},
    {"flush_input", quarn_flush_input},
    {"sendkeys", quarn_sendkeys},
    {"playsound", quarn_playsound},
    {"runmacro", quarn_runmacro},
    {"bindkey", quarn_bindkey},
    {"setopt", quarn_setopt},
    {"msgch_num", quarn_msgch_num},
    {"msgch_name", quarn_msgch_name},
    {"regex", quarn_regex},
    {"message_filter", quarn_message_filter},
    {"trim", quarn_trim},
    {"split", quarn_split},
    {"game_started", quarn_game_started},
    {"err_trace", quarn_err_trace},
    {nullptr, nullptr},
};

const luaL_Reg regex_methods[] = {
    {"matches", regex_matches},
    {nullptr, nullptr},
};

const luaL_Reg message_filter_methods[] = {
    {"matches", message_filter_matches},
    {nullptr, nullptr},
};

void make_metatable(lua_State* ls, const char* name, lua_CFunction finaliser, const luaL_Reg* methods) {
    luaL_newmetatable(ls, name);
    lua_pushvalue(ls, -1);
    // The metatable serves as its own lookup table, so pattern:matches(...) finds the method
    // stored in it.
    lua_setfield(ls, -2, "__index");
    lua_pushcfunction(ls, finaliser);
    lua_setfield(ls, -2, "__gc");
    // With a null library name the functions go into the table on top of the stack, here the
    // metatable, and no global is made.
    luaL_openlib(ls, nullptr, methods, 0);
    lua_pop(ls, 1);
}

}  // namespace

void open_quarn_library(lua_State* ls) {
    make_metatable(ls, regex_metatable, regex_gc, regex_methods);
    make_metatable(ls, message_filter_metatable, message_filter_gc, message_filter_methods);
    luaL_openlib(ls, "quarn", quarn_functions, 0);
    // Removes the library table, so the stack ends at the height it had on entry.
    lua_pop(ls, 1);
}
