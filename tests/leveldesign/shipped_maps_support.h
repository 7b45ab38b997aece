// The game's own level-design files, loaded as at a start of the program, for the tests that
// read the shipped maps.
#pragma once

#include <string>

#include "../support/stderr_capture.h"
#include "des_test_support.h"
#include "leveldesign/map_preview.h"

class shipped_maps_fixture : public des_test {
protected:
    // The loading script runs once per interpreter: a fresh one, as at each start of the program.
    static void fresh_interpreter() {
        reset_level_design_lua();
        init_dungeon_lua();
    }

    void SetUp() override {
        fresh_interpreter();
        loading_complaints = stderr_of([] { load_all_level_maps(); });
        for (map_def& map : map_list)
            map.load_chunks();
    }
    void TearDown() override { fresh_interpreter(); }

    // The working copy a placement makes of the map: what went wrong, or empty.
    static std::string prepare(const map_def& registered, map_def& copy) { return prepare_map_copy(registered, copy); }

    std::string loading_complaints;
};
