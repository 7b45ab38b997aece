/*
 * Lays out two tables, kills and turns, with a row for the whole game followed by a row for each
 * listed place. The figures of a place are divided by those in you.global_info or by other figures
 * of the same place. The row functions format the numbers and turn undefined ratios into N/A, and
 * the dump functions add legend, heading and rules around the rows. A place without kills yields
 * an empty row, which keeps it out of the kills table.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/string_util.h"
#include "records/dump_places.h"
#include "world/player.h"

namespace {

// As wide as the 14-column name and the blank after it, so the first "+" of a rule stands under
// the first "|" of a row. A longer name is not cut and pushes its row to the right.
constexpr const char* table_margin = "               ";

constexpr const char* kills_legend =
    "Table legend:\n"
    " A = Kills in this place as a percentage of kills in entire the game.\n"
    " B = Kills by you in this place as a percentage of kills by you in\n"
    "     the entire game.\n"
    " C = Kills by friends in this place as a percentage of kills by\n"
    "     friends in the entire game.\n"
    " D = Other kills in this place as a percentage of other kills in the\n"
    "     entire game.\n"
    " E = Character level experience gained in this place as a percentage of\n"
    "     character level experience gained in the entire game.\n"
    " F = Skills experience gained in this place as a percentage of skills\n"
    "     experience gained in the entire game.\n"
    " G = Experience gained in this place divided by the number of levels of\n"
    "     this place that you have seen.\n\n";
constexpr const char* kills_heading = "    A       B       C       D       E       F          G\n";
constexpr const char* kills_rule = "+-------+-------+-------+-------+-------+-------+--------------\n";

constexpr const char* turns_legend =
    "Table legend:\n"
    " A = Turns spent in this place as a percentage of turns spent in the\n"
    "     entire game.\n"
    " B = Non-inter-level travel turns spent in this place as a perecentage of\n"
    "     non-inter-level travel turns spent in the entire game.\n"
    " C = Inter-level travel turns spent in this place as a perecentage  of\n"
    "     turns spent in this place.\n"
    " D = Turns resting spent in this place as a percentage of non-inter-level\n"
    "     travel turns spent in this place.\n"
    " E = Turns spent auto-exloring this place as a percentage of\n"
    "     non-inter-level travel turns spent in this place.\n"
    " F = Non-inter-level travel turns spent in this place divided by the\n"
    "     number of levels of this place that you've seen.\n\n";
constexpr const char* turns_heading = "    A       B       C       D       E               F\n";
constexpr const char* turns_rule = "+-------+-------+-------+-------+-------+----------------------\n";

// The value is read as unsigned, so -1 counts as about 4.29 billion. A float holds whole numbers
// exactly up to 16,777,216; larger counts may be rounded.
float count(int value) { return static_cast<float>(static_cast<std::uint32_t>(value)); }

// 0/0 has no sign, whatever the platform's division gives, so that it reads " nan ".
double share(float numerator, float denominator) {
    // A non-zero number over zero is infinite, not nan, so it does not become N/A.
    const float value = numerator / denominator;
    return std::isnan(value) ? std::nan("") : static_cast<double>(value);
}

// A part of 1 in a whole of 8 gives 12.5; a part and whole that are both zero give nan.
double percent(int part, int whole) { return share(count(part) * 100.0f, count(whole)); }

std::string place_name(const place_stats& stats, const std::string& name) {
    return name.empty() ? place_stats_name(stats) : name;
}

// The last column ends the row, so its nan is followed by the newline rather than a blank.
std::string marked_not_applicable(const std::string& row) {
    // The replacement is as long as what it replaces, so the columns stay aligned.
    return replace_all(replace_all(row, " nan ", " N/A "), " nan\n", " N/A\n");
}

// Index 0 holds the player's kills, 1 those of friends and 2 the others, matching columns B, C and
// D of the legend.
int kill_total(const place_stats& stats) { return stats.kills[0] + stats.kills[1] + stats.kills[2]; }

}  // namespace

std::string kills_place_row(place_stats stats, const std::string& name) {
    const place_stats& game = you.global_info;
    const int kills = kill_total(stats);
    if (kills == 0)
        return "";
    // Column G uses the larger of the two experience counts, not their sum: 300 and 200 over 4
    // levels give 75.0.
    const float most_experience = std::max(count(stats.experience), count(stats.skill_experience));
    return marked_not_applicable(format_to_string(
        "%14s | %5.1f | %5.1f | %5.1f | %5.1f | %5.1f | %5.1f | %13.1f\n", place_name(stats, name).c_str(),
        percent(kills, kill_total(game)), percent(stats.kills[0], game.kills[0]),
        percent(stats.kills[1], game.kills[1]), percent(stats.kills[2], game.kills[2]),
        percent(stats.experience, game.experience), percent(stats.skill_experience, game.skill_experience),
        share(most_experience, count(stats.new_levels))));
}

std::string turns_place_row(place_stats stats, const std::string& name) {
    const place_stats& game = you.global_info;
    // This difference is the base of columns B, D, E and F, while C is measured against the
    // place's full turns. With 1000 turns, 200 of them inter-level, and 100 resting, the base is
    // 800, C is 20.0 and D is 12.5.
    const int not_interlevel = stats.turns - stats.interlevel_turns;
    const int game_not_interlevel = game.turns - game.interlevel_turns;
    return marked_not_applicable(format_to_string(
        "%14s | %5.1f | %5.1f | %5.1f | %5.1f | %5.1f | %13.1f\n", place_name(stats, name).c_str(),
        percent(stats.turns, game.turns), percent(not_interlevel, game_not_interlevel),
        percent(stats.interlevel_turns, stats.turns), percent(stats.rest_turns, not_interlevel),
        percent(stats.explore_turns, not_interlevel), share(count(not_interlevel), count(stats.new_levels))));
}

void dump_kills_by_place(dump_params& params) {
    std::string rows = kills_place_row(you.global_info, "Total");
    for (const place_stats& stats : you.place_stats_list(true, false))
        rows += kills_place_row(stats, "");
    // Without a single row the legend and heading are dropped too. The turns table has no such
    // test, as its rows are never empty.
    if (rows.empty())
        return;
    params.text += std::string(kills_legend) + table_margin + kills_heading + table_margin + kills_rule + rows +
                   table_margin + kills_rule + "\n";
}

void dump_turns_by_place(dump_params& params) {
    std::string& text = params.text;
    text += std::string(turns_legend) + table_margin + turns_heading + table_margin + turns_rule;
    text += turns_place_row(you.global_info, "Total");
    for (const place_stats& stats : you.place_stats_list(true, false))
        text += turns_place_row(stats, "");
    text += std::string(table_margin) + turns_rule + "\n";
}
