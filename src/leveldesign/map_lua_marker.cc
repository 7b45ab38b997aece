/*
 * Gives a map marker its behaviour through a Lua table, stored in the interpreter's registry under
 * the marker's address. A marker gets its table from text, from a clone's source or from a save,
 * and initialised records whether it has one. Later calls push the table, a method name and the
 * marker, and go through the Lua function dlua_marker_method; answer turns the result into text.
 * Failures in ordinary calls become warnings or error texts, while a failure to save or load the
 * table's part ends the program. Stack guards enclose the work, so helpers may leave values on the
 * stack for their callers.
 */
#include "leveldesign/map_lua_marker.h"

#include <lua.hpp>

#include "core/end_program.h"
#include "core/string_util.h"
#include "leveldesign/dlua_chunk.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/lua_function_names.h"
#include "lua/lua_call.h"
#include "lua/lua_stack_guard.h"
#include "save/tag_marshall.h"
#include "ui/message.h"

namespace {

constexpr char lua_prefix[] = "lua:";
// What a saved read function holds: the name of the function, as Lua text.
constexpr char read_function_prefix[] = "return ";

// The pointer leads into the interpreter's own error text, so use it before another Lua call can
// change that text.
const char* last_error() { return level_design_lua.error.c_str(); }

}  // namespace

map_lua_marker::map_lua_marker() : map_marker(MAT_LUA_MARKER, coord_def(0, 0)) {}

// Putting "return " before the text makes the expression a chunk that yields its value.
// dgn_run_map runs that chunk and adopt_table checks the outcome; without an interpreter the
// marker simply stays without a table.
map_lua_marker::map_lua_marker(const std::string& text) : map_lua_marker() {
    lua_State* ls = level_design_lua;
    if (!ls)
        return;
    const lua_stack_guard guard(ls);
    if (level_design_lua.load_lua_string(std::string(read_function_prefix) + text, "lua_marker") != 0) {
        mpr_fmt_channel(MSGCH_WARN, "lua_marker load error: %s", last_error());
        return;
    }
    if (!level_design_lua.call_lua_function_stack("dgn_run_map", 1, 1)) {
        mpr_fmt_channel(MSGCH_WARN, "lua_marker exec error: %s", last_error());
        // Gives adopt_table a value of its own to reject, instead of whatever lies further down
        // the stack.
        lua_pushnil(ls);
    }
    adopt_table();
}

map_lua_marker::~map_lua_marker() {
    // Registered or not, the dispatcher never hears of this address again.
    dungeon_events.forget_listener(this);
    // Without an interpreter there is no registry left to tidy.
    if (!level_design_lua.has_state())
        return;
    lua_State* ls = level_design_lua;
    const lua_stack_guard guard(ls);
    forget_map_marker_handles(ls, this);
    // Storing nil removes the entry. Otherwise the table would stay alive, and a later marker
    // allocated at the same address would find it.
    if (initialised) {
        lua_pushlightuserdata(ls, static_cast<map_marker*>(this));
        lua_pushnil(ls);
        lua_settable(ls, LUA_REGISTRYINDEX);
    }
}

// A null result has two meanings: with the error untouched the text is not a Lua marker, and with
// the error set its Lua code gave no table.
std::unique_ptr<map_marker> map_lua_marker::parse(const std::string& text, std::string& error) {
    if (text.rfind(lua_prefix, 0) != 0)
        return nullptr;
    // The array size counts the closing zero, so 5 - 1 skips the four characters of "lua:".
    const std::string code = trimmed_string(text.substr(sizeof lua_prefix - 1));
    auto marker = std::make_unique<map_lua_marker>(code);
    if (!marker->initialised) {
        error = format_to_string("Unable to initialise Lua marker from '%s'", code.c_str());
        return nullptr;
    }
    return marker;
}

// Pushes nil when the marker has no entry. The interpreter must exist, which callers check first.
void map_lua_marker::push_table() const {
    lua_State* ls = level_design_lua;
    // The class has two bases, whose addresses can differ, so the key is the map_marker address
    // wherever the entry is set, read or removed.
    lua_pushlightuserdata(ls, const_cast<map_marker*>(static_cast<const map_marker*>(this)));
    lua_gettable(ls, LUA_REGISTRYINDEX);
}

