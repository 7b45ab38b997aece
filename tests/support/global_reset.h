// Puts every named global of the game back to the state a test or a new game starts from.
#pragma once

#include <gtest/gtest.h>

#include "core/branch.h"
#include "core/level_state.h"
#include "core/random.h"
#include "describe/text_database.h"
#include "game/new_game_choices.h"
#include "game/turn_requests.h"
#include "game/turn_stealth.h"
#include "game/game_state.h"
#include "game/startup_results.h"
#include "items/artefact.h"
#include "items/identification.h"
#include "items/item_origin.h"
#include "items/item_tables.h"
#include "leveldesign/dungeon_events.h"
#include "leveldesign/level_design_lua.h"
#include "lua/lua_item_handle.h"
#include "levelgen/builder_state.h"
#include "lua/lua_state_manager.h"
#include "monsters/monster_habitat_lists.h"
#include "monsters/monster_slot.h"
#include "leveldesign/map_registry.h"
#include "monsters/monster_species.h"
#include "monsters/monster_transit.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "player/player.h"
#include "records/notes.h"
#include "records/score_file.h"
#include "save/ghost_records.h"
#include "save/level_files.h"
#include "save/tagged_file.h"
#include "travel/stash_filter.h"
#include "travel/stash_store.h"
#include "travel/travel_distance.h"
#include "ui/keymap.h"
#include "ui/message_state.h"
#include "view/dungeon_overview.h"
#include "view/feature_display.h"
#include "view/line_of_sight.h"
#include "view/monsters_in_view.h"
#include "view/view_geometry.h"
#include "view/view_window.h"

// Each owner's reset, lowest folder first. The console and the console host are put back by
// tests/support/headless_console.h, which brings them up.
inline void reset_all_globals() {
    reset_current_level();
    reset_branches();
    reset_rng();
    reset_map_registry();
    reset_message_state();
    reset_key_maps();
    reset_user_lua();
    reset_level_design_lua();
    reset_dungeon_events();
    reset_lua_item_restriction();
    reset_startup_environment();
    reset_options(current_options);  // also the travel terrain table
    reset_autoinscribe_pending();
    clear_item_id_table();
    clear_unrandart_created();
    build_property_indexes();
    you = player{};  // the whole record: player::reset leaves the redraw flags alone
    init_monster_records();  // after the options: it reads their glyph overrides
    reset_monster_slots();
    reset_monster_habitat_lists();
    reset_monster_transit_lists();
    reset_level_ghosts();
    reset_builder_globals();
    reset_view_geometry();
    reset_feature_display();
    reset_los_radius();
    reset_dungeon_overview();
    reset_game_state();
    reset_startup_results();
    reset_travel_point_distance();
    reset_stash_filter_list();
    reset_stash_tracker();
    reset_notes();
    reset_score_records();
    reset_levels_seen();
    reset_monsters_seen_set();
    reset_under_objects();
    reset_current_stealth();
    reset_creation_choices();
    reset_turn_requests();
    close_databases();
    reset_loading_minor_version();
}

// A fixture that starts and ends every test with the globals at their start state.
class clean_globals : public testing::Test {
protected:
    void SetUp() override { reset_all_globals(); }
    void TearDown() override { reset_all_globals(); }
};
