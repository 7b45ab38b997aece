/*
 * Answers a script's questions about the entries of a kill listing and appends the lines it writes
 * to the listing's text. Scripts hold entries as light userdata, which are bare addresses, so the
 * registry keeps a table of the addresses valid for the listing in progress, and checked_entry
 * looks a handle up there before it is followed. kill_listing_scope installs that table and the
 * text pointer, and puts the previous pair back when it ends. With no scope open, a non-null
 * handle is refused and written text is dropped with a complaint on stderr.
 */
#include "records/kills_library.h"

#include <cstdio>
#include <cstring>

#include <lua.hpp>

#include "core/place.h"
#include "lua/lua_state_manager.h"
#include "world/monster_species.h"
#include "records/kill_listing.h"

namespace {

constexpr const char* listing_text_key = "cr_skill";
// A table whose keys are the handles of the listing being built.
constexpr const char* live_entries_key = "kills_live_entries";
constexpr const char* ghost_marker = "The ghost of";
constexpr int unseen_monster = 250;

// Keeps the registry value under key in a reference, to be put back by restore_registry_key.
int save_registry_key(lua_State* ls, const char* key) {
    // A missing key reads as nil, for which luaL_ref stores nothing and returns LUA_REFNIL; the
    // value is popped either way.
    lua_getfield(ls, LUA_REGISTRYINDEX, key);
    return luaL_ref(ls, LUA_REGISTRYINDEX);
}

void restore_registry_key(lua_State* ls, const char* key, int ref) {
    // Pushing nil for LUA_REFNIL makes the setfield below delete the key, which is how it stood
    // before the listing.
    if (ref == LUA_REFNIL)
        lua_pushnil(ls);
    else
        lua_rawgeti(ls, LUA_REGISTRYINDEX, ref);
    lua_setfield(ls, LUA_REGISTRYINDEX, key);
    luaL_unref(ls, LUA_REGISTRYINDEX, ref);
}

// The address serves only as a table key here and is not read through, so a stale one can be
// tested. With no listing under way the key holds no table and the answer is false. Each push is
// popped again, so the caller's stack is left as found.
bool is_live_entry(lua_State* ls, void* pointer) {
    lua_getfield(ls, LUA_REGISTRYINDEX, live_entries_key);
    bool live = false;
    if (lua_istable(ls, -1)) {
        lua_pushlightuserdata(ls, pointer);
        lua_rawget(ls, -2);
        live = lua_toboolean(ls, -1);
        lua_pop(ls, 1);
    }
    lua_pop(ls, 1);
    return live;
}

// The entry of the handle at index, null for a null handle. Anything but a light userdata
// is "Unexpected argument type"; a pointer to no entry of the listing being built (one kept
// from an earlier listing, or any other pointer) is "Unknown kill entry". The errors name
// argument, which is index unless the handle came inside a table.
const kill_entry* checked_entry(lua_State* ls, int index, int argument) {
    if (!lua_islightuserdata(ls, index))
        luaL_argerror(ls, argument, "Unexpected argument type");
    void* pointer = lua_touserdata(ls, index);
    if (!pointer)
        return nullptr;
    if (!is_live_entry(ls, pointer))
        luaL_argerror(ls, argument, "Unknown kill entry");
    return static_cast<const kill_entry*>(pointer);
}

bool is_ghost(const kill_entry& entry) {
    // Ghosts and pandemonium demons share monnum -1, and the text of desc alone tells them apart;
    // the search is case-sensitive.
    return entry.monnum == -1 && entry.desc.find(ghost_marker) != std::string::npos;
}

void push_text(lua_State* ls, const std::string& text) {
    const lua_ceiling_lifted lifted(ls);
    lua_pushlstring(ls, text.data(), text.size());
}

// Appends text and a newline to the listing being built; outside a listing only complains.
void append_to_listing(lua_State* ls, const char* text, std::size_t length) {
    lua_getfield(ls, LUA_REGISTRYINDEX, listing_text_key);
    auto* listing = lua_islightuserdata(ls, -1) ? static_cast<std::string*>(lua_touserdata(ls, -1)) : nullptr;
    lua_pop(ls, 1);
    if (!listing) {
        std::fputs("Can't find kill string?\n", stderr);
        return;
    }
    // The text is the game's memory, grown on the script's behalf.
    lua_state_manager* owner = running_lua_owner(ls);
    // Charged before the append, so a refused text leaves the listing as it was. The extra 1 is
    // the newline: a text of 20 bytes is charged 21.
    if (owner && !owner->charge_call_growth(length + 1))
        luaL_error(ls, "Kill listing too long");
    listing->append(text, length);
    listing->push_back('\n');
}

// The order of the tests matters: monnum -1 has no species to look up, and a zombie, skeleton,
// simulacrum or spectre is undead whatever its species, so the species is asked last. A
// shapeshifter is answered by its species.
const char* holiness_word(const kill_entry& entry) {
    if (entry.monnum == -1)
        return is_ghost(entry) ? "undead" : "demonic";
    if (entry.modifier != km_none && entry.modifier != km_shapeshifter)
        return "undead";
    static const char* const words[] = {"holy", "natural", "undead", "demonic", "nonliving", "plant"};
    const int holiness = monster_type_holiness(entry.monnum);
    return holiness >= 0 && holiness <= 5 ? words[holiness] : "strange";
}

// As in holiness_word, monnum -1 is settled before a species lookup. Among the undead forms, size
// 1 gives 'z' and another size 'Z', while a spectre is 'W' at any size.
char symbol_of(const kill_entry& entry) {
    if (entry.monnum == -1)
        return is_ghost(entry) ? 'p' : '&';
    if (entry.monnum == unseen_monster)
        return ' ';
    if (entry.modifier == km_zombie || entry.modifier == km_skeleton || entry.modifier == km_simulacrum)
        return monster_type_zombie_size(entry.monnum) == 1 ? 'z' : 'Z';
    if (entry.modifier == km_spectre)
        return 'W';
    return static_cast<char>(monster_type_glyph(entry.monnum));
}

// A library function of one entry: checks argument 1, gives no result for a null handle,
// else the one value answer pushes.
template <void (*answer)(lua_State*, const kill_entry&)>
int entry_function(lua_State* ls) {
    const kill_entry* entry = checked_entry(ls, 1, 1);
    if (!entry)
        return 0;
    answer(ls, *entry);
    return 1;
}

void push_nkills(lua_State* ls, const kill_entry& e) { lua_pushnumber(ls, e.nkills); }
void push_exp(lua_State* ls, const kill_entry& e) { lua_pushnumber(ls, e.exp); }
void push_base_name(lua_State* ls, const kill_entry& e) { push_text(ls, e.base_name); }
void push_desc(lua_State* ls, const kill_entry& e) { push_text(ls, e.desc); }
void push_monnum(lua_State* ls, const kill_entry& e) { lua_pushnumber(ls, e.monnum); }

void push_modifier(lua_State* ls, const kill_entry& e) {
    // Indexed by the modifier's value, so the words must stay in the order of the modifiers'
    // numbers.
    static const char* const words[] = {"", "zombie", "skeleton", "simulacrum", "spectre", "shapeshifter"};
    lua_pushstring(ls, e.modifier >= 0 && e.modifier <= 5 ? words[e.modifier] : "");
}

void push_places(lua_State* ls, const kill_entry& e) {
    lua_newtable(ls);
    for (std::size_t i = 0; i < e.places.size(); ++i) {
        lua_pushnumber(ls, e.places[i]);
        lua_rawseti(ls, -2, static_cast<int>(i + 1));
    }
}

void push_holiness(lua_State* ls, const kill_entry& e) { lua_pushstring(ls, holiness_word(e)); }

void push_symbol(lua_State* ls, const kill_entry& e) {
    const char symbol = symbol_of(e);
    lua_pushlstring(ls, &symbol, 1);
}

void push_isghost(lua_State* ls, const kill_entry& e) { lua_pushboolean(ls, is_ghost(e)); }
void push_ispandemon(lua_State* ls, const kill_entry& e) { lua_pushboolean(ls, e.monnum == -1 && !is_ghost(e)); }

void push_isunique(lua_State* ls, const kill_entry& e) {
    // The first test keeps -1 from reaching the species lookup.
    lua_pushboolean(ls, e.monnum != -1 && monster_type_is_unique(e.monnum));
}

int kills_place_name(lua_State* ls) {
    // Masking keeps the low 16 bits, so an integer out of range still yields a place code: 65541
    // is read as 5 and -1 as 65535.
    const auto code = static_cast<packed_place>(luaL_checkinteger(ls, 1) & 0xFFFF);
    push_text(ls, short_place_name(code));
    return 1;
}

int kills_rawwrite(lua_State* ls) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(ls, 1, &length);
    append_to_listing(ls, text, length);
    return 0;
}

