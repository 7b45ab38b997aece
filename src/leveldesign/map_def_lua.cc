// Running a map's Lua code, validating a freshly read map, and its description record.
#include <lua.hpp>

#include "core/string_util.h"
#include "leveldesign/des_fatal_error.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_cache_files.h"
#include "leveldesign/map_def.h"
#include "platform/regular_file.h"
#include "save/file_marshall.h"
#include "save/save_paths.h"
#include "save/tag_marshall.h"
#include "ui/message.h"
#include "ui/message_channel.h"

namespace {

constexpr int minivault_limit = 100;
constexpr int edge_limit = 74;
constexpr int max_record_name = 1000;

// The scripts know the map while its code runs, and forget it afterwards.
class current_map_scope {
public:
    // Scopes must not be nested: the end of the inner one clears the map while the outer one still
    // needs it. Copying is deleted for the same reason, as a copy's destructor would clear the map
    // early.
    explicit current_map_scope(map_def& map) { level_design_lua.call_lua_function("dgn_set_map", "m", &map); }
    ~current_map_scope() { level_design_lua.call_lua_function("dgn_set_map", ""); }
    current_map_scope(const current_map_scope&) = delete;
    current_map_scope& operator=(const current_map_scope&) = delete;
};

// 0 with the function (or nil for an empty chunk) pushed; else the failing status.
int push_chunk(dlua_chunk& chunk) {
    const int status = chunk.load(level_design_lua);
    if (status == chunk_empty_status) {
        // The nil keeps an argument in its place, since run_map_lua always passes two values to
        // dgn_run_map.
        lua_pushnil(level_design_lua);
        return 0;
    }
    return status;
}

std::string size_error(const map_def& map) {
    const int w = map.map.width();
    const int h = map.map.height();
    // The wider bound of the two size checks: a minivault or float may have 100 cells each way,
    // other maps the whole level of 112. dock_error then narrows it for some orientations.
    if (map.orient == MAP_FLOAT || map.orient == MAP_MINIVAULT) {
        if (w > minivault_limit || h > minivault_limit)
            return format_to_string("%s is too big: %dx%d - max %dx%d", map.is_minivault() ? "Minivault" : "Float",
                                    w, h, minivault_limit, minivault_limit);
    } else if (w > map_level_size || h > map_level_size) {
        return format_to_string("Map is too big: %dx%d - max %dx%d", w, h, map_level_size, map_level_size);
    }
    return "";
}

// A map on the north or south side is limited in height, one on the east or west side in width,
// and corner and float maps in both. So a north map of 112x70 passes and one of 60x75 does not,
// while a float of 80x50 passes size_error but fails here.
std::string dock_error(const map_def& map) {
    const int w = map.map.width();
    const int h = map.map.height();
    switch (map.orient) {
    case MAP_NORTH:
    case MAP_SOUTH:
        return h > edge_limit ? format_to_string("Map too large - height %d (max %d)", h, edge_limit) : "";
    case MAP_EAST:
    case MAP_WEST:
        return w > edge_limit ? format_to_string("Map too large - width %d (max %d)", w, edge_limit) : "";
    case MAP_NORTHWEST:
    case MAP_NORTHEAST:
    case MAP_SOUTHWEST:
    case MAP_SOUTHEAST:
    case MAP_FLOAT:
        if (w > edge_limit || h > edge_limit)
            return format_to_string("Map too large - %dx%d (max %dx%d)", w, h, edge_limit, edge_limit);
        return "";
    default:
        return "";
    }
}

void report_lua_failure(const std::string& text, bool fatal) {
    // Fatal only while a file is read: its reader reports the error and ends the program.
    if (fatal)
        throw des_fatal_error("Lua error: " + text, true);
    mpr_fmt_channel(MSGCH_WARN, "Lua error: %s", text.c_str());
}

}  // namespace

std::string map_def::run_map_lua(bool run_main) {
    lua_State* ls = level_design_lua;
    if (!ls)
        return "no level-design interpreter";
    const current_map_scope scope(*this);
    const int top = lua_gettop(ls);
    if (push_chunk(prelude) != 0) {
        lua_settop(ls, top);
        return prelude.error_text();
    }
    if (!run_main) {
        lua_pushnil(ls);
    } else if (push_chunk(main) != 0) {
        lua_settop(ls, top);
        return main.error_text();
    }
    // Both values go to the script in one call, the prelude first; a failure's text is traced back
    // to its chunk before it is returned.
    if (!level_design_lua.call_lua_function_stack("dgn_run_map", 2, 0)) {
        lua_settop(ls, top);
        return locate_chunk_errors(level_design_lua.error);
    }
    return level_design_lua.error;
}

