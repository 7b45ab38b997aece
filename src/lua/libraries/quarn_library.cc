#include "lua/libraries/quarn_library.h"

#include <cstdio>
#include <string>
#include <vector>

#include <lua.hpp>

#include "core/play_sound.h"
#include "core/random.h"
#include "core/string_util.h"
#include "core/game_state.h"
#include "game/lua_key_macro.h"
#include "lua/lua_state_manager.h"
#include "lua/lua_text_pattern.h"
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

constexpr const char* regex_metatable = "quarn.regex";
constexpr const char* message_filter_metatable = "quarn.messf";
constexpr int input_line_size = 500;
// More rolls than this would keep one call busy for seconds.
constexpr int roll_limit = 10000;

int check_rolls(lua_State* ls, int index, int rolls) {
    luaL_argcheck(ls, rolls <= roll_limit, index, "too many rolls");
    lua_charge_work(ls, rolls);
    return rolls;
}

// The work of copying a text in C++, before any C++ object of it lives.
void charge_text_work(lua_State* ls, std::size_t length) {
    lua_charge_work(ls, static_cast<long long>(length) / lua_bytes_per_instruction);
}

// The C++ objects of these functions end before any Lua error can be raised, since Lua
// unwinds past C++ frames without running their destructors.

int quarn_mpr(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    int channel = MSGCH_PLAIN;
    if (lua_type(ls, 2) == LUA_TNUMBER) {
        channel = static_cast<int>(lua_tointeger(ls, 2));
    } else if (lua_type(ls, 2) == LUA_TSTRING) {
        channel = str_to_channel(lua_tostring(ls, 2));
    }
    if (channel < 0 || channel >= num_message_channels)
        channel = MSGCH_PLAIN;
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
    const int rolls = check_rolls(ls, 2, luaL_checkint(ls, 2));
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
    const int rolls = check_rolls(ls, 3, lua_isnumber(ls, 3) ? static_cast<int>(lua_tointeger(ls, 3)) : 1);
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
    lua_pushinteger(ls, kbhit() ? 1 : 0);
    return 1;
}

int quarn_flush_input(lua_State*) {
    flush_input(flush_lua);
    return 0;
}

// The keys that the game has not read yet may not grow past this on a script's behalf.
constexpr std::size_t pending_key_limit = 65536;

void send_key(lua_State* ls, int key) {
    if (pending_keys.size() >= pending_key_limit)
        luaL_error(ls, "too many pending keys (at most %d)", static_cast<int>(pending_key_limit));
    push_pending_key(key);
}