int kills_write(lua_State* ls) {
    const kill_entry* entry = checked_entry(ls, 1, 1);
    if (entry)
        append_to_listing(ls, entry->desc.data(), entry->desc.size());
    return 0;
}

// Adds up nkills over keys 1, 2, ... and stops at the first nil, so entries behind a gap are not
// counted. Null handles add nothing, and a bad handle raises an error that names argument 1, the
// table. Totals of 0, 1 and 2 give an empty text, "1 creature vanquished." and "2 creatures
// vanquished."
int kills_summary(lua_State* ls) {
    if (!lua_istable(ls, 1))
        luaL_argerror(ls, 1, "Unexpected argument type, wanted table");
    unsigned long total = 0;
    for (int i = 1;; ++i) {
        lua_rawgeti(ls, 1, i);
        if (lua_isnil(ls, -1)) {
            lua_pop(ls, 1);
            break;
        }
        if (const kill_entry* entry = checked_entry(ls, -1, 1))
            total += static_cast<unsigned long>(entry->nkills);
        lua_pop(ls, 1);
    }
    if (total == 0) {
        lua_pushstring(ls, "");
        return 1;
    }
    lua_pushfstring(ls, "%s creature%s vanquished.", std::to_string(total).c_str(), total >= 2 ? "s" : "");
    return 1;
}

