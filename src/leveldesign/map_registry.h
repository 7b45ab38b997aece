// The maps read from the level-design files, and what the parser keeps while it reads one.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "leveldesign/dlua_chunk.h"
#include "leveldesign/level_range.h"
#include "leveldesign/map_def.h"

// Every map read, in load order; an index here names a map for the rest of the run.
extern std::vector<map_def> map_list;
// One per parsed file, in load order.
extern std::vector<dlua_chunk> global_preludes;
// The Lua of the file being read that stands outside its maps.
extern dlua_chunk global_prelude;
// The path of the file being read.
extern std::string current_map_file;
// The map the parser is filling.
extern map_def current_map;
// The depths given to maps of the file that have none of their own.
extern std::vector<level_range> default_depths;
// Map name -> where it was defined; makes names unique across files.
extern std::map<std::string, map_source_place> map_name_places;
// Base names of the files read.
extern std::set<std::string> loaded_map_files;
// The cache directory was found or made this run.
extern bool map_cache_dir_ready;

// Back to the state before the first file: no maps, no names, no files.
void reset_map_registry();

// Before each file: the map under construction, the default depths, the global chunk.
void reset_map_parser();

// Finds the file among the data files and reads it. A file read twice ends the program
// ("Map file %s has already been read."), as does any error in it.
void read_map_file(const std::string& name);
// Reads one file by its path.
void parse_map_file(const std::string& path);
// A copy of the map, its rows padded, joins the list.
void add_parsed_map(const map_def& map);

// Reads every file "clua/loadmaps.lua" names, in its order; a failure ends the program.
void load_all_level_maps();
// Once per game: the global preludes, then each map's prelude. Failures are warnings.
void run_map_preludes();

int map_count();
// Null outside the list.
map_def* map_by_index(int index);
// The first map of the name, or -1.
int find_map_by_name(const std::string& name);
// Every map whose name contains the text, in list order.
std::vector<map_def*> find_maps_matching(const std::string& text);
