/*
 * Writes score entries as text for two listings. The console one loads the file into the shared
 * score_list and closes it before printing, because it needs the total to place its window round
 * last_inserted_rank. The standard-output one holds a single entry at a time and leaves score_list
 * alone. Both can go through print_score_entry, which is handed the function that takes the text.
 */
#include "records/score_list.h"

#include <cstdio>

#include "core/saved_value_guard.h"
#include "core/game_state.h"
#include "records/score_file.h"
#include "ui/console/console.h"

namespace {

constexpr std::string::size_type one_line_width = 80;
constexpr int window_colour = 7;
constexpr int newest_colour = 14;

void print_to_console(const std::string& text) {
    console_write_string(text);
}

void print_to_stdout(const std::string& text) {
    std::fputs(text.c_str(), stdout);
}

// The score file's entries into the slots; the number read.
int read_score_list(std::FILE* file) {
    int total = 0;
    // The size test comes first, so slot 100 is never asked for.
    while (total < score_list_size && read_score_slot(file, total))
        ++total;
    return total;
}

}  // namespace

void print_score_entry(const score_entry& entry, int position, int format,
                       void (*print)(const std::string& text)) {
    char number[16];
    std::snprintf(number, sizeof number, "%3d.", position + 1);
    print(number);
    std::string text;
    if (format == 0)
        text = one_line_entry_text(entry).substr(0, one_line_width);
    else
        text = long_entry_text(entry, format == 2);
    print(text + "\n");
}

void print_scores_around_newest(int count, int format) {
    saved_bool_guard updating(game_state.updating_scores, true);
    if (count < 1)
        return;
    const std::string path = score_file_path();
    std::FILE* file = open_record_file("r", path);
    if (!file)
        return;
    const int total = read_score_list(file);
    close_record_file(file, "r", path);

    console_set_colour(window_colour);
    int first = last_inserted_rank > 10 ? last_inserted_rank - 10 : 0;
    // A window running past the end is pulled back, then held at 0. With 100 entries, count 20 and
    // rank 95, first goes from 85 to 80 and slots 80 to 99 are printed; with 5 entries it becomes
    // -15 and then 0.
    if (first + count > total)
        first = total - count;
    if (first < 0)
        first = 0;
    for (int p = first; p < first + count && p < total; ++p) {
        // Rank -1 matches no p, so without an insertion no entry changes colour.
        if (p == last_inserted_rank)
            console_set_colour(newest_colour);
        print_score_entry(*score_list[p], p, format, print_to_console);
        if (p == last_inserted_rank)
            console_set_colour(window_colour);
    }
}

void print_all_scores(int count, int format) {
    saved_bool_guard updating(game_state.updating_scores, true);
    const std::string path = score_file_path();
    std::FILE* file = open_record_file("r", path);
    if (!file) {
        std::puts("No scores.");
        return;
    }
    for (int n = 0; count < 1 || n < count; ++n) {
        score_entry entry;
        if (!read_score_line(file, entry))
            break;
        if (format == -1)
            std::puts(entry.to_line().c_str());
        else
            print_score_entry(entry, n, format, print_to_stdout);
    }
    close_record_file(file, "r", path);
}
