// Puts every named global of the game back to the state a test or a new game starts from.
#pragma once

#include <gtest/gtest.h>

#include "core/branch.h"
#include "core/level_state.h"
#include "core/random.h"
#include "game/game_state.h"
#include "game/startup_results.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_origin.h"
#include "items/item_tables.h"
#include "leveldesign/map_registry.h"
#include "monsters/monster_species.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "player/player.h"
#include "records/notes.h"
#include "travel/stash_filter.h"
#include "travel/travel_distance.h"
#include "ui/keymap.h"
#include "ui/message_state.h"
#include "view/feature_display.h"
#include "view/view_geometry.h"

// Each owner's reset, lowest folder first. The console and the console host are put back by
// tests/support/headless_console.h, which brings them up.
inline void reset_all_globals() {
    reset_current_level();
    reset_branches();
    reset_rng();
    reset_map_registry();
    reset_message_state();
    reset_key_maps();
    // RESET USER LUA HERE: reset_user_lua() (a fresh user interpreter) and the level designer's
    // interpreter once lua/lua_state_manager.h offers a fresh start.
    reset_startup_environment();
    reset_options(current_options);  // also the travel terrain table
    reset_autoinscribe_pending();
    clear_item_id_table();
    clear_unrandart_created();
    build_property_indexes();
    you = player{};  // the whole record: player::reset leaves the redraw flags alone
    init_monster_records();  // after the options: it reads their glyph overrides
    reset_view_geometry();
    reset_feature_display();
    reset_game_state();
    reset_startup_results();
    reset_travel_point_distance();
    reset_stash_filter_list();
    reset_notes();
}

// A fixture that starts and ends every test with the globals at their start state.
class clean_globals : public testing::Test {
protected:
    void SetUp() override { reset_all_globals(); }
    void TearDown() override { reset_all_globals(); }
};
