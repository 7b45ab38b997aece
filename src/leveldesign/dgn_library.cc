/*
 * Gives level-design scripts functions that read and reshape the map passed as their first
 * argument, and others that act on the current level, its markers and its events. A call enters
 * through guarded, which runs the function behind it and turns a thrown dgn_error into a Lua
 * error. The function checks its arguments, changes the map_def in place, pushes its results and
 * returns their number. Many are getter and setter in one: the map alone reads, nil resets, other
 * values set or add.
 */
#include "leveldesign/dgn_library.h"

#include <climits>

#include <lua.hpp>

#include "core/english.h"
#include "world/level_state.h"
#include "core/string_util.h"
#include "leveldesign/des_parser.h"
#include "leveldesign/dungeon_events.h"
#include "names/feature_names.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_def.h"
#include "world/map_markers.h"
#include "leveldesign/map_registry.h"
#include "lua/lua_call.h"
#include "travel/level_identity.h"
#include "travel/travel_pathfind.h"
#include "describe/feature_descriptions.h"
#include "player/terrain_change.h"

namespace {

// luaL_checkudata compares a userdata's metatable with the one registered under such a name, so
// both must equal the names used where the userdata are made.
constexpr const char* map_metatable = "dgn.mtmap";
constexpr const char* marker_metatable = "dgn.mapmark";

// Lua raises its errors with a long jump, which would skip the destructors of the C++
// values alive in a function: the functions throw this instead, and guarded turns it into
// the Lua error once nothing of theirs is left.
struct dgn_error {
    std::string text;
};

[[noreturn]] void raise_error(const std::string& text) { throw dgn_error{text}; }

// Raises a non-empty error text.
void raise_if(lua_State*, const std::string& error) {
    if (!error.empty())
        raise_error(error);
}

// The function is a template argument, so each instance is a plain C function that Lua can
// register without extra data.
template <int (*function)(lua_State*)>
int guarded(lua_State* ls) {
    bool failed = false;
    int results = 0;
    try {
        results = function(ls);
    } catch (const dgn_error& error) {
        // Level 1 is the caller of the library function, so the error text starts with the
        // script's own chunk and line.
        luaL_where(ls, 1);
        lua_pushlstring(ls, error.text.data(), error.text.size());
        lua_concat(ls, 2);
        failed = true;
    }
    // The long jump waits until the catch block is left, because the exception object is destroyed
    // there and a jump from inside would skip that.
    return failed ? lua_error(ls) : results;
}

void push_text(lua_State* ls, const std::string& text) { lua_pushlstring(ls, text.data(), text.size()); }

// The length comes from Lua, so zero bytes inside the string survive. A number is accepted and
// turned into a string in its stack slot, so code that treats numbers and texts differently has to
// test lua_type first.
std::string text_argument(lua_State* ls, int index) {
    std::size_t length = 0;
    const char* text = luaL_checklstring(ls, index, &length);
    return std::string(text, length);
}

// ---- depth ranges, name, place, tags, chance, welcome, orientation

// The ranges' text with fewer than first arguments; nil empties them; texts replace them.
int depth_ranges(lua_State* ls, std::vector<level_range>& ranges, int first) {
    // With first 2, as dgn_depth has it, one argument reads, a nil second one empties the list,
    // and three arguments hold two texts to parse. dgn_default_depth takes no map, so its first is
    // 1.
    const int count = lua_gettop(ls);
    if (count < first) {
        push_text(ls, describe_level_ranges(ranges));
        return 1;
    }
    ranges.clear();
    if (lua_isnil(ls, first))
        return 0;
    for (int i = first; i <= count; ++i) {
        // One argument may hold several ranges, so "a,b" and "c" are parsed as three. The old
        // ranges are gone by then: when a part fails, the list holds just the parts before it.
        for (const std::string& part : split_string(",", text_argument(ls, i))) {
            try {
                ranges.push_back(level_range::parse(part));
            } catch (const std::string& error) {
                raise_if(ls, error);
            }
        }
    }
    return 0;
}

int dgn_default_depth(lua_State* ls) { return depth_ranges(ls, default_depths, 1); }

int dgn_name(lua_State* ls) {
    push_text(ls, map_argument(ls, 1).name);
    return 1;
}

int dgn_depth(lua_State* ls) { return depth_ranges(ls, map_argument(ls, 1).depths, 2); }

int dgn_place(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    if (lua_gettop(ls) > 1) {
        if (lua_isnil(ls, 2)) {
            map.place = level_id();
        } else {
            try {
                map.place = parse_level_spec(text_argument(ls, 2));
            } catch (const std::string& error) {
                raise_if(ls, error);
            }
        }
    }
    push_text(ls, map.place.describe(false, true));
    return 1;
}

int dgn_tags(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    if (lua_gettop(ls) > 1) {
        if (lua_isnil(ls, 2)) {
            map.tags.clear();
        } else {
            std::string group = text_argument(ls, 2);
            const std::size_t first = group.find_first_not_of(" \t");
            // One blank on each side keeps neighbouring tags apart: adding "b" to " a " gives " a
            // b ". A text of blanks alone is made empty first, because substr with npos as its
            // start would throw.
            group = first == std::string::npos ? "" : group.substr(first, group.find_last_not_of(" \t") - first + 1);
            map.tags += " " + group + " ";
        }
    }
    push_text(ls, map.tags);
    return 1;
}

int dgn_tags_remove(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    for (int i = 2; i <= lua_gettop(ls); ++i) {
        const std::string tag = text_argument(ls, i);
        // Takes out the first occurrence only and leaves the blanks around it: " a b " without "a"
        // becomes two blanks, "b" and a blank.
        const std::size_t at = map.tags.find(tag);
        if (!tag.empty() && at != std::string::npos)
            map.tags.erase(at, tag.size());
    }
    push_text(ls, map.tags);
    return 1;
}

int dgn_chance(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    // An explicit nil leaves the chance alone and just reports it. A fraction is cut off on
    // storing, so 7.9 becomes 7, and a NaN fails the range test because both comparisons are
    // false.
    if (!lua_isnil(ls, 2)) {
        // Checked as a number: the conversion to int of one out of its range is undefined.
        const lua_Number chance = luaL_checknumber(ls, 2);
        luaL_argcheck(ls, chance >= 0 && chance <= INT_MAX, 2, "chance out of range");
        map.chance = static_cast<int>(chance);
    }
    lua_pushnumber(ls, map.chance);
    return 1;
}

int dgn_welcome(lua_State* ls) {
    map_argument(ls, 1).welcome_texts.push_back(text_argument(ls, 2));
    return 0;
}

int dgn_orient(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    if (lua_gettop(ls) > 1) {
        if (lua_isnil(ls, 2)) {
            map.orient = MAP_MINIVAULT;
        } else {
            const std::string name = text_argument(ls, 2);
            int found = -1;
            // Tries the orientations from MAP_NONE to MAP_FLOAT, both included, and stops at the
            // first match; an unknown name raises an error and leaves the map's orientation
            // unchanged.
            for (int o = MAP_NONE; o <= MAP_FLOAT && found == -1; ++o)
                if (orientation_name(o) == name)
                    found = o;
            if (found == -1)
                raise_error("Bad orient: " + name);
            map.orient = found;
        }
    }
    push_text(ls, orientation_name(map.orient));
    return 1;
}

// ---- transforms

using add_transform = std::string (map_lines::*)(const std::string&);
using remove_all = void (map_lines::*)();

// Serves shuffle, subst, nsubst and colour, which differ only in the map_lines methods passed in.
// Arguments are handled from left to right, so a nil before a text drops the old entries and then
// adds the new one. An error in a later text leaves the earlier ones added.
int transform_list(lua_State* ls, add_transform add, remove_all remove) {
    map_def& map = map_argument(ls, 1);
    for (int i = 2; i <= lua_gettop(ls); ++i) {
        if (lua_isnil(ls, i))
            (map.map.*remove)();
        else
            raise_if(ls, (map.map.*add)(text_argument(ls, i)));
    }
    return 0;
}

int dgn_shuffle(lua_State* ls) {
    if (lua_gettop(ls) == 1) {
        push_string_array(ls, map_argument(ls, 1).map.shuffle_texts());
        return 1;
    }
    return transform_list(ls, &map_lines::add_shuffle, &map_lines::remove_shuffles);
}

int dgn_subst(lua_State* ls) { return transform_list(ls, &map_lines::add_subst, &map_lines::remove_substs); }
int dgn_nsubst(lua_State* ls) { return transform_list(ls, &map_lines::add_nsubst, &map_lines::remove_nsubsts); }
int dgn_colour(lua_State* ls) { return transform_list(ls, &map_lines::add_colour, &map_lines::remove_colours); }

int dgn_shuffle_remove(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    for (int i = 2; i <= lua_gettop(ls); ++i)
        map.map.remove_shuffle(text_argument(ls, i));
    return 0;
}

int dgn_subst_remove(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    for (int i = 2; i <= lua_gettop(ls); ++i)
        map.map.remove_subst(text_argument(ls, i));
    return 0;
}

// ---- glyph rows

int row_index(lua_State* ls, const map_lines& lines, int argument) {
    const int index = luaL_checkint(ls, argument);
    // Negative indexes count from the end: with 5 rows, -1 is row 4 and -5 is row 0, while -6
    // becomes -1 and is still out of range. The range test is left to dgn_map, since reading and
    // setting allow different ranges.
    return index < 0 ? index + lines.height() : index;
}

// The arguments choose the action: the map alone returns its rows, nil clears them, a text appends
// a row, a number reads that row, and a number with nil or a text removes or sets it.
int dgn_map(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    map_lines& lines = map.map;
    const int count = lua_gettop(ls);
    if (count == 1) {
        push_string_array(ls, lines.rows());
        return 1;
    }
    if (lua_isnil(ls, 2)) {
        lines.clear();
        return 0;
    }
    // This asks lua_type because lua_isnumber is also true for a string such as "111", and a row
    // of digits would then be taken for an index.
    if (lua_type(ls, 2) != LUA_TNUMBER) {
        lines.append_row(text_argument(ls, 2));
        return 0;
    }
    const int index = row_index(ls, lines, 2);
    if (count == 2) {
        if (index < 0 || index >= lines.height()) {
            // An empty map gets its own message, because height() - 1 would be -1 and print as a
            // huge upper limit once made unsigned.
            if (lines.height() == 0)
                raise_error("Map is empty");
            raise_error(format_to_string("Line %d out of range (0-%u)", index, static_cast<unsigned>(lines.height() - 1)));
        }
        push_text(ls, lines.rows()[static_cast<std::size_t>(index)]);
        return 1;
    }
    if (lua_isnil(ls, 3)) {
        if (!lines.remove_row(index))
            return 0;
        lua_pushboolean(ls, 1);
        return 1;
    }
    // Unlike reading, setting may name a row beyond the current height, so the limit is the fixed
    // max_map_index: 999 passes and 1000 is refused.
    if (index < 0 || index >= max_map_index)
        raise_error(format_to_string("Index %d out of range", index));
    lines.set_row(index, text_argument(ls, 3));
    return 0;
}

// ---- item and monster lists

template <typename List, typename Add, typename Set>
int spec_list(lua_State* ls, List& list, Add add, Set set) {
    // Works for monsters and items alike because add and set come in as member pointers; both
    // return an error text that is empty on success. A number as second argument picks the slot to
    // set from the third, and a text adds an entry.
    const int count = lua_gettop(ls);
    if (count == 1)
        return 0;
    if (lua_isnil(ls, 2)) {
        list.clear();
        return 0;
    }
    if (lua_type(ls, 2) == LUA_TNUMBER) {
        const int index = luaL_checkint(ls, 2);
        if (index >= max_map_index)
            raise_error(format_to_string("Index %d out of range", index));
        raise_if(ls, (list.*set)(index, text_argument(ls, 3)));
        return 0;
    }
    raise_if(ls, (list.*add)(text_argument(ls, 2), false));
    return 0;
}

int dgn_mons(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    return spec_list(ls, map.mons, &map_monster_list::add_mons, &map_monster_list::set_mons);
}

int dgn_item(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    return spec_list(ls, map.items, &map_item_list::add_item, &map_item_list::set_item);
}

// ---- markers and keyed specs

int dgn_marker(lua_State* ls) {
    map_def& map = map_argument(ls, 1);
    if (lua_gettop(ls) == 1)
        return 0;
    if (lua_isnil(ls, 2)) {
        map.map.delete_markers();
        return 0;
    }
    raise_if(ls, map.map.add_marker_spec(text_argument(ls, 2)));
    return 0;
}

int key_spec(lua_State* ls, key_spec_kind kind) {
    map_def& map = map_argument(ls, 1);
    raise_if(ls, map.add_key_spec(text_argument(ls, 2), kind));
    return 0;
}

int dgn_kfeat(lua_State* ls) { return key_spec(ls, KEY_FEATURE); }
int dgn_kitem(lua_State* ls) { return key_spec(ls, KEY_ITEM); }
int dgn_kmons(lua_State* ls) { return key_spec(ls, KEY_MONSTER); }

// ---- the level

coord_def level_cell_argument(lua_State* ls) {
    const int x = luaL_checkint(ls, 1);
    const int y = luaL_checkint(ls, 2);
    // The outermost ring of cells is refused too, so the neighbours of an accepted cell still have
    // coordinates from 0 to hex_array_size - 1.
    if (x < 1 || x > hex_array_size - 2 || y < 1 || y > hex_array_size - 2)
        raise_error(format_to_string("(%d,%d) is out of bounds (%d-%d,%d-%d)", x, y, 0, hex_array_size - 1, 0, hex_array_size - 1));
    return coord_def(x, y);
}

// A number outside the feature table never reaches the level's grid.
int feature_number_argument(lua_State* ls, int index) {
    const int feature = luaL_checkint(ls, index);
    if (feature < 0 || feature >= NUM_FEATURES)
        raise_error(format_to_string("Bad feature number: %d", feature));
    return feature;
}

int dgn_grid(lua_State* ls) {
    const coord_def c = level_cell_argument(ls);
    // Without a number as third argument the call is a plain read. The result is read back from
    // the grid, after the write if there was one.
    if (lua_type(ls, 3) == LUA_TNUMBER)
        current_level.feature_grid(c) = static_cast<dungeon_feature_type>(feature_number_argument(ls, 3));
    lua_pushnumber(ls, current_level.feature_grid(c));
    return 1;
}

int dgn_terrain_changed(lua_State* ls) {
    const coord_def c = level_cell_argument(ls);
    // The feature may come as a number or a name; with neither, 0 is passed on. A string of digits
    // is looked up as a name.
    int feature = 0;
    if (lua_type(ls, 3) == LUA_TNUMBER)
        feature = feature_number_argument(ls, 3);
    else if (lua_type(ls, 3) == LUA_TSTRING)
        feature = feature_number_of(lua_tostring(ls, 3));
    // A missing or non-boolean fourth argument counts as true.
    const bool affect_player = lua_type(ls, 4) == LUA_TBOOLEAN ? lua_toboolean(ls, 4) != 0 : true;
    on_terrain_changed(c, feature, affect_player, false, false);
    return 0;
}

using map_flood = flood_find<map_def::map_feature_finder, map_def::map_bounds_check>;

// The origin is arguments 2 and 3, the targets the pairs from argument 4 on (an odd one out
// is ignored). Every argument is checked before the search exists: Lua's error would skip
// its destructor.
template <bool (map_flood::*search)(const coord_def&)>
int connectivity(lua_State* ls, int minimum) {
    map_def& map = map_argument(ls, 1);
    const int count = lua_gettop(ls);
    // The minimum counts the map too: 5 means the map, an origin and one target, and the message
    // makes 5 / 2 = 2 points of it. dgn_has_exit_from asks for 3, since the origin is enough when
    // the goal is the edge.
    if (count < minimum)
        raise_error(format_to_string("Not enough points to test connectedness (need at least %d)", minimum / 2));
    // The map plus whole pairs makes an odd count. With 6 arguments last is 5, so the stray sixth
    // is not checked; with 7 all are.
    const int last = count - (count % 2 == 0 ? 1 : 0);
    for (int i = 2; i <= last; ++i)
        luaL_checkinteger(ls, i);
    const map_def::map_feature_finder finder{map};
    map_flood flood(finder, map_def::map_bounds_check{map});
    const auto cell_at = [ls](int i) {
        return coord_def(static_cast<int>(lua_tointeger(ls, i)), static_cast<int>(lua_tointeger(ls, i + 1)));
    };
    for (int i = 4; i + 1 <= count; i += 2)
        flood.want_point(cell_at(i));
    const bool found = (flood.*search)(cell_at(2));
    lua_pushboolean(ls, found);
    return 1;
}

int dgn_points_connected(lua_State* ls) { return connectivity<&map_flood::reaches_all_points_from>(ls, 5); }
int dgn_any_point_connected(lua_State* ls) { return connectivity<&map_flood::reaches_any_point_from>(ls, 5); }
int dgn_has_exit_from(lua_State* ls) { return connectivity<&map_flood::reaches_edge_from>(ls, 3); }

int dgn_gly_point(lua_State* ls) {
    const std::string glyph = text_argument(ls, 2);
    // Only the first character of the text counts, and an empty text looks for character 0. An x
    // of -1 means not found and gives the script no values at all.
    const coord_def c = map_argument(ls, 1).find_first_glyph(glyph.empty() ? 0 : glyph[0]);
    return c.x == -1 ? 0 : push_cell(ls, c);
}

int dgn_gly_points(lua_State* ls) {
    const std::string glyph = text_argument(ls, 2);
    const std::vector<coord_def> cells = map_argument(ls, 1).map.cells_of(glyph.empty() ? 0 : glyph[0]);
    // Lua guarantees a C function only a few free stack slots, so room for two values per cell is
    // reserved before the pushes.
    luaL_checkstack(ls, static_cast<int>(cells.size() * 2) + 1, "too many glyph points");
    for (const coord_def& c : cells)
        push_cell(ls, c);
    return static_cast<int>(cells.size() * 2);
}

int dgn_original_map(lua_State* ls) {
    const map_def* source = map_argument(ls, 1).source_map;
    if (source)
        push_map_def(ls, source);
    else
        lua_pushnil(ls);
    return 1;
}

int dgn_load_des_file(lua_State* ls) {
    const std::string file = text_argument(ls, 1);
    if (file.empty())
        return 0;
    // A script that runs while the parser is at work gets an error here, so one file's reading
    // never starts inside another's.
    if (des_parser_running())
        raise_error(format_to_string("Cannot load %s while another level-design file is read", file.c_str()));
    read_map_file(file);
    return 0;
}

int dgn_feature_number(lua_State* ls) {
    lua_pushnumber(ls, feature_number_of(text_argument(ls, 1)));
    return 1;
}

int dgn_feature_name(lua_State* ls) {
    const char* found = feature_name_of(luaL_checkint(ls, 1));
    const std::string name = found ? found : "";
    if (name.empty())
        lua_pushnil(ls);
    else
        push_text(ls, name);
    return 1;
}

// ---- events and markers

// The address the userdata holds, not looked at: it may be stale.
map_marker* marker_address_argument(lua_State* ls, int index) {
    return *static_cast<map_marker**>(luaL_checkudata(ls, index, marker_metatable));
}

// A handle whose marker was destroyed is empty.
map_marker& marker_argument(lua_State* ls, int index) {
    map_marker* marker = marker_address_argument(ls, index);
    if (!marker)
        luaL_argerror(ls, index, "the marker no longer exists");
    return *marker;
}

// Only Lua markers listen to events.
dgn_event_listener& listener_argument(lua_State* ls, int index) {
    auto* listener = dynamic_cast<dgn_event_listener*>(&marker_argument(ls, index));
    if (!listener)
        luaL_argerror(ls, index, "not a Lua marker");
    return *listener;
}

int dgn_dgn_event_type(lua_State* ls) {
    const int count = lua_gettop(ls);
    // A leading userdata is skipped. The other arguments get one result each: a name gives its
    // number, a number its name, and anything else nil, which keeps the positions aligned. count
    // is taken before the first push, so the loop does not walk over its own results.
    const int first = count > 0 && lua_isuserdata(ls, 1) ? 2 : 1;
    for (int i = first; i <= count; ++i) {
        if (lua_type(ls, i) == LUA_TSTRING)
            lua_pushnumber(ls, dgn_event_type_by_name(lua_tostring(ls, i)));
        else if (lua_type(ls, i) == LUA_TNUMBER)
            lua_pushstring(ls, dgn_event_name(static_cast<int>(lua_tointeger(ls, i))));
        else
            lua_pushnil(ls);
    }
    // With a userdata and two names, count is 3 and first is 2, which makes 2 results.
    return count - first + 1 > 0 ? count - first + 1 : 0;
}

int dgn_register_listener(lua_State* ls) {
    const int mask = luaL_checkint(ls, 1);
    dgn_event_listener& listener = listener_argument(ls, 2);
    coord_def pos(0, 0);
    if (lua_gettop(ls) == 4)
        pos = coord_def(luaL_checkint(ls, 3), luaL_checkint(ls, 4));
    dungeon_events.register_listener(mask, &listener, pos);
    return 0;
}

int dgn_remove_listener(lua_State* ls) {
    // A destroyed marker forgot its registrations itself.
    if (!marker_address_argument(ls, 1))
        return 0;
    // The empty handle has to be sorted out above, since listener_argument raises an error for it.
    // There is no mask here, so a call with a cell has 3 arguments, not 4.
    dgn_event_listener& listener = listener_argument(ls, 1);
    coord_def pos(0, 0);
    if (lua_gettop(ls) == 3)
        pos = coord_def(luaL_checkint(ls, 2), luaL_checkint(ls, 3));
    dungeon_events.remove_listener(&listener, pos);
    return 0;
}

// A userdata kept after its marker was removed holds a dead address: the store is asked
// by address first, so such a marker is never touched and the call does nothing.
int dgn_remove_marker(lua_State* ls) {
    map_marker* marker = marker_address_argument(ls, 1);
    for (map_marker* held : current_level.markers.get_all(MAT_ANY))
        if (held == marker) {
            current_level.markers.remove(marker);
            break;
        }
    return 0;
}

// ---- descriptions

int description_level(lua_State* ls, int index) {
    // Numbers are taken first because lua_isstring is true for them too and would send a numeric
    // level to the word lookup.
    if (lua_type(ls, index) == LUA_TNUMBER)
        return static_cast<int>(lua_tointeger(ls, index));
    return description_level_from_word(lua_isstring(ls, index) ? lua_tostring(ls, index) : nullptr);
}

int dgn_feature_desc(lua_State* ls) {
    const int feature = luaL_checkint(ls, 1);
    const bool stop = lua_isboolean(ls, 3) && lua_toboolean(ls, 3);
    push_text(ls, feature_description(feature, TRAP_UNASSIGNED, description_level(ls, 2), stop));
    return 1;
}

int dgn_feature_desc_at(lua_State* ls) {
    const coord_def c = level_cell_argument(ls);
    const bool stop = lua_isboolean(ls, 4) && lua_toboolean(ls, 4);
    push_text(ls, feature_description_at(c.x, c.y, description_level(ls, 3), stop));
    return 1;
}

// Every function goes through guarded: a dgn_error from an unwrapped one would escape into Lua's
// own frames. "chance" and "weight" are two names for one function. luaL_register stops at the
// null pair.
const luaL_Reg dgn_functions[] = {
    {"default_depth", guarded<dgn_default_depth>},
    {"name", guarded<dgn_name>},
    {"depth", guarded<dgn_depth>},
    {"place", guarded<dgn_place>},
    {"tags", guarded<dgn_tags>},
    {"tags_remove", guarded<dgn_tags_remove>},
    {"chance", guarded<dgn_chance>},
    {"welcome", guarded<dgn_welcome>},
    {"weight", guarded<dgn_chance>},
    {"orient", guarded<dgn_orient>},
    {"shuffle", guarded<dgn_shuffle>},
    {"shuffle_remove", guarded<dgn_shuffle_remove>},
    {"subst", guarded<dgn_subst>},
    {"nsubst", guarded<dgn_nsubst>},
    {"colour", guarded<dgn_colour>},
    {"subst_remove", guarded<dgn_subst_remove>},
    {"map", guarded<dgn_map>},
    {"mons", guarded<dgn_mons>},
    {"item", guarded<dgn_item>},
    {"marker", guarded<dgn_marker>},
    {"kfeat", guarded<dgn_kfeat>},
    {"kitem", guarded<dgn_kitem>},
    {"kmons", guarded<dgn_kmons>},
    {"grid", guarded<dgn_grid>},
    {"terrain_changed", guarded<dgn_terrain_changed>},
    {"points_connected", guarded<dgn_points_connected>},
    {"any_point_connected", guarded<dgn_any_point_connected>},
    {"has_exit_from", guarded<dgn_has_exit_from>},
    {"gly_point", guarded<dgn_gly_point>},
    {"gly_points", guarded<dgn_gly_points>},
    {"original_map", guarded<dgn_original_map>},
    {"load_des_file", guarded<dgn_load_des_file>},
    {"feature_number", guarded<dgn_feature_number>},
    {"feature_name", guarded<dgn_feature_name>},
    {"dgn_event_type", guarded<dgn_dgn_event_type>},
    {"register_listener", guarded<dgn_register_listener>},
    {"remove_listener", guarded<dgn_remove_listener>},
    {"remove_marker", guarded<dgn_remove_marker>},
    {"feature_desc", guarded<dgn_feature_desc>},
    {"feature_desc_at", guarded<dgn_feature_desc_at>},
    {nullptr, nullptr},
};
// That is 40 functions and the closing null pair; a new entry means raising this number and the
// count in the header.
static_assert(sizeof dgn_functions / sizeof dgn_functions[0] == 41);

}  // namespace

map_def& map_argument(lua_State* ls, int index) {
    // The userdata holds a pointer, so changes reach the map_def itself and not a copy. It is
    // stored as a pointer to const, and the cast lets the setters write through it.
    return *const_cast<map_def*>(*static_cast<const map_def**>(luaL_checkudata(ls, index, map_metatable)));
}

void open_dgn_library(lua_State* ls) {
    luaL_register(ls, "dgn", dgn_functions);
    // luaL_register leaves the library table on the stack.
    lua_pop(ls, 1);
}
