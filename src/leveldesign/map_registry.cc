/*
 * Loads the level-design files into one list of maps, looks maps up in it and runs their preludes.
 * load_all_level_maps reserves room and hands control to a Lua script; parse_map_file takes a file
 * from its cache, or else parses the text and writes the cache. The parser's working variables
 * live here too, so reset_map_parser clears the per-file ones and reset_map_registry clears
 * everything. Indexes stay valid while the list grows, but pointers returned by the lookups do not
 * survive a reallocation.
 */
#include "leveldesign/map_registry.h"

#include "core/end_program.h"
#include "core/global_resets.h"
#include "leveldesign/des_parser.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_cache_files.h"
#include "platform/regular_file.h"
#include "save/data_file_path.h"
#include "save/save_paths.h"
#include "ui/message.h"
#include "ui/message_channel.h"

std::vector<map_def> map_list;
std::vector<dlua_chunk> global_preludes;
dlua_chunk global_prelude("global_prelude");
std::string current_map_file;
map_def current_map;
std::vector<level_range> default_depths;
std::map<std::string, map_source_place> map_name_places;
std::set<std::string> loaded_map_files;
bool map_cache_dir_ready = false;

void reset_map_registry() {
    map_list.clear();
    global_preludes.clear();
    global_prelude.clear();
    current_map_file.clear();
    current_map = map_def();
    default_depths.clear();
    map_name_places.clear();
    loaded_map_files.clear();
    map_cache_dir_ready = false;
    map_lexer.set_input("");
}

// The names listed here match what the function above resets; a variable added to one belongs in
// the other.
static const global_reset_registration reset_map_registry_registration(
    40, reset_map_registry,
    {"map_list", "global_preludes", "global_prelude", "current_map_file", "current_map", "default_depths",
     "map_name_places", "loaded_map_files", "map_cache_dir_ready", "map_lexer"});

void reset_map_parser() {
    current_map.reset();
    default_depths.clear();
    global_prelude.clear();
}

void read_map_file(const std::string& name) {
    // Set here as well because parse_map_file returns early on a cache hit, before its own
    // assignment of the path.
    current_map_file = datafile_path(name, true, false);
    parse_map_file(current_map_file);
}

void parse_map_file(const std::string& path) {
    const std::string base = get_base_filename(path);
    // The key is the base name, so files of the same name in two directories count as one. It is
    // entered before the cache is tried, so cached files count too.
    if (loaded_map_files.contains(base))
        end_program(1, false, "Map file %s has already been read.", base.c_str());
    loaded_map_files.insert(base);
    if (load_map_cache(path))
        return;
    std::string content;
    if (!read_regular_file(path, content))
        end_program(1, true, "Failed to open %s for reading", path.c_str());
    current_map_file = path;
    // Marks where this file's maps begin. If 120 maps are listed and the file adds 5, the cache is
    // written for 120 up to, but not including, 125.
    const int first = map_count();
    parse_des_text(path, content);
    global_preludes.push_back(global_prelude);
    write_map_cache(path, first, map_count());
}

void add_parsed_map(const map_def& map) {
    map_list.push_back(map);
    // The fixup works on the stored copy, so the caller's map is unchanged.
    map_list.back().fixup();
}

int map_count() { return static_cast<int>(map_list.size()); }

map_def* map_by_index(int index) {
    return index < 0 || index >= map_count() ? nullptr : &map_list[static_cast<std::size_t>(index)];
}

int find_map_by_name(const std::string& name) {
    for (int i = 0; i < map_count(); ++i)
        if (map_list[static_cast<std::size_t>(i)].name == name)
            return i;
    return -1;
}

// The match is case-sensitive, and an empty text matches every map.
std::vector<map_def*> find_maps_matching(const std::string& text) {
    std::vector<map_def*> found;
    for (map_def& map : map_list)
        if (map.name.find(text) != std::string::npos)
            found.push_back(&map);
    return found;
}

// Room for the shipped maps and more: a list that grows during start-up moves every map
// and touches fresh pages each time. A larger pool still grows it.
constexpr std::size_t expected_map_count = 512;

void load_all_level_maps() {
    map_list.reserve(expected_map_count);
    if (level_design_lua.run_lua_file("clua/loadmaps.lua", true, true) != 0)
        end_program_with_reason(1, level_design_lua.error, "Lua error");
    level_design_lua.call_lua_function_stack("dgn_flush_map_environments", 0, 0);
    map_name_places.clear();
}

void run_map_preludes() {
    for (dlua_chunk& chunk : global_preludes) {
        if (chunk.empty())
            continue;
        // A failing chunk is reported and the loop goes on, so it does not keep later preludes
        // from running.
        if (chunk.run(level_design_lua) != 0)
            mpr_fmt_channel(MSGCH_WARN, "Lua error: %s", chunk.error_text().c_str());
    }
    for (map_def& map : map_list) {
        if (map.prelude.empty())
            continue;
        const std::string error = map.run_map_lua(true);
        if (!error.empty())
            mpr_fmt_channel(MSGCH_WARN, "Lua error (map %s): %s", map.name.c_str(), error.c_str());
    }
}
