#include "records/score_list.h"

#include "core/file_name_text.h"
#include "core/saved_value_guard.h"
#include "game/game_state.h"
#include "options/command_line.h"
#include "options/option_values.h"

std::string score_file_path() {
    if (!startup_environment.scorefile.empty())
        return startup_environment.scorefile;
    return join_path(current_options.save_dir, "scores");
}

std::FILE* open_record_file(const char* mode, const std::string& path) {
    if (path == "-")
        return stdin;
    return std::fopen(path.c_str(), mode);
}

void close_record_file(std::FILE* file, const char* /*mode*/, const std::string& /*path*/) {
    if (file && file != stdin)
        std::fclose(file);
}

void print_all_scores(int count, int format) {
    saved_bool_guard updating(game_state.updating_scores, true);

    const std::string path = score_file_path();
    std::FILE* file = open_record_file("r", path);
    if (!file) {
        std::puts("No scores.");
        return;
    }
    // TODO: read each entry (read_score_line) and print it as its regenerated line (format
    // -1) or with print_score_entry, count entries or all; needs the score entry record and
    // its line form.
    (void)count;
    (void)format;
    close_record_file(file, "r", path);
}
