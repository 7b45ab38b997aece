// A whole game on the headless console: started from a fixed seed with a fixture character
// on the first level the seed builds, played by typed keys (through the key maps) or by
// commands applied directly. Everything it touched is put back at the end.
#pragma once

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "build_paths.h"
#include "direction_keys.h"
#include "game/activity_queue.h"
#include "game/command_dispatch.h"
#include "describe/tutorial_characters.h"
#include "game/game_start.h"
#include "game/new_game_setup.h"
#include "game/input_cycle.h"
#include "game/welcome_messages.h"
#include "global_reset.h"
#include "headless_console.h"
#include "options/option_values.h"
#include "temp_directory.h"
#include "core/hex_geometry.h"
#include "world/level_state.h"
#include "core/random.h"
#include "options/command_line.h"
#include "options/options_file.h"
#include "program_state.h"
#include "world/player.h"
#include "names/species.h"
#include "save/game/save_game.h"
#include "world/sight.h"

// A human fighter of the first level, strong enough to carry nothing and with full points.
inline void make_fixture_character() {
    std::strcpy(you.player_name, "Tester");
    std::strcpy(you.class_name_text, "Fighter");
    you.species = SPECIES_HUMAN;
    you.char_class = 0;
    you.experience_level = 1;
    you.strength = you.max_strength = 15;
    you.intel = you.max_intel = 10;
    you.dex = you.max_dex = 12;
    you.hp = you.hp_max = 18;
    you.base_hp = 5000;
    you.base_hp2 = 5018;
    you.magic_points = you.max_magic_points = 1;
    you.base_magic_points2 = 5001;
    you.grid_pos = coord_def(55, 55);
}

// The first direction key whose step lands on free floor beside the player, or null.
inline const direction_key* key_towards_free_floor() {
    for (const direction_key& row : direction_keys) {
        const coord_def target = (hex_pos(you.grid_pos) + row.direction).cell;
        if (current_level.feature_grid(target) == 67 && current_level.monster_grid(target) == NO_MONSTER)
            return &row;
    }
    return nullptr;
}

// A free floor cell in view at that distance from the player, in the direction keys' order,
// or the player's cell.
inline coord_def free_cell_at(int distance) {
    for (const direction_key& row : direction_keys) {
        const coord_def cell = (hex_pos(you.grid_pos) + row.direction * distance).cell;
        if (current_level.feature_grid(cell) == 67 && current_level.monster_grid(cell) == NO_MONSTER &&
            see_grid(cell))
            return cell;
    }
    return you.grid_pos;
}

// The game's data in the source tree.
inline std::string source_data_dir() { return std::string(quarn_source_dir) + "/dat/"; }

// Everything a run of the program starts with, reading the options file game_dir/init.txt;
// the maps come from the source tree.
inline void start_program_state(const std::string& game_dir) { start_program_state(game_dir, source_data_dir()); }

// A new game of the fixture character on the first level the seed builds, with its files in
// game_dir: the options file names the save and dump directories there, then has the extra lines.
// The command line's arguments, when there are any, are read as the program reads its own, over
// the first options reading.
inline void start_fixture_game(unsigned seed, const std::string& game_dir,
                               const std::string& extra_options = "",
                               std::vector<std::string> command_line = {}) {
    write_game_options_file(game_dir, extra_options);
    start_program_state(game_dir);
    if (!command_line.empty()) {
        command_line.insert(command_line.begin(), "quarn");
        std::vector<char*> argv;
        for (std::string& arg : command_line)
            argv.push_back(arg.data());
        const int argc = static_cast<int>(argv.size());
        EXPECT_TRUE(parse_command_line(argc, argv.data(), true));
        parse_command_line(argc, argv.data(), false);
    }
    prepare_game_session();
    // The game loads these once the character is chosen; here before the seed, so that the
    // draws the tests see start from it.
    load_game_data();
    seed_rng(seed);
    make_fixture_character();
    finish_game_session(true);
    current_options.macro_dir = game_dir;
    // No "--more--" waits for keys the test did not type.
    current_options.show_more_prompts = false;
    greet_player(true);
}

// A new run of the program that takes up the fixture character's saved game in game_dir, as
// start_fixture_game left its options. The program seeds from the clock; this run seeds from
// the number, so that it repeats.
inline void restore_fixture_game(const std::string& game_dir, unsigned seed = 31) {
    start_program_state(game_dir);
    prepare_game_session();
    // The game loads these once the character is chosen; here before the seed, so that the
    // draws the tests see start from it.
    load_game_data();
    seed_rng(seed);
    std::strcpy(you.player_name, "Tester");
    const std::vector<std::string> warnings = restore_game();
    finish_game_session(false, warnings);
    current_options.macro_dir = game_dir;
    current_options.show_more_prompts = false;
}

// Everything before the character creation of a new game, seeded, with its files in game_dir
// and the options file naming the character "Tester".
inline void prepare_created_game(unsigned seed, const std::string& game_dir) {
    prepare_created_game(seed, game_dir, source_data_dir(), "name = Tester\n");
}

// A new game whose character the creation screens make from the typed keys, seeded before
// the first screen, with its files in game_dir and the options file naming it "Tester".
inline void start_created_game(headless_host& host, unsigned seed, const std::string& game_dir,
                               const std::string& keys) {
    prepare_created_game(seed, game_dir);
    host.push_text(keys);
    EXPECT_TRUE(create_character());
    finish_game_session(true);
    init_tutorial_options();
    current_options.macro_dir = game_dir;
    current_options.show_more_prompts = false;
    greet_player(true);
}

// The keys that make the character on the creation screens.
struct creation_keys {
    std::string keys;
};

class game_session : public headless_console {
public:
    static constexpr unsigned default_seed = 31;

    // The options file of the game names the test's own save and dump directories, then has
    // the extra lines; the maps come from the source tree. The command line's arguments, when
    // there are any, are read as the program reads its own, over the first options reading.
    explicit game_session(unsigned seed = default_seed, const std::string& extra_options = "",
                          std::vector<std::string> command_line = {})
        : headless_console(80, 24, game_later) {
        start_fixture_game(seed, dir.path, extra_options, std::move(command_line));
    }
    explicit game_session(const creation_keys& creation, unsigned seed = default_seed)
        : headless_console(80, 24, game_later) {
        start_created_game(host, seed, dir.path, creation.keys);
    }
    ~game_session() { reset_all_globals(); }
    game_session(const game_session&) = delete;
    game_session& operator=(const game_session&) = delete;

    // Types the keys and runs main-loop cycles until every key is used up.
    void type(const std::string& keys) {
        host.push_text(keys);
        try {
            while (host.pending_input() > 0)
                run_one_cycle();
        } catch (const headless_input_exhausted&) {
            // A command waited for more keys than were typed; the test reads what it showed.
        }
    }

    // Runs main-loop cycles (at most 20) until no activity is queued, for activities such as
    // taking the stairs that end a turn or two after their key.
    void finish_activities() {
        try {
            for (int i = 0; i < 20 && activity_in_progress(); ++i)
                run_one_cycle();
        } catch (const headless_input_exhausted&) {
            // The activity's end asked for keys the test did not type.
        }
    }

    // One command as the dispatcher gets it, without a key; true when it took the turn.
    bool apply(command_id command) {
        you.turn_is_over = false;
        prepare_turn();
        dispatch_command(command);
        return you.turn_is_over;
    }

    // The whole screen, one line per row.
    std::string screen() const {
        std::string text;
        for (int y = 0; y < host.rows(); ++y)
            text += host.row_text(y) + "\n";
        return text;
    }

    temp_directory dir;
};