void map_lua_marker::set_table_from_top() const {
    lua_State* ls = level_design_lua;
    lua_pushlightuserdata(ls, const_cast<map_marker*>(static_cast<const map_marker*>(this)));
    // lua_settable wants the key below the value, so the key slides under the table; both are then
    // popped.
    lua_insert(ls, -2);
    lua_settable(ls, LUA_REGISTRYINDEX);
}

// A table is popped into the registry, while another value is left for the caller's stack guard to
// drop.
void map_lua_marker::adopt_table() {
    lua_State* ls = level_design_lua;
    if (lua_type(ls, -1) == LUA_TTABLE) {
        set_table_from_top();
        initialised = true;
    } else {
        mpr_fmt_channel(MSGCH_WARN, "lua_marker: Expected table, didn't get it.");
        initialised = false;
    }
}

// The copy refers to the same Lua table, not to a duplicate, so a change made through one marker
// shows in the other. The caller owns the result.
map_marker* map_lua_marker::clone() const {
    auto* copy = new map_lua_marker();
    copy->pos = pos;
    lua_State* ls = level_design_lua;
    if (!ls)
        return copy;
    const lua_stack_guard guard(ls);
    push_table();
    if (lua_type(ls, -1) == LUA_TTABLE) {
        copy->set_table_from_top();
        copy->initialised = true;
    }
    return copy;
}

void map_lua_marker::push_method_arguments(const char* name) const {
    lua_State* ls = level_design_lua;
    push_table();
    lua_pushstring(ls, name);
    push_map_marker(ls, const_cast<map_lua_marker*>(this));
}

// A caller with extra arguments pushes everything itself and passes the full count, as activate
// does with 4: the usual three and verbose. The name is then not used here.
bool map_lua_marker::call_method(const char* name, bool report_errors, int arguments) const {
    if (arguments < 0) {
        push_method_arguments(name);
        arguments = 3;
    }
    const bool called = level_design_lua.call_lua_function_stack("dlua_marker_method", arguments, 1);
    if (!called && report_errors)
        mpr_fmt_channel(MSGCH_WARN, "mlua error: %s", last_error());
    return called;
}

std::string map_lua_marker::answer(bool called, const std::string& failure) const {
    if (!called)
        return failure;
    lua_State* ls = level_design_lua;
    // Numbers pass this test too and are converted to text on the stack.
    if (!lua_isstring(ls, -1))
        return "";
    std::size_t length = 0;
    const char* text = lua_tolstring(ls, -1, &length);
    // The text is copied by its length, which keeps embedded zeros and outlives the stack slot
    // that the caller's guard releases.
    return std::string(text, length);
}

void map_lua_marker::activate(bool verbose) {
    lua_State* ls = level_design_lua;
    if (!ls)
        return;
    const lua_stack_guard guard(ls);
    push_method_arguments("activate");
    lua_pushboolean(ls, verbose);
    call_method("activate", true, 4);
}

void map_lua_marker::notify_dgn_event(const dgn_event& event) {
    lua_State* ls = level_design_lua;
    if (!ls)
        return;
    const lua_stack_guard guard(ls);
    // The event lives only while this runs: its handle is emptied afterwards, so that a
    // script that kept it gets an error rather than a dead address.
    push_dgn_event(ls, &event);
    // An absolute index still finds the handle after more values are pushed. The call consumes
    // only the copy pushed below, so the handle is there to be emptied at the end.
    const int handle = lua_gettop(ls);
    push_method_arguments("event");
    lua_pushvalue(ls, handle);
    if (!level_design_lua.call_lua_function_stack("dlua_marker_method", 4, 0))
        mpr_fmt_channel(MSGCH_WARN, "notify_dgn_event: Lua error: %s", last_error());
    *static_cast<const dgn_event**>(lua_touserdata(ls, handle)) = nullptr;
}

// A script error is not warned about but returned as the text, so a caller sees "error (prop:...)"
// in place of a value.
std::string map_lua_marker::property(const std::string& key) const {
    lua_State* ls = level_design_lua;
    if (!ls)
        return "";
    const lua_stack_guard guard(ls);
    push_method_arguments("property");
    lua_pushlstring(ls, key.data(), key.size());
    const bool called = call_method("property", false, 4);
    return answer(called, called ? "" : format_to_string("error (prop:%s): %s", key.c_str(), last_error()));
}

