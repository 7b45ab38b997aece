// Prints each map of level-design files as the level shows it on screen, in every
// orientation the map allows, with the meaning of its glyphs. Run from the source tree:
//   map_preview dat/des/vaults.des [map name ...]
#include <cstdio>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "core/random.h"
#include "game/front_hooks.h"
#include "leveldesign/des_parser.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_preview.h"
#include "leveldesign/map_registry.h"

namespace {

bool read_whole_file(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream content;
    content << in.rdbuf();
    text = content.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s file.des [map name ...]\n", argv[0]);
        return 2;
    }
    install_front_hooks();
    init_dungeon_lua();
    const std::string path = argv[1];
    const std::set<std::string> wanted(argv + 2, argv + argc);
    std::string text;
    if (!read_whole_file(path, text)) {
        std::fprintf(stderr, "%s: cannot be read\n", path.c_str());
        return 1;
    }
    current_map_file = path;
    parse_des_text(path, text);
    int failures = 0;
    for (const map_def& map : map_list) {
        if (!wanted.empty() && !wanted.contains(map.name))
            continue;
        // The same drawing on every run: the map's own random choices start from one seed.
        seed_rng(1);
        map_def copy;
        const std::string error = prepare_map_copy(map, copy);
        if (!error.empty()) {
            std::cout << "== " << map.name << ": " << error << "\n";
            ++failures;
            continue;
        }
        std::cout << map_preview_text(copy) << "\n";
    }
    return failures == 0 ? 0 : 1;
}