// The fallback is the answer for a missing interpreter, an empty chunk and, unless fatal makes the
// report throw, a Lua failure.
bool map_def::run_bool_chunk(dlua_chunk& chunk, bool fallback, bool fatal) {
    lua_State* ls = level_design_lua;
    if (!ls)
        return fallback;
    const current_map_scope scope(*this);
    const int top = lua_gettop(ls);
    const int status = chunk.load(level_design_lua);
    if (status == chunk_empty_status)
        return fallback;
    if (status != 0) {
        report_lua_failure(chunk.error_text(), fatal);
        return fallback;
    }
    if (!level_design_lua.call_lua_function_stack("dgn_run_map", 1, 1)) {
        // The stack is restored before the report, which may leave by exception.
        lua_settop(ls, top);
        report_lua_failure(locate_chunk_errors(level_design_lua.error), fatal);
        return fallback;
    }
    const bool result = lua_toboolean(ls, -1) != 0;
    lua_settop(ls, top);
    return result;
}

// A map without the chunk passes; a chunk that fails to run counts as false.
bool map_def::passes_validate_chunk(bool fatal) {
    return validate.empty() || run_bool_chunk(validate, false, fatal);
}

// True means that the veto chunk returned true or failed to run; a map without one gives false.
bool map_def::passes_veto_chunk() { return !veto.empty() && run_bool_chunk(veto, true, false); }

std::string map_def::run_transforms() {
    const current_map_scope scope(*this);
    return map.run_transforms();
}

std::string map_def::locate_chunk_errors(const std::string& text) const {
    std::string located = text;
    // The first chunk that recognises the text rewrites it and ends the search; if none does, the
    // text is returned unchanged.
    for (const dlua_chunk* chunk : {&prelude, &main, &validate, &veto})
        if (chunk->rewrite_error_text(located))
            break;
    return located;
}

std::string map_def::validate_definition() {
    // The Lua and the transforms run before the sizes are measured, since both can change the
    // rows. A Lua error in the main code is returned as text, but one in the validate chunk is
    // thrown as des_fatal_error because fatal is set.
    const std::string lua_error = run_map_lua(true);
    if (!lua_error.empty())
        return lua_error;
    run_transforms();
    passes_validate_chunk(true);
    const std::string too_big = size_limits_error();
    if (!too_big.empty())
        return too_big;
    return run_transforms();
}

std::string map_def::size_limits_error() const {
    const std::string too_big = size_error(*this);
    if (!too_big.empty())
        return too_big;
    // An empty map passes size_error, as 0 exceeds no limit, and is caught here.
    if (map.height() == 0)
        return "Must define map.";
    return dock_error(*this);
}

void map_def::write_chunk_record(std::FILE* file) {
    // Taken before the first byte, so that load_chunks can seek to the mark. It must be set before
    // index_entry copies it, and the record cannot stand at offset 0, which write_index refuses as
    // not yet written.
    cache_position = static_cast<int>(std::ftell(file));
    file_write_short(file, description_record_mark);
    file_write_string(file, name, max_record_name);
    for (const dlua_chunk* chunk : {&prelude, &main, &validate, &veto})
        chunk->write_cache(file);
}

void map_def::read_chunk_record(std::FILE* file) {
    const int mark = file_read_short(file);
    // The name is read only after the right mark. Comparing it catches an offset that leads to
    // another map's record.
    if (mark != description_record_mark || file_read_string(file, max_record_name) != name)
        map_cache_out_of_sync(file_name);
    for (dlua_chunk* chunk : {&prelude, &main, &validate, &veto})
        chunk->read_cache(file);
}

void map_def::load_chunks() {
    if (!lua_pending)
        return;
    const std::string base = map_cache_path(file_name, "");
    // Made before the stream is opened and destroyed after it is closed, so the lock object
    // outlives the whole read.
    const file_lock scope(base + ".lk", "rb", false);
    std::FILE* file = open_regular_stream(base + ".dsc");
    if (!file)
        map_cache_out_of_sync(file_name);
    try {
        if (std::fseek(file, cache_position, SEEK_SET) != 0)
            throw save_format_error("cannot seek");
        read_chunk_record(file);
    } catch (const save_format_error&) {
        std::fclose(file);
        map_cache_out_of_sync(file_name);
    }
    std::fclose(file);
    // Cleared only after a full read; later calls then return at once.
    lua_pending = false;
}
