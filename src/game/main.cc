// The game's entry point.

#include "game/startup_results.h"
#include "monsters/monster_species.h"
#include "options/command_line.h"
#include "options/options_file.h"
#include "records/score_list.h"

int main(int argc, char** argv) {
    read_environment();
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

    // TODO: start_game_session, the welcome messages and the main loop.
    return 0;
}