void send_keys(lua_State* ls, int index) {
    switch (lua_type(ls, index)) {
    case LUA_TNUMBER:
        send_key(ls, static_cast<int>(lua_tointeger(ls, index)));
        break;
    case LUA_TSTRING: {
        std::size_t length;
        const char* keys = lua_tolstring(ls, index, &length);
        for (std::size_t i = 0; i < length; ++i)
            send_key(ls, static_cast<unsigned char>(keys[i]));
        break;
    }
    case LUA_TTABLE:
        // Each nested table holds one more stack slot; a table that holds itself ends in
        // this error instead of overrunning the stack.
        luaL_checkstack(ls, 1, "tables nested too deeply in sendkeys");
        for (int i = 1;; ++i) {
            lua_rawgeti(ls, index, i);
            if (lua_isnil(ls, -1)) {
                lua_pop(ls, 1);
                break;
            }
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
    lua_pass_on_runaway_stop(ls);
    return 0;
}

// Keeps the function in the registry; the key maps receive the binding.
int quarn_bindkey(lua_State* ls) {
    if (!lua_isstring(ls, 1) || !lua_isfunction(ls, 2))
        return 0;
    lua_state_manager* owner = running_lua_owner(ls);
    if (!owner)
        owner = &user_lua;
    lua_pushvalue(ls, 2);
    const std::string registry_key = owner->store_registry_value(ls);
    if (lua_gettop(ls) != 2) {
        std::fputs("Stack top has changed!\n", stderr);
        lua_settop(ls, 2);
    }
    bind_key_to_function(lua_tostring(ls, 1), registry_key);
    return 0;
}

// The most that the options can grow per byte of option text (a one-letter pattern entry).
constexpr std::size_t option_growth_per_byte = 32;

// What option text may add to the options is capped in each outermost call, so that no
// script grows them without bound.
void charge_option_growth(lua_State* ls, std::size_t length) {
    lua_state_manager* owner = running_lua_owner(ls);
    if (owner && !owner->charge_call_growth(option_growth_per_byte * (length + 1)))
        luaL_error(ls, "too much option text in one call");
}

// The text is read as option lines with Lua allowed, into the current options.
int quarn_setopt(lua_State* ls) {
    if (!lua_isstring(ls, 1))
        return 0;
    std::size_t length;
    const char* text = lua_tolstring(ls, 1, &length);
    charge_option_growth(ls, length);
    // Read line by line as the options file is: about an instruction's work per byte.
    lua_charge_work(ls, static_cast<long long>(length));
    read_options(std::string(text, length), true);
    lua_pass_on_runaway_stop(ls);
    return 0;
}

int quarn_msgch_num(lua_State* ls) {
    const int channel = str_to_channel(luaL_checkstring(ls, 1));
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
    std::snprintf(name, sizeof name, "%s", channel_to_str(channel).c_str());
    lua_pushstring(ls, name);
    return 1;
}

// A userdata that owns a C++ object, whose memory counts against its interpreter's
// ceiling until the finaliser frees it.
template <typename T>
struct owned_object {
    T* object;
    lua_state_manager* owner;
    std::size_t charged;
    std::size_t text_length;  // of the pattern, which bounds the work of a match
};

// The C++ memory an object over a pattern text holds: itself, the text and its compiled form.
template <typename T>
std::size_t pattern_footprint(std::size_t length) {
    return sizeof(T) + 2 * length + 64;
}

// A new userdata under the metatable, its memory charged; the caller makes the object.
// A charge past the ceiling is Lua's memory error, raised before anything is made.
template <typename T>
owned_object<T>* new_owned_object(lua_State* ls, const char* metatable, std::size_t text_length) {
    charge_text_work(ls, text_length);
    lua_state_manager* owner = lua_owner_of(ls);
    auto* slot = static_cast<owned_object<T>*>(lua_newuserdata(ls, sizeof(owned_object<T>)));
    *slot = {nullptr, owner, 0, text_length};
    luaL_getmetatable(ls, metatable);
    lua_setmetatable(ls, -2);
    const std::size_t footprint = pattern_footprint<T>(text_length);
    if (owner && !owner->charge_memory(footprint))
        luaL_error(ls, "not enough memory");
    slot->charged = owner ? footprint : 0;
    return slot;
}

template <typename T>
owned_object<T>* checked_slot(lua_State* ls, const char* metatable) {
    return static_cast<owned_object<T>*>(luaL_checkudata(ls, 1, metatable));
}

// The slot's object, once a match over a text of that length is known to be bounded.
template <typename T>
T* object_for_match(lua_State* ls, const owned_object<T>* slot, std::size_t text_length) {
    check_lua_glob_work(ls, slot->text_length, text_length);
    return slot->object;
}

template <typename T>
int free_owned_object(lua_State* ls, const char* metatable) {
    auto* slot = checked_slot<T>(ls, metatable);
    delete slot->object;
    slot->object = nullptr;
    if (slot->owner)
        slot->owner->release_memory(slot->charged);
    slot->charged = 0;
    return 0;
}

int quarn_regex(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    auto* slot = new_owned_object<basic_text_pattern>(ls, regex_metatable, length);
    slot->object = new basic_text_pattern(std::string(text, length), false);
    return 1;
}

int quarn_message_filter(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    const int channel = lua_isnumber(ls, 2) ? static_cast<int>(lua_tointeger(ls, 2)) : -1;
    auto* slot = new_owned_object<message_filter>(ls, message_filter_metatable, length);
    slot->object = new message_filter(channel, std::string(text, length));
    return 1;
}

// The results of trim and split are made in C++ and pushed by these through a protected
// call, so that a memory error while pushing (the ceiling binds during calls) is raised
// again only once the C++ objects are gone.
int push_text(lua_State* ls) {
    const auto* text = static_cast<const std::string*>(lua_touserdata(ls, 1));
    lua_pushlstring(ls, text->data(), text->size());
    return 1;
}

int push_text_table(lua_State* ls) {
    const auto* pieces = static_cast<const std::vector<std::string>*>(lua_touserdata(ls, 1));
    lua_createtable(ls, static_cast<int>(pieces->size()), 0);
    for (std::size_t i = 0; i < pieces->size(); ++i) {
        lua_pushlstring(ls, (*pieces)[i].data(), (*pieces)[i].size());
        lua_rawseti(ls, -2, static_cast<int>(i + 1));
    }
    return 1;
}

int quarn_trim(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    charge_text_work(ls, length);
    lua_pushcfunction(ls, push_text);
    int status;
    {
        std::string trimmed(text, length);
        strip_whitespace(trimmed);
        lua_pushlightuserdata(ls, &trimmed);
        status = lua_pcall(ls, 1, 1, 0);
    }
    return status == 0 ? 1 : lua_error(ls);
}

int quarn_split(lua_State* ls) {
    std::size_t length;
    const char* text = luaL_checklstring(ls, 1, &length);
    const char* separator = luaL_checkstring(ls, 2);
    charge_text_work(ls, length);
    lua_pushcfunction(ls, push_text_table);
    int status;
    {
        std::vector<std::string> pieces = split_string(separator, text, true, false, -1);
        lua_pushlightuserdata(ls, &pieces);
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
    if (lua_pcall(ls, lua_gettop(ls) - 1, LUA_MULTRET, 0) == 0)
        return lua_gettop(ls);
    // A script's own debug.traceback must not replace the stop's text.
    if (lua_holds_runaway_stop(ls, -1))
        return lua_error(ls);
    lua_getglobal(ls, "debug");
    if (lua_istable(ls, -1)) {
        lua_getfield(ls, -1, "traceback");
        if (lua_isfunction(ls, -1)) {
            lua_pushvalue(ls, -3);
            lua_pushinteger(ls, 2);
            lua_call(ls, 2, 1);
            return lua_error(ls);
        }
    }
    lua_settop(ls, 1);
    return lua_error(ls);
}

int regex_matches(lua_State* ls) {
    const auto* slot = checked_slot<basic_text_pattern>(ls, regex_metatable);
    std::size_t length;
    const char* text = luaL_checklstring(ls, lua_gettop(ls), &length);
    const basic_text_pattern* pattern = object_for_match(ls, slot, length);
    lua_pushboolean(ls, pattern && pattern->matches(text, static_cast<int>(length)));
    return 1;
}

int regex_gc(lua_State* ls) {
    return free_owned_object<basic_text_pattern>(ls, regex_metatable);
}

int message_filter_matches(lua_State* ls) {
    const auto* slot = checked_slot<message_filter>(ls, message_filter_metatable);
    std::size_t length;
    const char* text = luaL_checklstring(ls, 2, &length);
    const int channel = luaL_checkint(ls, 3);
    const message_filter* filter = object_for_match(ls, slot, length);
    bool matched = false;
    if (filter) {
        const std::string message(text);
        matched = filter->matches(message, channel);
    }
    lua_pushboolean(ls, matched);
    return 1;
}

int message_filter_gc(lua_State* ls) {
    return free_owned_object<message_filter>(ls, message_filter_metatable);
}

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

// The methods live in a table of their own under __index, not in the metatable: a value's
// fields must not lead a script to the metatable, whose __gc it could replace.
void make_metatable(lua_State* ls, const char* name, lua_CFunction finaliser, const luaL_Reg* methods) {
    luaL_newmetatable(ls, name);
    lua_newtable(ls);
    luaL_openlib(ls, nullptr, methods, 0);
    lua_setfield(ls, -2, "__index");
    lua_pushcfunction(ls, finaliser);
    lua_setfield(ls, -2, "__gc");
    lua_lock_metatable(ls, -1);
    lua_pop(ls, 1);
}

}  // namespace

void open_quarn_library(lua_State* ls) {
    make_metatable(ls, regex_metatable, regex_gc, regex_methods);
    make_metatable(ls, message_filter_metatable, message_filter_gc, message_filter_methods);
    luaL_openlib(ls, "quarn", quarn_functions, 0);
    lua_pop(ls, 1);
}
