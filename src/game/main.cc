// The game's entry point.

#include "describe/tutorial_characters.h"
#include "game/front_hooks.h"
#include "game/game_start.h"
#include "game/input_cycle.h"
#include "game/startup_results.h"
#include "game/welcome_messages.h"
#include "world/monster_species.h"
#include "options/command_line.h"
#include "options/options_file.h"
#include "records/score_list.h"
#include "save/commit_kill.h"
#include "save/data_file_path.h"

int main(int argc, char** argv) {
    install_front_hooks();
    read_environment();
    arm_commit_kill_from_environment();
    if (!parse_command_line(argc, argv, true)) {
        print_usage_text();
        return 1;
    }
    init_monster_records();

    options_file_error = find_and_read_options_file(false);
    // Again, so that the command line overrides the file.
    parse_command_line(argc, argv, false);

    if (current_options.sc_entries != 0 || !startup_environment.scorefile.empty()) {
        print_all_scores(current_options.sc_entries, current_options.sc_format);
        return 0;
    }
    startup_environment.scorefile.clear();

    // The start makes the save and dump directories before it reads any data; a run that
    // cannot find its data ends here, with the message naming the first file the start reads,
    // and leaves no empty directories behind.
    datafile_path("clua/macro.lua", true);

    const bool new_game = start_game_session();
    init_tutorial_options();
    greet_player(new_game);
    for (;;)
        run_input_cycle();
}