std::string map_lua_marker::describe() const {
    lua_State* ls = level_design_lua;
    if (!ls)
        return "";
    const lua_stack_guard guard(ls);
    const bool called = call_method("describe", false);
    return answer(called, called ? "" : format_to_string("error (%s): %s", "describe", last_error()));
}

std::string map_lua_marker::feature_description() const {
    lua_State* ls = level_design_lua;
    if (!ls)
        return "";
    const lua_stack_guard guard(ls);
    const bool called = call_method("feature_description", false);
    return answer(called,
                  called ? "" : format_to_string("error (%s): %s", "feature_description", last_error()));
}

// Saves the base part, a byte telling whether a table follows, the name of its read function, and
// then whatever the table's own write method puts out. read takes them back in the same order, so
// the two must change together.
void map_lua_marker::write(tag_cursor& cursor) const {
    map_marker::write(cursor);
    lua_State* ls = level_design_lua;
    const lua_stack_guard guard(ls);
    bool has_table = initialised && ls;
    if (ls) {
        push_table();
        if (lua_type(ls, -1) != LUA_TTABLE) {
            mpr_fmt_channel(MSGCH_WARN, "Couldn't find table.");
            has_table = false;
        }
    }
    // A 0 ends the record here, and read stops at the same point. After a 1 the rest must follow,
    // which is why later failures end the program.
    marshall_byte(cursor, has_table ? 1 : 0);
    if (!has_table)
        return;

    // The table stays at this index for both calls below, each of which gets its own copy.
    const int table = lua_gettop(ls);
    lua_pushvalue(ls, table);
    lua_pushstring(ls, "read");
    if (!level_design_lua.call_lua_function_stack("dlua_marker_function", 2, 1))
        end_program_with_reason(1, last_error(), "lua_marker: write error");
    // Saved as the name a global holds the function by, as Lua text: code is never saved.
    const dlua_chunk reader(ls);
    if (!reader.error.empty())
        end_program_with_reason(1, reader.error, "lua_marker: couldn't save read function");
    if (static_cast<int>(reader.compiled_code().size()) > max_tag_string_length)
        end_program(1, false, "lua_marker: couldn't save read function: %s", "its name is too long");
    marshall_string(cursor, reader.compiled_code());

    lua_pushvalue(ls, table);
    lua_pushstring(ls, "write");
    lua_pushlightuserdata(ls, const_cast<map_marker*>(static_cast<const map_marker*>(this)));
    // The cursor goes to Lua as a bare address, so the script can use it only while the caller's
    // cursor lives.
    lua_pushlightuserdata(ls, &cursor);
    if (!level_design_lua.call_lua_function_stack("dlua_marker_method", 4, 1))
        end_program_with_reason(1, last_error(), "lua_marker::write error");
}

void map_lua_marker::read(tag_cursor& cursor) {
    map_marker::read(cursor);
    initialised = unmarshall_byte(cursor) != 0;
    if (!initialised)
        return;
    // This is text such as "return foo", from which the lookup below takes "foo" by skipping the 7
    // characters of the prefix.
    const std::string saved = unmarshall_string(cursor, max_chunk_code_length);
    lua_State* ls = level_design_lua;
    if (!ls)
        end_program(1, false, "lua_marker::read error: %s", "no level-design interpreter");
    const lua_stack_guard guard(ls);
    // The saved text is never run: only the name in it is looked up.
    const bool named = saved.rfind(read_function_prefix, 0) == 0 &&
                       push_function_by_name(ls, saved.substr(sizeof read_function_prefix - 1));
    if (!named)
        end_program_with_reason(1, "no read function named by '" + saved + "'", "lua_marker::read error");
    // The function found above is already on the stack; with the marker and the cursor it makes
    // the three arguments. The value that comes back must be the table, or adopt_table clears
    // initialised again.
    push_map_marker(ls, this);
    lua_pushlightuserdata(ls, &cursor);
    if (!level_design_lua.call_lua_function_stack("dlua_marker_read", 3, 1))
        end_program_with_reason(1, last_error(), "lua_marker::read error");
    adopt_table();
}
