#include "game/game_start.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/end_program.h"
#include "world/level_state.h"
#include "core/random.h"
#include "core/game_state.h"
#include "describe/text/text_database_files.h"
#include "game/new_game_name_screen.h"
#include "game/new_game_setup.h"
#include "items/identification.h"
#include "items/item_tables.h"
#include "items/level_items.h"
#include "names/feature_names.h"
#include "leveldesign/level_design_lua.h"
#include "levelgen/level_builder.h"
#include "leveldesign/map_registry.h"
#include "lua/lua_state_manager.h"
#include "monsters/monster_slot.h"
#include "world/monster_species.h"
#include "options/command_line.h"
#include "options/option_values.h"
#include "options/options_file.h"
#include "game/startup_prefs.h"
#include "player/burden_update.h"
#include "player/hit_points.h"
#include "player/hunger.h"
#include "player/magic_points.h"
#include "player/play_clock.h"
#include "world/player.h"
#include "player/player_helpers.h"
#include "records/notes.h"
#include "save/character_lock.h"
#include "save/game/level_change.h"
#include "save/game/save_game.h"
#include "save/tag_marshall.h"
#include "ui/console/console.h"
#include "ui/console_session.h"
#include "ui/macro_file.h"
#include "ui/message.h"
#include "ui/message_stream.h"
#include "names/feature_display.h"
#include "view/line_of_sight.h"
#include "travel/travel_state_reset.h"
#include "view/view_drawing.h"
#include "monsters/start_surroundings.h"
#include "names/mutation_defs.h"
#include "names/species.h"
#include "player/species_genus.h"
#include "magic/spell_table.h"

namespace {

constexpr int player_glyph = '@';
constexpr int player_colour = 7;
// The level type "left" when no level was: none of the real ones.
constexpr int no_level_before = 5;

void build_display_tables() {
    load_charset_symbols(displayed_char_set());
    build_feature_display_table();
    init_monster_glyphs();
}

void empty_level_slots() {
    for (int i = 0; i < MAX_ITEMS; ++i)
        reset_level_item(i);
    for (int i = 0; i < MAX_MONSTERS; ++i)
        monster_reset(current_level.mons[i]);
    current_level.item_grid.init(NO_ITEM);
    current_level.monster_grid.init(NO_MONSTER);
    current_level.map_memory.init(map_memory_cell{});
    you.unique_creatures.init(false);
    you.unique_item_status.init(0);
}

// The character: a new one from character creation, or the saved game of the chosen name,
// whose warnings wait for the first screen.
bool choose_character(std::vector<std::string>& restore_warnings) {
    const bool created = create_character();
    load_game_data();
    if (created)
        return true;
    restore_warnings = restore_game();
    return false;
}

// Items whose origin was never recorded are marked as of unknown origin.
void mark_unknown_origins() {
    for (item_record& item : you.inventory)
        if (item_record_in_use(item) && item.origin_place == 0) {
            item.origin_place = -1;
            item.origin_source = 0;
        }
}

void load_first_level(bool new_game) {
    // A game saved in the middle of a level change enters that level again by its stair.
    if (you.entering_level) {
        try {
            load_level(you.entry_feature, llm_level_change, no_level_before, -1, you.branch);
        } catch (const level_change_failure& failure) {
            end_program_with_reason(-1, failure.what());
        }
        return;
    }
    // A new game comes down the first stone staircase, so it starts on an up staircase.
    load_level(feat::stone_stairs_down_i, new_game ? llm_new_game : llm_restore, no_level_before, -1, you.branch);
}

void draw_start_status() {
    set_all_status_redraws();
    start_play_clock();
    draw_status_panel();
    announce_new_level();
    draw_turn_counter();
}

// The second reading of the options file, which may depend on the character but never
// renames it; the command line still overrides it, as it does the first.
void reread_options_keeping_name() {
    const std::string kept = you.name_text();
    find_and_read_options_file(true);
    reapply_command_line();
    check_game_dirs(current_options);
    you.set_name_text(kept);
}

}  // namespace

bool restored_name_is_usable(const char* name) {
    std::string text(name, strnlen(name, PLAYER_NAME_SIZE));
    const std::string read_back = text;
    // The typed-name rules, which keep path separators and device names out; a saved name
    // that they would change is refused too.
    return check_player_name(text, false, false) && text == read_back;
}

// Nothing on the character screens reads these, so the first screen does not wait for them.
void load_game_data() {
    init_dungeon_lua();
    load_all_level_maps();
    open_text_databases();
}

void prepare_game_session() {
    check_game_dirs(current_options);
    // Before any save file is read, the saved-character list included.
    finish_unclaimed_saves();
    read_startup_prefs_file();
    you.glyph = player_glyph;
    you.glyph_colour = player_colour;
    seed_rng_from_clock();
    clear_item_id_table();
    build_property_indexes();
    init_spell_index();
    create_message_streams();
    empty_level_slots();
    allocate_save_buffer(save_buffer_size);
    start_console();
    // Once the console is up: it tells whether the extended glyphs can be shown.
    build_display_tables();
    console_clear();
}

void finish_game_session(bool new_game, const std::vector<std::string>& restore_warnings) {
    init_mutation_table(species_in_genus(GENPC_DRACONIAN, SPECIES_UNKNOWN));
    load_macro_file();
    game_state.game_started = true;
    recalc_max_hit_points(false);
    recalc_max_magic_points(false);
    run_map_preludes();
    load_first_level(new_game);
    build_property_indexes();
    update_burden();
    use_nutrition(0, true);
    draw_start_status();
    reset_travel_state(false);
    mark_unknown_origins();
    set_los_radius(you.current_vision);
    if (new_game) {
        // The sight of the starting cell decides which monsters go.
        draw_view_window(false, false);
        clear_start_surroundings();
    }
    user_lua.call_lua_hook_list("chk_startgame", "b", new_game);
    reread_options_keeping_name();
    build_display_tables();
    console_show_cursor(false);
    draw_view_window(true, false);
    // The screens drawn above clear the message window, so these come last.
    for (const std::string& warning : restore_warnings)
        mpr(warning, MSGCH_WARN);
    set_notes_active(true);
}

bool start_game_session() {
    prepare_game_session();
    std::vector<std::string> restore_warnings;
    const bool new_game = choose_character(restore_warnings);
    if (!new_game && !restored_name_is_usable(you.player_name))
        end_program(1, false, "The saved character's name cannot be used as a file name.");
    finish_game_session(new_game, restore_warnings);
    return new_game;
}