const luaL_Reg kills_functions[] = {
    {"nkills", entry_function<push_nkills>},
    {"exp", entry_function<push_exp>},
    {"base_name", entry_function<push_base_name>},
    {"desc", entry_function<push_desc>},
    {"monnum", entry_function<push_monnum>},
    {"modifier", entry_function<push_modifier>},
    {"places", entry_function<push_places>},
    {"place_name", kills_place_name},
    {"holiness", entry_function<push_holiness>},
    {"symbol", entry_function<push_symbol>},
    {"isghost", entry_function<push_isghost>},
    {"ispandemon", entry_function<push_ispandemon>},
    {"isunique", entry_function<push_isunique>},
    {"rawwrite", kills_rawwrite},
    {"write", kills_write},
    {"summary", kills_summary},
    {nullptr, nullptr},
};

}  // namespace

void open_kills_library(lua_State* ls) {
    luaL_openlib(ls, "kills", kills_functions, 0);
    // luaL_openlib leaves the library table on the stack.
    lua_pop(ls, 1);
}

// Both old values are saved before either key is overwritten, so a listing opened inside another
// can hand the outer one its text and handles back. The scope holds references and addresses, not
// copies: text and entries must outlive it, and entries must not grow or be reordered meanwhile,
// or the handles would no longer match.
kill_listing_scope::kill_listing_scope(lua_State* ls, std::string& text, const std::vector<kill_entry>& entries)
    : ls(ls), entries(entries) {
    const lua_ceiling_lifted lifted(ls);
    previous_text = save_registry_key(ls, listing_text_key);
    previous_live = save_registry_key(ls, live_entries_key);
    lua_pushlightuserdata(ls, &text);
    lua_setfield(ls, LUA_REGISTRYINDEX, listing_text_key);
    lua_newtable(ls);
    for (const kill_entry& entry : entries) {
        lua_pushlightuserdata(ls, const_cast<kill_entry*>(&entry));
        lua_pushboolean(ls, 1);
        lua_rawset(ls, -3);
    }
    lua_setfield(ls, LUA_REGISTRYINDEX, live_entries_key);
}

// Each scope puts back what it found, so nested scopes must end in the reverse order of their
// opening; otherwise the text pointer of an ended listing would return to the registry.
kill_listing_scope::~kill_listing_scope() {
    const lua_ceiling_lifted lifted(ls);
    restore_registry_key(ls, listing_text_key, previous_text);
    restore_registry_key(ls, live_entries_key, previous_live);
}

void kill_listing_scope::push_entries() const {
    lua_newtable(ls);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        lua_pushlightuserdata(ls, const_cast<kill_entry*>(&entries[i]));
        lua_rawseti(ls, -2, static_cast<int>(i + 1));
    }
}
