#include "leveldesign/map_registry.h"

#include <fstream>
#include <sstream>

#include "core/end_program.h"
#include "leveldesign/des_parser.h"
#include "leveldesign/map_cache_files.h"
#include "save/data_file_path.h"
#include "save/save_paths.h"

std::vector<map_def> map_list;
std::vector<dlua_chunk> global_preludes;
dlua_chunk global_prelude("global_prelude");
std::string current_map_file;
map_def current_map;
std::vector<level_range> default_depths;
std::map<std::string, map_source_place> map_name_places;
std::set<std::string> loaded_map_files;

void reset_map_registry() {
    map_list.clear();
    global_preludes.clear();
    global_prelude.clear();
    current_map_file.clear();
    current_map = map_def();
    default_depths.clear();
    map_name_places.clear();
    loaded_map_files.clear();
    map_lexer.set_input("");
}

void reset_map_parser() {
    current_map.reset();
    default_depths.clear();
    global_prelude.clear();
}

void read_map_file(const std::string& name) {
    current_map_file = datafile_path(name, true, false);
    parse_map_file(current_map_file);
}

void parse_map_file(const std::string& path) {
    const std::string base = get_base_filename(path);
    if (loaded_map_files.contains(base))
        end_program(1, false, "Map file %s has already been read.", base.c_str());
    loaded_map_files.insert(base);
    if (load_map_cache(path))
        return;
    std::ifstream in(path);
    if (!in)
        end_program(1, true, "Failed to open %s for reading", path.c_str());
    std::ostringstream content;
    content << in.rdbuf();
    current_map_file = path;
    const int first = map_count();
    parse_des_text(path, content.str());
    global_preludes.push_back(global_prelude);
    write_map_cache(path, first, map_count());
}

void add_parsed_map(const map_def& map) {
    map_list.push_back(map);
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
