// A test of level-design reading: the level designer's interpreter up, the map registry
// empty, and cache files written to a directory of the test's own.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <lua.hpp>

#include "../lua/lua_test_support.h"
#include "core/random.h"
#include "leveldesign/des_parser.h"
#include "leveldesign/level_design_lua.h"
#include "leveldesign/map_def.h"
#include "leveldesign/map_registry.h"
#include "options/option_values.h"

// The ordinary vaults and minivaults: the maps the builders draw by depth, with no place of their
// own and none of the tags that other choosers ask for.
inline bool chosen_by_depth(const map_def& map) {
    return map.has_depths() && !map.place.is_valid() && !map.map_has_tag_suffix("entry") && !map.map_has_tag("pan") &&
           !map.map_has_tag("unrand") && !map.map_has_tag("bazaar") && !map.map_has_tag("dummy");
}

class des_test : public testing::Test {
protected:
    des_test() {
        // Up again when a test of another fixture reset every global.
        lua_State* ls = level_design_lua;
        lua_getglobal(ls, "dgn");
        const bool ready = lua_istable(ls, -1);
        lua_pop(ls, 1);
        if (!ready)
            init_dungeon_lua();
        reset_map_registry();
        old_save_dir = current_options.save_dir;
        static int made = 0;
        cache_dir = testing::TempDir() + "quarn_des_" + std::to_string(getpid()) + "_" + std::to_string(++made) + "/";
        std::filesystem::create_directories(cache_dir);
        current_options.save_dir = cache_dir;
        seed_rng(22);
    }
    ~des_test() override {
        reset_map_registry();
        current_options.save_dir = old_save_dir;
        std::filesystem::remove_all(cache_dir);
    }

    static std::string fixture_path(const std::string& name) { return "tests/fixtures/des/" + name; }
    static std::string fixture_text(const std::string& name) {
        std::ifstream in(fixture_path(name), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The error line, empty when the fixture parsed.
    static std::string parse_fixture(const std::string& name) {
        return parse_des_text_checked(fixture_path(name), fixture_text(name));
    }
    static std::string lua(const std::string& expression) { return lua_eval(level_design_lua, expression); }
    static void run_lua(const std::string& code) { level_design_lua.run_lua_string(code, "test"); }

    std::string old_save_dir;
    std::string cache_dir;
};
